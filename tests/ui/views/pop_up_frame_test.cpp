// A pop-up built on the kit's frame takes every touch over the screen under it while it shows,
// and none once it is hidden; its close button stays on the screen, a finger's size, on every
// shape of screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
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

TEST(PopUpFrame, ItsCloseButtonStaysClearOfTheScreensEdgesAndAFingersSizeAtTheReference) {
    struct Case {
        int width, height;
    };
    // The reference, a 9:16 phone, tall phones (19.5:9, 9:21), a tablet and landscape.
    const Case screens[] = {{1080, 1920}, {540, 960}, {1170, 2532}, {1080, 2520}, {1536, 2048}, {1920, 1080}};
    for (float panelWidth : {860.0f, 900.0f, 940.0f}) {
        for (const Case& c : screens) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", a panel " +
                         std::to_string(static_cast<int>(panelWidth)) + " wide");
            GameTestWorld w;
            engine::Screen::SetSize(c.width, c.height);
            engine::GameObject* root = engine::ui::CreateUiObject("Canvas");
            auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
            scaler->referenceResolution = kit::kReferenceResolution;
            scaler->matchWidthOrHeight = 0.5f;
            root->AddComponent<engine::ui::Canvas>();
            kit::PopUpFrame frame = kit::BuildPopUpFrame(root->transform(), "Settings", {panelWidth, 900});
            w.Step();
            w.Step();
            const engine::ui::Rect close =
                engine::ui::GetRect(frame.closeButton->gameObject())->WorldBounds();
            // The canvas scale halfway between width and height, as the scaler reckons it.
            const float uiScale =
                std::sqrt(static_cast<float>(c.width) / 1080 * static_cast<float>(c.height) / 1920);
            // Clear of each edge by a good part of the 20 units the frame keeps.
            const float clear = 12 * uiScale;
            EXPECT_GE(close.x, clear);
            EXPECT_LE(close.max().x, static_cast<float>(c.width) - clear);
            EXPECT_LE(close.max().y, static_cast<float>(c.height) - clear);
            if (c.width == 1080 && c.height == 1920) {
                EXPECT_GE(close.width, kit::kMinTouch - 0.01f);
            }
        }
    }
}

}  // namespace
}  // namespace tandrel::ui
