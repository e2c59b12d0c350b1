#include "tools/solver/solver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <utility>

namespace solver {

namespace {

// Timings of the runner script, in seconds, kept on the safe side so that each move starts
// only when everything the last one set going is over.
constexpr double kOpeningWait = 1.0;  // the queues fill and the tutorial holds its buses
// The booster introductions a level may open over the board, closed first as a player closes
// them (a level file played by itself comes after the whole list: on a fresh save all four
// boosters are new). Budgeted for four: each pop-up, its button and the pause before the next,
// and the watch for one more.
constexpr double kIntroductionWatch = 2.5;
constexpr double kIntroductions = 4 * 1.75 + kIntroductionWatch;
constexpr double kDragBase = 0.3;       // lift and settle of a drag
constexpr double kDragPerCell = 0.25;   // 4 cells a second: the bus follows at up to 6
constexpr double kTapSeconds = 0.2;     // a drop in place
constexpr double kQuietDrop = 0.5;      // no bus left: the snap and the gates' check window
constexpr double kExit = 1.0;           // the door and the roll-out past the gate
constexpr double kTripStraight = 3.0;   // from a gate facing the slots into a slot
constexpr double kTripRoad = 6.0;       // along the road around the board into a slot
constexpr double kPerGroup = 0.7;       // a queue's step forward, the walk and the sit-down
constexpr double kDeparture = 1.0;      // a full bus backing out, melting the ice
constexpr double kPerWaitingBus = 4.0;  // a bus that waits for a slot, then drives in
constexpr int kDefaultCountdown = 600;  // the remote configuration's default
constexpr double kCountdownMargin = 10.0;

struct PackedMove {
    std::int16_t bus;
    std::int8_t dx;
    std::int8_t dy;
};

std::uint64_t Hash(const std::uint8_t* key, std::size_t size) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, key + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ key[i]) * 0x100000001b3ull;
    // Mix the high bits down, since the table uses the low ones.
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

// Every position seen, with the shortest known way there; an open-addressing table finds a
// position by its bytes.
class Visited {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    explicit Visited(std::size_t keySize) : keySize_(keySize) { table_.assign(1 << 16, kFree); }

    std::size_t Size() const { return parents_.size(); }
    const std::uint8_t* Key(std::size_t i) const { return keys_.data() + i * keySize_; }
    std::uint32_t Parent(std::size_t i) const { return parents_[i]; }
    PackedMove MoveTo(std::size_t i) const { return moves_[i]; }
    std::uint16_t Depth(std::size_t i) const { return depths_[i]; }
    void Improve(std::size_t i, std::uint32_t parent, PackedMove move, std::uint16_t depth) {
        parents_[i] = parent;
        moves_[i] = move;
        depths_[i] = depth;
    }

    // The index of the position, and whether it was new.
    std::pair<std::uint32_t, bool> Insert(const std::uint8_t* key, std::uint32_t parent, PackedMove move,
                                          std::uint16_t depth) {
        if (2 * (Size() + 1) > table_.size()) Grow();
        const std::uint64_t hash = Hash(key, keySize_);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        std::size_t slot = hash & (table_.size() - 1);
        while (table_[slot] != kFree) {
            const auto index = static_cast<std::uint32_t>(table_[slot]);
            if (static_cast<std::uint32_t>(table_[slot] >> 32) == tag &&
                std::equal(key, key + keySize_, Key(index)))
                return {index, false};
            slot = (slot + 1) & (table_.size() - 1);
        }
        const auto index = static_cast<std::uint32_t>(Size());
        table_[slot] = (std::uint64_t{tag} << 32) | index;
        keys_.insert(keys_.end(), key, key + keySize_);
        parents_.push_back(parent);
        moves_.push_back(move);
        depths_.push_back(depth);
        return {index, true};
    }

    std::size_t Bytes() const {
        return keys_.capacity() + table_.capacity() * sizeof(std::uint64_t) +
               parents_.capacity() * sizeof(std::uint32_t) + moves_.capacity() * sizeof(PackedMove) +
               depths_.capacity() * sizeof(std::uint16_t);
    }

private:
    // A table entry: the hash's high half as a tag, then the position's index; all ones is free.
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};

    void Grow() {
        std::vector<std::uint64_t> bigger(table_.size() * 2, kFree);
        for (std::uint64_t entry : table_) {
            if (entry == kFree) continue;
            std::size_t slot = Hash(Key(static_cast<std::uint32_t>(entry)), keySize_) & (bigger.size() - 1);
            while (bigger[slot] != kFree) slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = entry;
        }
        table_.swap(bigger);
    }

    std::size_t keySize_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint64_t> table_;
    std::vector<std::uint32_t> parents_;
    std::vector<PackedMove> moves_;
    std::vector<std::uint16_t> depths_;
};

