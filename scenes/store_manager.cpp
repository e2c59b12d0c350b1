#include "scenes/store_manager.h"

#include "economy/iap_manager.h"
#include "engine/core/game_object.h"
#include "managers/level_manager.h"

namespace scenes {

using namespace tandrel;

void BuildStoreManager() {
    auto* store = engine::CreateGameObject("IAPManager")->AddComponent<economy::IAPManager>();
    // Restore reports carry the displayed level while level progression is about.
    store->displayedLevel = []() -> std::optional<int32_t> {
        if (const managers::LevelManager* levels = managers::LevelManager::Instance())
            return levels->FakeLevelNumber();
        return std::nullopt;
    };
}

}  // namespace scenes
