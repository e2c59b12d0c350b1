/*
 * Turns the JSON text of a level into a checked LevelFile, or into one message that names the
 * file, the field and the fault. LoadLevelFile collects the bytes and passes them to
 * ParseLevelText, which parses them while DuplicateKeyFinder watches the keys. Reader then copies
 * the values field by field into the level and finally checks the parts against each other. Each
 * step returns false on a fault, which stops the steps after it, and the first message is the one
 * reported. The level reaches the result only when every step has passed.
 */
#include "scenes/level_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

namespace scenes {

namespace {

using nlohmann::json;

// Serves both directions, ColorName and ColorFromName. None has a row so that it can be printed,
// and Reader::Color refuses it as input. A new colour needs the array size raised with it, and the
// list of names in the message of Reader::Color extended by hand.
constexpr std::array<std::pair<ColorEnum, std::string_view>, 10> kColorNames = {{
    {ColorEnum::None, "None"},
    {ColorEnum::Blue, "Blue"},
    {ColorEnum::Brown, "Brown"},
    {ColorEnum::DarkBlue, "DarkBlue"},
    {ColorEnum::Green, "Green"},
    {ColorEnum::Orange, "Orange"},
    {ColorEnum::Pink, "Pink"},
    {ColorEnum::Purple, "Purple"},
    {ColorEnum::Red, "Red"},
    {ColorEnum::Yellow, "Yellow"},
}};

// Used both ways like the colour names; Reader::Side turns None away when it comes from a file.
constexpr std::array<std::pair<Direction, std::string_view>, 5> kDirectionNames = {{
    {Direction::None, "None"},
    {Direction::Up, "Up"},
    {Direction::Down, "Down"},
    {Direction::Left, "Left"},
    {Direction::Right, "Right"},
}};

// A key from the file, safe to print: printable ASCII only, and not too long.
std::string Printable(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // The limit is tested before each character is added: a key of 45 characters prints as its
        // first 40 followed by three dots, while one of exactly 40 prints whole.
        if (out.size() >= 40) {
            out += "...";
            break;
        }
        // This works byte by byte, so a letter stored as two UTF-8 bytes prints as two question
        // marks. Bytes from 0x80 up fail one of the two comparisons whether char is signed or not.
        out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
    }
    return out;
}

// Builds the path shown in messages: "buses[2]" and "ice" give "buses[2].ice", and an empty
// parent, the root, gives the bare name.
std::string Field(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

// Indexes are printed as they count in the file's list, from 0: the fourth hole is
// "board.holes[3]".
std::string Element(const std::string& parent, std::size_t i) {
    return parent + "[" + std::to_string(i) + "]";
}

// Reads one level; every check stops at the first fault and keeps its message.
class Reader {
public:
    explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

    const std::string& Error() const { return error_; }

    // Returns false in every case, so a check can report and leave in one statement. Only the
    // first message is kept; a caller that fails again on the way out cannot overwrite the more
    // exact one.
    bool Fail(const std::string& field, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + field + ": " + what;
        return false;
    }

    // `j` must be an object whose keys are all among `known`.
    bool Object(const json& j, const std::string& field, std::initializer_list<std::string_view> known) {
        // The root object has an empty path, so messages call it "level".
        if (!j.is_object()) return Fail(field.empty() ? "level" : field, "must be an object");
        // Unknown keys are refused instead of skipped, so a misspelled optional field, such as
        // "iec" for "ice", is reported and does not silently leave the default in place.
        for (const auto& item : j.items()) {
            if (std::find(known.begin(), known.end(), item.key()) == known.end())
                return Fail(Field(field, Printable(item.key())), "unknown field");
        }
        return true;
    }

    // Null has two meanings: for a required field the fault is already recorded and the caller
    // must return false; for an optional one the caller keeps its default. The pointer leads into
    // the parsed document and is valid only as long as that lives. Callers check with Object first
    // that they hold an object.
    const json* Member(const json& object, const std::string& parent, std::string_view name, bool required) {
        auto it = object.find(name);
        if (it == object.end()) {
            if (required) Fail(Field(parent, name), "missing");
            return nullptr;
        }
        return &*it;
    }

    // Accepts `lo` to `hi`, both included, and writes `out` only on success. `hi` must not be
    // negative, because it is compared as an unsigned value. A number written as 3.0 is a
    // floating-point value to the JSON library and is refused.
    bool Int(const json& j, const std::string& field, int lo, int hi, int& out) {
        if (!j.is_number_integer()) return Fail(field, "must be a whole number");
        // Non-negative numbers are read as unsigned; the largest ones do not fit a signed value.
        const bool huge = j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi);
        // A huge number is replaced by hi + 1, which the range test below is sure to refuse. Read
        // as signed, 9223372036854775808 would come out negative and could be judged wrongly. The
        // 1LL makes the sum a long long, so it holds even for the largest int; the message still
        // prints the number as written.
        const long long value = huge ? hi + 1LL : j.get<std::int64_t>();
        if (value < lo || value > hi)
            return Fail(field,
                        "must be " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " + j.dump());
        out = static_cast<int>(value);
        return true;
    }

    // Takes only true and false; 0, 1 and "true" in quotes are refused.
    bool Bool(const json& j, const std::string& field, bool& out) {
        if (!j.is_boolean()) return Fail(field, "must be true or false");
        out = j.get<bool>();
        return true;
    }

    bool Color(const json& j, const std::string& field, ColorEnum& out) {
        // The type is tested first because get_ref throws on a value that is not a string.
        const auto c = j.is_string() ? ColorFromName(j.get_ref<const std::string&>()) : std::nullopt;
        // "None" is in the name table but is not a colour to be written in a file: a bus without a
        // key or lock leaves the field out.
        if (!c || *c == ColorEnum::None)
            return Fail(
                field, "must be a colour: Blue, Brown, DarkBlue, Green, Orange, Pink, Purple, Red or Yellow");
        out = *c;
        return true;
    }

    bool Side(const json& j, const std::string& field, Direction& out) {
        const auto d = j.is_string() ? DirectionFromName(j.get_ref<const std::string&>()) : std::nullopt;
        // Refuses None too, so later code can count on one of the four real sides.
        if (!d || *d == Direction::None) return Fail(field, "must be Up, Down, Left or Right");
        out = *d;
        return true;
    }

    // A cell is [column, row].
    bool Cell(const json& j, const std::string& field, CellIndex& out) {
        // The element types are tested here, before Int, so that [1.5, 0] is told what a cell
        // looks like and not just that a number must be whole.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
            return Fail(field, "must be a cell [column, row]");
        int x = 0;
        int y = 0;
        // The wide range is deliberate slack: a cell such as [-1, 2] passes here, and the board
        // checks of the callers then answer with the size of the board.
        if (!Int(j[0], field, -1000, 1000, x) || !Int(j[1], field, -1000, 1000, y)) return false;
        out = {x, y};
        return true;
    }

    // An array of `lo` to `hi` elements.
    bool Array(const json& j, const std::string& field, std::size_t lo, std::size_t hi) {
        // Both limits are included. An empty list where one entry is the least gets its own
        // wording in place of "must hold 1 to 30 entries, not 0".
        if (!j.is_array()) return Fail(field, "must be a list");
        if (j.size() < lo || j.size() > hi) {
            if (lo == 1 && j.empty()) return Fail(field, "must not be empty");
            return Fail(field, "must hold " + std::to_string(lo) + " to " + std::to_string(hi) +
                                   " entries, not " + std::to_string(j.size()));
        }
        return true;
    }

    // A cell of `level`'s board (inside the rectangle, not a hole).
    bool BoardCell(const LevelFile& level, const json& j, const std::string& field, CellIndex& out) {
        // Works only once ReadBoard has filled in the size and the holes of `level`. `out` is set
        // before the board tests, so it has a meaning only when true is returned.
        if (!Cell(j, field, out)) return false;
        if (!level.InsideRectangle(out))
            return Fail(field, "cell " + CellText(out) + " is off the " + std::to_string(level.columns) +
                                   " x " + std::to_string(level.rows) + " board");
        if (level.IsHole(out)) return Fail(field, "cell " + CellText(out) + " is a hole");
        return true;
    }

    bool Read(const json& root, LevelFile& level) {
        // The order of this chain carries meaning. The board comes first because cells and gates
        // are judged by its size and holes, the buses come before the tutorial that refers to them
        // by index, and the three checks at the end need the finished lists. A new top-level field
        // must also be named in this list, or the file is refused.
        return Object(root, "",
                      {"board", "slots", "buses", "obstacles", "walls", "gates", "queues", "tutorial",
                       "countdown", "moveLimit"}) &&
               ReadBoard(root, level) && ReadSlots(root, level) && ReadBuses(root, level) &&
               ReadCellList(root, "obstacles", level, level.obstacles) &&
               ReadCellList(root, "walls", level, level.walls) && ReadGates(root, level) &&
               ReadQueues(root, level) && ReadTutorial(root, level) && ReadOverrides(root, level) &&
               CheckOverlaps(level) && CheckColors(level) && CheckKeysAndLocks(level);
    }

private:
    bool ReadBoard(const json& root, LevelFile& level) {
        const json* board = Member(root, "", "board", true);
        if (!board || !Object(*board, "board", {"columns", "rows", "holes"})) return false;
        const json* columns = Member(*board, "board", "columns", true);
        // The size goes straight into `level`, because the hole checks further down already ask
        // it.
        if (!columns || !Int(*columns, "board.columns", 1, kMaxBoardSide, level.columns)) return false;
        const json* rows = Member(*board, "board", "rows", true);
        if (!rows || !Int(*rows, "board.rows", 1, kMaxBoardSide, level.rows)) return false;
        if (const json* holes = Member(*board, "board", "holes", false)) {
            // One cell fewer than the board has, so at least one cell remains: a 5 x 6 board may
            // list up to 29 holes and a 1 x 1 board none.
            if (!Array(*holes, "board.holes", 0, static_cast<std::size_t>(level.columns * level.rows) - 1))
                return false;
            for (std::size_t i = 0; i < holes->size(); ++i) {
                const std::string field = Element("board.holes", i);
                CellIndex c(0, 0);
                // Cell is used here and not BoardCell, which would report a repeated hole as "is a
                // hole" where "is listed twice" is the real fault.
                if (!Cell((*holes)[i], field, c)) return false;
                if (!level.InsideRectangle(c))
                    return Fail(field, "cell " + CellText(c) + " is off the " +
                                           std::to_string(level.columns) + " x " +
                                           std::to_string(level.rows) + " board");
                if (level.IsHole(c)) return Fail(field, "cell " + CellText(c) + " is listed twice");
                level.holes.push_back(c);
            }
        }
        return true;
    }

    bool ReadSlots(const json& root, LevelFile& level) {
        const json* slots = Member(root, "", "slots", true);
        return slots && Int(*slots, "slots", 1, kMaxSlots, level.slots);
    }

    bool ReadBuses(const json& root, LevelFile& level) {
        const json* buses = Member(root, "", "buses", true);
        if (!buses || !Array(*buses, "buses", 1, kMaxBuses)) return false;
        for (std::size_t i = 0; i < buses->size(); ++i) {
            LevelBus bus;
            // A bus joins the list only when it was read completely, and in file order, so its
            // index in level.buses is its index in the file. The tutorial and the messages rely on
            // that.
            if (!ReadBus((*buses)[i], Element("buses", i), level, bus)) return false;
            level.buses.push_back(std::move(bus));
        }
        return true;
    }

    // Fills `bus` from one entry. Optional fields that are absent leave the values a new LevelBus
    // starts with, apart from the seats, which follow the number of cells.
    bool ReadBus(const json& j, const std::string& field, const LevelFile& level, LevelBus& bus) {
        if (!Object(j, field,
                    {"cells", "color", "direction", "seats", "ice", "key", "lock", "chains", "immovable",
                     "controlNeeded"}))
            return false;
        const json* cells = Member(j, field, "cells", true);
        const std::string cellsField = Field(field, "cells");
        if (!cells || !Array(*cells, cellsField, 1, kMaxBusCells)) return false;
        for (std::size_t k = 0; k < cells->size(); ++k) {
            CellIndex c(0, 0);
            if (!BoardCell(level, (*cells)[k], Element(cellsField, k), c)) return false;
            if (std::find(bus.cells.begin(), bus.cells.end(), c) != bus.cells.end())
                return Fail(Element(cellsField, k), "cell " + CellText(c) + " is listed twice");
            bus.cells.push_back(c);
        }
        // Comes after the loop because it needs all the cells; the list is known to be non-empty
        // and without repeats by now.
        if (!Connected(bus.cells)) return Fail(cellsField, "the cells must join side by side into one piece");

        const json* color = Member(j, field, "color", true);
        if (!color || !Color(*color, Field(field, "color"), bus.color)) return false;
        const json* direction = Member(j, field, "direction", true);
        if (!direction || !Side(*direction, Field(field, "direction"), bus.direction)) return false;

        // One seat per cell unless the file says otherwise: a bus of three cells without "seats"
        // gets 3. This must stand before the optional read, which overwrites it.
        bus.seats = static_cast<int>(bus.cells.size());
        if (const json* seats = Member(j, field, "seats", false))
            if (!Int(*seats, Field(field, "seats"), 1, kMaxSeats, bus.seats)) return false;
        if (const json* ice = Member(j, field, "ice", false))
            if (!Int(*ice, Field(field, "ice"), 0, kMaxIce, bus.ice)) return false;
        if (const json* key = Member(j, field, "key", false))
            if (!Color(*key, Field(field, "key"), bus.keyColor)) return false;
        if (const json* lock = Member(j, field, "lock", false))
            if (!Color(*lock, Field(field, "lock"), bus.lockColor)) return false;
        // The counts in CheckKeysAndLocks would not catch this, since such a bus supplies one key
        // and one lock of the same colour. The test against None lets a bus with neither pass.
        if (bus.keyColor != ColorEnum::None && bus.keyColor == bus.lockColor)
            return Fail(Field(field, "key"), "a bus cannot carry the key of its own lock");
        if (const json* chains = Member(j, field, "chains", false)) {
            if (!Int(*chains, Field(field, "chains"), 0, kMaxChains, bus.chains)) return false;
            // Stands after the lock has been read. A chain count of 0 is accepted without a lock.
            if (bus.chains > 0 && bus.lockColor == ColorEnum::None)
                return Fail(Field(field, "chains"), "chains need a lock");
        }
        if (const json* immovable = Member(j, field, "immovable", false))
            if (!Bool(*immovable, Field(field, "immovable"), bus.immovable)) return false;
        if (const json* controlNeeded = Member(j, field, "controlNeeded", false))
            if (!Bool(*controlNeeded, Field(field, "controlNeeded"), bus.controlNeeded)) return false;
        return true;
    }

    // Floods outward from the first cell: `reached` is both the result and the queue of cells
    // still to look at. Cells are neighbours when their column and row distances add up to 1, so
    // corners do not count. (0,0), (1,0), (1,1) reaches all three and passes; (0,0), (1,1) has
    // distance 2, reaches one of two and fails. `cells` must not be empty and must hold no
    // repeats, or the sizes would differ.
    static bool Connected(const std::vector<CellIndex>& cells) {
        std::vector<CellIndex> reached{cells.front()};
        // Goes by index because the list grows inside the loop, and push_back may move its
        // elements, which would break an iterator.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const CellIndex& c : cells) {
                const int d = std::abs(c.x - reached[next].x) + std::abs(c.y - reached[next].y);
                if (d == 1 && std::find(reached.begin(), reached.end(), c) == reached.end())
                    reached.push_back(c);
            }
        }
        return reached.size() == cells.size();
    }

