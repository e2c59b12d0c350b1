// A pop-up built on the kit's frame takes every touch over the screen under it while it shows,
// and none once it is hidden.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game_support/game_test_world.h"
#include "ui/elements/custom_button.h"
#include "ui/kit/widgets.h"

namespace tandrel::ui {
namespace {

using tandrel::testing::GameTestWorld;

TEST(PopUpFrame, ItsDimmedBackgroundTakesTheTouchesOfWhatLiesUnder) {
    GameTestWorld w;
    engine::GameObject* root = engine::ui::CreateUiObject("Canvas");
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = kit::kReferenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::ui::Canvas>();
    auto restart = kit::BuildIconButton<CustomButton>(root->transform(), "RestartButton", kit::Icon::Restart,
                                                      kit::palette::kSecondary,
                                                      {kit::kTopLeft, {40, -40}, engine::Vec2(150), {0, 1}});
    engine::GameObject* popUp = kit::FullNode(root->transform(), "PopUp");
    auto* canvas = popUp->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(60);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(popUp->transform(), "Settings", {900, 900});
    w.Step();

    std::vector<engine::ui::RaycastResult> hits;
    const engine::Vec2 at = restart.rect->WorldBounds().center();
    engine::ui::UiSystem::Current().RaycastAll(at, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &frame.background->gameObject());

    canvas->SetEnabled(false);
    engine::ui::UiSystem::Current().RaycastAll(at, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &restart.face->gameObject());
}

}  // namespace
}  // namespace tandrel::ui
