// The pop-ups of a level played through the runner, pressed by name as a finger would: the
// in-level settings, its sound switch kept across runs, the leave-level question that costs a
// heart (leaving home ends at the main menu over the level), the feature a completed level
// unlocks, and the out-of-space revive of the debug tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "support/temp_dir.h"

namespace {

const char* const kLevel = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 1,
  "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Blue"]}]
})";

// Pressing the HUD's settings button, and the pop-up open and grown.
const char* const kPressSettings =
    "press SettingsButton\n"
    "wait-for view_opened SettingsInGame\n"
    "wait 1\n";
// Until the HUD has slid in, then the settings.
const std::string kOpenSettings = std::string("wait-for view_opened Gameplay 30\nwait 1\n") + kPressSettings;

struct PopUpRun {
    int status = -1;
    std::string out;
    bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

// The boosters already introduced, so no introduction comes over the level; `values` beside.
void SaveBoostersIntroduced(const std::filesystem::path& data,
                            const std::map<std::string, int>& values = {}) {
    if (std::filesystem::exists(data / "prefs.dat")) return;
    std::filesystem::create_directories(data);
    engine::World world;
    auto& store = world.Service<engine::PreferenceStore>();
    store.Open(data / "prefs.dat");
    for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"}) {
        store.SetInt(std::string(b) + "IntroducePopUpShown", 1);
        store.SetInt(std::string("IsFirst") + b + "BoosterUse", 1);
    }
    for (const auto& [key, value] : values) store.SetInt(key, value);
    EXPECT_TRUE(store.Save());
}

// One run of `script` with the runner's `start` arguments, its saves in `data`.
PopUpRun RunWith(const testing_support::ScratchDir& dir, const std::string& script,
                 std::vector<std::string> args, const std::string& data = "data") {
    for (const std::string& a : {std::string("--script"), dir.Write("script.txt", script),
                                 std::string("--data-dir"), dir.Path(data), std::string("--trace")})
        args.push_back(a);
    std::string error;
    auto options = app::ParseRunnerArgs(args, error);
    PopUpRun run;
    if (!options) {
        ADD_FAILURE() << error;
        return run;
    }
    std::ostringstream out, err;
    run.status = app::RunHeadless(*options, out, err);
    run.out = out.str() + err.str();
    return run;
}

// One run of `script` on the level, its saves in `data`.
PopUpRun Play(const testing_support::ScratchDir& dir, const std::string& script,
              const std::string& data = "data") {
    SaveBoostersIntroduced(dir / data);
    return RunWith(dir, script, {"--level-file", dir.Write("level.json", kLevel)}, data);
}

TEST(LevelPopUps, SettingsHoldThePlayWhileOpenAndGiveItBack) {
    const testing_support::ScratchDir dir("level_pop_ups");
    PopUpRun run = Play(dir, std::string("wait-for view_opened Gameplay 30\nwait 1\nexpect inputBlock 0\n") +
                                 "press SettingsButton\nwait-for view_opened SettingsInGame\nwait 1\n" +
                                 "expect state Settings\n"
                                 "expect inputBlock 1\n"
                                 // Asking the store to restore purchases keeps the pop-up.
                                 "press RestorePurchaseButton\n"
                                 "wait-for analytics restore_purchase_tapped\n"
                                 "wait 0.2\n"
                                 "expect state Settings\n"
                                 "press CloseButton\n"
                                 "wait-for view_closed SettingsInGame\n"
                                 "expect state Gameplay\n"
                                 "expect inputBlock 0\n"
                                 // Opened again, it still closes back to play.
                                 "press SettingsButton\n"
                                 "wait-for view_opened SettingsInGame\n"
                                 "wait 1\n"
                                 "press CloseButton\n"
                                 "wait 0.2\n"
                                 "expect state Gameplay\n"
                                 "expect inputBlock 0\n");
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST(LevelPopUps, TheSoundSwitchIsSavedAndShownAtTheNextStart) {
    const testing_support::ScratchDir dir("level_pop_ups");
    PopUpRun off = Play(dir, std::string(kOpenSettings) +
                                 "expect text:SoundState On\n"
                                 "press SoundSwitch\n"
                                 "wait 0.2\n"
                                 "expect text:SoundState Off\n"
                                 "press CloseButton\n"
                                 "wait 0.2\n");
    ASSERT_EQ(off.status, 0) << off.out;
    PopUpRun next = Play(dir, std::string(kOpenSettings) + "expect text:SoundState Off\n");
    EXPECT_EQ(next.status, 0) << next.out;
}

TEST(LevelPopUps, LeavingOrRestartingCostsOneHeartAndPlaysTheLevelAgain) {
    struct Case {
        const char* button;
        const char* label;
        const char* event;
        // What the level loads under: leaving home lays the menu over it, holding the level.
        const char* then;
    };
    for (const Case& c :
         {Case{"SettingsHomeButton", "Leave", "level_home",
               "wait-for view_opened MenuHome\nwait 1\nexpect state Menu\nexpect inputBlock 1\n"
               "expect text:HeartAmountText 4\npress PlayButton\nwait-for view_opened Gameplay\nwait 1\n"
               "expect state Gameplay\nexpect inputBlock 0\n"},
          Case{"SettingsRestartButton", "Restart", "level_refresh",
               "wait-for view_opened Gameplay\nwait 1\nexpect state Gameplay\nexpect inputBlock 0\n"}}) {
        SCOPED_TRACE(c.button);
        const testing_support::ScratchDir dir("level_pop_ups");
        PopUpRun run = Play(dir, std::string(kOpenSettings) + "press " + c.button +
                                     "\n"
                                     "wait-for view_opened LeaveLevel\n"
                                     "wait 1\n"
                                     "expect text:LeaveButtonText " +
                                     c.label +
                                     "\n"
                                     "expect text:HeartAmountText 5\n"
                                     // A second press during the confirmation takes nothing more.
                                     "press LeaveButton\n"
                                     "press LeaveButton\n"
                                     "wait-for scene_loaded 10\n" +
                                     c.then + "expect text:HeartAmountText 4\n");
        EXPECT_EQ(run.status, 0) << run.out;
        std::size_t first = run.out.find(c.event), last = run.out.rfind(c.event);
        EXPECT_NE(first, std::string::npos) << run.out;
        EXPECT_EQ(first, last) << "one report for one confirmation";
    }
}

TEST(LevelPopUps, TheLastHeartSpentOffersHeartsInsteadOfTheLevel) {
    const testing_support::ScratchDir dir("level_pop_ups");
    // Four restarts from five hearts leave one; each plays the level again.
    std::string script = "wait-for view_opened Gameplay 30\nwait 1\n";
    for (int hearts = 5; hearts > 1; --hearts)
        script +=
            std::string(kPressSettings) +
            "press SettingsRestartButton\nwait-for view_opened LeaveLevel\nwait 1\npress LeaveButton\n"
            "wait-for scene_loaded\nwait-for view_opened Gameplay\nwait 1\nexpect text:HeartAmountText " +
            std::to_string(hearts - 1) + "\n";
    script += std::string(kPressSettings) +
              "press SettingsHomeButton\nwait-for view_opened LeaveLevel\nwait 1\npress LeaveButton\n"
              "wait-for view_opened OutOfLives\nwait 1\n"
              "expect text:HeartAmountText 0\n"
              // A rewarded advert is never ready: the button only reports the tap.
              "press RewardedButton\nwait 0.2\n"
              "press CloseButton\nwait-for view_closed OutOfLives\nwait 0.5\n"
              // Back on the question, which still answers; no heart goes below 0.
              "press LeaveButton\nwait-for view_opened OutOfLives\nwait 1\n"
              "expect text:HeartAmountText 0\n"
              "press CloseButton\nwait 0.5\npress CloseButton\nwait 0.5\npress CloseButton\nwait 0.5\n"
              "expect state Gameplay\nexpect inputBlock 0\n";
    PopUpRun run = Play(dir, script);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.Has("rw_ad_tapped")) << run.out;
}

