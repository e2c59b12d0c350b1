// Levels played from the first touch to the end through the runner itself: a level file and a
// play script on disk, the scripted pointer, real physics and tweens, and the trace it prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "support/runner_run.h"

namespace {

using nlohmann::json;
using testing_support::PlayRun;
using testing_support::ScratchDir;

// The board's rules are played on a save whose boosters have been introduced.
PlayRun Play(const std::string& level, const std::string& script, std::vector<std::string> extra = {},
             bool boostersIntroduced = true) {
    ScratchDir folder;
    if (boostersIntroduced) {
        // A save whose boosters have all been introduced, so no introduction covers the screens.
        std::filesystem::create_directories(folder.Path("data"));
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(std::filesystem::path(folder.Path("data")) / "prefs.dat");
        for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"})
            store.SetInt(std::string(b) + "IntroducePopUpShown", 1);
        EXPECT_TRUE(store.Save());
    }
    std::vector<std::string> args = {"--level-file", folder.Write("level.json", level),
                                     "--script",     folder.Write("script.txt", script),
                                     "--data-dir",   folder.Path("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    return testing_support::RunRunner(args);
}

// A 3 x 3 board with one blue gate over the whole top edge.
const char* const kOneBus = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 1,
  "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Blue"]}]
})";

TEST(Play, ScriptWinsTheLevel) {
    PlayRun run = Play(kOneBus, "# up to the gate\ndrag 1 0 1 2\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.summary["result"], "won") << run.text;
    EXPECT_EQ(run.summary["failType"], "None");
    EXPECT_EQ(run.summary["moves"], 1);
    EXPECT_GT(run.summary["levelTime"].get<double>(), 1.0);
    // The whole move in the trace, in order.
    std::vector<std::string> order;
    for (const json& e : run.events) {
        std::string name = e["event"];
        if (name.rfind("bus_", 0) == 0 || name.rfind("group_", 0) == 0 || name.rfind("level_", 0) == 0)
            order.push_back(name);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"bus_picked", "bus_dropped", "bus_left_gate", "bus_parked",
                                        "group_sent", "level_completed", "group_seated", "bus_departed"}))
        << run.text;
}

TEST(Play, FullSlotsLoseTheLevelWithNoSpaceLeft) {
    // One slot; the blue bus takes it while the front group waits for red.
    PlayRun run = Play(R"({
      "board": {"columns": 3, "rows": 3}, "slots": 1,
      "buses": [{"cells": [[0, 2]], "color": "Blue", "direction": "Down"},
                {"cells": [[2, 0]], "color": "Red", "direction": "Down"}],
      "gates": [{"side": "Up", "from": 0, "to": 0, "color": "Blue"},
                {"side": "Up", "from": 2, "to": 2, "color": "Red"}],
      "queues": [{"colors": ["Red", "Blue"]}]
    })",
                       "tap 0 2\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.summary["result"], "lost") << run.text;
    EXPECT_EQ(run.summary["failType"], "NoSpaceLeft");
    ASSERT_EQ(run.Of("level_failed").size(), 1u);
    EXPECT_EQ(run.Of("group_sent").size(), 0u);
}

// Two gates on top: blue over columns 1 and 2, red over column 0.
const char* const kTwoGates = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 2,
  "buses": [{"cells": [[0, 2], [1, 2]], "color": "Blue", "direction": "Right"},
            {"cells": [[2, 0]], "color": "Red", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 1, "to": 2, "color": "Blue"},
            {"side": "Up", "from": 0, "to": 0, "color": "Red"}],
  "queues": [{"colors": ["Blue", "Blue", "Red"]}]
})";

