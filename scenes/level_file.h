// The level file: our authoring format for a level (content/levels/*.json), its plain data model
// and its loader. The loader checks every field and the level as a whole, and names the file, the
// field and the fault in its error; it never crashes on bad input. Format: docs/level-format.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/math/math.h"

namespace scenes {

using tandrel::enums::ColorEnum;
using tandrel::enums::Direction;

// A board cell index: x = column (board Right), y = row (board Up).
using CellIndex = engine::Int2;

struct LevelBus {
    std::vector<CellIndex> cells;  // board cells at the start; element 0 is the reference cell
    ColorEnum color = ColorEnum::None;
    Direction direction = Direction::None;  // Left/Right: drags along x; Down: along y; Up: both
    int seats = 0;                          // seat markers, one passenger group each
    int ice = 0;                            // points of ice; above 0 the bus cannot be picked
    ColorEnum keyColor = ColorEnum::None;   // the key it carries (None: no key)
    ColorEnum lockColor = ColorEnum::None;  // its lock (None: not locked)
    int chains = 0;                         // chains wrapped around a locked bus (looks only)
    bool immovable = false;                 // never picked, until a key opens its lock
    bool controlNeeded = false;             // a gate lets it out only along a free way
};

struct LevelGate {
    Direction side = Direction::None;  // the board edge it stands on, and the way it faces
    int from = 0;                      // first and last column (Up, Down) or row (Left, Right)
    int to = 0;                        //   of its span, both included
    ColorEnum color = ColorEnum::None;
    // The gate's own cells, just outside the board edge, one per spanned cell, the highest column
    // or row first (the anchor). Derived by the loader.
    std::vector<CellIndex> gridIndexes;

    int Length() const { return to - from + 1; }
    // The board cell just inside the gate cell `i` of gridIndexes.
    CellIndex InnerCell(std::size_t i) const;
};

struct LevelQueue {
    std::vector<ColorEnum> colors;  // passenger groups, the front one first
};

struct LevelTutorialTarget {
    int bus = 0;           // index into LevelFile::buses
    CellIndex cell{0, 0};  // the cell the hand points to
};

struct LevelTutorial {
    std::vector<int> blocked;                  // buses made immovable at start, in freeing order
    std::vector<LevelTutorialTarget> targets;  // the buses to drag, in order, with their cells
};

struct LevelFile {
    std::string fileName;  // as given to the loader; used in messages
    int columns = 0;
    int rows = 0;
    std::vector<CellIndex> holes;  // inactive cells: no board cell there
    int slots = 0;                 // loading slots of the match area
    std::vector<LevelBus> buses;
    std::vector<CellIndex> obstacles;
    std::vector<CellIndex> walls;
    std::vector<LevelGate> gates;
    std::vector<LevelQueue> queues;
    std::optional<LevelTutorial> tutorial;
    std::optional<int> countdown;  // seconds, instead of the remote configuration's value
    std::optional<int> moveLimit;  // moves, instead of the remote configuration's value

    bool InsideRectangle(CellIndex c) const { return c.x >= 0 && c.y >= 0 && c.x < columns && c.y < rows; }
    bool IsHole(CellIndex c) const;
    // A cell of the board: inside the rectangle and not a hole.
    bool IsBoardCell(CellIndex c) const { return InsideRectangle(c) && !IsHole(c); }
};

// The loaded level, or the error "FILE: field: what is wrong".
struct LevelLoadResult {
    std::optional<LevelFile> level;
    std::string error;
    explicit operator bool() const { return level.has_value(); }
};

LevelLoadResult LoadLevelFile(const std::string& path);
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName);

// Names as written in level files ("Blue", "Up", ...); the From functions give nothing for an
// unknown name.
std::string_view ColorName(ColorEnum color);
std::string_view DirectionName(Direction direction);
std::optional<ColorEnum> ColorFromName(std::string_view name);
std::optional<Direction> DirectionFromName(std::string_view name);

// A cell as messages write it: "(x, y)".
std::string CellText(CellIndex c);

// Limits that keep a level readable on a phone.
inline constexpr int kMaxBoardSide = 12;
inline constexpr int kMaxSlots = 7;
inline constexpr int kMaxQueues = 3;
inline constexpr int kMaxBusCells = 6;
inline constexpr int kMaxSeats = 12;
inline constexpr int kMaxIce = 20;
inline constexpr int kMaxChains = 4;
inline constexpr int kMaxBuses = 40;
inline constexpr int kMaxGroups = 200;
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

}  // namespace scenes
