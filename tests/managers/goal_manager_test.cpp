// The goal counter: its target (only with the switch on), the logical and the visual counts
// with what each notification carries, and the goal's completion.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "game_support/game_test_world.h"
#include "managers/goal_manager.h"
#include "scenes/boot_scene.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using Config = std::map<std::string, std::string>;

// Runs a GoalManager against a chosen remote config and logs its notifications as short strings in
// the order they arrive. The config is written before the managers are created, and the manager's
// own override is set inside the creation batch, before the first step fixes the target. The tests
// then raise the logical and the visual count separately and compare the log, which Heard()
// empties on each read.
struct Goal {
    GameTestWorld w;
    GoalManager* goal = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Connection> connections;

    explicit Goal(const Config& config, std::optional<int32_t> own = {}) {
        for (const auto& [key, value] : config) economy::RemoteConfig::GetInstance().variables[key] = value;
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        {
            engine::CreationBatch batch;
            goal = engine::CreateGameObject("GoalManager")->AddComponent<GoalManager>();
            goal->isGoalOverride = own.has_value();
            goal->goalOverride = own.value_or(0);
        }
        w.Step();
        // Connected after the step, so the log holds only what the test's own calls cause.
        connections.push_back(goal->OnGoalIncreasedLogic.Connect(
            [this](int32_t n) { heard.push_back("logic " + std::to_string(n)); }));
        connections.push_back(goal->OnGoalIncreasedVisual.Connect(
            [this](int32_t n) { heard.push_back("visual " + std::to_string(n)); }));
        connections.push_back(goal->OnLevelComplete.Connect([this] { heard.push_back("complete"); }));
    }
    std::string Heard() {
        std::string out;
        for (const auto& h : heard) out += (out.empty() ? "" : ", ") + h;
        // Clearing here means each check sees only what came since the previous one; calling
        // Heard() and ignoring the result discards earlier entries.
        heard.clear();
        return out;
    }
};

const Config kTen = {{"isGoalCountEnabled", "true"}, {"levelGoalCounts", "10,20"}};

TEST(GoalManager, TheTargetIsSetOnlyWithTheSwitchOn) {
    struct Case {
        Config config;
        std::optional<int32_t> own;
        int32_t target;
    };
    // With the switch off the target stays 0, even with an own goal of 5. With it on, an own goal
    // of 4 beats the configured 10, and without configured counts the target is 50.
    const Case cases[] = {
        {{}, {}, 0},
        {{{"levelGoalCounts", "10"}}, 5, 0},
        {{{"isGoalCountEnabled", "true"}}, {}, 50},
        {kTen, {}, 10},
        {kTen, 4, 4},
    };
    for (const auto& c : cases) {
        Goal g(c.config, c.own);
        EXPECT_EQ(g.goal->GetTargetGoalAmount(), c.target);
    }
}

TEST(GoalManager, TheLogicalCountStopsAtTheTarget) {
    Goal g(kTen);
    // The count goes 4, 8, then 12 is cut to 10. The step that is cut carries 0, and a call made
    // at the target notifies nobody.
    const std::pair<int32_t, const char*> steps[] = {{4, "logic 4"}, {4, "logic 4"}, {4, "logic 0"}, {4, ""}};
    for (const auto& [amount, heard] : steps) {
        g.goal->IncreaseGoalAmountLogically(amount);
        EXPECT_EQ(g.Heard(), heard);
    }
    EXPECT_EQ(g.goal->GetCurrentLogicalGoalAmount(), 10);
    EXPECT_TRUE(g.goal->IsLogicallyCompleted());
    EXPECT_FALSE(g.goal->IsVisuallyCompleted());
}

TEST(GoalManager, TheVisualCountCompletesTheGoalAndCarriesWhatTheLogicalOneLacks) {
    {
        Goal g(kTen);
        g.goal->IncreaseGoalAmountVisually(3);
        EXPECT_EQ(g.Heard(), "visual 3");
        EXPECT_EQ(g.goal->GetCurrentVisualGoalAmount(), 3);
        EXPECT_FALSE(g.goal->IsVisuallyCompleted());
    }
    Goal g(kTen);
    g.goal->IncreaseGoalAmountLogically(6);
    g.Heard();
    // 12 is cut to the target 10, and the notification carries 10 - 6 = 4, what the logical count
    // still lacks. Completion is announced before the visual notification.
    g.goal->IncreaseGoalAmountVisually(12);
    EXPECT_EQ(g.Heard(), "complete, visual 4");
    EXPECT_EQ(g.goal->GetCurrentVisualGoalAmount(), 10);
    EXPECT_TRUE(g.goal->IsVisuallyCompleted());
    // Once the goal is complete, a further increase neither notifies nor announces completion
    // again.
    g.goal->IncreaseGoalAmountVisually(1);
    EXPECT_EQ(g.Heard(), "");
}

}  // namespace
}  // namespace tandrel::managers
