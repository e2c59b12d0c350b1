// The level's pop-ups as the player sees them, opened by pressing through the HUD, compared
// with reference pictures checked by eye. LUMBROOK_UPDATE_REFERENCES=1 writes the references.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/window/window_shot.h"

namespace {

// The save's level, its boosters already introduced.
std::map<std::string, int> Introduced(int hearts = -1) {
    std::map<std::string, int> values = {{"current_level_number", 9}, {"fake_level_number", 9}};
    for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"}) {
        values[std::string(b) + "IntroducePopUpShown"] = 1;
        values[std::string("IsFirst") + b + "BoosterUse"] = 1;
    }
    if (hearts >= 0) values["heartCurrency"] = hearts;
    return values;
}

const char* const kSettings = "wait-for view_opened Gameplay 30\nwait 1\npress SettingsButton\nwait 1\n";

TEST(PopUpScreens, EachPopUpOfALevel) {
    struct Case {
        const char* name;
        int hearts;
        std::string script;
        const char* seconds;
        std::string more = "";
    };
    const std::string levels = std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/levels/";
    // The third level, won at once by the debug tools: its win completes the count toward the lock.
    const std::string win =
        "wait-for view_opened Gameplay 30\nwait 1\npress DebugCompleteLevelButton\n"
        "wait-for view_opened LevelComplete 10\n";
    const Case cases[] = {
        {"settings_in_game", -1, kSettings, "6"},
        {"leave_level", -1, std::string(kSettings) + "press SettingsRestartButton\nwait 1\n", "7"},
        {"out_of_lives", 1,
         std::string(kSettings) + "press SettingsHomeButton\nwait 1\npress LeaveButton\nwait 2.5\n", "10"},
        // Without a countdown (a time of 0), a used time booster's frozen timer runs out into the revive.
        {"time_up", -1,
         "wait-for view_opened Gameplay 30\nwait 1\npress TimeBoosterButton\nwait-for view_opened TimeIsUp "
         "15\n"
         "wait 1\n",
         "17", "--level 9 --remote-config " + levels + "no_countdown.json"},
        {"out_of_space", -1,
         "wait-for view_opened Gameplay 30\nwait 1\npress DebugOptionsButton\nwait 0.3\npress "
         "OutOfSpaceButton\n"
         "wait 1\n",
         "6", "--level 9 --debug"},
        {"level_complete_feature", -1, win + "wait 2.5\n", "8", "--level 3 --debug"},
        {"feature_unlock", -1,
         win + "wait 1.5\npress ContinueButton\nwait-for view_opened FeatureUnlock 10\nwait 1.5\n", "14",
         "--level 3 --debug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_shot::Shot shot = window_shot::TakeShot("pop_up_screens", c.name, Introduced(c.hearts),
                                                       c.script, c.seconds, c.more);
        if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
        ASSERT_FALSE(shot.rgba.empty());
        window_shot::ExpectMatchesReference(shot, c.name);
    }
}

}  // namespace
