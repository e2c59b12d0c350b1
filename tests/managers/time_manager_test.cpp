// The level countdown: nothing before the first touch, one decrement a second of play, a
// second begun before a pop-up ends when play resumes, the time-out at 0 (or below, for a start
// value that is not whole), no countdown on tutorial levels, with the timer off or from a start
// of 0 or less, and nothing from a routine whose level is gone.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "engine/core/input.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/time_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_assets.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using Config = std::map<std::string, std::string>;

constexpr double kFrame = GameTestWorld::kFrame;
// A timed event runs on the first frame at or after it is due, so it can be up to one frame late;
// the small extra covers rounding.
constexpr double kSlack = kFrame + 1e-6;

// The value and the time are stored together when the event fires, so the tests can check both
// afterwards.
struct Tick {
    float countdown;
    double time;
};

// The long-lived managers and one level's input and countdown; level 1 is not a tutorial
// level unless the configuration says so.
struct Countdown {
    GameTestWorld w;
    GameManager* game = nullptr;
    // Refers to the newest level's manager, since BuildLevel replaces it. It does not keep the
    // object alive through a scene load.
    engine::Ref<TimeManager> time;
    std::vector<Tick> ticks;
    std::vector<engine::Connection> connections;
    // RunUntil measures from this time, so Touch has to come first; -1 means no touch yet.
    double touchTime = -1.0;

    explicit Countdown(Config config = {}, std::optional<int32_t> countdownOverride = {}) {
        // Adds the key only if the caller gave none, so a test can still make level 1 a tutorial.
        // Without it the default list would do so, and the countdown would not run.
        config.try_emplace("tutorialLevels", "99");
        // The configuration is set before the managers are created, and the level is built after
        // them, before the first frame. A value set later would miss the level's start value.
        for (const auto& [key, value] : config) economy::RemoteConfig::GetInstance().variables[key] = value;
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        BuildLevel(countdownOverride);
        w.Step();
        game = GameManager::Instance();
    }
    // The level's managers, as its scene authors them.
    void BuildLevel(std::optional<int32_t> countdownOverride = {}) {
        engine::CreationBatch batch;
        engine::CreateGameObject("InputManager")
            ->AddComponent<InputManager>()
            ->SetInputSettings(scenes::InputSettingsAsset());
        auto* t = engine::CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        // Whether there is an override is kept apart from its value, because 0 is a valid override
        // and must not read as "none".
        t->isCountdownOverride = countdownOverride.has_value();
        t->countdownOverride = countdownOverride.value_or(0);
        time = t;
        // The handler captures the manager it belongs to and not the member `time`, so a late tick
        // from an old level would still be recorded with its own value. It also captures this, so
        // the fixture must stay where it was built. Ticks of every level built go into the one
        // list.
        connections.push_back(t->OnCountDownUpdated.Connect([this, t] {
            ticks.push_back({t->countdown, engine::Time::CurrentTime()});
        }));
    }
    double Now() { return w.world().GetTime().time; }
    // The level's first finger down, in the next frame.
    void Touch() {
        engine::Input::Current().PushPointerDown({5, 5});
        w.Step();
        // Read after the step, so it is the time of the frame that handled the touch. The finger's
        // release is queued for a later frame.
        touchTime = Now();
        engine::Input::Current().PushPointerUp({5, 5});
    }
    // Runs until `seconds` after the first touch.
    void RunUntil(double seconds) {
        while (Now() + kFrame <= touchTime + seconds + 1e-9) w.Step();
    }
};

TEST(TimeManager, CountsOnceASecondFromTheFirstTouch) {
    Countdown c;
    EXPECT_EQ(c.time->countdown, 600.0f);
    c.w.RunFor(5.0);
    EXPECT_EQ(c.time->countdown, 600.0f) << "nothing before the first touch";
    EXPECT_TRUE(c.ticks.empty());
    c.Touch();
    // RunUntil stops on the last frame that is not past its target, so at 0.98 s the first second
    // is still running.
    c.RunUntil(0.98);
    EXPECT_EQ(c.time->countdown, 600.0f);
    // Stopping halfway between two ticks keeps the number of ticks clear of frame rounding.
    c.RunUntil(2.5);
    ASSERT_EQ(c.ticks.size(), 2u);
    EXPECT_EQ(c.ticks[0].countdown, 599.0f);
    EXPECT_NEAR(c.ticks[0].time, c.touchTime + 1.0, kSlack);
    EXPECT_EQ(c.ticks[1].countdown, 598.0f);
    EXPECT_NEAR(c.ticks[1].time, c.touchTime + 2.0, kSlack);
}

