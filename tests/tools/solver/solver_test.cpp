// The solver's rules and search on small fixture levels, and its command line.
#include "tools/solver/solver.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace {

using nlohmann::json;
using scenes::CellIndex;
using solver::DropResult;
using solver::Move;
using solver::Outcome;

scenes::LevelFile Level(const std::string& text) {
    auto loaded = scenes::ParseLevelText(text, "fixture.json");
    EXPECT_TRUE(loaded) << loaded.error;
    return loaded ? *loaded.level : scenes::LevelFile{};
}

// The plan, played again in the rules, wins with its last move and not before.
void ExpectPlanWins(const scenes::LevelFile& level, const solver::SolveResult& result) {
    ASSERT_EQ(result.outcome, Outcome::Solved) << result.note;
    ASSERT_FALSE(result.plan.empty());
    solver::Rules rules(level);
    std::vector<Move> moves;
    for (const auto& step : result.plan) moves.push_back(step.move);
    const auto replay = solver::MakePlan(rules, moves);
    ASSERT_EQ(replay.size(), moves.size());
    for (std::size_t i = 0; i + 1 < replay.size(); ++i)
        EXPECT_EQ(replay[i].report.result, DropResult::Next) << i;
    EXPECT_EQ(replay.back().report.result, DropResult::Won);
}

std::vector<int> LeavingOrder(const solver::SolveResult& result) {
    std::vector<int> order;
    for (const auto& step : result.plan)
        order.insert(order.end(), step.report.leaving.begin(), step.report.leaving.end());
    return order;
}

// Red drags forward and back in column 1 to the Up gate; Blue drags sideways to the Right gate.
const char* const kTwoBuses = R"({
  "board": {"columns": 3, "rows": 4},
  "slots": 3,
  "buses": [
    {"cells": [[1, 0], [1, 1]], "color": "Red", "direction": "Down"},
    {"cells": [[0, 2], [1, 2]], "color": "Blue", "direction": "Left"}
  ],
  "gates": [{"side": "Up", "from": 1, "to": 1, "color": "Red"},
            {"side": "Right", "from": 2, "to": 3, "color": "Blue"}],
  "queues": [{"colors": ["Red", "Red", "Blue", "Blue"]}]
})";

TEST(Solver, FindsTheShortestPlanAndWritesItAsARunnerScript) {
    const auto level = Level(kTwoBuses);
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    // Blue blocks Red's column: Blue slides right and leaves, then Red drives up and leaves.
    ASSERT_EQ(result.plan.size(), 2u);
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{1, 0}));
    EXPECT_EQ(result.plan[1].report.boarded, 4);
    EXPECT_EQ(result.plan[1].report.departures, 2);

    const std::string script = solver::RunnerScript(level, result);
    std::istringstream lines(script);
    std::string line;
    std::vector<std::string> commands;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '#') commands.push_back(line);
    // The booster introductions are closed first, by their button, as a player closes them.
    constexpr std::size_t kIntroLines = 1;
    ASSERT_EQ(commands.size(), kIntroLines + 5) << script;
    EXPECT_EQ(commands[0], "dismiss BoosterUnlockContinueButton 2.5");
    const auto* plan = commands.data() + kIntroLines;
    EXPECT_EQ(plan[0], "wait 1");
    // Pressed on (0, 2), whose front neighbour is free, not on (1, 2) in front of which Red stands.
    EXPECT_EQ(plan[1], "drag 0 2 1 2 0.55");
    EXPECT_EQ(plan[3], "drag 1 1 1 3 0.8");
    EXPECT_EQ(plan[2].rfind("wait ", 0), 0u);
    EXPECT_GT(std::stod(plan[2].substr(5)), 3.0) << "a leaving bus is waited for";
}

TEST(Solver, SaysWhenNoOrderOfMovesWins) {
    // The Red bus drags only along column 0 and the only Red gate is over column 1.
    json j = json::parse(kTwoBuses);
    j["buses"][0]["cells"] = {{0, 0}, {0, 1}};
    const auto level = Level(j.dump());
    const auto result = solver::Solve(level);
    EXPECT_EQ(result.outcome, Outcome::NoPlan);
    EXPECT_EQ(result.note, "bus 0 (Red) can never lie against a gate of its colour");

    const auto bounded = solver::Solve(Level(kTwoBuses), {.maxMoves = 1});
    EXPECT_EQ(bounded.outcome, Outcome::NoPlan);
    EXPECT_EQ(bounded.note, "no plan of at most 1 moves wins");
}

