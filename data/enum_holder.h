// The enumerations of the level editor's assets and tables. Play never reaches them; note that
// this Direction (Up 0 .. Right 3) is not the board's enums::Direction (None 0 .. Right 4).
#pragma once

#include <cstdint>

namespace tandrel::enum_holder {

enum class Direction : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

// The editor's palette colours.
enum class GameColor : std::int32_t {
    None = 0,
    Black = 1,
    Blue = 2,
    Brown = 3,
    ClaretRed = 4,
    DarkBlue = 5,
    Green = 6,
    Orange = 7,
    Pink = 8,
    Purple = 9,
    Red = 10,
    Turquoise = 11,
    Yellow = 12,
};

// Which of the two material sets of a palette colour.
enum class MaterialType : std::int32_t {
    Type0 = 0,
    Type1 = 1,
};

// Wall pieces by how many of their sides are open.
enum class WallType : std::int32_t {
    FourSidesEmpty = 0,
    ThreeSidesEmpty = 1,
    Corner = 2,
    Straight = 3,
    OneSideEmpty = 4,
    NoSidesEmpty = 5,
};

// The kinds of board object that feature records name.
enum class ObjectType : std::int32_t {
    Normal = 0,
    Spawner = 1,
    Hidden = 2,
    Locked = 3,
};

}  // namespace tandrel::enum_holder