// Positions waiting to be explored, by moves made plus the estimate of moves still needed;
// within one total the latest first, which goes deep quickly.
class Frontier {
public:
    void Push(int total, std::uint32_t index, std::uint16_t depth) {
        if (static_cast<std::size_t>(total) >= buckets_.size())
            buckets_.resize(static_cast<std::size_t>(total) + 1);
        buckets_[static_cast<std::size_t>(total)].push_back({index, depth});
        lowest_ = std::min(lowest_, static_cast<std::size_t>(total));
    }
    // False when nothing is left.
    bool Pop(std::uint32_t& index, std::uint16_t& depth) {
        while (lowest_ < buckets_.size() && buckets_[lowest_].empty()) ++lowest_;
        if (lowest_ >= buckets_.size()) return false;
        index = buckets_[lowest_].back().first;
        depth = buckets_[lowest_].back().second;
        buckets_[lowest_].pop_back();
        return true;
    }
    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto& b : buckets_) bytes += b.capacity() * sizeof(b[0]);
        return bytes;
    }

private:
    std::vector<std::vector<std::pair<std::uint32_t, std::uint16_t>>> buckets_;
    std::size_t lowest_ = 0;
};

Move Unpack(PackedMove m) {
    return {m.bus, CellIndex(m.dx, m.dy)};
}
PackedMove Pack(const Move& m) {
    return {static_cast<std::int16_t>(m.bus), static_cast<std::int8_t>(m.offset.x),
            static_cast<std::int8_t>(m.offset.y)};
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string BusList(const scenes::LevelFile& level, const std::vector<int>& buses) {
    std::string text;
    for (int b : buses) {
        if (!text.empty()) text += ", ";
        text += std::string(scenes::ColorName(level.buses[static_cast<std::size_t>(b)].color)) + " " +
                std::to_string(b);
    }
    return text;
}

}  // namespace

int CountdownSeconds(const scenes::LevelFile& level) {
    return level.countdown.value_or(kDefaultCountdown);
}

std::vector<PlanStep> MakePlan(Rules& rules, const std::vector<Move>& moves) {
    std::vector<PlanStep> plan;
    Position p = rules.Start();
    for (const Move& move : moves) {
        PlanStep step;
        step.move = move;
        // Press on a cell of the bus that no other bus stands right in front of (nearer the
        // player), so that the finger's ray meets this bus first.
        const std::vector<CellIndex> cells =
            rules.CellsAt(move.bus, p.at[static_cast<std::size_t>(move.bus)]);
        auto otherBusAt = [&](CellIndex c) {
            for (int b = 0; b < rules.BusCount(); ++b) {
                if (b == move.bus || !p.onBoard[static_cast<std::size_t>(b)]) continue;
                for (CellIndex o : rules.CellsAt(b, p.at[static_cast<std::size_t>(b)]))
                    if (o == c) return true;
            }
            return false;
        };
        int best = -1;
        for (CellIndex c : cells) {
            const CellIndex front = c - CellIndex(0, 1);
            const bool own = std::find(cells.begin(), cells.end(), front) != cells.end();
            const int score = own ? 2 : (otherBusAt(front) ? 0 : 1);
            if (score > best) {
                best = score;
                step.press = c;
            }
        }
        step.release = step.press + move.offset;
        const int distance = std::abs(move.offset.x) + std::abs(move.offset.y);
        step.dragSeconds = distance == 0 ? kTapSeconds : kDragBase + kDragPerCell * distance;
        step.report = rules.Drop(p, move);
        const DropReport& r = step.report;
        if (r.leaving.empty()) {
            step.waitSeconds = kQuietDrop;
        } else {
            step.waitSeconds = kExit + (r.road ? kTripRoad : kTripStraight) + kPerGroup * r.boarded +
                               (r.departures > 0 ? kDeparture : 0) + kPerWaitingBus * r.waited;
        }
        plan.push_back(step);
        if (r.result != DropResult::Next) break;
    }
    return plan;
}

double PlanSeconds(const std::vector<PlanStep>& plan) {
    double seconds = kIntroductions + kOpeningWait;
    for (const PlanStep& step : plan) seconds += step.dragSeconds + step.waitSeconds;
    return seconds;
}

