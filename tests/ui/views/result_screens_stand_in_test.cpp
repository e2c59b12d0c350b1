// Until the result screens exist: a won level goes on to the level progression chose, a lost
// one is played again, a restart reloads it once, and every level scene starts in play.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/level_manager.h"
#include "scenes/build_table.h"

namespace tandrel::ui {
namespace {

using managers::GameManager;
using managers::GameState;
using managers::LevelFailType;
using tandrel::testing::GameTestWorld;

// The game launched from scene 0 and run until the first level has loaded.
struct Game {
    GameTestWorld w;
    std::vector<int> loads;
    engine::Connection connection;
    Game() {
        w.world().SetBuildTable(scenes::BuildTable());
        connection =
            w.world().sceneLoaded.Connect([this](const engine::Scene& s) { loads.push_back(s.buildIndex); });
        w.world().LoadSceneImmediate(0);
        w.RunFor(3.0);
        EXPECT_EQ(Scene(), 2);
        loads.clear();
    }
    int Scene() { return w.world().ActiveScene().buildIndex; }
    GameManager& game() { return *GameManager::Instance(); }
    int Saved() { return engine::PlayerPrefs::GetInt("current_level_number"); }
};

TEST(ResultScreensStandIn, AWonLevelGoesOnToTheNextOne) {
    Game g;
    g.game().CompleteLevel();
    g.w.RunFor(0.9);
    EXPECT_TRUE(g.loads.empty()) << "the win is announced one second later";
    g.w.RunFor(0.2);
    EXPECT_EQ(g.loads, std::vector<int>{3});
    EXPECT_EQ(g.Saved(), 2);
    EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay) << "the next level starts in play";

    g.game().CompleteLevel();
    g.w.RunFor(1.2);
    EXPECT_EQ(g.loads, (std::vector<int>{3, 4}));
    EXPECT_EQ(g.Saved(), 3);
}

TEST(ResultScreensStandIn, ALostLevelIsPlayedAgainAndARestartReloadsItOnce) {
    Game g;
    const LevelFailType fails[] = {LevelFailType::TimeOut, LevelFailType::NoSpaceLeft,
                                   LevelFailType::NoMovesLeft};
    for (LevelFailType fail : fails) {
        g.loads.clear();
        g.game().FailLevel(fail);
        EXPECT_EQ(g.game().CurrentGameState(), GameState::LevelFailed);
        g.w.RunFor(0.5);
        EXPECT_EQ(g.loads, std::vector<int>{2}) << ToString(fail);
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
    }
    g.loads.clear();
    g.game().RestartLevel();
    g.w.RunFor(0.5);
    EXPECT_EQ(g.loads, std::vector<int>{2});
    EXPECT_EQ(g.Saved(), 1);
    EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
}

}  // namespace
}  // namespace tandrel::ui