TEST(Play, ABusAgainstAGateOfAnotherColourOrPartlyOutsideTheSpanStays) {
    // The blue bus touches the red gate with its left cell and the blue gate with its right
    // cell, whose span leaves its left cell out: it stays, and leaves once moved into the span.
    PlayRun run = Play(kTwoGates, "tap 0 2\nwait 0.5\ndrag 0 2 1 2\nwait 0.5\n", {"--seconds", "4"});
    ASSERT_EQ(run.status, 0) << run.text;
    std::vector<json> left = run.Of("bus_left_gate");
    ASSERT_EQ(left.size(), 1u) << run.text;
    EXPECT_EQ(left[0]["bus"], "Bus 0");
    EXPECT_EQ(left[0]["gate"], "Gate 0");
    // It left on the second drop, not the first.
    std::vector<json> drops = run.Of("bus_dropped");
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_GT(left[0]["frame"].get<int>(), drops[1]["frame"].get<int>());
}

TEST(Play, AControlNeededBusWaitsForAFreeWay) {
    // An L of three cells against the blue gate; cell (1, 2), between its right arm and the
    // gate's line, holds another bus, an obstacle or a wall.
    auto level = [](const std::string& blocker, bool redBus) {
        return std::string(R"({"board": {"columns": 3, "rows": 3}, "slots": 2, "buses": [
            {"cells": [[0, 2], [0, 1], [1, 1]], "color": "Blue", "direction": "Up", "controlNeeded": true})") +
               (redBus ? R"(, {"cells": [[1, 2]], "color": "Red", "direction": "Right"})" : "") + "], " +
               blocker +
               R"( "gates": [{"side": "Up", "from": 0, "to": 1, "color": "Blue"},
                             {"side": "Up", "from": 2, "to": 2, "color": "Red"}],
            "queues": [{"colors": ["Blue", "Blue", "Blue")" +
               (redBus ? R"(, "Red")" : "") + "]}]}";
    };
    struct Case {
        std::string name;
        std::string level;
        bool stays;
    };
    const Case cases[] = {
        {"bus", level("", true), true},
        {"obstacle", level(R"("obstacles": [[1, 2]],)", false), true},
        {"wall", level(R"("walls": [[1, 2]],)", false), false},
    };
    for (const Case& c : cases) {
        PlayRun run = Play(c.level, "tap 0 2\nwait 0.5\n", {"--seconds", "1.5"});
        ASSERT_EQ(run.status, 0) << run.text;
        EXPECT_EQ(run.Count("bus_left_gate", "Bus 0"), c.stays ? 0 : 1) << c.name << "\n" << run.text;
    }
    // The red bus moves aside and leaves; that same drop lets the blue bus out.
    PlayRun freed = Play(cases[0].level, "tap 0 2\nwait 0.5\ndrag 1 2 2 2\nwait 1\n", {"--seconds", "4"});
    ASSERT_EQ(freed.status, 0) << freed.text;
    EXPECT_EQ(freed.Count("bus_left_gate", "Bus 1"), 1) << freed.text;
    EXPECT_EQ(freed.Count("bus_left_gate", "Bus 0"), 1) << freed.text;
}

TEST(Play, AKeyOpensItsLock) {
    const char* level = R"({
      "board": {"columns": 3, "rows": 3}, "slots": 2,
      "buses": [{"cells": [[0, 2]], "color": "Blue", "direction": "Down", "key": "Green"},
                {"cells": [[2, 0]], "color": "Green", "direction": "Down", "lock": "Green", "chains": 2}],
      "gates": [{"side": "Up", "from": 0, "to": 0, "color": "Blue"},
                {"side": "Up", "from": 2, "to": 2, "color": "Green"}],
      "queues": [{"colors": ["Blue", "Green"]}]
    })";
    // Locked, the green bus does not move; the blue bus's key opens it and it leaves.
    PlayRun run = Play(level, "drag 2 0 2 2\nwait 0.3\ntap 0 2\nwait 1.5\ndrag 2 0 2 2\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.Count("bus_picked", "Bus 1"), 1) << run.text;
    EXPECT_EQ(run.Count("bus_left_gate", "Bus 1"), 1) << run.text;
    EXPECT_EQ(run.summary["result"], "won") << run.text;
    // Without the key it stays where it is.
    PlayRun locked = Play(level, "drag 2 0 2 2\nwait 1\n", {"--seconds", "2"});
    EXPECT_EQ(locked.Count("bus_picked", "Bus 1"), 0) << locked.text;
    EXPECT_EQ(locked.Count("bus_left_gate", "Bus 1"), 0) << locked.text;
}

