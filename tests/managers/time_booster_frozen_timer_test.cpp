// The frozen timer over a real level: shown 1.5 s after a time-booster use with 0:10, counting
// whole seconds while play runs, then ending the booster; a second use adds ten seconds; it
// ends at every end of the level and at a scene load, never carrying into the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_support/booster_screen.h"
#include "managers/time_manager.h"

namespace tandrel {
namespace {

using enums::BoosterObjectEnum;
using managers::GameState;
using testing::BoosterScreen;

const std::map<std::string, int32_t> kIntroduced = {{"VacuumIntroducePopUpShown", 1},
                                                    {"HammerIntroducePopUpShown", 1},
                                                    {"TimeIntroducePopUpShown", 1},
                                                    {"ShuffleIntroducePopUpShown", 1}};

// The accessors look everything up through the screen at each call and keep no pointer, so checks
// made after a level load read what the screen holds then.
struct Overlay {
    BoosterScreen s{9, kIntroduced};
    TimeBoosterFrozenTimer* timer() { return s.buttons.frozenTimer; }
    // Showing and hiding is done on the timer's parent, so visibility is checked there and not on
    // the timer's own object.
    engine::GameObject* holder() { return &timer()->transform().parent()->gameObject(); }
    std::string label() { return timer()->timerText->text(); }
    // No manager counts as booster off, which keeps the check usable while the level's objects are
    // being replaced.
    bool boosterOn() {
        managers::BoosterManager* m = s.manager();
        return m && m->isTimeBoosterUsed;
    }
};

// The seconds are truncated, but with a small tolerance: 8.99 shows 0:08, while 8.99999 shows
// 0:09. Without it, rounding errors from subtracting frame times would show a second too few.
// Values below zero, such as the last frame's overshoot of -0.016, show 0:00.
TEST(TimeBoosterFrozenTimer, TheLabelShowsMinutesAndWholeSecondsAndNeverGoesBelowZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{10.0f, "0:10"}, Case{9.4f, "0:09"}, Case{8.99f, "0:08"}, Case{8.99999f, "0:09"},
          Case{0.0f, "0:00"}, Case{-0.016f, "0:00"}, Case{-3.0f, "0:00"}, Case{75.5f, "1:15"}})
        EXPECT_EQ(TimeBoosterFrozenTimer::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(TimeBoosterFrozenTimer, AUseShowsTenSecondsThatCountDownAndEndTheBooster) {
    Overlay o;
    o.s.Tap(BoosterObjectEnum::Time);
    EXPECT_TRUE(o.boosterOn());
    // The booster is on at once, but its timer shows only later; the two states must not be taken
    // for one another.
    EXPECT_FALSE(o.holder()->activeSelf());
    o.s.w.RunFor(1.4);
    EXPECT_FALSE(o.holder()->activeSelf()) << "shown only after 1.5 s";
    o.s.w.RunFor(0.2);
    ASSERT_TRUE(o.holder()->activeSelf());
    // Labels seen once per counted second, whole seconds truncated.
    std::vector<std::string> seen{o.label()};
    // The limit of 660 steps ends the loop if the timer fails to stop; normally isTimerActive ends
    // it.
    for (int i = 0; i < 60 * 11 && o.timer()->isTimerActive; ++i) {
        o.s.w.Step();
        // Only changes are stored, so a skipped second, a repeated one or a jump back would each
        // alter the list compared below.
        if (o.label() != seen.back()) seen.push_back(o.label());
        // It settles over the level's timer.
        if (i == 60) {
            EXPECT_NEAR(o.timer()->transform().position().x, o.s.levelTimer->transform().position().x, 0.5f);
            EXPECT_NEAR(o.timer()->transform().position().y, o.s.levelTimer->transform().position().y, 0.5f);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0:10", "0:09", "0:08", "0:07", "0:06", "0:05", "0:04", "0:03",
                                              "0:02", "0:01", "0:00"}));
    EXPECT_FALSE(o.timer()->isTimerActive);
    EXPECT_FALSE(o.boosterOn());
    // The holder is hidden a moment after isTimerActive goes false, since it first moves out, so
    // the check needs this short wait.
    o.s.w.RunFor(0.3);
    EXPECT_FALSE(o.holder()->activeSelf()) << "flown out";
}

TEST(TimeBoosterFrozenTimer, ASecondUseAddsTenSecondsAndPopUpsAndSettingsPauseIt) {
    Overlay o;
    o.s.Tap(BoosterObjectEnum::Time);
    o.s.w.RunFor(3.0);
    const float before = o.timer()->remainedTime;
    o.s.w.RunFor(2.1);
    o.s.Tap(BoosterObjectEnum::Time);
    // The ten seconds are added to what is left and do not restart the count: with 8 s left, 2.1 s
    // of counting and a second use give 15.9, not 10.
    EXPECT_NEAR(o.timer()->remainedTime, before - 2.1f + 10.0f, 0.05f);

    struct Case {
        const char* what;
        GameState state;
        int32_t block;
        bool counts;
    };
    // The rows share one overlay, and each sets both the state and the block, so nothing carries
    // over from the row before. Settings or an open pop-up hold the timer, but the menu state does
    // not: counting is not limited to Gameplay.
    for (const Case& c :
         {Case{"a pop-up open", GameState::Gameplay, 1, false},
          Case{"settings", GameState::Settings, 0, false}, Case{"menu", GameState::Menu, 0, true},
          Case{"play", GameState::Gameplay, 0, true}}) {
        o.s.SetState(c.state);
        o.s.Block(c.block);
        const float at = o.timer()->remainedTime;
        o.s.w.RunFor(1.0);
        // A second of counting takes off about 1 and a held timer takes off 0, so a threshold of
        // half a second separates them without depending on single frames.
        EXPECT_EQ(o.timer()->remainedTime < at - 0.5f, c.counts) << c.what;
    }
}

TEST(TimeBoosterFrozenTimer, EveryEndOfTheLevelAndASceneLoadEndItWithoutCarryingOver) {
    struct Case {
        const char* what;
        bool duringWait;  // before it has shown
        int end;          // 0 complete, 1 fail, 2 restart, 3 scene load
    };
    const Case cases[] = {
        {"completed while counting", false, 0}, {"failed while counting", false, 1},
        {"restarted while counting", false, 2}, {"next level loaded while counting", false, 3},
        {"failed before it showed", true, 1},   {"next level loaded before it showed", true, 3},
    };
    for (const Case& c : cases) {
        Overlay o;
        o.s.Tap(BoosterObjectEnum::Time);
        // 0.5 s falls inside the 1.5 s before the timer shows, and 3.0 s falls after it, so the
        // end meets either a pending start or a running count.
        o.s.w.RunFor(c.duringWait ? 0.5 : 3.0);
        auto* game = managers::GameManager::Instance();
        switch (c.end) {
            case 0:
                game->CompleteLevel();
                // Completing the level is given 1.1 s before the checks; the other ends are
                // checked straight after their call.
                o.s.w.RunFor(1.1);
                break;
            case 1:
                game->FailLevel(managers::LevelFailType::NoSpaceLeft);
                break;
            case 2:
                game->RestartLevel();
                break;
            default:
                o.s.LoadLevel();
                break;
        }
        EXPECT_FALSE(o.timer()->isTimerActive) << c.what;
        EXPECT_EQ(o.timer()->remainedTime, 0.0f) << c.what;
        if (c.end != 3) {
            EXPECT_FALSE(o.boosterOn()) << c.what;
        }
        o.s.w.RunFor(2.0);
        EXPECT_FALSE(o.holder()->activeSelf()) << c.what;
        // Ending the timer early with time left on the level must not try to open the time-up
        // pop-up. The attempt would show as this log line.
        EXPECT_FALSE(o.s.w.log().Contains("View not found: TimeIsUp")) << c.what;
        if (c.end != 3) continue;
        // The new level's booster starts afresh.
        EXPECT_FALSE(o.boosterOn()) << c.what;
        // With the 2 s before it, this outlasts both the wait before showing and a good part of a
        // count, so a leftover from the old level would have time to show itself.
        o.s.w.RunFor(10.0);
        EXPECT_FALSE(o.holder()->activeSelf()) << c.what;
    }
}

TEST(TimeBoosterFrozenTimer, EndingWithTheCountdownAtZeroOpensTheTimeUpPopUp) {
    // The two runs differ only in the level's countdown when the frozen timer ends: 0 must open
    // the pop-up, 1 must not.
    for (const bool atZero : {true, false}) {
        Overlay o;
        o.s.Tap(BoosterObjectEnum::Time);
        o.s.w.RunFor(9.0);
        auto* time = managers::TimeManager::Instance();
        ASSERT_NE(time, nullptr);
        // The level's routine is held still, so the countdown stays where it is set.
        time->isCountingDown = false;
        time->countdown = atZero ? 0.0f : 1.0f;
        // 9 s + 4 s passes the 1.5 s wait and the ten counted seconds, so the timer ends by
        // itself, after the countdown has been set.
        o.s.w.RunFor(4.0);
        EXPECT_FALSE(o.timer()->isTimerActive);
        // The pop-up is not registered in this world, so the error from looking it up is the
        // evidence that it was asked for.
        EXPECT_EQ(o.s.w.log().Contains(engine::LogLevel::Error, "View not found: TimeIsUp"), atZero)
            << atZero;
    }
}

}  // namespace
}  // namespace tandrel
