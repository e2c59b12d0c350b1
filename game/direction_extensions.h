// Conversions and turns of the editor's four-valued direction (enum_holder::Direction, Up 0 ..
// Right 3). A value outside the four acts as no direction.
#pragma once

#include <string_view>

#include "data/enum_holder.h"
#include "data/enums.h"
#include "engine/math/math.h"

namespace tandrel::game {

class DirectionExtensions {
public:
    using Direction = enum_holder::Direction;

    // Board offset: Up (0, 1), Down (0, -1), Left (-1, 0), Right (1, 0).
    static engine::Int2 ToVector2Int(Direction direction);
    // The same step for the board's direction, whose None gives (0, 0): the one place where a
    // direction becomes a step, for the gates, the buses and the solver alike.
    static engine::Int2 ToVector2Int(enums::Direction direction);
    // World offset: Up is +z, Right is +x.
    static engine::Vec3 ToVector3(Direction direction);
    // Euler angles in degrees that turn world forward (+z) to the direction.
    static engine::Vec3 ToEulerAngles(Direction direction);
    // A value outside the four gives Up.
    static Direction GetReverseDirection(Direction direction);
    static Direction GetClockwiseDirection(Direction direction);
    static Direction GetReverseClockwiseDirection(Direction direction);
    static bool IsHorizontal(Direction direction);
    static bool IsVertical(Direction direction);
    // "^^^", "vvv", "<<<", ">>>", or empty.
    static std::string_view GetDirectionString(Direction direction);
};

}  // namespace tandrel::game