TEST(Play, AMultiCellBusLeavesOnceAndTakesOneSlot) {
    // Both cells of the blue bus touch the gate; more drops open more windows while it rolls out.
    const char* level = R"({
      "board": {"columns": 3, "rows": 3}, "slots": 2,
      "buses": [{"cells": [[0, 2], [1, 2]], "color": "Blue", "direction": "Right"},
                {"cells": [[2, 0]], "color": "Red", "direction": "Down"}],
      "gates": [{"side": "Up", "from": 0, "to": 1, "color": "Blue"},
                {"side": "Up", "from": 2, "to": 2, "color": "Red"}],
      "queues": [{"colors": ["Red", "Blue", "Blue"]}]
    })";
    // The red group at the front holds the blue bus in its slot until the red bus comes.
    PlayRun run = Play(level, "tap 0 2\ntap 2 0\ntap 2 0\ntap 2 0\nwait 2\ndrag 2 0 2 2\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.Count("bus_left_gate", "Bus 0"), 1) << run.text;
    std::vector<json> parked = run.Of("bus_parked");
    ASSERT_EQ(parked.size(), 2u) << run.text;
    EXPECT_EQ(parked[0]["bus"], "Bus 0");
    EXPECT_EQ(parked[0]["slot"], "Slot 0");
    EXPECT_EQ(parked[1]["slot"], "Slot 1");
    EXPECT_EQ(run.summary["result"], "won") << run.text;
}

TEST(Play, SideGatesSendTheBusAlongTheRoad) {
    // Left and Down gates: each bus drives round the board to a road end, then to a slot.
    PlayRun run = Play(R"({
      "board": {"columns": 3, "rows": 3}, "slots": 2,
      "buses": [{"cells": [[0, 1]], "color": "Blue", "direction": "Right"},
                {"cells": [[2, 0]], "color": "Red", "direction": "Down"}],
      "gates": [{"side": "Left", "from": 1, "to": 1, "color": "Blue"},
                {"side": "Down", "from": 2, "to": 2, "color": "Red"}],
      "queues": [{"colors": ["Red", "Blue"]}]
    })",
                       "tap 0 1\ntap 2 0\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.Count("bus_parked", "Bus 0"), 1) << run.text;
    EXPECT_EQ(run.Count("bus_parked", "Bus 1"), 1) << run.text;
    EXPECT_EQ(run.summary["result"], "won") << run.text;
}

TEST(Play, LevelOptionPlaysTheLevelsScene) {
    ScratchDir folder;
    std::string error;
    auto options =
        app::ParseRunnerArgs({"--level", "1", "--frames", "3", "--data-dir", folder.Path("data")}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunHeadless(*options, out, err), 0) << err.str();
    json summary = json::parse(out.str());
    EXPECT_EQ(summary["scene"], 2);
    EXPECT_EQ(summary["sceneName"], "Level 1");
    EXPECT_EQ(summary["result"], "playing");
    EXPECT_EQ(summary["moves"], 0);

    options = app::ParseRunnerArgs({"--level", "999"}, error);
    ASSERT_TRUE(options);
    std::ostringstream out2, err2;
    EXPECT_EQ(app::RunHeadless(*options, out2, err2), 2);
    EXPECT_NE(err2.str().find("--level 999 has no scene"), std::string::npos) << err2.str();
}

