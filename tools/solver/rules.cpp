/*
 * Plays a level's rules for a search over positions: it lists the drags a position allows, works
 * out what each one leads to and estimates how many are still needed. The constructor turns the
 * level into lookup tables; Expand then tries each move of a position and hands back compact byte
 * keys for those that go on. A drop that lets buses out goes through Resolve, which handles locks,
 * tutorial, parking and ice in that order, with Settle playing out the boarding. Settle's cache
 * and Expand's scratch grid belong to the object, so threads must not share one.
 */
#include "tools/solver/rules.h"

#include <algorithm>
#include <functional>
#include <set>

#include "game/direction_extensions.h"

namespace solver {

using scenes::ColorEnum;
using scenes::Direction;
using scenes::LevelGate;

namespace {

// Stands in an encoded key for a bus that has left and for an empty slot, so no column index and
// no parked colour may have this value.
constexpr std::uint8_t kGone = 0xFF;

bool AlongRow(const LevelGate& gate) {
    return gate.side == Direction::Up || gate.side == Direction::Down;
}

CellIndex Step(Direction side) {
    return tandrel::game::DirectionExtensions::ToVector2Int(side);
}

// One moment of the passenger side: who stands in the slots, who still drives to them, how far
// each queue has got.
struct Flow {
    std::vector<ParkedBus> parked;
    std::vector<ParkedBus> driving;
    std::vector<std::uint8_t> sent;