TEST(Solver, GivesUpAtItsStateLimit) {
    const auto result = solver::Solve(Level(kTwoBuses), {.maxStates = 1});
    EXPECT_EQ(result.outcome, Outcome::GaveUp);
    EXPECT_EQ(result.note.rfind("gave up after ", 0), 0u) << result.note;
}

TEST(Solver, KeepsTheQueueOrderWhenSlotsAreFew) {
    // One slot: the Red bus must leave first, or Blue fills the only slot and nobody boards it.
    json j = {
        {"board", {{"columns", 4}, {"rows", 3}}},
        {"slots", 1},
        {"buses",
         {{{"cells", {{0, 0}, {0, 1}}}, {"color", "Red"}, {"direction", "Down"}},
          {{"cells", {{1, 0}, {2, 0}}}, {"color", "Blue"}, {"direction", "Left"}}}},
        {"gates",
         {{{"side", "Up"}, {"from", 0}, {"to", 0}, {"color", "Red"}},
          {{"side", "Right"}, {"from", 0}, {"to", 2}, {"color", "Blue"}}}},
        {"queues", {{{"colors", {"Red", "Red", "Blue", "Blue"}}}}},
    };
    const auto free = Level(j.dump());
    const auto result = solver::Solve(free);
    ExpectPlanWins(free, result);
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{0, 1}));

    // With Blue in Red's way, Blue has to go first (it cannot step aside without touching its
    // gate), and one slot is not enough.
    j["buses"][1]["cells"] = {{0, 2}, {1, 2}, {2, 2}};
    j["buses"][1]["seats"] = 2;
    const auto blocked = solver::Solve(Level(j.dump()));
    EXPECT_EQ(blocked.outcome, Outcome::NoPlan);
    EXPECT_EQ(blocked.note, "no order of moves wins");
    EXPECT_GE(blocked.states, 1u);
    j["slots"] = 2;
    const auto twoSlots = Level(j.dump());
    ExpectPlanWins(twoSlots, solver::Solve(twoSlots));
}

TEST(Solver, AKeyOpensItsLockBeforeTheLockedBusCanMove) {
    // Red is locked and has to drive up to its gate; Blue carries the key.
    json j = json::parse(kTwoBuses);
    j["buses"][0]["lock"] = "Green";
    j["buses"][0]["chains"] = 2;
    j["buses"][1]["cells"] = {{0, 3}, {1, 3}};
    j["buses"][1]["key"] = "Green";
    j["queues"][0]["colors"] = {"Blue", "Blue", "Red", "Red"};
    const auto level = Level(j.dump());
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{1, 0}));
    EXPECT_EQ(result.plan[0].report.unlocked, std::vector<int>{0});

    // Without the key's route the lock never opens.
    j["buses"][1]["cells"] = {{0, 0}, {0, 1}};
    j["buses"][1]["direction"] = "Left";
    j["gates"][1] = {{"side", "Right"}, {"from", 3}, {"to", 3}, {"color", "Blue"}};
    EXPECT_EQ(solver::Solve(Level(j.dump())).outcome, Outcome::NoPlan);
}

TEST(Solver, IceMeltsOnlyAsFullBusesDriveAway) {
    // Red is iced once: only after Blue has filled up and driven away can Red be picked.
    json j = json::parse(kTwoBuses);
    j["buses"][0]["ice"] = 1;
    j["buses"][1]["cells"] = {{0, 3}, {1, 3}};
    j["queues"][0]["colors"] = {"Blue", "Blue", "Red", "Red"};
    const auto level = Level(j.dump());
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{1, 0}));
    EXPECT_EQ(result.plan[0].report.departures, 1);

    // With Red's groups first in the queue Blue parks but never fills, so the ice stays.
    j["queues"][0]["colors"] = {"Red", "Red", "Blue", "Blue"};
    EXPECT_EQ(solver::Solve(Level(j.dump())).outcome, Outcome::NoPlan);
}