    // Shared by obstacles and walls; `out` is a list inside the same level that `level` refers to.
    // Only repeats within one list are found here, and clashes between lists are left to
    // CheckOverlaps.
    bool ReadCellList(const json& root, std::string_view name, const LevelFile& level,
                      std::vector<CellIndex>& out) {
        const json* list = Member(root, "", name, false);
        // An absent list is valid and means the same as an empty one.
        if (!list) return true;
        const std::string field(name);
        if (!Array(*list, field, 0, static_cast<std::size_t>(level.columns * level.rows))) return false;
        for (std::size_t i = 0; i < list->size(); ++i) {
            CellIndex c(0, 0);
            if (!BoardCell(level, (*list)[i], Element(field, i), c)) return false;
            if (std::find(out.begin(), out.end(), c) != out.end())
                return Fail(Element(field, i), "cell " + CellText(c) + " is listed twice");
            out.push_back(c);
        }
        return true;
    }

    bool ReadGates(const json& root, LevelFile& level) {
        const json* gates = Member(root, "", "gates", true);
        // Each gate covers at least one edge cell and gates may not overlap, so no board can hold
        // more than four full sides of them.
        if (!gates || !Array(*gates, "gates", 1, 4 * kMaxBoardSide)) return false;
        for (std::size_t i = 0; i < gates->size(); ++i) {
            const std::string field = Element("gates", i);
            const json& j = (*gates)[i];
            LevelGate gate;
            if (!Object(j, field, {"side", "from", "to", "color"})) return false;
            const json* side = Member(j, field, "side", true);
            if (!side || !Side(*side, Field(field, "side"), gate.side)) return false;
            // Gates on the upper and lower edges stretch over columns, those on the left and right
            // over rows. On a board of 5 columns and 8 rows, an Up gate may run from 0 to 4 and a
            // Left gate from 0 to 7.
            const bool alongRow = gate.side == Direction::Up || gate.side == Direction::Down;
            const int edge = alongRow ? level.columns : level.rows;
            const std::string unit = alongRow ? "column" : "row";
            const json* from = Member(j, field, "from", true);
            if (!from || !Int(*from, Field(field, "from"), 0, edge - 1, gate.from)) return false;
            const json* to = Member(j, field, "to", true);
            if (!to || !Int(*to, Field(field, "to"), 0, edge - 1, gate.to)) return false;
            if (gate.from > gate.to) return Fail(Field(field, "to"), "must not be below from");
            const json* color = Member(j, field, "color", true);
            if (!color || !Color(*color, Field(field, "color"), gate.color)) return false;

            // Lists the cells just outside the board, from the high end to the low one. With 6
            // rows, an Up gate from 2 to 4 gives (4,6), (3,6), (2,6). Rows count upwards: Up lies
            // at y = rows and Down at y = -1.
            for (int k = gate.to; k >= gate.from; --k) {
                switch (gate.side) {
                    case Direction::Up:
                        gate.gridIndexes.push_back({k, level.rows});
                        break;
                    case Direction::Down:
                        gate.gridIndexes.push_back({k, -1});
                        break;
                    case Direction::Left:
                        gate.gridIndexes.push_back({-1, k});
                        break;
                    // Only Right gets here, because Side has refused None.
                    default:
                        gate.gridIndexes.push_back({level.columns, k});
                        break;
                }
            }
            // Every cell of the gate must have a real board cell behind it, so one hole along the
            // span is enough to refuse the gate.
            for (std::size_t k = 0; k < gate.gridIndexes.size(); ++k) {
                const CellIndex inner = gate.InnerCell(k);
                if (level.IsHole(inner))
                    return Fail(field, "the board cell " + CellText(inner) + " inside the gate is a hole");
            }
            for (std::size_t other = 0; other < level.gates.size(); ++other) {
                const LevelGate& g = level.gates[other];
                // Both ends belong to a gate, hence <= on each side: 0 to 2 and 2 to 4 share cell
                // 2 and clash, while 0 to 2 and 3 to 4 do not.
                if (g.side == gate.side && g.from <= gate.to && gate.from <= g.to)
                    return Fail(field, "overlaps " + Element("gates", other) + " on the " +
                                           std::string(DirectionName(gate.side)) + " edge");
            }
            level.gates.push_back(std::move(gate));
        }
        return true;
    }

