#include "game/direction_extensions.h"

namespace tandrel::game {

using Direction = enum_holder::Direction;

engine::Int2 DirectionExtensions::ToVector2Int(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
    }
    return {0, 0};
}

engine::Vec3 DirectionExtensions::ToVector3(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 0, 1};
        case Direction::Down:
            return {0, 0, -1};
        case Direction::Left:
            return {-1, 0, 0};
        case Direction::Right:
            return {1, 0, 0};
    }
    return {0, 0, 0};
}

engine::Vec3 DirectionExtensions::ToEulerAngles(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 0, 0};
        case Direction::Down:
            return {0, 180, 0};
        case Direction::Left:
            return {0, 270, 0};
        case Direction::Right:
            return {0, 90, 0};
    }
    return {0, 0, 0};
}

Direction DirectionExtensions::GetReverseDirection(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
    }
    return Direction::Up;
}

Direction DirectionExtensions::GetClockwiseDirection(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Right;
        case Direction::Down:
            return Direction::Left;
        case Direction::Left:
            return Direction::Up;
        case Direction::Right:
            return Direction::Down;
    }
    return Direction::Up;
}

Direction DirectionExtensions::GetReverseClockwiseDirection(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Left;
        case Direction::Down:
            return Direction::Right;
        case Direction::Left:
            return Direction::Down;
        case Direction::Right:
            return Direction::Up;
    }
    return Direction::Up;
}

bool DirectionExtensions::IsHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

bool DirectionExtensions::IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

std::string_view DirectionExtensions::GetDirectionString(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return "^^^";
        case Direction::Down:
            return "vvv";
        case Direction::Left:
            return "<<<";
        case Direction::Right:
            return ">>>";
    }
    return {};
}

}  // namespace tandrel::game
