/*
 * Describes the canvas object that carries the game's views and their registry. The template is
 * made once, and its build function runs on each instantiation: it sets up the root, lets the
 * builders add their views below it, and adds the registry at the end. A new view gets its builder
 * call here, before the registry.
 */
#include "scenes/game_canvas.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "managers/ui_manager.h"
#include "scenes/views/booster_buttons.h"
#include "scenes/views/views.h"
#include "ui/kit/theme.h"

namespace scenes {

using namespace tandrel;
using engine::ui::RectTransform;

const engine::ObjectTemplate& GameCanvasTemplate() {
    static const engine::ObjectTemplate canvas{
        .name = "GameCanvas", .build = [](engine::GameObject& root) {
            root.AddComponent<RectTransform>();
            auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
            scaler->referenceResolution = ui::kit::kReferenceResolution;
            // Halfway between matching the width and matching the height of the reference
            // resolution, so neither side alone sets the scale.
            scaler->matchWidthOrHeight = 0.5f;
            root.AddComponent<engine::ui::Canvas>()->SetSortingOrder(kGameCanvasSortingOrder);

            // The views, in any order; the other screens and pop-ups join them here.
            views::BuildLoadingView(root.transform());
            views::BuildGameplayView(root.transform());
            views::BuildLevelCompleteView(root.transform());
            views::BuildLevelFailView(root.transform());
            views::BuildBoosterUnlockView(root.transform());
            // Settings are built twice, for play and for the home screen, since this one canvas
            // serves both places.
            views::BuildSettingsInGameView(root.transform());
            views::BuildSettingsInHomeView(root.transform());
            views::BuildLeaveLevelView(root.transform());
            views::BuildOutOfLivesView(root.transform());
            views::BuildTimeUpView(root.transform());
            views::BuildOutOfSpaceView(root.transform());
            views::BuildFeatureUnlockView(root.transform());
            views::BuildBoosterBuyView(root.transform());
            views::BuildInGameShopView(root.transform());
            views::BuildNoAdsOfferView(root.transform());
            views::BuildPurchaseLoadingView(root.transform());
            views::BuildPurchaseFailedView(root.transform());
            views::BuildPurchaseCompletedView(root.transform());
            views::BuildDebugTools(root.transform());

            // The registry comes last, so every view has registered when it starts and looks for
            // the loading view.
            root.AddComponent<managers::UIManager>();
        }};
    return canvas;
}

}  // namespace scenes