    // The key follows the order of the lists, so equal situations match only if both are sorted;
    // Settle keeps them that way.
    std::string Key() const {
        std::string key;
        for (const auto& [color, seats] : parked) key += {static_cast<char>(color), static_cast<char>(seats)};
        key += '|';
        for (const auto& [color, seats] : driving)
            key += {static_cast<char>(color), static_cast<char>(seats)};
        key += '|';
        key.append(sent.begin(), sent.end());
        return key;
    }
};

}  // namespace

// The tables build on each other: InSpanTouching and the drag search need shapes_, and the search
// tests blocked_, so both must be filled before the loops further down.
Rules::Rules(const scenes::LevelFile& level) : level_(level) {
    const std::size_t cells = static_cast<std::size_t>(level_.columns * level_.rows);
    obstacle_.assign(cells, 0);
    blocked_.assign(cells, 0);
    auto index = [&](CellIndex c) { return static_cast<std::size_t>(c.y * level_.columns + c.x); };
    for (CellIndex c : level_.holes) blocked_[index(c)] = 1;
    for (CellIndex c : level_.walls) blocked_[index(c)] = 1;
    // Holes and walls only stop a bus from standing on a cell. Obstacles are also kept in their
    // own grid because they block the way to a gate in WayBlocked.
    for (CellIndex c : level_.obstacles) blocked_[index(c)] = obstacle_[index(c)] = 1;
    for (std::size_t b = 0; b < level_.buses.size(); ++b) {
        const auto& bus = level_.buses[b];
        std::vector<CellIndex> shape;
        // Offsets are taken from the bus's first listed cell, the same cell that Position::at
        // tracks: cells (3,2) and (3,3) become (0,0) and (0,1). A bus therefore needs at least one
        // cell.
        for (CellIndex c : bus.cells) shape.push_back(c - bus.cells.front());
        shapes_.push_back(std::move(shape));
        // Level order is kept here because Resolve opens the first matching lock it meets.
        if (bus.lockColor != ColorEnum::None) lockOrder_.push_back(static_cast<int>(b));
    }
    // One 64-bit mask per bus and place, with bit g set when the bus there lies against gate g of
    // its own colour. On a board of 6 columns and 7 rows, bus 2 at (3,1) has entry 2 * 42 + 1 * 6
    // + 3 = 93.
    touched_.assign(level_.buses.size() * cells, 0);
    for (int b = 0; b < BusCount(); ++b)
        for (int y = 0; y < level_.rows; ++y)
            for (int x = 0; x < level_.columns; ++x)
                for (std::size_t g = 0; g < level_.gates.size() && g < 64; ++g)
                    if (level_.gates[g].color == level_.buses[static_cast<std::size_t>(b)].color &&
                        InSpanTouching(b, CellIndex(x, y), level_.gates[g]))
                        touched_[static_cast<std::size_t>(b) * cells +
                                 static_cast<std::size_t>(y * level_.columns + x)] |= std::uint64_t{1} << g;
    // Drags each bus would need, alone on the board, from each place to a place against a gate of
    // its colour: a breadth-first search backwards from those places.
    distance_.assign(level_.buses.size() * cells, kHopeless);
    for (int b = 0; b < BusCount(); ++b) {
        const auto& shape = shapes_[static_cast<std::size_t>(b)];
        const Direction dir = level_.buses[static_cast<std::size_t>(b)].direction;
        auto fits = [&](CellIndex at) {
            return std::all_of(shape.begin(), shape.end(), [&](CellIndex d) {
                const CellIndex c = at + d;
                return level_.InsideRectangle(c) && !blocked_[index(c)];
            });
        };
        std::uint8_t* dist = distance_.data() + static_cast<std::size_t>(b) * cells;
        std::vector<CellIndex> layer;
        for (int y = 0; y < level_.rows; ++y)
            for (int x = 0; x < level_.columns; ++x)
                if (fits(CellIndex(x, y)) && GatesTouched(b, CellIndex(x, y)) != 0) {
                    // A place already against a matching gate needs no drag, so all such places
                    // together form the first layer of the search.
                    dist[index(CellIndex(x, y))] = 0;
                    layer.push_back(CellIndex(x, y));
                }
        // A straight drag is undone by the straight drag back, so the search can run backwards.
        for (std::uint8_t d = 1; !layer.empty() && d < kHopeless; ++d) {
            std::vector<CellIndex> next;
            for (CellIndex from : layer)
                for (CellIndex axis : {CellIndex(1, 0), CellIndex(0, 1)}) {
                    // Down allows only the y axis, Left and Right only the x axis, and any other
                    // direction both. MovesWith applies the same rule; if the two differed, the
                    // distances would no longer fit the moves.
                    if ((axis.x && dir == Direction::Down) ||
                        (axis.y && (dir == Direction::Left || dir == Direction::Right)))
                        continue;
                    // Each place along a free line is one drag away, however far it is. The slide
                    // goes on across places that already have a distance, since new ones may lie
                    // beyond them, and stops where the bus no longer fits.
                    for (int sign : {-1, 1})
                        for (CellIndex at = from + axis * sign; fits(at); at += axis * sign)
                            if (dist[index(at)] == kHopeless) {
                                dist[index(at)] = d;
                                next.push_back(at);
                            }
                }
            layer.swap(next);
        }
    }
    // Kept apart from Position::movable so that Estimate can tell a bus held for a while from one
    // that stays put.
    tutorialHeld_.assign(level_.buses.size(), 0);
    if (level_.tutorial)
        for (int b : level_.tutorial->blocked) tutorialHeld_[static_cast<std::size_t>(b)] = 1;
    // Four bytes per bus, one per queue and two per slot, exactly what Encode writes: 5 buses, 2
    // queues and 4 slots take 30 bytes.
    keySize_ = 4 * level_.buses.size() + level_.queues.size() + 2 * static_cast<std::size_t>(level_.slots);
}

Position Rules::Start() const {
    Position p;
    const std::size_t n = level_.buses.size();
    p.at.resize(n, CellIndex(0, 0));
    p.onBoard.assign(n, 1);
    p.movable.assign(n, 1);
    p.locked.assign(n, 0);
    p.ice.assign(n, 0);
    for (std::size_t b = 0; b < n; ++b) {
        const auto& bus = level_.buses[b];
        p.at[b] = bus.cells.front();
        p.movable[b] = bus.immovable ? 0 : 1;
        p.locked[b] = bus.lockColor != ColorEnum::None ? 1 : 0;
        p.ice[b] = static_cast<std::uint8_t>(bus.ice);
    }
    // This has to follow the loop above, which would otherwise make the held buses movable again.
    if (level_.tutorial)
        for (int b : level_.tutorial->blocked) p.movable[static_cast<std::size_t>(b)] = 0;
    p.sent.assign(level_.queues.size(), 0);
    return p;
}

std::vector<CellIndex> Rules::CellsAt(int bus, CellIndex at) const {
    std::vector<CellIndex> cells;
    for (CellIndex d : shapes_[static_cast<std::size_t>(bus)]) cells.push_back(at + d);
    return cells;
}

bool Rules::Pickable(const Position& p, int bus) const {
    const auto b = static_cast<std::size_t>(bus);
    return p.onBoard[b] && p.movable[b] && p.ice[b] == 0 && !p.locked[b];
}

std::vector<int> Rules::Occupancy(const Position& p) const {
    std::vector<int> occupancy;
    FillOccupancy(p, occupancy);
    return occupancy;
}

// Cell codes are 0 for empty, -1 for a hole, wall or obstacle, and b + 1 for bus b, so that bus 0
// differs from an empty cell. The buses go in last.
void Rules::FillOccupancy(const Position& p, std::vector<int>& occupancy) const {
    occupancy.assign(blocked_.size(), 0);
    for (std::size_t i = 0; i < blocked_.size(); ++i)
        if (blocked_[i]) occupancy[i] = -1;
    for (int b = 0; b < BusCount(); ++b)
        if (p.onBoard[static_cast<std::size_t>(b)])
            Place(occupancy, b, p.at[static_cast<std::size_t>(b)], b + 1);
}

// A bus's own cells count as free, because a short drag overlaps its starting place: a two-cell
// bus moved one cell along its length still covers one of its old cells.
bool Rules::Free(const std::vector<int>& occupancy, CellIndex c, int bus) const {
    if (!level_.InsideRectangle(c)) return false;
    const int o = occupancy[static_cast<std::size_t>(c.y * level_.columns + c.x)];
    return o == 0 || o == bus + 1;
}

// There is no bounds check, so `at` must be a place where the whole shape lies on the board.
void Rules::Place(std::vector<int>& occupancy, int bus, CellIndex at, int value) const {
    for (CellIndex d : shapes_[static_cast<std::size_t>(bus)]) {
        const CellIndex c = at + d;
        occupancy[static_cast<std::size_t>(c.y * level_.columns + c.x)] = value;
    }
}

void Rules::Moves(const Position& p, std::vector<Move>& out) const {
    MovesWith(p, Occupancy(p), out);
}

// `occupancy` must match `p`; the function does not rebuild it. Whatever `out` held before is
// discarded.
void Rules::MovesWith(const Position& p, const std::vector<int>& occupancy, std::vector<Move>& out) const {
    out.clear();
    int firstPickable = -1;
    for (int b = 0; b < BusCount(); ++b) {
        if (!Pickable(p, b)) continue;
        if (firstPickable < 0) firstPickable = b;
        const Direction dir = level_.buses[static_cast<std::size_t>(b)].direction;
        const bool alongX = dir != Direction::Down;
        const bool alongY = dir != Direction::Left && dir != Direction::Right;
        const CellIndex at = p.at[static_cast<std::size_t>(b)];
        const auto& shape = shapes_[static_cast<std::size_t>(b)];
        for (CellIndex axis : {CellIndex(1, 0), CellIndex(0, 1)}) {
            if ((axis.x && !alongX) || (axis.y && !alongY)) continue;
            for (int sign : {-1, 1}) {
                // Each distance is a move of its own, so three free cells ahead give three moves.
                // The first misfit ends the direction, since a drag cannot jump over what is in
                // the way.
                for (int k = 1;; ++k) {
                    const CellIndex offset = axis * (sign * k);
                    const bool fits = std::all_of(shape.begin(), shape.end(), [&](CellIndex d) {
                        return Free(occupancy, at + d + offset, b);
                    });
                    if (!fits) break;
                    out.push_back({b, offset});
                }
            }
        }
    }
    // A zero offset means picking a bus up and dropping it in place. One such move is enough,
    // whichever bus is used, because a drop checks all buses on the board, and it is offered only
    // when some bus could leave.
    if (firstPickable >= 0 && !LeavingWith(p, occupancy).empty())
        out.push_back({firstPickable, CellIndex(0, 0)});
}

// The whole bus must lie within the gate's span, ends included, and at least one of its cells must
// be at the board's edge on that side. With side Up, from 2 and to 4, a bus on columns 3 and 4 is
// in span, while one on 4 and 5 is rejected.
bool Rules::InSpanTouching(int bus, CellIndex at, const LevelGate& gate) const {
    bool touching = false;
    for (CellIndex d : shapes_[static_cast<std::size_t>(bus)]) {
        const CellIndex c = at + d;
        const int along = AlongRow(gate) ? c.x : c.y;
        if (along < gate.from || along > gate.to) return false;
        // Against the gate: one step toward it leaves the board.
        const CellIndex out = c + Step(gate.side);
        if (out != c && (out.x < 0 || out.y < 0 || out.x >= level_.columns || out.y >= level_.rows))
            touching = true;
    }
    return touching;
}

// Looks from each cell of the bus towards the gate as far as the board's edge. Only obstacles and
// other buses block: holes are skipped, and a wall's -1 passes the test for buses. The bus's own
// cells are ignored, as its rear cells look through its front ones.
bool Rules::WayBlocked(const std::vector<int>& occupancy, const Position& p, int bus,
                       const LevelGate& gate) const {
    const CellIndex step = Step(gate.side);
    for (CellIndex d : shapes_[static_cast<std::size_t>(bus)]) {
        const CellIndex c = p.at[static_cast<std::size_t>(bus)] + d;
        for (CellIndex v = c + step; level_.InsideRectangle(v); v += step) {
            if (level_.IsHole(v)) continue;
            const auto i = static_cast<std::size_t>(v.y * level_.columns + v.x);
            if (obstacle_[i]) return true;
            if (occupancy[i] > 0 && occupancy[i] != bus + 1) return true;
        }
    }
    return false;
}

std::vector<int> Rules::Leaving(const Position& p) const {
    return LeavingWith(p, Occupancy(p));
}

std::vector<int> Rules::LeavingWith(const Position& p, const std::vector<int>& occupancy) const {
    std::vector<int> leaving;
    for (int b = 0; b < BusCount(); ++b)
        if (p.onBoard[static_cast<std::size_t>(b)] && MayLeave(p, occupancy, b)) leaving.push_back(b);
    return leaving;
}

// Touching a matching gate is enough unless the bus has controlNeeded set; then at least one
// touched gate must also have a clear way. `occupancy` must already show the bus at its place in
// `p`.
bool Rules::MayLeave(const Position& p, const std::vector<int>& occupancy, int b) const {
    const std::uint64_t touched = GatesTouched(b, p.at[static_cast<std::size_t>(b)]);
    if (touched == 0) return false;
    if (!level_.buses[static_cast<std::size_t>(b)].controlNeeded) return true;
    // The loop ends once no higher bit is left: for a mask of binary 101 it tests gates 0 and 2
    // and stops at 3.
    for (std::size_t g = 0; g < level_.gates.size() && (touched >> g) != 0; ++g)
        if (((touched >> g) & 1) && !WayBlocked(occupancy, p, b, level_.gates[g])) return true;
    return false;
}

// Adds up the drags that each bus on the board would need if it were alone. Distances 2, 0 and 1
// give 3. Buses that all stand at a gate still give 1, because a drop is needed to let them out.
// The sum is capped just below kHopeless so that a long plan is not mistaken for an impossible
// one.
int Rules::Estimate(const Position& p) const {
    int total = 0;
    bool any = false;
    const std::size_t cells = blocked_.size();
    for (int b = 0; b < BusCount(); ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (!p.onBoard[i]) continue;
        any = true;
        const int d = distance_[i * cells + static_cast<std::size_t>(p.at[i].y * level_.columns + p.at[i].x)];
        if (d == 0) continue;
        if (d == kHopeless) return kHopeless;
        // Nothing ever makes a bus movable again but its key or the tutorial.
        if (!p.movable[i] && !p.locked[i] && !tutorialHeld_[i]) return kHopeless;
        total += d;
    }
    return std::min(std::max(total, any ? 1 : 0), kHopeless - 1);
}

// Runs Estimate with a single bus on the board, so the verdict can only be about that bus. One
// that has already left gives an empty board and an estimate of 0, and so is passed over. The
// result is the first hopeless bus, or -1.
int Rules::HopelessBus(const Position& p) const {
    for (int b = 0; b < BusCount(); ++b) {
        Position alone = p;
        std::fill(alone.onBoard.begin(), alone.onBoard.end(), 0);
        alone.onBoard[static_cast<std::size_t>(b)] = p.onBoard[static_cast<std::size_t>(b)];
        if (Estimate(alone) == kHopeless) return b;
    }
    return -1;
}

// `results` gets one entry per move, but `keys` and `estimates` only get one for each result that
// is Next, so a reader has to advance through them separately. The position is taken by value
// because each move is made on it and then undone.
void Rules::Expand(Position p, Successors& out) {
    out.moves.clear();
    out.results.clear();
    out.keys.clear();
    out.estimates.clear();
    std::vector<int>& occupancy = occupancy_;
    FillOccupancy(p, occupancy);
    MovesWith(p, occupancy, out.moves);

    // Most drops let nobody out and change only the moved bus: the key and the estimate of the
    // position are patched for it. Only buses lying against a gate of their colour, and the moved
    // bus, can leave.
    std::vector<std::uint8_t> base(keySize_);
    Encode(p, base.data());
    std::vector<int> against;
    int total = 0;
    const std::size_t cells = blocked_.size();
    auto distance = [&](int b, CellIndex at) {
        return static_cast<int>(distance_[static_cast<std::size_t>(b) * cells +
                                          static_cast<std::size_t>(at.y * level_.columns + at.x)]);
    };
    for (int b = 0; b < BusCount(); ++b) {
        if (!p.onBoard[static_cast<std::size_t>(b)]) continue;
        if (GatesTouched(b, p.at[static_cast<std::size_t>(b)]) != 0) against.push_back(b);
        total += distance(b, p.at[static_cast<std::size_t>(b)]);
    }
    for (const Move& move : out.moves) {
        const auto b = static_cast<std::size_t>(move.bus);
        const CellIndex from = p.at[b];
        const CellIndex to = from + move.offset;
        // Clear first, then mark: the old and new cells may overlap, and the other order would
        // wipe out cells the bus now covers. The undo at the end of the loop body keeps the same
        // order and must run for every move.
        Place(occupancy, move.bus, from, 0);
        Place(occupancy, move.bus, to, move.bus + 1);
        p.at[b] = to;
        DropReport report;
        // Buses that did not move are tested again because this drag may have opened or closed
        // their way to a gate. The moved bus is tested apart, as it may only now have reached one.
        for (int c : against)
            if (c != move.bus && MayLeave(p, occupancy, c)) report.leaving.push_back(c);
        if (MayLeave(p, occupancy, move.bus)) report.leaving.push_back(move.bus);
        if (report.leaving.empty()) {
            out.results.push_back(DropResult::Next);
            out.keys.insert(out.keys.end(), base.begin(), base.end());
            std::uint8_t* key = out.keys.data() + out.keys.size() - keySize_;
            // Encode gives each bus four bytes, the first two being x and y, so these are the only
            // bytes that a drag with nobody leaving can change.
            key[4 * b] = static_cast<std::uint8_t>(to.x);
            key[4 * b + 1] = static_cast<std::uint8_t>(to.y);
            const int d = distance(move.bus, to);
            // With a total of 5 and the moved bus going from distance 2 to 1, this gives 5 - 2 + 1
            // = 4 without another pass over the buses. The lower limit of 1 matches Estimate,
            // since the moved bus is still on the board.
            const int estimate =
                d == kHopeless ? kHopeless : std::max(total - distance(move.bus, from) + d, 1);
            out.estimates.push_back(static_cast<std::uint8_t>(std::min(estimate, kHopeless)));
        } else {
            // Leaving returns buses in ascending order, and Resolve hands out keys in list order.
            // Sorting here makes Expand and Drop treat the same move alike.
            std::sort(report.leaving.begin(), report.leaving.end());
            Position q = p;
            Resolve(q, report);
            out.results.push_back(report.result);
            // Moves that are refused, race, win or lose end here: they leave no position to search
            // further.
            if (report.result == DropResult::Next) {
                out.keys.resize(out.keys.size() + keySize_);
                Encode(q, out.keys.data() + out.keys.size() - keySize_);
                out.estimates.push_back(static_cast<std::uint8_t>(Estimate(q)));
            }
        }
        Place(occupancy, move.bus, to, 0);
        Place(occupancy, move.bus, from, move.bus + 1);
        p.at[b] = from;
    }
}

// Works on a copy and writes it back only for Next and Won, so after any other result the caller
// still has the position from before the drop. The move is not checked and should be one that
// Moves listed.
DropReport Rules::Drop(Position& p, const Move& move) {
    DropReport report;
    Position q = p;
    q.at[static_cast<std::size_t>(move.bus)] += move.offset;
    report.leaving = Leaving(q);
    if (!report.leaving.empty()) Resolve(q, report);
    if (report.result == DropResult::Next || report.result == DropResult::Won) p = std::move(q);
    return report;
}

// Expects `q` with the drag already made and `report.leaving` filled in. A return on Race leaves
// `q` half updated, which is why both callers pass a copy.
void Rules::Resolve(Position& q, DropReport& report) {
    auto isLeaving = [&](int b) {
        return std::find(report.leaving.begin(), report.leaving.end(), b) != report.leaving.end();
    };

    // A bus the tutorial still holds may leave only by lying against its gate; which held bus the
    // tutorial frees then is not something to build a plan on.
    if (level_.tutorial)
        for (int b : level_.tutorial->blocked)
            if (isLeaving(b) && !q.movable[static_cast<std::size_t>(b)]) {
                report.result = DropResult::Refused;
                return;
            }

    // Every key flies to the first locked bus of its colour that no other key is flying to, so two
    // keys of one colour leaving together open two locks.
    for (int b : report.leaving) {
        const ColorEnum key = level_.buses[static_cast<std::size_t>(b)].keyColor;
        if (key == ColorEnum::None) continue;
        for (int t : lockOrder_) {
            const auto i = static_cast<std::size_t>(t);
            if (q.locked[i] && level_.buses[i].lockColor == key) {
                // Clearing the flag at once makes the next key of this colour pass over this bus.
                // A key that finds no locked bus of its colour has no effect.
                q.locked[i] = 0;
                q.movable[i] = 1;
                report.unlocked.push_back(t);
                break;
            }
        }
    }
    // Each bus that leaves frees the first bus the tutorial still holds.
    if (level_.tutorial)
        for (std::size_t k = 0; k < report.leaving.size(); ++k)
            for (int t : level_.tutorial->blocked) {
                const auto i = static_cast<std::size_t>(t);
                // Leaving buses still have onBoard set at this point, hence the extra test;
                // without it, a turn could be spent on a bus that is about to go.
                if (!q.movable[i] && q.onBoard[i] && !isLeaving(t)) {
                    q.movable[i] = 1;
                    report.freed.push_back(t);
                    break;
                }
            }

    std::vector<ParkedBus> arriving;
    for (int b : report.leaving) {
        const auto& bus = level_.buses[static_cast<std::size_t>(b)];
        // A bus against two gates of its colour may take either; assume the road.
        const std::uint64_t touched = GatesTouched(b, q.at[static_cast<std::size_t>(b)]);
        for (std::size_t g = 0; g < level_.gates.size() && g < 64; ++g)
            if (((touched >> g) & 1) && level_.gates[g].side != Direction::Up) report.road = true;
        q.onBoard[static_cast<std::size_t>(b)] = 0;
        q.movable[static_cast<std::size_t>(b)] = 0;
        arriving.emplace_back(static_cast<std::uint8_t>(bus.color), static_cast<std::uint8_t>(bus.seats));
    }
    // `waited` counts the buses that find no slot at the moment they leave: three leaving with two
    // slots free gives 1. It is only reported; Settle lets them park as slots come free.
    const int freeSlots = level_.slots - static_cast<int>(q.parked.size());
    report.waited = std::max(0, static_cast<int>(arriving.size()) - freeSlots);

    const Settled settled = Settle(q.parked, q.sent, std::move(arriving));
    if (settled.race) {
        report.result = DropResult::Race;
        return;
    }
    report.departures = settled.departures;
    // `sent` counts the groups each queue has already let go, so the difference is what boarded
    // because of this drop.
    for (std::size_t i = 0; i < q.sent.size(); ++i) report.boarded += settled.sent[i] - q.sent[i];
    q.parked = settled.parked;
    q.sent = settled.sent;

    // The win is tested before the full slots, so emptied queues win even if every slot is still
    // taken.
    bool empty = true;
    for (std::size_t i = 0; i < q.sent.size(); ++i)
        if (q.sent[i] < level_.queues[i].colors.size()) empty = false;
    if (empty) {
        report.result = DropResult::Won;
        return;
    }
    // Settle has already run until nothing more could happen, so with every slot taken no parked
    // bus is full and none can take a waiting front group: the game is stuck.
    if (static_cast<int>(q.parked.size()) >= level_.slots) {
        report.result = DropResult::Lost;
        return;
    }
    // Ice melts by the number of full buses that drove off from the slots, not by those that left
    // the board: ice 3 with two departures becomes 1. This runs only when the game goes on.
    for (std::size_t b = 0; b < q.ice.size(); ++b)
        if (q.onBoard[b] && q.ice[b] > 0)
            q.ice[b] = static_cast<std::uint8_t>(std::max(0, q.ice[b] - settled.departures));
}

// Plays out the trip to the slots, the boarding and the departures in every order the timing
// allows: a bus reaches a free slot, a queue's front group boards the parked bus of its colour
// with the fewest free seats, a full bus frees its slot. The result is the one end every order
// reaches, or a race when two orders end differently.
Rules::Settled Rules::Settle(const std::vector<ParkedBus>& parked, const std::vector<std::uint8_t>& sent,
                             std::vector<ParkedBus> arriving) {
    // Sorting gives the same arrivals one cache key whatever order they left in, and puts equal
    // buses side by side, which the duplicate tests below rely on.
    std::sort(arriving.begin(), arriving.end());
    Flow start{parked, arriving, sent};
    const std::string cacheKey = start.Key();
    if (auto it = settleCache_.find(cacheKey); it != settleCache_.end()) return it->second;

    std::set<std::string> seen;
    std::set<std::pair<std::vector<ParkedBus>, std::vector<std::uint8_t>>> ends;
    const std::size_t slots = static_cast<std::size_t>(level_.slots);
    std::function<void(const Flow&)> explore = [&](const Flow& f) {
        // Two different ends already prove a race, so the search stops there. Orders often meet in
        // the same state, which is then explored once. The recursion must end, because each step
        // parks a bus, removes a full one or fills a seat.
        if (ends.size() > 1 || !seen.insert(f.Key()).second) return;
        bool moved = false;
        // Sorting again after each step keeps keys comparable and keeps the bus with the fewest
        // free seats first within its colour.
        auto next = [&](Flow g) {
            std::sort(g.parked.begin(), g.parked.end());
            moved = true;
            explore(g);
        };
        if (f.parked.size() < slots)
            for (std::size_t i = 0; i < f.driving.size(); ++i) {
                // Equal buses lead to the same state, so only the first of a run is tried.
                if (i > 0 && f.driving[i] == f.driving[i - 1]) continue;
                Flow g = f;
                g.parked.push_back(g.driving[i]);
                g.driving.erase(g.driving.begin() + static_cast<std::ptrdiff_t>(i));
                next(std::move(g));
            }
        for (std::size_t i = 0; i < f.parked.size(); ++i) {
            // `second` holds the free seats, so only a bus with none left drives away.
            if (f.parked[i].second != 0 || (i > 0 && f.parked[i] == f.parked[i - 1])) continue;
            Flow g = f;
            g.parked.erase(g.parked.begin() + static_cast<std::ptrdiff_t>(i));
            next(std::move(g));
        }
        for (std::size_t q = 0; q < f.sent.size(); ++q) {
            const auto& colors = level_.queues[q].colors;
            if (f.sent[q] >= colors.size()) continue;
            const auto color = static_cast<std::uint8_t>(colors[f.sent[q]]);
            // Sorted by colour, then seats: the first of the colour with a seat has the fewest.
            for (std::size_t i = 0; i < f.parked.size(); ++i) {
                if (f.parked[i].first != color || f.parked[i].second == 0) continue;
                Flow g = f;
                --g.parked[i].second;
                ++g.sent[q];
                next(std::move(g));
                // One group has just one bus to board, so there is no branch for other buses of
                // its colour; the next queue is tried instead.
                break;
            }
        }
        if (!moved) ends.insert({f.parked, f.sent});
    };
    explore(start);

    Settled settled;
    settled.race = ends.size() != 1;
    if (!settled.race) {
        settled.parked = ends.begin()->first;
        settled.sent = ends.begin()->second;
        // Once nobody is driving any more, every bus that came in and is not parked has departed:
        // two parked and one arriving with one left at the end makes 2.
        settled.departures = static_cast<int>(parked.size() + arriving.size() - settled.parked.size());
    }
    // Races are stored too, so the same situation is not played out again.
    settleCache_.emplace(cacheKey, settled);
    return settled;
}

// Writes keySize_ bytes and relies on the caller for the room. Expand patches coordinates directly
// at 4 * b, so the layout cannot change here alone. A bus that has left gets fixed bytes instead
// of its last place, so positions that differ only in that share a key. The flag byte is 3 for a
// bus that is both movable and locked.
void Rules::Encode(const Position& p, std::uint8_t* out) const {
    for (std::size_t b = 0; b < p.at.size(); ++b) {
        *out++ = p.onBoard[b] ? static_cast<std::uint8_t>(p.at[b].x) : kGone;
        *out++ = p.onBoard[b] ? static_cast<std::uint8_t>(p.at[b].y) : kGone;
        *out++ = static_cast<std::uint8_t>(p.movable[b] | (p.locked[b] << 1));
        *out++ = p.ice[b];
    }
    for (std::uint8_t s : p.sent) *out++ = s;
    // Empty slots are written as well, so all keys of a level have the same length.
    for (int s = 0; s < level_.slots; ++s) {
        const bool used = static_cast<std::size_t>(s) < p.parked.size();
        *out++ = used ? p.parked[static_cast<std::size_t>(s)].first : kGone;
        *out++ = used ? p.parked[static_cast<std::size_t>(s)].second : kGone;
    }
}

// Must read the fields in the order Encode writes them. The last place of a bus that has left is
// not in the key, so it comes back as (0,0), which means nothing while onBoard is 0.
Position Rules::Decode(const std::uint8_t* in) const {
    Position p;
    const std::size_t n = level_.buses.size();
    p.at.resize(n, CellIndex(0, 0));
    p.onBoard.resize(n);
    p.movable.resize(n);
    p.locked.resize(n);
    p.ice.resize(n);
    for (std::size_t b = 0; b < n; ++b) {
        const std::uint8_t x = *in++;
        const std::uint8_t y = *in++;
        p.onBoard[b] = x != kGone;
        if (p.onBoard[b]) p.at[b] = CellIndex(x, y);
        const std::uint8_t flags = *in++;
        p.movable[b] = flags & 1;
        p.locked[b] = (flags >> 1) & 1;
        p.ice[b] = *in++;
    }
    p.sent.assign(in, in + level_.queues.size());
    in += level_.queues.size();
    // Empty slots are skipped, so parked.size() is again the number of slots in use, as Resolve
    // expects.
    for (int s = 0; s < level_.slots; ++s, in += 2)
        if (in[0] != kGone) p.parked.emplace_back(in[0], in[1]);
    return p;
}

// An approximate figure, built from capacities plus a fixed allowance per entry. It walks the
// whole cache, so each call costs more as the cache grows.
std::size_t Rules::CacheBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, settled] : settleCache_)
        bytes +=
            key.capacity() + sizeof(settled) + 2 * settled.parked.capacity() + settled.sent.capacity() + 64;
    return bytes;
}

}  // namespace solver