// The list's third level completes the count toward the lock (the fourth level's feature): the
// bar fills, the feature's pop-up comes before the level that follows (a level played by itself
// is followed by itself), and closing it leaves play free.
TEST(LevelPopUps, ACompletionThatUnlocksAFeatureShowsItBeforeTheNextLevel) {
    const testing_support::ScratchDir dir("level_pop_ups");
    SaveBoostersIntroduced(dir / "data", {{"current_level_number", 3}, {"fake_level_number", 3}});
    const std::string win =
        "press DebugCompleteLevelButton\n"
        "wait-for view_opened LevelComplete 10\nwait 1.5\n";
    PopUpRun run = RunWith(dir,
                           "wait-for view_opened Gameplay 30\nwait 1\n" + win +
                               "expect text:FeatureBarText 3 / 3\n"
                               "press ContinueButton\n"
                               "wait-for view_opened FeatureUnlock 10\nwait 1\n"
                               "expect text:FeatureNameText Lock\n"
                               "expect inputBlock 1\n"
                               "expect scene 4\n"
                               "press FeatureCloseButton\n"
                               "wait-for scene_loaded 10\nwait 1\n"
                               "expect state Gameplay\n"
                               "expect inputBlock 0\n" +
                               // Introduced once: the next win goes straight on.
                               win +
                               "press ContinueButton\nwait-for scene_loaded 10\nwait 1\n"
                               "expect state Gameplay\nexpect inputBlock 0\n",
                           {"--scene", "4", "--debug"});
    EXPECT_EQ(run.status, 0) << run.out;
    int shown = 0;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        shown +=
            line.find("view_opened") != std::string::npos && line.find("FeatureUnlock") != std::string::npos;
    EXPECT_EQ(shown, 1) << "the feature is shown once";
}

// Nothing in play runs out of space into the pop-up; the debug options open it. A revive gives
// the level back; a decline fails it for want of space.
TEST(LevelPopUps, TheDebugToolsOpenTheOutOfSpaceRevive) {
    const std::string open =
        "wait-for view_opened Gameplay 30\nwait 1\n"
        "press DebugOptionsButton\nwait 0.3\n"
        "press OutOfSpaceButton\n"
        "wait-for view_opened OutOfSpace\nwait 1\n"
        "expect inputBlock 1\n";
    struct Case {
        const char* press;
        std::string after;
    };
    for (const Case& c : {Case{"ReviveButton", "wait 0.5\nexpect state Gameplay\nexpect inputBlock 0\n"},
                          Case{"CloseButton",
                               "wait-for view_opened LevelFail 5\nexpect failType NoSpaceLeft\n"
                               "expect state LevelFailed\n"}}) {
        SCOPED_TRACE(c.press);
        const testing_support::ScratchDir dir("level_pop_ups");
        SaveBoostersIntroduced(dir / "data");
        PopUpRun run = RunWith(dir, open + "press " + c.press + "\n" + c.after,
                               {"--level-file", dir.Write("level.json", kLevel), "--debug"});
        EXPECT_EQ(run.status, 0) << run.out;
    }
}

}  // namespace
