// The move budget: its start value, the loss when it is used up (once, and heard after the
// loss), and tutorial levels, where moves are counted but the budget stands.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/move_manager.h"
#include "scenes/boot_scene.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using Config = std::map<std::string, std::string>;

// A started game with one move manager, and a record of what it and the game manager announce.
// Move makes a single player move and returns the notifications in the order they came, which is
// how the tests see whether the loss or the new count is announced first.
struct Moves {
    GameTestWorld w;
    GameManager* game = nullptr;
    MoveManager* moves = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Connection> connections;

    explicit Moves(const Config& config, std::optional<int32_t> own = {}) {
        // Written before the managers exist, since the budget and the tutorial list are taken from
        // here when they start.
        for (const auto& [key, value] : config) economy::RemoteConfig::GetInstance().variables[key] = value;
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        {
            // The batch holds back the component's wake-up until this block ends, so both override
            // fields are set by then. Without it the manager could wake with its default values.
            engine::CreationBatch batch;
            moves = engine::CreateGameObject("MoveManager")->AddComponent<MoveManager>();
            moves->isMoveCountOverride = own.has_value();
            moves->moveCountOverride = own.value_or(0);
        }
        w.Step();
        game = GameManager::Instance();
        connections.push_back(moves->OnPlayerMoved.Connect([this] { heard.push_back("moved"); }));
        // The game state is recorded at the moment the count is heard. Reading it after the move
        // would hide which of the two came first.
        connections.push_back(moves->OnMoveCountDecreased.Connect([this] {
            heard.push_back("left " + std::to_string(moves->remainingMoveCount) + " " + State());
        }));
        connections.push_back(game->OnLevelFailed.Connect([this] { heard.push_back("failed"); }));
    }
    std::string State() { return ToString(game->CurrentGameState()); }
    std::string Move() {
        heard.clear();
        // Called directly, so no pointer input or frame is needed for a move.
        moves->InputManagerOnly_PlayerMove();
        std::string out;
        for (const auto& h : heard) out += (out.empty() ? "" : ", ") + h;
        return out;
    }
};

TEST(MoveManager, TheBudgetStartsFromTheListOrTheLevelsOwnValue) {
    struct Case {
        Config config;
        std::optional<int32_t> own;
        int32_t start;
    };
    // The game stands at level 1, so the first entry of the list applies: "7,8" gives 7. A value
    // of the level's own, here 3, goes before the list.
    const Case cases[] = {
        {{}, {}, 100},
        {{{"levelMoveCounts", "7,8"}}, {}, 7},
        {{{"levelMoveCounts", "7,8"}}, 3, 3},
        // Set whether or not the limit is on.
        {{{"isMoveCountEnabled", "false"}, {"levelMoveCounts", "9"}}, {}, 9},
    };
    for (const auto& c : cases) {
        Moves m(c.config, c.own);
        EXPECT_EQ(m.moves->GetRemainingMoveCount(), c.start);
        EXPECT_EQ(m.moves->GetCurrentMoveCount(), 0);
    }
}

TEST(MoveManager, TheLastMoveLosesTheLevelOnce) {
    // Level 99 is named as the tutorial so that level 1 is an ordinary level and its budget
    // counts.
    Moves m({{"isMoveCountEnabled", "true"}, {"levelMoveCounts", "2"}, {"tutorialLevels", "99"}});
    EXPECT_EQ(m.Move(), "moved, left 1 Gameplay");
    // The loss comes first, so the listeners of the count see 0 and the lost level.
    EXPECT_EQ(m.Move(), "moved, failed, left 0 LevelFailed");
    EXPECT_EQ(m.game->CurrentLevelFailType(), LevelFailType::NoMovesLeft);
    // After the loss a move is still counted and announced, but the budget stays at 0 instead of
    // going to -1, and the level does not fail a second time.
    EXPECT_EQ(m.Move(), "moved, left 0 LevelFailed");
    EXPECT_EQ(m.moves->GetCurrentMoveCount(), 3);
}

TEST(MoveManager, AWonLevelIsNotLostByItsLastMove) {
    Moves m({{"isMoveCountEnabled", "true"}, {"levelMoveCounts", "1"}, {"tutorialLevels", "99"}});
    // The level is won before the budget of one is used up. The count then reaches 0, but no
    // failure is heard and the state stays LevelComplete.
    m.game->CompleteLevel();
    EXPECT_EQ(m.Move(), "moved, left 0 LevelComplete");
}

TEST(MoveManager, ATutorialLevelOrTheLimitOffCountsMovesOnly) {
    // Each row removes one condition only: the first has the limit on in a tutorial, the second an
    // ordinary level with the limit off.
    const Config cases[] = {
        {{"isMoveCountEnabled", "true"}, {"levelMoveCounts", "1"}},  // level 1 is the tutorial by default
        {{"isMoveCountEnabled", "false"}, {"levelMoveCounts", "1"}, {"tutorialLevels", "99"}},
    };
    for (const auto& config : cases) {
        Moves m(config);
        // With a budget of 1 this move would lose the level if it counted. No "left" is heard
        // either, so listeners of the count are not called at all.
        EXPECT_EQ(m.Move(), "moved");
        EXPECT_EQ(m.Move(), "moved");
        EXPECT_EQ(m.moves->GetRemainingMoveCount(), 1);
        EXPECT_EQ(m.moves->GetCurrentMoveCount(), 2);
        EXPECT_EQ(m.State(), "Gameplay");
    }
}

}  // namespace
}  // namespace tandrel::managers
