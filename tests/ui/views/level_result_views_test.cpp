// The level result screens in the game itself, from a fresh start: the win screen's count-up,
// continue and coin shower, the reward at quit, and the fail screen's reasons and retry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/feature_manager.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "ui/views/feature_unlock_view.h"
#include "ui/views/level_complete_view.h"
#include "ui/views/level_fail_view.h"

namespace tandrel::ui {
namespace {

using managers::GameManager;
using managers::LevelFailType;
using tandrel::testing::GameTestWorld;

// The game launched from scene 0 and run until the first level is in play; `saved` are the
// save's values before the launch.
struct Game {
    // Members are destroyed in reverse order, so the connection goes first, before the list its
    // callback writes to and before the world it listens to.
    GameTestWorld w;
    std::vector<int> loads;
    engine::Connection connection;
    explicit Game(const std::map<std::string, int>& saved = {}) {
        // The saved values have to be in the preferences before scene 0 loads, because the launch
        // starts from them. The world is already constructed at this point.
        for (const auto& [key, value] : saved) engine::PlayerPrefs::SetInt(key, value);
        w.world().SetBuildTable(scenes::BuildTable());
        connection =
            w.world().sceneLoaded.Connect([this](const engine::Scene& s) { loads.push_back(s.buildIndex); });
        w.world().LoadSceneImmediate(0);
        w.RunFor(3.0);
        // Forgets the scenes loaded by the launch itself, so that `loads` holds only what a test
        // causes afterwards.
        loads.clear();
    }
    GameManager& game() { return *GameManager::Instance(); }
    int Coins() { return economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"); }
    // Open screens raise this counter and closing lowers it. Tests therefore read it first and
    // compare later values with that reading.
    int Block() { return managers::InputManager::Instance()->manualInputBlockCounter; }
    LevelCompleteView& complete() {
        return *managers::UIManager::Instance()->GetView<LevelCompleteView>(enums::ViewType::LevelComplete);
    }
    LevelFailView& fail() {
        return *managers::UIManager::Instance()->GetView<LevelFailView>(enums::ViewType::LevelFail);
    }
};

TEST(LevelCompleteView, CountsTheRewardUpAndGrantsItWhenTheFirstCoinLands) {
    Game g;
    const int reward = economy::CurrencyManager::Instance()->thisLevelReward;
    // With a reward of 0 the count-up and the grant could not be told from nothing happening.
    ASSERT_GT(reward, 0);
    const int coins = g.Coins(), block = g.Block();
    g.game().CompleteLevel();
    // Just past the one-second notice: the screen is open, but its count-up still needs the
    // further 2.5 seconds run below.
    g.w.RunFor(1.1);
    LevelCompleteView& view = g.complete();
    ASSERT_TRUE(view.IsOpen()) << "the screen opens with the one-second completion notice";
    EXPECT_EQ(g.Block(), block + 1);
    g.w.RunFor(2.5);
    EXPECT_EQ(view.currentRewardAmount, reward);
    EXPECT_EQ(view.youEarnedPanelCoinText.Get()->text(), std::to_string(reward));

    bool firstLanded = false, lastLanded = false;
    int coinsAtFirst = -1;
    // `time` advances after each step, so `lastAt` is the time at which the landing frame began.
    // The measured wait is therefore one frame longer than the real one, which the tolerance of
    // 0.05 has to absorb.
    double lastAt = 0, time = 0;
    auto* particles = view.coinParticleImage.Get();
    engine::Connection first = particles->onFirstParticleFinished.Connect([&] {
        firstLanded = true;
        coinsAtFirst = g.Coins();
    });
    engine::Connection last = particles->onLastParticleFinished.Connect([&] {
        lastLanded = true;
        lastAt = time;
    });
    // The second press arrives before a frame has run. If it counted, the reward could be granted
    // twice, which the exact balance below would show.
    view.continueButton.Get()->onClick.Invoke();
    view.continueButton.Get()->onClick.Invoke();
    EXPECT_FALSE(view.continueButton.Get()->interactable()) << "continue works once per opening";
    int loadedAt = -1;
    // Stops at the first scene load. The limit of 600 frames makes a load that never comes end in
    // a failed check and not in an endless loop.
    for (int frame = 0; frame < 600 && g.loads.empty(); ++frame) {
        EXPECT_TRUE(firstLanded || g.Coins() == coins) << "no coin before the first one lands";
        g.w.Step();
        time += GameTestWorld::kFrame;
        loadedAt = frame;
    }
    ASSERT_TRUE(firstLanded && lastLanded);
    // The listeners of the test run after the screen's own, so the wallet already holds them.
    EXPECT_EQ(coinsAtFirst, coins + reward);
    EXPECT_EQ(g.Coins(), coins + reward) << "granted once";
    EXPECT_NEAR(time - lastAt, 1.0, 0.05) << "the next level loads a second after the last coin";
    // The first level is build index 2, so the next one is 3. Comparing the whole list also rules
    // out a second load; the frame number is printed on failure.
    EXPECT_EQ(g.loads, std::vector<int>{3}) << loadedAt;
    g.w.RunFor(0.1);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(g.Block(), block);
}

TEST(LevelCompleteView, AQuitBeforeTheCoinsLandAddsThemOnceAndAQuitAfterAddsNothing) {
    // The reward has two ways into the wallet: the first coin landing, or the quit if no coin has
    // landed yet. Both must end at the same balance, coins + reward.
    for (bool pressed : {false, true}) {
        Game g;
        const int reward = economy::CurrencyManager::Instance()->thisLevelReward;
        const int coins = g.Coins();
        g.game().CompleteLevel();
        g.w.RunFor(3.0);
        if (pressed) {
            g.complete().continueButton.Get()->onClick.Invoke();
            g.w.RunFor(1.5);
            // Makes sure the first coin has landed before the quit; otherwise this pass would only
            // repeat the other one.
            ASSERT_TRUE(g.complete().didGetCurrency);
        }
        g.w.world().Quit();
        EXPECT_EQ(g.Coins(), coins + reward) << (pressed ? "after the first coin" : "before continue");
        g.w.world().Quit();
        EXPECT_EQ(g.Coins(), coins + reward) << "a second quit notice adds nothing";
    }
}

// The third level of the list completes the count toward the fourth level's feature.
TEST(LevelCompleteView, ACompletionThatUnlocksAFeatureShowsItAndClosingItLoadsTheNextLevel) {
    // Level n sits at build index n + 1: saved level 3 starts in scene 4, and completing it leads
    // to scene 5.
    std::map<std::string, int> saved = {{"current_level_number", 3}, {"fake_level_number", 3}};
    // Records these introductions as already shown, which keeps their pop-ups away from the
    // screens and the block counter checked below.
    for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"})
        saved[std::string(b) + "IntroducePopUpShown"] = 1;
    Game g(saved);
    ASSERT_EQ(g.w.world().ActiveScene().buildIndex, 4);
    const int block = g.Block();
    g.game().CompleteLevel();
    g.w.RunFor(3.5);
    LevelCompleteView& view = g.complete();
    const FeatureUnlockPanel* panel = view.featureUnlockPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->barText.Get()->text(), "3 / 3");
    EXPECT_FLOAT_EQ(panel->fillImage.Get()->fillAmount(), 1.0f);
    EXPECT_GT(panel->transform().localScale().x, 0.5f) << "the panel shows";