// The second begun at the touch is over at 1.0 s, during the pause, but its decrement waits for
// play. It comes as play resumes at 10.5 s, not half a second later; the next follows a full
// second after, at 11.5 s.
TEST(TimeManager, APopUpHoldsTheRunningSecondUntilPlayResumes) {
    Countdown c;
    c.Touch();
    c.RunUntil(0.5);
    c.game->ChangeGameState(GameState::Settings);
    c.RunUntil(10.5);
    EXPECT_TRUE(c.ticks.empty());
    c.game->ChangeGameStateToPrevious();
    c.RunUntil(12.0);
    ASSERT_EQ(c.ticks.size(), 2u);
    EXPECT_NEAR(c.ticks[0].time, c.touchTime + 10.5, kSlack) << "the held second ends as play resumes";
    EXPECT_NEAR(c.ticks[1].time, c.ticks[0].time + 1.0, kSlack);
    EXPECT_EQ(c.time->countdown, 598.0f);
}

TEST(TimeManager, ThreeSecondsCountToZeroAndTheLevelIsLostToTheClock) {
    Countdown c(Config{{"levelTimers", "3"}});
    EXPECT_EQ(c.time->countdown, 3.0f);
    c.Touch();
    c.RunUntil(2.9);
    EXPECT_EQ(c.game->CurrentGameState(), GameState::Gameplay);
    // Running well past 3 s shows that the count stops at 0: there is no fourth tick and the value
    // does not go below zero.
    c.RunUntil(6.0);
    ASSERT_EQ(c.ticks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.ticks[i].countdown, 2.0f - i);
        EXPECT_NEAR(c.ticks[i].time, c.touchTime + 1.0 + i, kSlack);
    }
    EXPECT_EQ(c.game->CurrentGameState(), GameState::LevelFailed);
    EXPECT_EQ(c.game->CurrentLevelFailType(), LevelFailType::TimeOut);
    EXPECT_EQ(c.time->countdown, 0.0f);
}

TEST(TimeManager, AStartValueThatNeverLandsOnZeroStillRunsOut) {
    struct Case {
        const char* timers;            // remote value, or nullptr
        std::optional<int32_t> level;  // the level's own value
        std::vector<float> ticks;
    };
    // In the last row the level's own value of 2 takes the place of the configured default of 600.
    const Case cases[] = {
        {"2.5", {}, {1.5f, 0.5f, 0.0f}},
        {"0.5", {}, {0.0f}},
        {nullptr, 2, {1.0f, 0.0f}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.timers ? std::string("remote ") + k.timers
                              : "level's own " + std::to_string(*k.level));
        Config config;
        if (k.timers) config["levelTimers"] = k.timers;
        Countdown c(config, k.level);
        EXPECT_TRUE(c.time->IsTimerEnabled());
        c.Touch();
        c.RunUntil(10.0);
        ASSERT_EQ(c.ticks.size(), k.ticks.size());
        for (std::size_t i = 0; i < k.ticks.size(); ++i) EXPECT_EQ(c.ticks[i].countdown, k.ticks[i]);
        EXPECT_NEAR(c.ticks.back().time, c.touchTime + static_cast<double>(k.ticks.size()), kSlack);
        EXPECT_EQ(c.game->CurrentLevelFailType(), LevelFailType::TimeOut);
        EXPECT_EQ(c.game->CurrentGameState(), GameState::LevelFailed);
    }
}