    bool ReadQueues(const json& root, LevelFile& level) {
        const json* queues = Member(root, "", "queues", true);
        if (!queues || !Array(*queues, "queues", 1, kMaxQueues)) return false;
        std::size_t groups = 0;
        for (std::size_t i = 0; i < queues->size(); ++i) {
            const std::string field = Element("queues", i);
            const json& j = (*queues)[i];
            if (!Object(j, field, {"colors"})) return false;
            const json* colors = Member(j, field, "colors", true);
            const std::string colorsField = Field(field, "colors");
            if (!colors || !Array(*colors, colorsField, 1, kMaxGroups)) return false;
            LevelQueue queue;
            for (std::size_t k = 0; k < colors->size(); ++k) {
                ColorEnum c = ColorEnum::None;
                if (!Color((*colors)[k], Element(colorsField, k), c)) return false;
                queue.colors.push_back(c);
            }
            // Each queue may hold kMaxGroups by itself, so the sum over the queues needs its own
            // limit. The fault is reported on the queue that takes the sum past it.
            groups += queue.colors.size();
            if (groups > static_cast<std::size_t>(kMaxGroups))
                return Fail(colorsField, "more than " + std::to_string(kMaxGroups) + " groups in all queues");
            level.queues.push_back(std::move(queue));
        }
        return true;
    }

