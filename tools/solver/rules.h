// The game's rules as a state machine over the positions between two moves, for the solver.
// A move is "drag bus B straight by N cells along an axis its direction allows, then drop" (or a
// drop in place); the drop opens every gate's check, and everything it sets going (buses leaving,
// keys flying, the trip to the slots, boarding, full buses driving away, ice melting) is played
// out before the next move. Where the order of those events could change the outcome, the move
// is refused, so a plan never depends on timing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scenes/level_file.h"

namespace solver {

using scenes::CellIndex;

// A bus's colour and free seats while it stands in a loading slot.
using ParkedBus = std::pair<std::uint8_t, std::uint8_t>;

// The game between two moves, with nothing under way.
struct Position {
    std::vector<CellIndex> at;          // where each bus's reference cell stands
    std::vector<std::uint8_t> onBoard;  // 0 once the bus has left through a gate
    std::vector<std::uint8_t> movable;  // 0: immovable, or held by the tutorial
    std::vector<std::uint8_t> locked;   // 1 while its lock waits for a key
    std::vector<std::uint8_t> ice;
    std::vector<std::uint8_t> sent;  // groups that have left each queue
    std::vector<ParkedBus> parked;   // buses in the slots, sorted
};

struct Move {
    int bus = 0;
    CellIndex offset{0, 0};  // (0, 0): picked and dropped in place
};

enum class DropResult {
    Next,     // the game goes on from the new position
    Won,      // the last group has left its queue
    Lost,     // every slot holds a bus that nobody can board
    Race,     // the outcome would depend on timing
    Refused,  // a rule this solver keeps to stay safe (see Drop)
};

struct DropReport {
    DropResult result = DropResult::Next;
    std::vector<int> leaving;   // buses that left through a gate
    std::vector<int> unlocked;  // buses whose lock a key opened
    std::vector<int> freed;     // buses the tutorial let go
    bool road = false;          // some bus left through a gate that does not face the slots
    int waited = 0;             // buses that had to wait for a free slot
    int boarded = 0;            // groups that took a seat
    int departures = 0;         // full buses that drove away
};

class Rules {
public:
    explicit Rules(const scenes::LevelFile& level);

    const scenes::LevelFile& Level() const { return level_; }
    int BusCount() const { return static_cast<int>(level_.buses.size()); }

    Position Start() const;
    // The cells of `bus` with its reference cell at `at`.
    std::vector<CellIndex> CellsAt(int bus, CellIndex at) const;
    // The finger may pick the bus: on the board, movable, no ice, no active lock.
    bool Pickable(const Position& p, int bus) const;
    // Every straight drag of a pickable bus to another free place, and one drop in place when it
    // would let a bus out.
    void Moves(const Position& p, std::vector<Move>& out) const;
    // Plays `move` from `p`; on Next and Won, `p` becomes the position after it.
    DropReport Drop(Position& p, const Move& move);
    // The buses that a drop would let out, as the board stands.
    std::vector<int> Leaving(const Position& p) const;

    // Every move from `p` with its result; the positions it leads to are written as keys, each
    // with a lower bound of the moves still needed from there.
    struct Successors {
        std::vector<Move> moves;
        std::vector<DropResult> results;
        std::vector<std::uint8_t> keys;       // KeySize() bytes per move whose result is Next
        std::vector<std::uint8_t> estimates;  // per move whose result is Next
    };
    void Expand(Position p, Successors& out);
    // A lower bound of the moves still needed: each bus needs at least as many drags as it would
    // take it, alone on the board, to lie against a gate of its colour. kHopeless when some bus can
    // never leave.
    int Estimate(const Position& p) const;
    static constexpr int kHopeless = 255;
    // The first bus that can never lie against a gate of its colour, or -1.
    int HopelessBus(const Position& p) const;

    std::size_t KeySize() const { return keySize_; }
    void Encode(const Position& p, std::uint8_t* out) const;
    Position Decode(const std::uint8_t* in) const;
    std::size_t CacheBytes() const;

private:
    struct Settled {
        std::vector<ParkedBus> parked;
        std::vector<std::uint8_t> sent;
        int departures = 0;
        bool race = false;
    };
    Settled Settle(const std::vector<ParkedBus>& parked, const std::vector<std::uint8_t>& sent,
                   std::vector<ParkedBus> arriving);
    // Lets out the buses of `report.leaving` after the drop that made `q`, and plays out what
    // follows.
    void Resolve(Position& q, DropReport& report);
    // 0 free; -1 hole, wall, obstacle; 1 + bus index for a bus.
    std::vector<int> Occupancy(const Position& p) const;
    void FillOccupancy(const Position& p, std::vector<int>& occupancy) const;
    void MovesWith(const Position& p, const std::vector<int>& occupancy, std::vector<Move>& out) const;
    void Place(std::vector<int>& occupancy, int bus, CellIndex at, int value) const;
    std::vector<int> LeavingWith(const Position& p, const std::vector<int>& occupancy) const;
    // Bus `b` lies against a gate of its colour and, if it needs one, has a free way to it.
    bool MayLeave(const Position& p, const std::vector<int>& occupancy, int b) const;
    bool InSpanTouching(int bus, CellIndex at, const scenes::LevelGate& gate) const;
    // The gates of its colour that `bus` touches with all its cells in their span, one bit per
    // gate, with its reference cell at `at` (looked up in a table made once).
    std::uint64_t GatesTouched(int bus, CellIndex at) const {
        return touched_[static_cast<std::size_t>(bus) * blocked_.size() +
                        static_cast<std::size_t>(at.y * level_.columns + at.x)];
    }
    bool Free(const std::vector<int>& occupancy, CellIndex c, int bus) const;
    bool WayBlocked(const std::vector<int>& occupancy, const Position& p, int bus,
                    const scenes::LevelGate& gate) const;

    scenes::LevelFile level_;
    std::vector<std::vector<CellIndex>> shapes_;  // bus cells minus the reference cell
    std::vector<std::uint8_t> obstacle_;          // per cell
    std::vector<std::uint8_t> blocked_;           // per cell: hole, wall or obstacle
    std::vector<int> lockOrder_;                  // locked buses in the board's list order
    std::vector<std::uint8_t> tutorialHeld_;      // per bus: in the tutorial's blocked list
    std::vector<std::uint64_t> touched_;          // per bus and reference cell: GatesTouched
    std::vector<std::uint8_t> distance_;          // per bus and reference cell: drags to a gate, alone
    std::size_t keySize_ = 0;
    std::unordered_map<std::string, Settled> settleCache_;
    std::vector<int> occupancy_;  // the buffer of Expand
};

}  // namespace solver
