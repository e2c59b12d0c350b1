/*
 * Creates a level's managers as objects in the scene being built, with no board or other play
 * objects. The debug manager also receives the templates of the long-lived managers and the game
 * canvas, which the scene does not instantiate itself.
 */
#include "scenes/placeholder_level_scene.h"

#include "economy/vur_price_manager.h"
#include "engine/core/game_object.h"
#include "managers/debug_manager.h"
#include "managers/input_manager.h"
#include "scenes/booster_assets.h"
#include "scenes/boot_scene.h"
#include "scenes/feature_assets.h"
#include "scenes/game_assets.h"
#include "scenes/game_canvas.h"
#include "scenes/level_limits.h"
#include "scenes/store_manager.h"

namespace scenes {

using namespace tandrel;

void BuildPlaceholderLevelScene() {
    auto* debug = engine::CreateGameObject("DebugManager")->AddComponent<managers::DebugManager>();
    // Only the addresses are stored here and on the next line, so both templates must outlive this
    // component.
    debug->donDestroyOnLoadManagers = &LongLivedManagersTemplate();
    debug->gameCanvas = &GameCanvasTemplate();
    auto* input = engine::CreateGameObject("InputManager")->AddComponent<managers::InputManager>();
    input->SetInputSettings(InputSettingsAsset());
    engine::CreateGameObject("VurPriceManager")->AddComponent<VurPriceManager>();
    BuildLevelLimitManagers();
    BuildBoosterManager();
    BuildFeatureManager();
    BuildStoreManager();
}

}  // namespace scenes
