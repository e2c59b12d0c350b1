// The gate list and the delayed win: input off at once, the level completed a second of real
// time later, nothing once the level is over or the manager is gone.
#include "game/entrance_manager.h"

#include <gtest/gtest.h>

#include "engine/tasks/routine.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "scenes/game_assets.h"
#include "support/level_world.h"

namespace tandrel::game {
namespace {

using managers::GameManager;
using managers::GameState;
using managers::InputManager;
using tandrel::testing::GameTestWorld;

// The world is declared first and so destroyed last. The raw pointers refer to components living
// in it and are not owned here.
struct Rig {
    GameTestWorld w;
    GameManager* game = nullptr;
    InputManager* input = nullptr;
    EntranceManager* gates = nullptr;

    // Input is switched on last, so each test starts with it enabled, and finding it off later
    // points to the win.
    Rig() {
        game = w.Add<GameManager>("GameManager");
        input = w.Add<InputManager>("InputManager");
        input->SetInputSettings(scenes::InputSettingsAsset());
        gates = w.Add<EntranceManager>("Gates");
        w.Step();
        input->SetIsEnabled(true);
    }
    // The routine runs on behalf of the gate manager, which ties the pending win to that object's
    // life.
    void Win() { engine::tasks::StartRoutine(gates, gates->WinGame()); }
};

TEST(EntranceManager, WinStopsInputAtOnceAndCompletesTheLevelASecondLater) {
    Rig r;
    r.Win();
    // Checked before any step, so the routine must reach its input switch within StartRoutine
    // itself.
    EXPECT_FALSE(r.input->IsEnabled());
    // The two runs bracket the one-second delay: still playing at 0.95 s, completed by 1.05 s.
    r.w.RunFor(0.95);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::Gameplay);
    r.w.RunFor(0.1);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::LevelComplete);
}

TEST(EntranceManager, NoWinOnceTheLevelIsOverOrWhenTheManagerIsGone) {
    {
        Rig r;
        // The level is lost before the win starts, so WinGame has to look at the state before it
        // touches input.
        r.game->FailLevel(managers::LevelFailType::TimeOut);
        r.Win();
        EXPECT_TRUE(r.input->IsEnabled()) << "a lost level keeps its input";
        r.w.RunFor(1.5);
        EXPECT_EQ(r.game->CurrentGameState(), GameState::LevelFailed);
    }
    {
        Rig r;
        r.Win();
        r.w.RunFor(0.5);
        // Destroyed halfway through the delay. The run then goes on to 1.5 s in total, well past
        // the moment the win would have come.
        engine::Destroy(&r.gates->gameObject());
        r.w.RunFor(1.0);
        EXPECT_EQ(r.game->CurrentGameState(), GameState::Gameplay);
    }
}

TEST(EntranceManager, TheLevelSceneListsItsGates) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 3, "rows": 3}, "slots": 1,
        "buses": [{"cells": [[1, 1]], "color": "Blue", "direction": "Up"}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"},
                  {"side": "Left", "from": 0, "to": 0, "color": "Blue"}],
        "queues": [{"colors": ["Blue"]}]})"));
    auto* manager = w.Find<EntranceManager>("Gates");
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->EntranceList().size(), 2u);
    // The list follows the same order as the world's gate indices, so position 0 is gate 0.
    EXPECT_EQ(manager->EntranceList()[0].Get(), w.Gate(0));
    EXPECT_EQ(manager->EntranceList()[1].Get(), w.Gate(1));
}

}  // namespace
}  // namespace tandrel::game