// A* over the positions: the estimate never counts more moves than are needed and drops by at
// most one per move, so the first winning move found ends a shortest plan.
SolveResult Solve(const scenes::LevelFile& level, const SolveOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    SolveResult result;
    Rules rules(level);
    const int maxMoves = options.maxMoves > 0 ? options.maxMoves : level.moveLimit.value_or(0);
    Visited visited(rules.KeySize());
    Frontier frontier;
    std::vector<std::uint8_t> key(rules.KeySize());
    const Position start = rules.Start();
    rules.Encode(start, key.data());
    visited.Insert(key.data(), Visited::kNone, PackedMove{-1, 0, 0}, 0);
    if (const int stuck = rules.HopelessBus(start); stuck >= 0) {
        const auto& bus = level.buses[static_cast<std::size_t>(stuck)];
        result.note = "bus " + std::to_string(stuck) + " (" + std::string(scenes::ColorName(bus.color)) +
                      ") can never lie against a gate of its colour";
        result.outcome = Outcome::NoPlan;
        return result;
    }
    frontier.Push(rules.Estimate(start), 0, 0);

    auto bytes = [&] { return visited.Bytes() + frontier.Bytes() + rules.CacheBytes(); };
    auto finish = [&](Outcome outcome) {
        result.outcome = outcome;
        result.seconds = elapsed();
        result.peakBytes = std::max(result.peakBytes, bytes());
        return result;
    };
    Rules::Successors next;
    std::uint32_t head = 0;
    std::uint16_t depth = 0;
    while (frontier.Pop(head, depth)) {
        // A position reached again by a shorter way was queued again; this entry is stale.
        if (depth != visited.Depth(head)) continue;
        const bool measure = (result.states & 255) == 0;
        if (measure) result.peakBytes = std::max(result.peakBytes, bytes());
        if (visited.Size() > options.maxStates || (measure && elapsed() > options.maxSeconds)) {
            result.note =
                "gave up after " + std::to_string(result.states) + " states and " + Number(elapsed()) + " s";
            return finish(Outcome::GaveUp);
        }
        ++result.states;
        if (maxMoves > 0 && depth >= maxMoves) continue;
        rules.Expand(rules.Decode(visited.Key(head)), next);
        std::size_t k = 0;
        for (std::size_t m = 0; m < next.moves.size(); ++m) {
            const DropResult r = next.results[m];
            if (r == DropResult::Race) ++result.races;
            if (r == DropResult::Won) {
                std::vector<Move> path{next.moves[m]};
                for (std::uint32_t i = head; i != 0; i = visited.Parent(i))
                    path.push_back(Unpack(visited.MoveTo(i)));
                std::reverse(path.begin(), path.end());
                result.plan = MakePlan(rules, path);
                const double seconds = PlanSeconds(result.plan);
                if (seconds + kCountdownMargin > CountdownSeconds(level)) {
                    result.note = "the shortest plan takes " + Number(seconds) +
                                  " s, too long for the countdown of " +
                                  std::to_string(CountdownSeconds(level)) + " s";
                    result.plan.clear();
                    return finish(Outcome::NoPlan);
                }
                return finish(Outcome::Solved);
            }
            if (r != DropResult::Next) continue;
            const std::uint8_t* nextKey = next.keys.data() + k * rules.KeySize();
            const int estimate = next.estimates[k++];
            if (estimate >= Rules::kHopeless) continue;
            const auto nextDepth = static_cast<std::uint16_t>(depth + 1);
            if (maxMoves > 0 && nextDepth + estimate > maxMoves) continue;
            const auto [index, fresh] = visited.Insert(nextKey, head, Pack(next.moves[m]), nextDepth);
            if (!fresh) {
                if (visited.Depth(index) <= nextDepth) continue;
                visited.Improve(index, head, Pack(next.moves[m]), nextDepth);
            }
            frontier.Push(nextDepth + estimate, index, nextDepth);
        }
    }
    result.note = maxMoves > 0 ? "no plan of at most " + std::to_string(maxMoves) + " moves wins"
                               : "no order of moves wins";
    return finish(Outcome::NoPlan);
}

std::string RunnerScript(const scenes::LevelFile& level, const SolveResult& result) {
    std::ostringstream out;
    out << "# lumbrook-solve plan for " << level.fileName << "\n";
    out << "# " << result.plan.size() << " moves, " << result.states << " states explored in "
        << Number(result.seconds) << " s; about " << Number(PlanSeconds(result.plan)) << " s of play\n";
    out << "# close the booster introductions, however many come\n";
    out << "dismiss BoosterUnlockContinueButton " << Number(kIntroductionWatch) << "\n";
    out << "wait " << Number(kOpeningWait) << "\n";
    for (std::size_t i = 0; i < result.plan.size(); ++i) {
        const PlanStep& step = result.plan[i];
        const DropReport& r = step.report;
        const auto& bus = level.buses[static_cast<std::size_t>(step.move.bus)];
        out << "# " << i + 1 << ": " << scenes::ColorName(bus.color) << " bus " << step.move.bus;
        if (step.move.offset == CellIndex(0, 0))
            out << " dropped in place";
        else
            out << " to " << scenes::CellText(step.release);
        if (!r.leaving.empty()) out << "; leaving: " << BusList(level, r.leaving);
        if (!r.unlocked.empty()) out << "; unlocked: " << BusList(level, r.unlocked);
        if (!r.freed.empty()) out << "; let go: " << BusList(level, r.freed);
        if (r.boarded > 0) out << "; " << r.boarded << " groups board";
        if (r.departures > 0) out << "; " << r.departures << " buses drive away";
        if (r.result == DropResult::Won) out << "; won";
        out << "\n";
        out << "drag " << step.press.x << " " << step.press.y << " " << step.release.x << " "
            << step.release.y << " " << Number(step.dragSeconds) << "\n";
        out << "wait " << Number(step.waitSeconds) << "\n";
    }
    return out.str();
}

}  // namespace solver
