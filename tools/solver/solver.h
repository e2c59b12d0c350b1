// The level solver: an A* search over the rules of tools/solver/rules.h for the shortest winning
// order of moves, and the plan written as a script for the headless runner (the booster
// introductions closed through their button, then `drag C R C2 R2 SECONDS` and `wait SECONDS`
// lines).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scenes/level_file.h"
#include "tools/solver/rules.h"

namespace solver {

struct SolveOptions {
    std::size_t maxStates = 4'000'000;  // positions to keep before giving up
    double maxSeconds = 30;             // search time before giving up
    int maxMoves = 0;                   // plan length bound; 0: the level's move limit, if any
};

enum class Outcome {
    Solved,
    NoPlan,  // every position within the bounds has been seen, and none wins
    GaveUp,  // the state or time limit was reached first
};

// One move of a plan, as the runner plays it.
struct PlanStep {
    Move move;
    CellIndex press{0, 0};    // the cell the finger goes down on
    CellIndex release{0, 0};  // the cell it is lifted from
    double dragSeconds = 0;
    double waitSeconds = 0;  // until everything the drop set going is over
    DropReport report;
};

struct SolveResult {
    Outcome outcome = Outcome::NoPlan;
    std::vector<PlanStep> plan;
    std::size_t states = 0;     // positions explored (taken from the frontier and expanded)
    double seconds = 0;         // search time
    std::size_t peakBytes = 0;  // memory held by the search at its largest
    std::size_t races = 0;      // moves refused because timing would decide their outcome
    std::string note;           // why there is no plan, or why the search gave up
};

SolveResult Solve(const scenes::LevelFile& level, const SolveOptions& options = {});

// Replays `moves` from the start and fills in where the finger goes and how long to wait.
std::vector<PlanStep> MakePlan(Rules& rules, const std::vector<Move>& moves);

// How long the plan takes in the runner, the booster introductions closed first and the
// opening wait included.
double PlanSeconds(const std::vector<PlanStep>& plan);

// The runner script of a solved level, with a comment line per move.
std::string RunnerScript(const scenes::LevelFile& level, const SolveResult& result);

// The countdown a level runs with: its own, or the remote configuration's default.
int CountdownSeconds(const scenes::LevelFile& level);

}  // namespace solver
