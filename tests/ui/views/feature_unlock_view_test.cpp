// The feature-unlock pop-up shows the features in list order, one per opening, and the
// progress panel counts toward the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game_support/game_test_world.h"
#include "managers/feature_manager.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "ui/helpers/feature_unlock_panel.h"
#include "ui/views/feature_unlock_view.h"

namespace tandrel::ui {
namespace {

using testing::GameTestWorld;

TEST(FeatureUnlockView, ShowsTheFeaturesInListOrderAndUnlocksEachOnClosing) {
    GameTestWorld w;
    w.world().SetBuildTable(scenes::BuildTable());
    w.world().LoadSceneImmediate(0);
    w.RunFor(3.0);
    FeatureManager* features = FeatureManager::Instance();
    ASSERT_NE(features, nullptr);
    auto& list = features->featureUnlockDataSO->featureUnlockDataList;
    for (auto& f : list) f.isUnlocked = false;
    auto* view = managers::UIManager::Instance()->GetView<FeatureUnlockView>(enums::ViewType::FeatureUnlock);
    ASSERT_NE(view, nullptr);
    const int block = managers::InputManager::Instance()->manualInputBlockCounter;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < list.size(); ++i) {
        view->Open();
        w.RunFor(0.5);
        shown.push_back(view->featureNameTextChild->text());
        EXPECT_EQ(view->featureNameTextParent->text(), shown.back());
        view->Close();
        EXPECT_TRUE(list[i].isUnlocked);
    }
    std::vector<std::string> names;
    for (const auto& f : list) names.push_back(f.name);
    EXPECT_EQ(shown, names);
    EXPECT_EQ(managers::InputManager::Instance()->manualInputBlockCounter, block);
    // Closing it again, closed, unlocks nothing more and changes no flag.
    view->Close();
    EXPECT_EQ(managers::InputManager::Instance()->manualInputBlockCounter, block - 1);
}

TEST(FeatureUnlockPanel, CountsAndFillsTowardTheNextFeature) {
    GameTestWorld w;
    auto* panel = w.Add<FeatureUnlockPanel>("Panel");
    auto* text = w.Add<engine::ui::Label>("BarText");
    auto* fill = w.Add<engine::ui::Image>("Fill");
    panel->barText = text;
    panel->fillImage = fill;
    panel->SetData(2, 5, {.name = "feature_lock"});
    EXPECT_EQ(text->text(), "2 / 5");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    panel->PlayAnimation();
    w.RunFor(1.0);
    EXPECT_EQ(text->text(), "3 / 5");
    EXPECT_NEAR(fill->fillAmount(), 0.6f, 1e-4);

    // A total of 0 or below, or no picture, never gives a fill that is not a number.
    for (int total : {0, -3}) {
        panel->SetData(1, total, {});
        EXPECT_FALSE(std::isnan(panel->GetBarFillAmount()));
        EXPECT_EQ(fill->fillAmount(), 0.0f);
        panel->PlayAnimation();
        w.RunFor(1.0);
        EXPECT_FALSE(std::isnan(fill->fillAmount()));
    }
}

}  // namespace
}  // namespace tandrel::ui