    view.continueButton.Get()->onClick.Invoke();
    auto* feature =
        managers::UIManager::Instance()->GetView<FeatureUnlockView>(enums::ViewType::FeatureUnlock);
    // Opening waits for the coin shower, whose length is not fixed here, so the loop steps until
    // the view is open, for at most 600 frames.
    for (int frame = 0; frame < 600 && !feature->IsOpen(); ++frame) g.w.Step();
    ASSERT_TRUE(feature->IsOpen());
    EXPECT_EQ(feature->featureNameTextChild.Get()->text(), "Lock");
    EXPECT_FALSE(view.IsOpen());
    EXPECT_TRUE(g.loads.empty()) << "the next level waits for the feature";
    // The win screen has given back its hold and the feature screen has taken one, so the sum is
    // one above the level in play.
    EXPECT_EQ(g.Block(), block + 1);

    feature->closeButton.Get()->onClick.Invoke();
    g.w.RunFor(1.0);
    EXPECT_EQ(g.loads, std::vector<int>{5});
    EXPECT_EQ(g.game().CurrentGameState(), managers::GameState::Gameplay);
    // Compared with 0 and not with the earlier reading: the new level must start with nothing
    // holding its input.
    EXPECT_EQ(g.Block(), 0);
    EXPECT_TRUE(FeatureManager::Instance()->featureUnlockDataSO->featureUnlockDataList.front().isUnlocked);
}

TEST(LevelFailView, ShowsTheReasonAndRetryPlaysTheSameLevel) {
    const std::pair<LevelFailType, const char*> cases[] = {
        {LevelFailType::TimeOut, "Out of time!"},       {LevelFailType::NoSpaceLeft, "No space left!"},
        {LevelFailType::NoMovesLeft, "No moves left!"}, {LevelFailType::DeadEnd, "No possible moves left!"},
        {LevelFailType::None, "Level Failed!"},
    };
    // The text lookup needs no running game, so each reason is checked before one is launched.
    // `None` gets the general text.
    for (const auto& [type, text] : cases) EXPECT_EQ(LevelFailView::TextFor(type), text);

    Game g;
    const int block = g.Block();
    g.game().FailLevel(LevelFailType::NoSpaceLeft);
    g.w.RunFor(0.5);
    LevelFailView& view = g.fail();
    ASSERT_TRUE(view.IsOpen());
    EXPECT_EQ(view.levelFailText.Get()->text(), "No space left!");
    EXPECT_EQ(g.Block(), block + 1);
    view.retryButton.Get()->onClick.Invoke();
    // A second press in the same frame must not ask for the level again; the list of loads below
    // would then have two entries.
    view.retryButton.Get()->onClick.Invoke();
    g.w.RunFor(0.5);
    EXPECT_EQ(g.loads, std::vector<int>{2}) << "the same level, once";
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(g.Block(), block);

    // A restart from the HUD reloads the level without the fail screen.
    g.loads.clear();
    g.game().RestartLevel();
    g.w.RunFor(0.5);
    // `view` was obtained before the level scene was loaded again and is still read here, so the
    // test relies on the screen outliving the level scenes.
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(g.loads, std::vector<int>{2});
}

}  // namespace
}  // namespace tandrel::ui
