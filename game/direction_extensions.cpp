/*
 * Maps directions to board steps, world offsets, yaw angles and arrow text, and turns them by
 * quarter or half circles. The board's own direction type is the base for steps: the editor's
 * value is converted to it, and the world offset is built from the resulting step.
 */
#include "game/direction_extensions.h"

#include <cstdint>

namespace tandrel::game {

using Direction = enum_holder::Direction;

engine::Int2 DirectionExtensions::ToVector2Int(enums::Direction direction) {
    switch (direction) {
        case enums::Direction::Up:
            return {0, 1};
        case enums::Direction::Down:
            return {0, -1};
        case enums::Direction::Left:
            return {-1, 0};
        case enums::Direction::Right:
            return {1, 0};
        case enums::Direction::None:
            break;
    }
    return {0, 0};
}

engine::Int2 DirectionExtensions::ToVector2Int(Direction direction) {
    // The editor's values run Up 0 .. Right 3, the board's Up 1 .. Right 4.
    auto value = static_cast<std::int32_t>(direction);
    // Checked before the shift, because -1 + 1 and 4 + 1 would not name the matching board
    // direction. Left, for example, goes from 2 to 3 and gives (-1, 0).
    if (value < 0 || value > 3) return {0, 0};
    return ToVector2Int(static_cast<enums::Direction>(value + 1));
}

// The board's y becomes world z and height stays 0, so Down, (0, -1) on the board, is (0, 0, -1)
// in the world.
engine::Vec3 DirectionExtensions::ToVector3(Direction direction) {
    engine::Int2 step = ToVector2Int(direction);
    return {static_cast<float>(step.x), 0.0f, static_cast<float>(step.y)};
}

// Yaw about the y axis, clockwise seen from above: 90 turns +z to +x, and 270 is the quarter turn
// the other way.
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

// For the four directions, applying this twice gives back the start.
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

// Goes Up, Right, Down, Left and back to Up. The enum values are not in that order, so adding one
// to a value would not be a quarter turn.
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

// Undoes GetClockwiseDirection for each of the four directions.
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

// Not the negation of IsVertical: a value outside the four is neither.
bool DirectionExtensions::IsHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

bool DirectionExtensions::IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

// The views point at string literals, so they stay valid for the whole run.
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