// An L-shaped Red bus at the top touches the Up gate over columns 1 and 2 with its cell (1, 3);
// its cell (2, 2) looks up at (2, 3).
const char* const kControlNeeded = R"({
  "board": {"columns": 4, "rows": 4},
  "slots": 3,
  "buses": [
    {"cells": [[1, 3], [1, 2], [2, 2]], "color": "Red", "direction": "Up", "controlNeeded": true, "immovable": true},
    {"cells": [[2, 3], [3, 3]], "color": "Blue", "direction": "Left"},
    {"cells": [[0, 1]], "color": "Green", "direction": "Up"}
  ],
  "gates": [{"side": "Up", "from": 1, "to": 2, "color": "Red"},
            {"side": "Right", "from": 3, "to": 3, "color": "Blue"},
            {"side": "Left", "from": 0, "to": 0, "color": "Green"}],
  "queues": [{"colors": ["Blue", "Blue", "Red", "Red", "Red", "Green"]}]
})";

TEST(Solver, AControlNeededBusWaitsForAFreeWay) {
    const auto level = Level(kControlNeeded);
    solver::Rules rules(level);
    solver::Position p = rules.Start();
    // Blue lies against its own gate; it stands at (2, 3), between Red's cell (2, 2) and Red's gate.
    EXPECT_EQ(rules.Leaving(p), std::vector<int>{1});

    // Blue's own gate is at hand: it leaves, but its cells are only freed after its roll-out, so
    // Red waits for the next drop, here Green's.
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    EXPECT_EQ(result.plan[0].report.leaving, std::vector<int>{1});
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{1, 0, 2}));
}

TEST(Solver, OnlyBusesAndObstaclesBlockTheFreeWay) {
    struct Case {
        std::string what;
        std::function<void(json&)> change;
        bool leaves;
    };
    const Case cases[] = {
        {"a bus in the way", [](json&) {}, false},
        {"a bus in the way, no control needed", [](json& j) { j["buses"][0]["controlNeeded"] = false; },
         true},
        {"nothing in the way", [](json& j) { j["buses"].erase(1); }, true},
        {"a wall in the way",
         [](json& j) {
             j["buses"].erase(1);
             j["walls"] = {{2, 3}};
         },
         true},
        {"an obstacle in the way",
         [](json& j) {
             j["buses"].erase(1);
             j["obstacles"] = {{2, 3}};
         },
         false},
        {"one cell outside the span",
         [](json& j) {
             j["buses"].erase(1);
             j["gates"][0]["from"] = 2;
         },
         false},
    };
    for (const auto& c : cases) {
        json j = json::parse(kControlNeeded);
        c.change(j);
        // Keep seats and groups in step with the buses that remain.
        std::vector<std::string> colors;
        for (const auto& bus : j["buses"])
            for (std::size_t s = 0; s < bus["cells"].size(); ++s) colors.push_back(bus["color"]);
        j["queues"][0]["colors"] = colors;
        if (j["buses"].size() == 2) j["gates"].erase(1);
        const auto level = Level(j.dump());
        solver::Rules rules(level);
        const auto leaving = rules.Leaving(rules.Start());
        const bool redLeaves = std::find(leaving.begin(), leaving.end(), 0) != leaving.end();
        EXPECT_EQ(redLeaves, c.leaves) << c.what;
    }
}

// Blue lies against its gate from the start and cannot be picked; it leaves at the first drop
// anywhere, together with whatever that drop lets out.
const char* const kRace = R"({
  "board": {"columns": 3, "rows": 3},
  "slots": 1,
  "buses": [
    {"cells": [[1, 0]], "color": "Red", "direction": "Down", "seats": 2},
    {"cells": [[2, 2]], "color": "Blue", "direction": "Up", "seats": 2, "immovable": true}
  ],
  "gates": [{"side": "Up", "from": 1, "to": 1, "color": "Red"},
            {"side": "Right", "from": 2, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Red", "Red", "Blue", "Blue"]}]
})";

