// The headless runner's command line and its closing summary.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "support/press_play.h"
#include "support/temp_dir.h"

namespace {

struct BadArgsCase {
    std::vector<std::string> args;
    std::string error;
};

TEST(Runner, BadArgumentsAreRefusedWithAMessage) {
    const BadArgsCase cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "x"}, "--frames: not a number of frames from 0 to 1000000000: x"},
        {{"--frames", "99999999999999999999"},
         "--frames: not a number of frames from 0 to 1000000000: 99999999999999999999"},
        {{"--seconds", "-1"}, "--seconds: not a number of seconds from 0 to 100000: -1"},
        {{"--seconds", "inf"}, "--seconds: not a number of seconds from 0 to 100000: inf"},
        {{"--seconds", "1e300"}, "--seconds: not a number of seconds from 0 to 100000: 1e300"},
        {{"--seconds", "nan"}, "--seconds: not a number of seconds from 0 to 100000: nan"},
        {{"--dt", "0"}, "--dt: frame time must be a number of seconds from 0.0001 to 1: 0"},
        {{"--dt", "1e-300"}, "--dt: frame time must be a number of seconds from 0.0001 to 1: 1e-300"},
        {{"--scene", "1.5"}, "--scene: not a build index: 1.5"},
        {{"--scene", "2x"}, "--scene: not a build index: 2x"},
        {{"--scene", ""}, "--scene: not a build index: "},
        {{"--level", "0"}, "--level: not a level identifier (1 or more): 0"},
        {{"--seed", "-1"}, "--seed: not a whole number: -1"},
        {{"--data-dir", ""}, "--data-dir: an empty folder name"},
        {{"--script", ""}, "--script: an empty file name"},
        {{"--scene", "2", "--level", "3"}, "--scene and --level cannot be given together"},
        {{"--level", "3", "--level-file", "x.json"}, "--level and --level-file cannot be given together"},
        {{"--seconds", "1", "--frames", "3"}, "--seconds and --frames cannot be given together"},
        {{"--scene", "2", "--scene", "3"}, "--scene: given twice"},
        {{"--bogus"}, "unknown argument: --bogus"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseRunnerArgs(c.args, error).has_value()) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

// Runs the runner in the process with the player's data folder pointed at a scratch folder;
// returns the status, what it printed and whether anything was written to that folder.
struct IsolatedRun {
    int status = -1;
    std::string out, err;
    bool touchedPlayersFolder = true;
};

IsolatedRun RunIsolated(const std::vector<std::string>& args) {
    const testing_support::ScratchDir home("runner_home");
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    IsolatedRun run;
    std::string error;
    if (auto o = app::ParseRunnerArgs(args, error)) {
        std::ostringstream out, err;
        run.status = app::RunHeadless(*o, out, err);
        run.out = out.str();
        run.err = err.str();
    } else {
        run.err = error;
    }
    run.touchedPlayersFolder = !std::filesystem::is_empty(home.path());
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    return run;
}

std::string LastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// A one-bus level with a countdown of its own.
const char* const kCountdownLevel = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 1, "countdown": 3,
  "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Blue"]}]
})";

