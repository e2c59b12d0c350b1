/*
 * Hands out the one client: the cached reference answers first, then a scan of the current world's
 * objects, and a new object is made only when neither yields one.
 */
#include "economy/pw_advertisement_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tandrel::economy {

PWAdvertisementManager* PWAdvertisementManager::Instance() {
    if (instance_) return instance_.Get();
    for (auto& go : engine::World::Current().Objects()) {
        if (go->IsDestroyRequested()) continue;
        if (auto* found = go->GetComponent<PWAdvertisementManager>()) {
            instance_ = found;
            return found;
        }
    }
    engine::GameObject* go = engine::CreateGameObject("PWAdvertisementManager");
    auto* client = go->AddComponent<PWAdvertisementManager>();
    engine::DontDestroyOnLoad(go);
    instance_ = client;
    return client;
}

void PWAdvertisementManager::Awake() {
    // The first client to wake claims the reference; a later one leaves it alone.
    if (!instance_) instance_ = this;
}

}  // namespace tandrel::economy