TEST(TimeManager, NoCountdownOnATutorialLevelWithTheTimerOffOrFromAStartOfZeroOrLess) {
    struct Case {
        Config config;
        std::optional<int32_t> level;  // the level's own value
    };
    // The "4,1" row shows that the whole tutorial list is searched, not just its first entry. In
    // the last two rows the level's own 0 or -10 wins over the default of 600, which would
    // otherwise count.
    const Case cases[] = {
        {{{"tutorialLevels", "1"}}, {}},
        {{{"tutorialLevels", "4,1"}, {"levelTimers", "5"}}, {}},
        {{{"isTimerEnabled", "false"}, {"levelTimers", "5"}}, {}},
        {{{"levelTimers", "0"}}, {}},
        {{{"levelTimers", "-3"}}, {}},
        {{}, 0},
        {{}, -10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.config) + " level's own " +
                     (k.level ? std::to_string(*k.level) : "none"));
        Countdown c(k.config, k.level);
        // The start differs from row to row, so it is read here and only has to stay unchanged.
        const float start = c.time->countdown;
        EXPECT_FALSE(c.time->IsTimerEnabled()) << "the HUD hides its timer";
        c.Touch();
        // Longer than the 5 s timers above, so a countdown that wrongly ran would have reached its
        // time-out.
        c.RunUntil(8.0);
        EXPECT_TRUE(c.ticks.empty());
        EXPECT_EQ(c.time->countdown, start);
        EXPECT_FALSE(c.time->isCountingDown);
        EXPECT_EQ(c.game->CurrentGameState(), GameState::Gameplay);
    }
}

// The old routine's second began at 1 s and ends at 2 s, while the level is won, so it is left
// waiting for Gameplay. The next level brings that state back, and the routine must then neither
// tick nor fail the new level.
TEST(TimeManager, ARoutineLeftFromAnOldLevelDoesNothing) {
    // Won halfway through a second; the old level's routine then waits for play, which the
    // next level brings back.
    Countdown c(Config{{"levelTimers", "3,4"}});
    // Loading scene 2 runs BuildLevel again, which makes a second manager and points c.time at it.
    c.w.world().SetBuildTable({{"Boot", nullptr}, {"Loading", nullptr}, {"Level", [&c] { c.BuildLevel(); }}});
    c.Touch();
    c.RunUntil(1.5);
    ASSERT_EQ(c.ticks.size(), 1u);
    c.game->CompleteLevel();
    c.RunUntil(2.5);
    EXPECT_EQ(c.ticks.size(), 1u) << "no decrement while the level is won";
    // Copied before the load because c.time is about to be replaced; the copy is what shows that
    // the old manager is gone.
    engine::Ref<TimeManager> old = c.time;
    c.w.world().LoadScene(2);
    c.w.Step();
    EXPECT_TRUE(old.IsNone());
    // This is the state the old routine was waiting for, so from here on a leftover would act.
    c.game->ChangeGameState(GameState::Gameplay);
    c.RunUntil(8.0);
    EXPECT_EQ(c.ticks.size(), 1u);
    // The 4 is the second entry of "3,4": completing the first level moved the player on to the
    // next.
    EXPECT_EQ(c.time->countdown, 4.0f) << "the next level waits for its own first touch";
    EXPECT_EQ(c.game->CurrentGameState(), GameState::Gameplay);
}

// Disabling clears isCountingDown at once, and enabling again does not start a new count. The one
// tick took 3 to 2; had the count gone on, the level would have been lost well before 8 s.
TEST(TimeManager, ADisabledCountdownStopsForGood) {
    Countdown c(Config{{"levelTimers", "3"}});
    c.Touch();
    c.RunUntil(1.5);
    c.time->SetEnabled(false);
    EXPECT_FALSE(c.time->isCountingDown);
    c.RunUntil(3.0);
    c.time->SetEnabled(true);
    c.RunUntil(8.0);
    ASSERT_EQ(c.ticks.size(), 1u);
    EXPECT_EQ(c.time->countdown, 2.0f);
    EXPECT_EQ(c.game->CurrentGameState(), GameState::Gameplay);
}

TEST(TimeManager, PlayTimeGrowsOnlyInPlayAfterTheFirstTouch) {
    Countdown c;
    c.w.RunFor(2.0);
    // The waiting time before the touch adds exactly nothing, so no tolerance is needed here.
    EXPECT_EQ(c.time->GetPassedTime(), 0.0);
    c.Touch();
    c.RunUntil(2.0);
    // Twice the slack allows for a frame at each end, at the touch and at the last frame run.
    EXPECT_NEAR(c.time->GetPassedTime(), 2.0, 2 * kSlack);
    // Play time stands still in the menu state, so three more seconds leave it at about 2.
    c.game->ChangeGameState(GameState::Menu);
    c.RunUntil(5.0);
    EXPECT_NEAR(c.time->GetPassedTime(), 2.0, 2 * kSlack);
    EXPECT_EQ(c.time->GetCountdown(), c.time->countdown);
}

}  // namespace
}  // namespace tandrel::managers
