#include "scenes/loading_scene.h"

#include "managers/level_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_canvas.h"
#include "scenes/level_limits.h"
#include "scenes/store_manager.h"

namespace scenes {

void BuildLoadingScene() {
    // Started by itself (without the boot scene), it brings the long-lived managers too.
    if (!tandrel::managers::LevelManager::HasInstance()) engine::Instantiate(LongLivedManagersTemplate());
    // The canvas outlives the scene (its registry keeps it); a second visit makes a copy that
    // the registry's single-instance rule removes again.
    engine::Instantiate(GameCanvasTemplate());
    BuildLivesManagers();
    BuildStoreManager();
}

}  // namespace scenes