    // Valid only after ReadBuses, which guarantees at least one bus; with 8 buses the index runs
    // from 0 to 7.
    bool BusIndex(const json& j, const std::string& field, const LevelFile& level, int& out) {
        return Int(j, field, 0, static_cast<int>(level.buses.size()) - 1, out);
    }

    // Reads into a local tutorial and stores it at the end. A file without the field leaves
    // level.tutorial untouched, while an empty object stores a tutorial with empty lists.
    bool ReadTutorial(const json& root, LevelFile& level) {
        const json* tutorial = Member(root, "", "tutorial", false);
        if (!tutorial) return true;
        if (!Object(*tutorial, "tutorial", {"blocked", "targets"})) return false;
        LevelTutorial t;
        if (const json* blocked = Member(*tutorial, "tutorial", "blocked", false)) {
            // No bus may be listed twice, so the number of buses is the natural limit; the targets
            // below follow the same rule.
            if (!Array(*blocked, "tutorial.blocked", 0, level.buses.size())) return false;
            for (std::size_t i = 0; i < blocked->size(); ++i) {
                const std::string field = Element("tutorial.blocked", i);
                int bus = 0;
                if (!BusIndex((*blocked)[i], field, level, bus)) return false;
                if (std::find(t.blocked.begin(), t.blocked.end(), bus) != t.blocked.end())
                    return Fail(field, "bus " + std::to_string(bus) + " is listed twice");
                const LevelBus& b = level.buses[static_cast<std::size_t>(bus)];
                // The tutorial may block only buses that could otherwise move, so those already
                // held by "immovable" or by a lock are refused.
                if (b.immovable) return Fail(field, "bus " + std::to_string(bus) + " is already immovable");
                if (b.lockColor != ColorEnum::None)
                    return Fail(field, "bus " + std::to_string(bus) + " is locked; its key frees it");
                t.blocked.push_back(bus);
            }
        }
        if (const json* targets = Member(*tutorial, "tutorial", "targets", false)) {
            if (!Array(*targets, "tutorial.targets", 0, level.buses.size())) return false;
            for (std::size_t i = 0; i < targets->size(); ++i) {
                const std::string field = Element("tutorial.targets", i);
                const json& j = (*targets)[i];
                if (!Object(j, field, {"bus", "cell"})) return false;
                LevelTutorialTarget target;
                const json* bus = Member(j, field, "bus", true);
                if (!bus || !BusIndex(*bus, Field(field, "bus"), level, target.bus)) return false;
                // At most one target per bus.
                for (const auto& earlier : t.targets)
                    if (earlier.bus == target.bus)
                        return Fail(Field(field, "bus"),
                                    "bus " + std::to_string(target.bus) + " is listed twice");
                const json* cell = Member(j, field, "cell", true);
                if (!cell || !BoardCell(level, *cell, Field(field, "cell"), target.cell)) return false;
                t.targets.push_back(target);
            }
        }
        level.tutorial = std::move(t);
        return true;
    }

