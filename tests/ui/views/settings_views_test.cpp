// Both settings pop-ups in a launched game: the state they hold and give back, their switches
// showing what is saved at every opening, and the in-level one's restore of purchases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game_support/launched_game.h"
#include "managers/haptic_manager.h"
#include "managers/sound_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/settings_view.h"
#include "ui/views/settings_view_monetization.h"

namespace tandrel::ui {
namespace {

using managers::GameState;

struct Game : testing::LaunchedGame {
    using LaunchedGame::LaunchedGame;
    BaseView& View(enums::ViewType type) { return *managers::UIManager::Instance()->GetView(type); }
};

// A second Open keeps the state to go back to; a Close of a closed pop-up moves only the counter.
TEST(SettingsViews, HoldThePlayWhileOpenAndGiveBackTheStateBefore) {
    for (const enums::ViewType type : {enums::ViewType::SettingsInGame, enums::ViewType::SettingsInHome}) {
        SCOPED_TRACE(enums::ToString(type));
        Game g;
        ASSERT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
        const int block = g.Block();
        BaseView& view = g.View(type);
        view.Open();
        view.Open();
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Settings);
        EXPECT_EQ(g.Block(), block + 2);
        view.Close();
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
        view.Close();
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
        EXPECT_EQ(g.Block(), block) << "each call moves the counter";
        // Closed, a completed level stays completed.
        g.game().CompleteLevel();
        g.w.RunFor(1.2);
        const GameState ended = g.game().CurrentGameState();
        ASSERT_EQ(ended, GameState::LevelComplete);
        view.Close();
        EXPECT_EQ(g.game().CurrentGameState(), ended);
    }
}

TEST(SettingsView, ItsSwitchesShowWhatIsSavedAtEveryOpening) {
    Game g;
    testing::TraceRecorder trace;
    auto& view = *managers::UIManager::Instance()->GetView<SettingsView>(enums::ViewType::SettingsInHome);
    view.Open();
    EXPECT_TRUE(view.soundToggle.Get()->IsOn());
    EXPECT_FALSE(view.hapticToggle.Get()->gameObject().activeSelf()) << "the haptics switch stays hidden";
    view.soundToggle.Get()->button.Get()->onClick.Invoke();
    EXPECT_FALSE(managers::SoundManager::Instance()->IsSoundOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_sound_on", 1), 0);
    EXPECT_EQ(view.soundStateText.Get()->text(), "Off");
    EXPECT_TRUE(trace.Of("sound").empty()) << "switching off plays nothing";
    view.Close();

    // Changed elsewhere while closed, the switches follow at the next opening.
    managers::SoundManager::Instance()->ToggleSound(true);
    managers::HapticManager::Instance()->ToggleHaptic(false);
    view.Open();
    EXPECT_TRUE(view.soundToggle.Get()->IsOn());
    EXPECT_EQ(view.soundStateText.Get()->text(), "On");
    EXPECT_FALSE(view.hapticToggle.Get()->IsOn());
    view.ToggleHaptic(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_haptic_on", 0), 1);
    view.soundToggle.Get()->button.Get()->onClick.Invoke();
    view.soundToggle.Get()->button.Get()->onClick.Invoke();
    ASSERT_EQ(trace.Of("sound").size(), 1u) << "switching on plays the settings sound once";
    EXPECT_EQ(trace.Of("haptic").back()["type"], "SoftImpact");
}

// The store here answers every restore with a failure, which it reports; owning ad removal
// already, the press is only reported.
TEST(SettingsView_Monetization, RestoreAsksTheStoreUnlessAdRemovalIsOwned) {
    struct Case {
        int owned;
        std::vector<std::string> reports;
    };
    for (const Case& c : {Case{0, {"restore_purchase_tapped", "restore_purchase_failed"}},
                          Case{1, {"restore_purchase_tapped"}}}) {
        SCOPED_TRACE(c.owned);
        Game g({{"isBoughtRemoveAds", c.owned}});
        auto& view = *managers::UIManager::Instance()->GetView<SettingsView_Monetization>(
            enums::ViewType::SettingsInGame);
        view.Open();
        g.w.RunFor(1.0);
        testing::TraceRecorder trace;
        const std::size_t from = g.w.Events().size();
        view.restorePurchaseButton.Get()->onClick.Invoke();
        g.w.RunFor(0.2);
        EXPECT_EQ(g.Reports(from), c.reports);
        const auto haptics = trace.Of("haptic");
        ASSERT_FALSE(haptics.empty());
        EXPECT_EQ(haptics.front()["type"], "LightImpact");
        EXPECT_TRUE(view.IsOpen()) << "the pop-up stays";
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Settings);
    }
}

}  // namespace
}  // namespace tandrel::ui