TEST(Solver, RefusesAMoveWhoseOutcomeDependsOnTiming) {
    // Red and Blue leave in one drop with one slot: whichever reaches it first decides the level.
    auto level = Level(kRace);
    solver::Rules rules(level);
    solver::Position p = rules.Start();
    EXPECT_EQ(rules.Drop(p, Move{0, CellIndex(0, 2)}).result, DropResult::Race);
    const auto result = solver::Solve(level);
    EXPECT_EQ(result.outcome, Outcome::NoPlan);
    EXPECT_GT(result.races, 0u);

    // With two slots both orders end the same way.
    json j = json::parse(kRace);
    j["slots"] = 2;
    level = Level(j.dump());
    const auto twoSlots = solver::Solve(level);
    ExpectPlanWins(level, twoSlots);
    EXPECT_EQ(twoSlots.plan.size(), 1u);
    EXPECT_EQ(twoSlots.plan[0].report.leaving, (std::vector<int>{0, 1}));
}

TEST(Solver, TwoQueuesRacingForTheLastSeatAreRefused) {
    const char* const text = R"({
      "board": {"columns": 3, "rows": 3},
      "slots": 3,
      "buses": [
        {"cells": [[1, 0]], "color": "Red", "direction": "Down", "seats": 1},
        {"cells": [[0, 0]], "color": "Red", "direction": "Down", "seats": 1},
        {"cells": [[2, 0]], "color": "Blue", "direction": "Down", "seats": 2}
      ],
      "gates": [{"side": "Up", "from": 0, "to": 1, "color": "Red"}, {"side": "Up", "from": 2, "to": 2, "color": "Blue"}],
      "queues": [{"colors": ["Red", "Blue"]}, {"colors": ["Blue", "Red"]}]
    })";
    const auto level = Level(text);
    solver::Rules rules(level);
    // Blue first takes the second queue's Blue group; then both fronts are Red, and which queue
    // gets the one seat of the next Red bus is a matter of timing.
    solver::Position p = rules.Start();
    EXPECT_EQ(rules.Drop(p, Move{2, CellIndex(0, 2)}).result, DropResult::Next);
    EXPECT_EQ(rules.Drop(p, Move{0, CellIndex(0, 2)}).result, DropResult::Race);
    // A Red bus first gives each queue's front a bus of its own.
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    EXPECT_NE(LeavingOrder(result).front(), 2);
}

TEST(Solver, TheTutorialLetsItsBusesGoOneByOne) {
    json j = json::parse(kTwoBuses);
    j["buses"][1]["cells"] = {{0, 3}};
    j["buses"][1]["seats"] = 2;
    j["tutorial"] = {{"blocked", {1}}, {"targets", {{{"bus", 0}, {"cell", {1, 3}}}}}};
    const auto level = Level(j.dump());
    solver::Rules rules(level);
    EXPECT_FALSE(rules.Pickable(rules.Start(), 1));
    const auto result = solver::Solve(level);
    ExpectPlanWins(level, result);
    EXPECT_EQ(LeavingOrder(result), (std::vector<int>{0, 1}));
    EXPECT_EQ(result.plan[0].report.freed, std::vector<int>{1});
}

TEST(Solver, TwoKeysOfOneColourLeavingTogetherOpenTwoLocks) {
    const char* const text = R"({
      "board": {"columns": 4, "rows": 3},
      "slots": 4,
      "buses": [
        {"cells": [[1, 2]], "color": "Red", "direction": "Up", "key": "Green", "immovable": true},
        {"cells": [[2, 2]], "color": "Red", "direction": "Up", "key": "Green", "immovable": true},
        {"cells": [[0, 1]], "color": "Blue", "direction": "Up", "lock": "Green"},
        {"cells": [[3, 1]], "color": "Blue", "direction": "Up", "lock": "Green"},
        {"cells": [[0, 0]], "color": "Yellow", "direction": "Left"}
      ],
      "gates": [{"side": "Up", "from": 1, "to": 2, "color": "Red"}, {"side": "Down", "from": 0, "to": 3, "color": "Blue"},
                {"side": "Right", "from": 0, "to": 0, "color": "Yellow"}],
      "queues": [{"colors": ["Red", "Red", "Blue", "Blue", "Yellow"]}]
    })";
    const auto level = Level(text);
    solver::Rules rules(level);
    solver::Position p = rules.Start();
    const auto report = rules.Drop(p, Move{4, CellIndex(1, 0)});
    ASSERT_EQ(report.result, DropResult::Next);
    EXPECT_EQ(report.leaving, (std::vector<int>{0, 1}));
    EXPECT_EQ(report.unlocked, (std::vector<int>{2, 3}));
    EXPECT_FALSE(p.locked[2]);
    EXPECT_FALSE(p.locked[3]);
}