    // Both fields are optional and are written only when present, so a level without them stays as
    // LevelFile starts it.
    bool ReadOverrides(const json& root, LevelFile& level) {
        int value = 0;
        if (const json* countdown = Member(root, "", "countdown", false)) {
            if (!Int(*countdown, "countdown", 1, 3600, value)) return false;
            level.countdown = value;
        }
        if (const json* moveLimit = Member(root, "", "moveLimit", false)) {
            if (!Int(*moveLimit, "moveLimit", 1, 999, value)) return false;
            level.moveLimit = value;
        }
        return true;
    }

    // Buses, obstacles and walls each need cells of their own.
    bool CheckOverlaps(const LevelFile& level) {
        // Maps each taken cell to the name of whoever took it first.
        std::unordered_map<CellIndex, std::string> owner;
        auto take = [&](CellIndex c, const std::string& field, const std::string& name) {
            // emplace leaves an existing entry alone, so on a clash `it` still names the first
            // owner. If buses[0] and buses[1] both claim (2, 3), the message stands on the cell of
            // buses[1] and says it is taken by buses[0].
            auto [it, fresh] = owner.emplace(c, name);
            if (!fresh) return Fail(field, "cell " + CellText(c) + " is already taken by " + it->second);
            return true;
        };
        // Buses claim their cells first, then obstacles, then walls, so a clash between kinds is
        // reported on the later kind. Holes need no turn here, because BoardCell has refused them.
        for (std::size_t i = 0; i < level.buses.size(); ++i) {
            const std::string name = Element("buses", i);
            for (std::size_t k = 0; k < level.buses[i].cells.size(); ++k)
                if (!take(level.buses[i].cells[k], Element(name + ".cells", k), name)) return false;
        }
        for (std::size_t i = 0; i < level.obstacles.size(); ++i)
            if (!take(level.obstacles[i], Element("obstacles", i), Element("obstacles", i))) return false;
        for (std::size_t i = 0; i < level.walls.size(); ++i)
            if (!take(level.walls[i], Element("walls", i), Element("walls", i))) return false;
        return true;
    }

