// The game state: which calls act in which state, when each notification comes, the
// haptics that follow, and the state changes in the trace.
#include <gtest/gtest.h>

#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using tandrel::testing::TraceRecorder;

// Drives GameManager through its states and checks which calls it accepts, what it notifies and
// when. Rig counts the three notifications and records a trace, and a HapticManager beside the
// game manager turns wins and losses into pulses that the trace shows. State changes are checked
// right after a call, while the win notification and the pulses need the clock to be stepped.
constexpr double kTick = 0.05;

struct Rig {
    GameTestWorld w;
    TraceRecorder trace;
    GameManager* game = nullptr;
    int completed = 0, failed = 0, restarted = 0;
    // The listeners capture the rig's address, so a Rig must not be copied or moved. Being
    // declared last, this is destroyed before the counters the listeners write to.
    std::vector<engine::Connection> connections;

    Rig() {
        game = w.Add<GameManager>("GameManager");
        w.Add<HapticManager>("HapticManager");
        connections.push_back(game->OnLevelCompleted.Connect([this] { ++completed; }));
        // Because of the check inside, tests using this rig can only fail a level with TimeOut;
        // another type would be reported here.
        connections.push_back(game->OnLevelFailed.Connect([this] {
            // Listeners find the fail type already set.
            EXPECT_EQ(game->CurrentLevelFailType(), LevelFailType::TimeOut);
            ++failed;
        }));
        connections.push_back(game->OnLevelRestarted.Connect([this] { ++restarted; }));
    }
};

TEST(GameManager, LevelEndsActOnlyDuringGameplay) {
    enum class Call { Complete, Fail, Restart };
    struct Case {
        GameState from;
        Call call;
        GameState to;
        LevelFailType failType;
        int completed, failed, restarted, haptics;
    };
    using S = GameState;
    using F = LevelFailType;
    // A restart also ends in LevelFailed, but with its own fail type, only the restart
    // notification and no pulses.
    const Case cases[] = {
        {S::Gameplay, Call::Complete, S::LevelComplete, F::None, 1, 0, 0, 3},
        {S::Gameplay, Call::Fail, S::LevelFailed, F::TimeOut, 0, 1, 0, 2},
        {S::Gameplay, Call::Restart, S::LevelFailed, F::Restart, 0, 0, 1, 0},
    };
    // The three accepted calls are joined by 4 states times 3 calls, 12 refused ones, each
    // expecting the same state and no notification or pulse.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (S from : {S::Settings, S::LevelComplete, S::LevelFailed, S::Menu})
        for (Call call : {Call::Complete, Call::Fail, Call::Restart})
            all.push_back({from, call, from, F::None, 0, 0, 0, 0});

    for (const auto& c : all) {
        Rig r;
        r.game->ChangeGameState(c.from);
        switch (c.call) {
            case Call::Complete:
                r.game->CompleteLevel();
                break;
            case Call::Fail:
                r.game->FailLevel(LevelFailType::TimeOut);
                break;
            case Call::Restart:
                r.game->RestartLevel();
                break;
        }
        const std::string what =
            std::string(ToString(c.from)) + " call " + std::to_string(static_cast<int>(c.call));
        // The state changes inside the call.
        EXPECT_EQ(r.game->CurrentGameState(), c.to) << what;
        // Only accepted calls move the state, and those start from Gameplay, so that must be the
        // previous state.
        if (c.to != c.from) {
            EXPECT_EQ(r.game->PreviousGameState(), S::Gameplay) << what;
        }
        // Long enough for the slowest case: a win notifies at 1.0 s and its last pulse comes at
        // 1.10 s.
        r.w.RunFor(1.5, kTick);
        EXPECT_EQ(r.game->CurrentLevelFailType(), c.failType) << what;
        EXPECT_EQ(r.completed, c.completed) << what;
        EXPECT_EQ(r.failed, c.failed) << what;
        EXPECT_EQ(r.restarted, c.restarted) << what;
        EXPECT_EQ(r.trace.Of("haptic").size(), static_cast<std::size_t>(c.haptics)) << what;
    }
}