TEST(Runner, ALevelPlayedByItselfIsThatLevelOnAFreshSave) {
    const testing_support::ScratchDir dir("runner_by_itself");
    const std::string level = dir.Write("level.json", kCountdownLevel);
    const std::string touch = dir.Write("touch.play", "tap 0 0\nwait 8\n");
    const std::string plan = std::string(LUMBROOK_SOURCE_DIR) + "/docs/examples/level_04.play";
    const std::string restart =
        dir.Write("restart.play",
                  "wait-for view_opened Gameplay\nwait 1\npress RestartButton\n"
                  "wait-for scene_loaded index=3\nexpect text:CurrentLevelText Level 2\n");
    const std::string fromBoot =
        dir.Write("boot.play",
                  std::string(testing_support::kPressPlay) +
                      "drag 1 1 1 3 0.8\nwait 6.4\ndrag 0 1 0 3 0.8\nwait 6.4\ndrag 2 1 2 3 0.8\nwait 6.4\n");
    struct Case {
        std::vector<std::string> args;
        std::string closing;  // the closing line, from "scene" on
        std::string traced;   // a part of the trace, if any
    };
    const Case cases[] = {
        // Its own countdown runs from the first touch, and the run ends at the loss.
        {{"--level-file", level, "--script", touch, "--trace"},
         R"("scene":32,"sceneName":"Level file","result":"lost","failType":"TimeOut","moves":0,"levelTime":3.0333})",
         R"("name":"level_failed","level":31)"},
        // The win is the level's own (not the save's first level), and nothing follows it.
        {{"--level", "4", "--script", plan, "--trace"},
         R"("scene":5,"sceneName":"Level 4","result":"won","failType":"None","moves":5,"levelTime":32.883})",
         R"("name":"level_completed","level":4)"},
        // From the boot scene the game opens at the menu over the level (here the first, on a
        // fresh save): the script presses play, then the plan; the run ends on the
        // level-complete screen.
        {{"--scene", "0", "--script", fromBoot},
         R"("scene":2,"sceneName":"Level 1","result":"won","failType":"None","moves":3)",
         ""},
        // The HUD's restart button, pressed as a finger would, plays the same level again
        // (level 2 unlocks no booster, so no pop-up covers the button).
        {{"--level", "2", "--script", restart, "--seconds", "3", "--trace"},
         R"("scene":3,"sceneName":"Level 2","result":"playing")",
         R"("fail_type":"restart_button_tapped")"},
        // The loading scene by itself brings what it needs and goes on to the first level.
        {{"--scene", "1", "--seconds", "3"}, R"("scene":2,"sceneName":"Level 1","result":"playing")", ""},
    };
    for (const Case& c : cases) {
        IsolatedRun run = RunIsolated(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0] << ": " << run.err;
        EXPECT_NE(LastLine(run.out).find(c.closing), std::string::npos)
            << c.args[0] << ": " << LastLine(run.out);
        if (!c.traced.empty()) {
            EXPECT_NE(run.out.find(c.traced), std::string::npos) << c.args[0];
        }
        EXPECT_FALSE(run.touchedPlayersFolder) << c.args[0];
    }
}

TEST(Runner, RunsTheBootSceneAndPrintsTheSummary) {
    const testing_support::ScratchDir dir("runner_summary");
    std::string error;
    auto o =
        app::ParseRunnerArgs({"--frames", "30", "--dt", "0.02", "--data-dir", dir.path().string()}, error);
    ASSERT_TRUE(o) << error;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("\"frames\":30"), std::string::npos) << text;
    EXPECT_NE(text.find("\"seconds\":0.6"), std::string::npos) << text;
    // The boot scene goes straight on to the loading scene, which waits out its delay.
    EXPECT_NE(text.find("\"scene\":1"), std::string::npos) << text;
}

TEST(Runner, SceneOutsideTheTableIsARunFailure) {
    std::string error;
    auto o = app::ParseRunnerArgs({"--scene", "999"}, error);
    ASSERT_TRUE(o);
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 2);
    EXPECT_NE(err.str().find("outside the build table"), std::string::npos);
}

TEST(Runner, TraceShowsTheSceneLoad) {
    const testing_support::ScratchDir dir("runner_trace");
    std::string error;
    auto o = app::ParseRunnerArgs({"--trace", "--data-dir", dir.path().string()}, error);
    ASSERT_TRUE(o);
    std::ostringstream out, err;
    ASSERT_EQ(app::RunHeadless(*o, out, err), 0);
    EXPECT_NE(out.str().find("{\"event\":\"scene_loaded\""), std::string::npos) << out.str();
}

TEST(Runner, AFailedScriptEndsTheRunWithStatusOne) {
    const testing_support::ScratchDir dir("runner_script_fails");
    const std::string script =
        dir.Write("s.play", "wait-for view_opened Loading 1\nwait-for view_opened Shop 0.5\n");
    std::string error;
    auto o = app::ParseRunnerArgs({"--script", script}, error);
    ASSERT_TRUE(o) << error;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 1);
    EXPECT_EQ(err.str(), "lumbrook-run: script line 2: wait-for view_opened Shop: not seen within 0.5 s\n");
    // A run that ends by its length while the script still waits fails as well.
    auto cut = app::ParseRunnerArgs({"--script", script, "--seconds", "0.2"}, error);
    ASSERT_TRUE(cut) << error;
    std::ostringstream out2, err2;
    EXPECT_EQ(app::RunHeadless(*cut, out2, err2), 1);
    EXPECT_EQ(err2.str(),
              "lumbrook-run: script line 2: wait-for view_opened Shop: the run ended before it was seen\n");
    // The closing line still comes, at the frame the script failed.
    EXPECT_NE(out.str().find("{\"frames\":"), std::string::npos) << out.str();
}

}  // namespace
