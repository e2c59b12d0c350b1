// The debug tools through the runner, pressed as a tester's finger would: the level number
// typed on the panel's pad, the jump, and the level lost or won from there; without --debug none
// of it is on the screen.
#include <gtest/gtest.h>

#include <string>

#include "support/runner_run.h"

namespace {

using testing_support::PlayRun;
using testing_support::ScratchDir;

PlayRun RunScript(const std::string& script, bool debug) {
    ScratchDir folder;
    std::vector<std::string> args = {
        "--level",           "3",         "--script", folder.Write("script.txt", script), "--data-dir",
        folder.Path("data"), "--seconds", "20"};
    if (debug) args.push_back("--debug");
    return testing_support::RunRunner(args);
}

// Displayed level 45 with the 30 shipped levels looping from the first is position 15 (its
// scene is build index 16).
const char* const kJumpTo45 = R"(
wait-for view_opened Gameplay 30
press DebugOptionsButton
press SelectedLevelIndexField
press DebugKey4
press DebugKey5
press DebugKeyDone
expect text:SelectedLevelIndexField 45
press LoadLevelButton
wait-for scene_loaded index=16 10
wait 0.5
expect text:CurrentLevelText Level 45
press DebugOptionsButton
expect text:CurrentLevelIndexValue 15
)";

TEST(DebugTools, ATesterJumpsToALevelAndLosesOrWinsItFromThere) {
    struct Case {
        const char* how;
        const char* presses;
        const char* view;
        const char* result;
        bool unknownFailLogged;
    };
    const Case cases[] = {
        {"the panel's loss", "press FailLevelButton\n", "LevelFail", "lost", true},
        {"the panel's win", "press CompleteLevelButton\n", "LevelComplete", "won", false},
        {"the overlay's win", "press CloseButton\npress DebugCompleteLevelButton\n", "LevelComplete", "won",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PlayRun run = RunScript(std::string(kJumpTo45) + "expect text:CurrentLevelIndexValue 15\n" +
                                    c.presses + "wait-for view_opened " + c.view + " 5\n",
                                true);
        ASSERT_EQ(run.status, 0) << run.text;
        EXPECT_EQ(run.summary["scene"], 16);
        EXPECT_EQ(run.summary["result"], c.result);
        bool logged = false;
        for (const auto& e : run.Of("log"))
            logged = logged ||
                     (e.value("level", "") == "error" && e.value("text", "") == "Unknown level fail type");
        EXPECT_EQ(logged, c.unknownFailLogged);
    }
}

TEST(DebugTools, WithoutTheSwitchNoneOfItIsOnTheScreen) {
    for (const char* name : {"DebugOptionsButton", "DebugCompleteLevelButton", "SceneText", "Cursor"}) {
        PlayRun run = RunScript(std::string("wait-for view_opened Gameplay 30\npress ") + name + "\n", false);
        EXPECT_NE(run.status, 0) << name;
        EXPECT_NE(run.text.find("no visible UI element is called " + std::string(name)), std::string::npos)
            << run.text;
    }
}

}  // namespace