    // Each bus has a gate of its colour, and the seats of each colour match its passenger groups.
    bool CheckColors(const LevelFile& level) {
        // Counts by colour: the seats of all buses and the groups of all queues.
        std::map<ColorEnum, int> seats;
        std::map<ColorEnum, int> groups;
        for (std::size_t i = 0; i < level.buses.size(); ++i) {
            const LevelBus& bus = level.buses[i];
            const bool hasGate = std::any_of(level.gates.begin(), level.gates.end(),
                                             [&](const LevelGate& g) { return g.color == bus.color; });
            if (!hasGate)
                return Fail(Element("buses", i) + ".color",
                            "no gate is " + std::string(ColorName(bus.color)));
            seats[bus.color] += bus.seats;
        }
        for (std::size_t q = 0; q < level.queues.size(); ++q) {
            const auto& colors = level.queues[q].colors;
            for (std::size_t k = 0; k < colors.size(); ++k) {
                // Uses count and not [], which would add an entry of 0 seats for the missing
                // colour.
                if (!seats.count(colors[k]))
                    return Fail(Element(Element("queues", q) + ".colors", k),
                                "no bus is " + std::string(ColorName(colors[k])));
                ++groups[colors[k]];
            }
        }
        // It is enough to walk the seat colours, since the loop above has refused groups of any
        // other colour. The numbers must be equal: red buses of 4 and 2 seats need exactly 6 red
        // groups, neither 5 nor 7.
        for (const auto& [color, count] : seats) {
            // For a colour that no group has, [] yields 0, and that fails because each bus has at
            // least one seat.
            const int waiting = groups[color];
            if (waiting != count)
                return Fail("queues", std::to_string(waiting) + " " + std::string(ColorName(color)) +
                                          " groups wait but the " + std::string(ColorName(color)) +
                                          " buses have " + std::to_string(count) + " seats");
        }
        return true;
    }