TEST(Play, BadScriptsAndLevelFilesAreRefused) {
    ScratchDir folder;
    struct Case {
        std::string file;
        std::string text;
        std::string option;
        std::string message;
    };
    const Case cases[] = {
        {"s.txt", "drag 1 2 3\n", "--script", "s.txt:1: drag takes C R C2 R2 [SECONDS]"},
        {"s.txt", "# fine\nhop 1 2\n", "--script", "s.txt:2: unknown command: hop"},
        {"s.txt", "wait soon\n", "--script", "s.txt:1: wait: seconds must be a number from 0 to 3600: soon"},
        {"l.json", "{}", "--level-file", "l.json: "},
        {"big.txt", std::string(2 << 20, '#'), "--script", "big.txt: it is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = app::ParseRunnerArgs({c.option, folder.Write(c.file, c.text)}, error);
        ASSERT_TRUE(options) << error;
        std::ostringstream out, err;
        EXPECT_EQ(app::RunHeadless(*options, out, err), 2) << c.text;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    std::string error;
    EXPECT_FALSE(app::ParseRunnerArgs({"--level", "0"}, error));
    EXPECT_EQ(error, "--level: not a level identifier (1 or more): 0");
}

}  // namespace

namespace {

// The time of the last such event, or -1.
double TimeOf(const PlayRun& run, const std::string& event, const std::string& key = "",
              const std::string& value = "") {
    double at = -1;
    for (const json& e : run.events)
        if (e.value("event", "") == event && (key.empty() || e.value(key, "") == value)) at = e["time"];
    return at;
}

TEST(Play, AWinOpensTheCompleteScreenAndContinueGrantsTheRewardOnce) {
    // The one bus is worth 5 coins; the screen counts them up, continue sends them to the wallet
    // when the first coin lands, and a second press takes nothing more.
    PlayRun run = Play(kOneBus,
                       "drag 1 0 1 2\n"
                       "wait-for view_opened LevelComplete 10\n"
                       "wait 1.5\n"
                       "expect text:YouEarnedPanelCoinText 5\n"
                       "expect coins 0\n"
                       "press ContinueButton\n"
                       "wait 0.1\n"
                       "expect coins 0\n"
                       "wait-for reward_added 5\n"
                       "expect coins 5\n"
                       "wait-for view_closed LevelComplete 5\n",
                       {}, true);
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.summary["result"], "won") << run.text;
    EXPECT_EQ(run.summary["coins"], 5) << run.text;
    EXPECT_EQ(run.Of("reward_added").size(), 1u);
    // Played by itself, the next level is this one again: it loads as the screen closes.
    const double closed = TimeOf(run, "view_closed", "view", "LevelComplete");
    EXPECT_GT(closed, TimeOf(run, "reward_added") + 1.0) << run.text;
    EXPECT_EQ(TimeOf(run, "scene_loaded", "name", "Level file"), closed) << run.text;
}

TEST(Play, EachLossShowsItsReasonAndRetryPlaysTheLevelAgain) {
    struct Case {
        const char* level;
        const char* script;
        const char* text;
    };
    const Case cases[] = {
        // A countdown of 2 s run out.
        {R"({"board": {"columns": 3, "rows": 3}, "slots": 1,
            "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
            "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
            "queues": [{"colors": ["Blue"]}], "countdown": 2})",
         "tap 0 2\n", "Out of time!"},
        // The one slot taken by the blue bus while the front group waits for red.
        {R"({"board": {"columns": 3, "rows": 3}, "slots": 1,
            "buses": [{"cells": [[0, 2]], "color": "Blue", "direction": "Down"},
                      {"cells": [[2, 0]], "color": "Red", "direction": "Down"}],
            "gates": [{"side": "Up", "from": 0, "to": 0, "color": "Blue"},
                      {"side": "Up", "from": 2, "to": 2, "color": "Red"}],
            "queues": [{"colors": ["Red", "Blue"]}]})",
         "tap 0 2\n", "No space left!"},
    };
    for (const Case& c : cases) {
        std::string script = std::string(c.script) +
                             "wait-for view_opened LevelFail 10\nwait 2\nexpect text:LevelFailText " +
                             c.text + "\npress RetryButton\nwait-for view_closed LevelFail 2\n";
        PlayRun run = Play(c.level, script);
        EXPECT_EQ(run.status, 0) << c.text << "\n" << run.text;
        EXPECT_EQ(run.summary["result"], "lost") << run.text;
        EXPECT_EQ(TimeOf(run, "scene_loaded", "name", "Level file"),
                  TimeOf(run, "view_closed", "view", "LevelFail"))
            << "retry loads the same level\n"
            << run.text;
    }
}

}  // namespace
