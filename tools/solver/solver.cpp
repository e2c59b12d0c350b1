#include "tools/solver/solver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace solver {

namespace {

// Timings of the runner script, in seconds, kept on the safe side so that each move starts
// only when everything the last one set going is over.
constexpr double kOpeningWait = 1.0;    // the queues fill and the tutorial holds its buses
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
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ key[i]) * 1099511628211ull;
    return h ^ (h >> 29);
}

// Every position seen, in the order found (which is the search order), with the move that led
// there; an open-addressing table finds a position by its bytes.
class Visited {
public:
    explicit Visited(std::size_t keySize) : keySize_(keySize) { table_.assign(1 << 16, kEmpty); }

    std::size_t Size() const { return parents_.size(); }
    const std::uint8_t* Key(std::size_t i) const { return keys_.data() + i * keySize_; }
    std::uint32_t Parent(std::size_t i) const { return parents_[i]; }
    PackedMove MoveTo(std::size_t i) const { return moves_[i]; }
    std::uint16_t Depth(std::size_t i) const { return depths_[i]; }

    // Adds the position unless it is known; true when it is new.
    bool Insert(const std::uint8_t* key, std::uint32_t parent, PackedMove move, std::uint16_t depth) {
        if (2 * (Size() + 1) > table_.size()) Grow();
        std::size_t slot = Hash(key, keySize_) & (table_.size() - 1);
        while (table_[slot] != kEmpty) {
            if (std::equal(key, key + keySize_, Key(table_[slot]))) return false;
            slot = (slot + 1) & (table_.size() - 1);
        }
        table_[slot] = static_cast<std::uint32_t>(Size());
        keys_.insert(keys_.end(), key, key + keySize_);
        parents_.push_back(parent);
        moves_.push_back(move);
        depths_.push_back(depth);
        return true;
    }

    std::size_t Bytes() const {
        return keys_.capacity() + table_.capacity() * sizeof(std::uint32_t) +
               parents_.capacity() * sizeof(std::uint32_t) + moves_.capacity() * sizeof(PackedMove) +
               depths_.capacity() * sizeof(std::uint16_t);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    void Grow() {
        std::vector<std::uint32_t> bigger(table_.size() * 2, kEmpty);
        for (std::size_t i = 0; i < Size(); ++i) {
            std::size_t slot = Hash(Key(i), keySize_) & (bigger.size() - 1);
            while (bigger[slot] != kEmpty) slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = static_cast<std::uint32_t>(i);
        }
        table_.swap(bigger);
    }

    std::size_t keySize_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint32_t> table_;
    std::vector<std::uint32_t> parents_;
    std::vector<PackedMove> moves_;
    std::vector<std::uint16_t> depths_;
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

std::string Cell(CellIndex c) {
    // Built by appending: GCC 12's release build warns falsely on a literal + a temporary.
    std::string text = "(";
    text += std::to_string(c.x);
    text += ", ";
    text += std::to_string(c.y);
    text += ")";
    return text;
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
    double seconds = kOpeningWait;
    for (const PlanStep& step : plan) seconds += step.dragSeconds + step.waitSeconds;
    return seconds;
}

SolveResult Solve(const scenes::LevelFile& level, const SolveOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    SolveResult result;
    Rules rules(level);
    const int maxMoves = options.maxMoves > 0 ? options.maxMoves : level.moveLimit.value_or(0);
    Visited visited(rules.KeySize());
    std::vector<std::uint8_t> key(rules.KeySize());
    rules.Encode(rules.Start(), key.data());
    visited.Insert(key.data(), 0, PackedMove{-1, 0, 0}, 0);

    std::vector<Move> moves;
    auto finish = [&](Outcome outcome) {
        result.outcome = outcome;
        result.states = visited.Size();
        result.seconds = elapsed();
        result.peakBytes = std::max(result.peakBytes, visited.Bytes() + rules.CacheBytes());
        return result;
    };
    for (std::size_t head = 0; head < visited.Size(); ++head) {
        const bool measure = (head & 255) == 0;
        if (measure) result.peakBytes = std::max(result.peakBytes, visited.Bytes() + rules.CacheBytes());
        if (visited.Size() > options.maxStates || (measure && elapsed() > options.maxSeconds)) {
            {
                result.note = "gave up after " + std::to_string(visited.Size()) + " states and " +
                              Number(elapsed()) + " s";
                return finish(Outcome::GaveUp);
            }
        }
        if (maxMoves > 0 && visited.Depth(head) >= maxMoves) continue;
        const Position p = rules.Decode(visited.Key(head));
        rules.Moves(p, moves);
        for (const Move& move : moves) {
            Position q = p;
            const DropReport report = rules.Drop(q, move);
            if (report.result == DropResult::Race) ++result.races;
            if (report.result == DropResult::Won) {
                std::vector<Move> path{move};
                for (std::size_t i = head; i != 0; i = visited.Parent(i))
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
            if (report.result != DropResult::Next) continue;
            rules.Encode(q, key.data());
            visited.Insert(key.data(), static_cast<std::uint32_t>(head), Pack(move),
                           static_cast<std::uint16_t>(visited.Depth(head) + 1));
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
    out << "wait " << Number(kOpeningWait) << "\n";
    for (std::size_t i = 0; i < result.plan.size(); ++i) {
        const PlanStep& step = result.plan[i];
        const DropReport& r = step.report;
        const auto& bus = level.buses[static_cast<std::size_t>(step.move.bus)];
        out << "# " << i + 1 << ": " << scenes::ColorName(bus.color) << " bus " << step.move.bus;
        if (step.move.offset == CellIndex(0, 0))
            out << " dropped in place";
        else
            out << " to " << Cell(step.release);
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
