#include "managers/debug_manager.h"

#include "managers/level_manager.h"

namespace tandrel::managers {

void DebugManager::Awake() {
    if (!LevelManager::HasInstance() && donDestroyOnLoadManagers)
        engine::Instantiate(*donDestroyOnLoadManagers);
}

}  // namespace tandrel::managers