    // Every key opens one lock of its colour and every lock has its key.
    bool CheckKeysAndLocks(const LevelFile& level) {
        // Totals are taken first, so that the second pass can name the exact bus at which the
        // counts part. Passing means that each colour has as many keys as locks.
        std::map<ColorEnum, int> keys;
        std::map<ColorEnum, int> locks;
        for (const LevelBus& bus : level.buses) {
            if (bus.keyColor != ColorEnum::None) ++keys[bus.keyColor];
            if (bus.lockColor != ColorEnum::None) ++locks[bus.lockColor];
        }
        std::map<ColorEnum, int> seenKeys;
        std::map<ColorEnum, int> seenLocks;
        for (std::size_t i = 0; i < level.buses.size(); ++i) {
            const LevelBus& bus = level.buses[i];
            // Counts up only for buses that carry a key. With red keys on buses 0 and 3 but a
            // single red lock, the count reaches 2 at bus 3, so the fault falls on buses[3].key.
            if (bus.keyColor != ColorEnum::None && ++seenKeys[bus.keyColor] > locks[bus.keyColor])
                return Fail(Element("buses", i) + ".key",
                            "no " + std::string(ColorName(bus.keyColor)) + " lock is left for this key");
            // The same rule from the other side: the first lock beyond the number of keys of its
            // colour is reported.
            if (bus.lockColor != ColorEnum::None && ++seenLocks[bus.lockColor] > keys[bus.lockColor])
                return Fail(
                    Element("buses", i) + ".lock",
                    "no bus carries a key for this " + std::string(ColorName(bus.lockColor)) + " lock");
        }
        return true;
    }

    // Used only as the start of messages.
    std::string file_;
    // Empty until the first fault; Fail depends on that to tell the first from later ones.
    std::string error_;
};

// Finds a key that appears twice in one object, which the JSON reader would silently merge.
class DuplicateKeyFinder {
public:
    // Called by the JSON parser for each event as it reads. It returns true each time, since false
    // would make the parser drop the value.
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                // Each open object gets its own set, the innermost last. That way "color" may
                // occur in every bus, while a second "color" within one bus is found.
                keys_.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!keys_.empty()) keys_.pop_back();
                break;
            case json::parse_event_t::key:
                if (!keys_.empty() && parsed.is_string()) {
                    const auto& key = parsed.get_ref<const std::string&>();
                    // insert reports whether the key was new; only the first repeat found is
                    // remembered.
                    if (!keys_.back().insert(key).second && duplicate_.empty()) duplicate_ = key;
                }
                break;
            default:
                break;
        }
        return true;
    }
    const std::string& Duplicate() const { return duplicate_; }

private:
    // The keys seen so far in each object that is still open, outermost first.
    std::vector<std::set<std::string>> keys_;
    std::string duplicate_;
};

}  // namespace

std::string CellText(CellIndex c) {
    // Appended piece by piece: GCC 12 misreads "(" + std::string as an overlapping copy.
    std::string text = "(";
    text += std::to_string(c.x);
    text += ", ";
    text += std::to_string(c.y);
    text += ")";
    return text;
}

