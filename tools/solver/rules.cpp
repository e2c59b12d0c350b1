#include "tools/solver/rules.h"

#include <algorithm>
#include <functional>
#include <set>

namespace solver {

using scenes::ColorEnum;
using scenes::Direction;
using scenes::LevelGate;

namespace {

constexpr std::uint8_t kGone = 0xFF;

bool AlongRow(const LevelGate& gate) {
    return gate.side == Direction::Up || gate.side == Direction::Down;
}

CellIndex Step(Direction side) {
    switch (side) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

// One moment of the passenger side: who stands in the slots, who still drives to them, how far
// each queue has got.
struct Flow {
    std::vector<ParkedBus> parked;
    std::vector<ParkedBus> driving;
    std::vector<std::uint8_t> sent;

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

Rules::Rules(const scenes::LevelFile& level) : level_(level) {
    const std::size_t cells = static_cast<std::size_t>(level_.columns * level_.rows);
    obstacle_.assign(cells, 0);
    blocked_.assign(cells, 0);
    auto index = [&](CellIndex c) { return static_cast<std::size_t>(c.y * level_.columns + c.x); };
    for (CellIndex c : level_.holes) blocked_[index(c)] = 1;
    for (CellIndex c : level_.walls) blocked_[index(c)] = 1;
    for (CellIndex c : level_.obstacles) blocked_[index(c)] = obstacle_[index(c)] = 1;
    for (std::size_t b = 0; b < level_.buses.size(); ++b) {
        const auto& bus = level_.buses[b];
        std::vector<CellIndex> shape;
        for (CellIndex c : bus.cells) shape.push_back(c - bus.cells.front());
        shapes_.push_back(std::move(shape));
        if (bus.lockColor != ColorEnum::None) lockOrder_.push_back(static_cast<int>(b));
    }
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
    std::vector<int> occupancy(blocked_.size(), 0);
    for (std::size_t i = 0; i < blocked_.size(); ++i)
        if (blocked_[i]) occupancy[i] = -1;
    for (int b = 0; b < BusCount(); ++b) {
        if (!p.onBoard[static_cast<std::size_t>(b)]) continue;
        for (CellIndex c : CellsAt(b, p.at[static_cast<std::size_t>(b)]))
            occupancy[static_cast<std::size_t>(c.y * level_.columns + c.x)] = b + 1;
    }
    return occupancy;
}

bool Rules::Free(const std::vector<int>& occupancy, CellIndex c, int bus) const {
    if (!level_.InsideRectangle(c)) return false;
    const int o = occupancy[static_cast<std::size_t>(c.y * level_.columns + c.x)];
    return o == 0 || o == bus + 1;
}

void Rules::Moves(const Position& p, std::vector<Move>& out) const {
    out.clear();
    const std::vector<int> occupancy = Occupancy(p);
    int firstPickable = -1;
    for (int b = 0; b < BusCount(); ++b) {
        if (!Pickable(p, b)) continue;
        if (firstPickable < 0) firstPickable = b;
        const Direction dir = level_.buses[static_cast<std::size_t>(b)].direction;
        std::vector<CellIndex> axes;
        if (dir != Direction::Down) axes.push_back({1, 0});
        if (dir != Direction::Left && dir != Direction::Right) axes.push_back({0, 1});
        const std::vector<CellIndex> cells = CellsAt(b, p.at[static_cast<std::size_t>(b)]);
        for (CellIndex axis : axes) {
            for (int sign : {-1, 1}) {
                for (int k = 1;; ++k) {
                    const CellIndex offset = axis * (sign * k);
                    const bool fits = std::all_of(cells.begin(), cells.end(), [&](CellIndex c) {
                        return Free(occupancy, c + offset, b);
                    });
                    if (!fits) break;
                    out.push_back({b, offset});
                }
            }
        }
    }
    if (firstPickable >= 0 && !Leaving(p).empty()) out.push_back({firstPickable, CellIndex(0, 0)});
}

bool Rules::Touches(const Position& p, int bus, const LevelGate& gate) const {
    const std::vector<CellIndex> cells = CellsAt(bus, p.at[static_cast<std::size_t>(bus)]);
    bool touching = false;
    for (CellIndex c : cells) {
        const int along = AlongRow(gate) ? c.x : c.y;
        if (along < gate.from || along > gate.to) return false;
        for (std::size_t i = 0; i < gate.gridIndexes.size(); ++i)
            if (gate.InnerCell(i) == c) touching = true;
    }
    return touching;
}

bool Rules::WayBlocked(const std::vector<int>& occupancy, const Position& p, int bus,
                       const LevelGate& gate) const {
    const CellIndex step = Step(gate.side);
    for (CellIndex c : CellsAt(bus, p.at[static_cast<std::size_t>(bus)])) {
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
    std::vector<int> leaving;
    const std::vector<int> occupancy = Occupancy(p);
    for (int b = 0; b < BusCount(); ++b) {
        const auto& bus = level_.buses[static_cast<std::size_t>(b)];
        if (!p.onBoard[static_cast<std::size_t>(b)]) continue;
        for (const LevelGate& gate : level_.gates) {
            if (gate.color != bus.color || !Touches(p, b, gate)) continue;
            if (bus.controlNeeded && WayBlocked(occupancy, p, b, gate)) continue;
            leaving.push_back(b);
            break;
        }
    }
    return leaving;
}

DropReport Rules::Drop(Position& p, const Move& move) {
    DropReport report;
    Position q = p;
    const auto moved = static_cast<std::size_t>(move.bus);
    q.at[moved] += move.offset;
    report.leaving = Leaving(q);
    if (report.leaving.empty()) {
        p = std::move(q);
        return report;
    }
    auto isLeaving = [&](int b) {
        return std::find(report.leaving.begin(), report.leaving.end(), b) != report.leaving.end();
    };

    // A bus the tutorial still holds may leave only by lying against its gate; which held bus the
    // tutorial frees then is not something to build a plan on.
    if (level_.tutorial)
        for (int b : level_.tutorial->blocked)
            if (isLeaving(b) && !q.movable[static_cast<std::size_t>(b)]) {
                report.result = DropResult::Refused;
                return report;
            }

    // Every key flies to the first locked bus of its colour as the list stands at the drop, so two
    // keys of one colour leaving together open one lock.
    std::set<int> targets;
    for (int b : report.leaving) {
        const ColorEnum key = level_.buses[static_cast<std::size_t>(b)].keyColor;
        if (key == ColorEnum::None) continue;
        for (int t : lockOrder_)
            if (q.locked[static_cast<std::size_t>(t)] &&
                level_.buses[static_cast<std::size_t>(t)].lockColor == key) {
                targets.insert(t);
                break;
            }
    }
    for (int t : targets) {
        q.locked[static_cast<std::size_t>(t)] = 0;
        q.movable[static_cast<std::size_t>(t)] = 1;
        report.unlocked.push_back(t);
    }
    // Each bus that leaves frees the first bus the tutorial still holds.
    if (level_.tutorial)
        for (std::size_t k = 0; k < report.leaving.size(); ++k)
            for (int t : level_.tutorial->blocked) {
                const auto i = static_cast<std::size_t>(t);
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
        for (const LevelGate& gate : level_.gates)
            if (gate.color == bus.color && gate.side != Direction::Up && Touches(q, b, gate))
                report.road = true;
        q.onBoard[static_cast<std::size_t>(b)] = 0;
        q.movable[static_cast<std::size_t>(b)] = 0;
        arriving.emplace_back(static_cast<std::uint8_t>(bus.color), static_cast<std::uint8_t>(bus.seats));
    }
    const int freeSlots = level_.slots - static_cast<int>(q.parked.size());
    report.waited = std::max(0, static_cast<int>(arriving.size()) - freeSlots);

    const Settled settled = Settle(q.parked, q.sent, std::move(arriving));
    if (settled.race) {
        report.result = DropResult::Race;
        return report;
    }
    report.departures = settled.departures;
    for (std::size_t i = 0; i < q.sent.size(); ++i) report.boarded += settled.sent[i] - q.sent[i];
    q.parked = settled.parked;
    q.sent = settled.sent;

    bool empty = true;
    for (std::size_t i = 0; i < q.sent.size(); ++i)
        if (q.sent[i] < level_.queues[i].colors.size()) empty = false;
    if (empty) {
        report.result = DropResult::Won;
        p = std::move(q);
        return report;
    }
    if (static_cast<int>(q.parked.size()) >= level_.slots) {
        report.result = DropResult::Lost;
        return report;
    }
    for (std::size_t b = 0; b < q.ice.size(); ++b)
        if (q.onBoard[b] && q.ice[b] > 0)
            q.ice[b] = static_cast<std::uint8_t>(std::max(0, q.ice[b] - settled.departures));
    p = std::move(q);
    return report;
}

// Plays out the trip to the slots, the boarding and the departures in every order the timing
// allows: a bus reaches a free slot, a queue's front group boards the parked bus of its colour
// with the fewest free seats, a full bus frees its slot. The result is the one end every order
// reaches, or a race when two orders end differently.
Rules::Settled Rules::Settle(const std::vector<ParkedBus>& parked, const std::vector<std::uint8_t>& sent,
                             std::vector<ParkedBus> arriving) {
    std::sort(arriving.begin(), arriving.end());
    Flow start{parked, arriving, sent};
    const std::string cacheKey = start.Key();
    if (auto it = settleCache_.find(cacheKey); it != settleCache_.end()) return it->second;

    std::set<std::string> seen;
    std::set<std::pair<std::vector<ParkedBus>, std::vector<std::uint8_t>>> ends;
    const std::size_t slots = static_cast<std::size_t>(level_.slots);
    std::function<void(const Flow&)> explore = [&](const Flow& f) {
        if (ends.size() > 1 || !seen.insert(f.Key()).second) return;
        bool moved = false;
        auto next = [&](Flow g) {
            std::sort(g.parked.begin(), g.parked.end());
            moved = true;
            explore(g);
        };
        if (f.parked.size() < slots)
            for (std::size_t i = 0; i < f.driving.size(); ++i) {
                if (i > 0 && f.driving[i] == f.driving[i - 1]) continue;
                Flow g = f;
                g.parked.push_back(g.driving[i]);
                g.driving.erase(g.driving.begin() + static_cast<std::ptrdiff_t>(i));
                next(std::move(g));
            }
        for (std::size_t i = 0; i < f.parked.size(); ++i) {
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
        settled.departures = static_cast<int>(parked.size() + arriving.size() - settled.parked.size());
    }
    settleCache_.emplace(cacheKey, settled);
    return settled;
}

void Rules::Encode(const Position& p, std::uint8_t* out) const {
    for (std::size_t b = 0; b < p.at.size(); ++b) {
        *out++ = p.onBoard[b] ? static_cast<std::uint8_t>(p.at[b].x) : kGone;
        *out++ = p.onBoard[b] ? static_cast<std::uint8_t>(p.at[b].y) : kGone;
        *out++ = static_cast<std::uint8_t>(p.movable[b] | (p.locked[b] << 1));
        *out++ = p.ice[b];
    }
    for (std::uint8_t s : p.sent) *out++ = s;
    for (int s = 0; s < level_.slots; ++s) {
        const bool used = static_cast<std::size_t>(s) < p.parked.size();
        *out++ = used ? p.parked[static_cast<std::size_t>(s)].first : kGone;
        *out++ = used ? p.parked[static_cast<std::size_t>(s)].second : kGone;
    }
}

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
    for (int s = 0; s < level_.slots; ++s, in += 2)
        if (in[0] != kGone) p.parked.emplace_back(in[0], in[1]);
    return p;
}

std::size_t Rules::CacheBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, settled] : settleCache_)
        bytes +=
            key.capacity() + sizeof(settled) + 2 * settled.parked.capacity() + settled.sent.capacity() + 64;
    return bytes;
}

}  // namespace solver
