// The purchase result views drawn offscreen in the game itself, at a phone's and a landscape
// window's size, compared with reference pictures checked by eye: the failed purchase, and a
// summary of a purchase with one element of each kind once its icons have landed. No play path
// opens them (no store here sells anything), so the test opens them as a store would.
// LUMBROOK_UPDATE_REFERENCES=1 writes the references. Skips only without an offscreen context.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/currency_manager.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "game_support/game_test_world.h"
#include "managers/booster_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "support/reference_picture.h"
#include "ui/views/purchase_completed_view.h"

namespace {

using namespace tandrel;
using E = ui::PurchaseCompletedView::PurchasedElement;

struct Case {
    const char* name;
    bool completed;
};

class PurchaseScreens : public ::testing::TestWithParam<engine::Int2> {};

TEST_P(PurchaseScreens, FailedAndCompletedMatchTheirReferences) {
    const engine::Int2 size = GetParam();
    for (const Case& c : {Case{"purchase_failed", false}, Case{"purchase_completed", true}}) {
        SCOPED_TRACE(c.name);
        auto host = std::make_unique<engine::platform::DesktopSdlHost>();
        engine::platform::HostOptions o;
        o.width = size.x;
        o.height = size.y;
        o.offscreen = true;
        std::string error;
        if (!host->Open(o, error)) GTEST_SKIP() << "no offscreen GL context here (" << error << ")";
        tandrel::testing::GameTestWorld w;
        engine::Screen::SetSize(size.x, size.y);
        w.world().SetBuildTable(scenes::BuildTable());
        w.world().LoadSceneImmediate(0);
        w.RunFor(3.0);
        managers::UIManager& registry = *managers::UIManager::Instance();
        if (c.completed) {
            // What a store grants first: the coins, and a stock of each booster.
            economy::CurrencyManager::Instance()->AddCurrency("coinCurrency", 500);
            managers::BoosterManager::Instance()->AddBoosters(2);
            registry.LoadView(enums::ViewType::PurchaseCompleted);
            auto* view = registry.GetView<ui::PurchaseCompletedView>(enums::ViewType::PurchaseCompleted);
            ASSERT_TRUE(view->OnPurchased({{E::Coin, 500}, {E::Booster, 2}, {E::Heart, 120}, {E::NoAds, 1}}));
            w.RunFor(4.5);
        } else {
            registry.LoadView(enums::ViewType::PurchaseLoading);
            registry.LoadView(enums::ViewType::PurchaseFailed);
            w.RunFor(1.5);
        }
        host->Draw(w.world());
        std::vector<std::uint8_t> rgba;
        host->ReadPixels(rgba);
        const std::string name =
            std::string(c.name) + "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
        testing_support::ExpectMatchesReference(
            size.x, size.y, rgba,
            std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png",
            std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PurchaseScreens,
                         ::testing::Values(engine::Int2{540, 960}, engine::Int2{1920, 1080}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.x) + "x" + std::to_string(tested.param.y);
                         });

}  // namespace
