#include "managers/debug_manager.h"

#include "managers/level_manager.h"
#include "managers/ui_manager.h"

namespace tandrel::managers {

void DebugManager::Awake() {
    if (!LevelManager::HasInstance() && donDestroyOnLoadManagers) donDestroyOnLoadManagers();
    if (!UIManager::HasInstance() && gameCanvas) gameCanvas();
}

}  // namespace tandrel::managers