// Random changes to a good level: whatever the loader accepts, the solver finishes on without
// crashing, and every plan it gives wins when played again.
TEST(Solver, RandomLevelsNeverCrashIt) {
    std::mt19937 random(5);
    const json good = json::parse(kControlNeeded);
    const std::vector<json> cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1},
                                     {1, 1}, {2, 1}, {3, 1}, {0, 2}, {3, 2}};
    const std::vector<std::string> directions = {"Up", "Down", "Left", "Right"};
    int accepted = 0;
    int solved = 0;
    for (int round = 0; round < 300; ++round) {
        json j = good;
        for (auto& bus : j["buses"]) {
            if (random() % 3 == 0) bus["direction"] = directions[random() % 4];
            if (random() % 4 == 0) bus["immovable"] = random() % 2 == 0;
            if (random() % 4 == 0) bus["controlNeeded"] = random() % 2 == 0;
            if (random() % 5 == 0) bus["ice"] = static_cast<int>(random() % 3);
        }
        if (random() % 2) j["buses"][2]["cells"] = {cells[random() % cells.size()]};
        if (random() % 3 == 0) j["obstacles"] = {cells[random() % cells.size()]};
        if (random() % 3 == 0) j["slots"] = 1 + static_cast<int>(random() % 3);
        auto colors = j["queues"][0]["colors"];
        std::shuffle(colors.begin(), colors.end(), random);
        j["queues"][0]["colors"] = colors;
        const auto loaded = scenes::ParseLevelText(j.dump(), "fuzz.json");
        if (!loaded) continue;
        ++accepted;
        const auto result = solver::Solve(*loaded.level, {.maxStates = 20000});
        if (result.outcome != Outcome::Solved) continue;
        ++solved;
        ExpectPlanWins(*loaded.level, result);
    }
    EXPECT_GT(accepted, 50);
    EXPECT_GT(solved, 10);
}

#ifdef LUMBROOK_SOLVE
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the solver command on `text` written to `level`; returns its exit status and fills its
// output.
int RunSolver(const std::string& text, const std::filesystem::path& level, std::string& out,
              std::string& err) {
    std::ofstream(level) << text;
    const std::string command = std::string(LUMBROOK_SOLVE) + " " + level.string() + " > " + level.string() +
                                ".out 2> " + level.string() + ".err";
    const int status = std::system(command.c_str());
    out = ReadFile(level.string() + ".out");
    err = ReadFile(level.string() + ".err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SolverCommand, ExitStatusTellsPlanNoPlanAndBadFile) {
    const testing_support::ScratchDir dirScratch("solver_command");
    const auto dir = dirScratch.path();
    std::filesystem::create_directories(dir);
    const auto level = dir / "level.json";
    std::string out, err;
    EXPECT_EQ(RunSolver(kTwoBuses, level, out, err), 0) << err;
    EXPECT_NE(out.find("\ndrag 0 2 1 2 0.55\n"), std::string::npos) << out;

    json j = json::parse(kTwoBuses);
    j["buses"][0]["cells"] = {{0, 0}, {0, 1}};
    EXPECT_EQ(RunSolver(j.dump(), level, out, err), 1);
    EXPECT_NE(out.find("no plan: bus 0 (Red) can never lie against a gate of its colour"), std::string::npos)
        << out;

    j = json::parse(kTwoBuses);
    j["slots"] = 0;
    EXPECT_EQ(RunSolver(j.dump(), level, out, err), 2);
    EXPECT_EQ(err, level.string() + ": slots: must be 1 to 7, not 0\n");
    EXPECT_EQ(out, "");
}
#endif

}  // namespace