// Undoes the step outside that ReadGates made: with 6 rows, the Up cell (3,6) gives (3,5). An
// index past the end throws std::out_of_range through at().
CellIndex LevelGate::InnerCell(std::size_t i) const {
    CellIndex c = gridIndexes.at(i);
    switch (side) {
        case Direction::Up:
            --c.y;
            break;
        case Direction::Down:
            ++c.y;
            break;
        case Direction::Left:
            ++c.x;
            break;
        case Direction::Right:
            --c.x;
            break;
        default:
            break;
    }
    return c;
}

bool LevelFile::IsHole(CellIndex c) const {
    return std::find(holes.begin(), holes.end(), c) != holes.end();
}

// A value without a row gives "?" and no failure, so messages can always be built. The view points
// at a string literal and stays valid.
std::string_view ColorName(ColorEnum color) {
    for (const auto& [value, name] : kColorNames)
        if (value == color) return name;
    return "?";
}

std::string_view DirectionName(Direction direction) {
    for (const auto& [value, name] : kDirectionNames)
        if (value == direction) return name;
    return "?";
}

// The match is exact, capitals included: "Red" is found and "red" is not. "None" is found as well,
// so callers that need a real colour must test for it.
std::optional<ColorEnum> ColorFromName(std::string_view name) {
    for (const auto& [value, text] : kColorNames)
        if (text == name) return value;
    return std::nullopt;
}

// Exact in the same way, and it also returns None for "None".
std::optional<Direction> DirectionFromName(std::string_view name) {
    for (const auto& [value, text] : kDirectionNames)
        if (text == name) return value;
    return std::nullopt;
}

// Returns either a level or an error message. `fileName` only labels the messages; nothing is
// opened here.
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName) {
    LevelLoadResult result;
    // Tested before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxFileBytes) {
        result.error = fileName + ": file: larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
        return result;
    }
    json root;
    DuplicateKeyFinder duplicates;
    try {
        // The parser takes its callback by value; std::ref makes it work on `duplicates` itself,
        // so the finding can be read afterwards.
        root = json::parse(text.begin(), text.end(), std::ref(duplicates));
    } catch (const json::parse_error& e) {
        // The library counts bytes from 1 and uses 0 for an unknown place. `at` counts from 0 and
        // is held to the text's length, because a text that ends too early is reported past its
        // end.
        const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        const std::size_t line =
            1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
        const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t column = lineStart == std::string_view::npos || at == 0 ? at + 1 : at - lineStart;
        result.error = fileName + ": json: not valid JSON at line " + std::to_string(line) + ", column " +
                       std::to_string(column);
        return result;
    } catch (const json::exception&) {
        // The reader's only other refusal: a number beyond the range of a double.
        result.error = fileName + ": json: a number is too large to read";
        return result;
    }
    // Must come before the Reader, which sees only the merged object and can no longer tell that a
    // value was lost.
    if (!duplicates.Duplicate().empty()) {
        result.error = fileName + ": json: the key \"" + Printable(duplicates.Duplicate()) +
                       "\" appears twice in one object";
        return result;
    }
    Reader reader(fileName);
    // Filled step by step and dropped if a check fails, so a half-read level never leaves this
    // function.
    LevelFile level;
    level.fileName = fileName;
    try {
        if (reader.Read(root, level)) {
            result.level = std::move(level);
            return result;
        }
        result.error = reader.Error();
    } catch (const std::exception& e) {
        // The checks above look before they read, so this is a fault of ours; still no crash.
        result.error = fileName + ": level: cannot be read (" + e.what() + ")";
    }
    return result;
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelLoadResult result;
        result.error = path + ": file: cannot be opened";
        return result;
    }
    std::string text;
    char buffer[64 * 1024];
    // The last read usually comes up short and marks the stream as failed, yet its bytes count;
    // gcount keeps the loop going for them. A file of 100 KiB arrives as 64, then 36, and the next
    // try yields 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Stops once the limit is passed, so a giant file is not read into memory. The text is
        // then already too long, and ParseLevelText refuses it with the size message.
        if (text.size() > kMaxFileBytes) break;
    }
    // Reaching the end sets only the end and fail marks, which is normal here; bad() singles out a
    // real read error.
    if (in.bad()) {
        LevelLoadResult result;
        result.error = path + ": file: cannot be read";
        return result;
    }
    return ParseLevelText(text, path);
}

}  // namespace scenes