TEST(GameManager, CompletionNotifiesOneSecondLaterWhateverHappensMeanwhile) {
    Rig r;
    r.game->CompleteLevel();
    r.w.RunFor(0.2, kTick);
    // A time-out in the second after the win is ignored; so is a second win.
    r.game->FailLevel(LevelFailType::TimeOut);
    r.game->CompleteLevel();
    // A view changing the state meanwhile does not hold the notification back.
    r.game->ChangeGameState(GameState::Menu);
    // 0.2 + 0.75 = 0.95 s after the win, one tick before the notification is due.
    r.w.RunFor(0.75, kTick);
    EXPECT_EQ(r.completed, 0);
    r.w.RunFor(0.05, kTick);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.game->CurrentLevelFailType(), LevelFailType::None);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Menu);
    // A second win accepted at 0.2 s would notify at 1.2 s, within this wait.
    r.w.RunFor(2.0, kTick);
    EXPECT_EQ(r.completed, 1);

    // The three light pulses follow the notification, 50 ms apart.
    auto times = r.trace.TimesOf("haptic");
    ASSERT_EQ(times.size(), 3u);
    // These are absolute clock times; they match the delay because the win was called before the
    // first step.
    EXPECT_NEAR(times[0], 1.0, 1e-6);
    EXPECT_NEAR(times[1], 1.05, 1e-6);
    EXPECT_NEAR(times[2], 1.10, 1e-6);
}

TEST(GameManager, ADeclinedRevivePutsGameplayBackSoTheFailureCounts) {
    Rig r;
    r.game->ChangeGameState(GameState::Menu);
    r.game->FailLevel(LevelFailType::TimeOut);
    EXPECT_EQ(r.failed, 0);
    r.game->ChangeGameState(GameState::Gameplay);
    r.game->FailLevel(LevelFailType::TimeOut);
    // Exactly one: the failure refused in Menu was dropped, not held until Gameplay came back.
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::LevelFailed);
}

TEST(GameManager, StateChangesAndTheirTrace) {
    Rig r;
    // Changing to the state already current still counts as a change: it sets the previous state
    // and writes a trace line.
    r.game->ChangeGameState(GameState::Gameplay);
    EXPECT_EQ(r.game->PreviousGameState(), GameState::Gameplay);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Gameplay);
    r.game->ChangeGameState(GameState::Settings);
    r.game->ChangeGameStateToPrevious();
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Gameplay);
    EXPECT_EQ(r.game->PreviousGameState(), GameState::Settings);
    // There is one remembered state, not a stack, so going back twice swaps Settings and Gameplay
    // and ends in Settings again.
    r.game->ChangeGameStateToPrevious();
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Settings);
    EXPECT_EQ(r.game->PreviousGameState(), GameState::Gameplay);

    // One line per call, including the Gameplay to Gameplay one at index 0.
    auto lines = r.trace.Of("game_state");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["from"], "Gameplay");
    EXPECT_EQ(lines[1]["to"], "Settings");
    EXPECT_EQ(lines[3]["to"], "Settings");
}

TEST(GameManager, ALaterCopyDestroysItselfAndTheFirstKeepsItsStateAndListeners) {
    Rig r;
    r.game->ChangeGameState(GameState::Menu);
    auto* copy = r.w.Add<GameManager>("GameManager copy");
    // The reference tells whether the object still exists; the raw pointer must not be used after
    // the step that removes the copy.
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    r.w.Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(GameManager::Instance(), r.game);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Menu);
    // Restarting is refused in Menu, so Gameplay has to come first for the listener to be reached.
    r.game->ChangeGameState(GameState::Gameplay);
    r.game->RestartLevel();
    EXPECT_EQ(r.restarted, 1);
}

}  // namespace
}  // namespace tandrel::managers
