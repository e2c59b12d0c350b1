/*
 * Creates the managers or the canvas only when no instance is registered and a template is set,
 * avoiding duplicates.
 */
#include "managers/debug_manager.h"

#include "managers/level_manager.h"
#include "managers/ui_manager.h"

namespace tandrel::managers {

void DebugManager::Awake() {
    if (!LevelManager::HasInstance() && donDestroyOnLoadManagers)
        engine::Instantiate(*donDestroyOnLoadManagers);
    if (!UIManager::HasInstance() && gameCanvas) engine::Instantiate(*gameCanvas);
}

}  // namespace tandrel::managers
