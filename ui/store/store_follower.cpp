/*
 * Start joins at once and again after each scene load. Join drops both old subscriptions before it
 * makes new ones.
 */
#include "ui/store/store_follower.h"

#include "engine/core/world.h"

namespace tandrel {

void StoreFollower::Start() {
    Join();
    scene_ = engine::SceneManager::sceneLoaded().Connect([this](const engine::Scene&) { Join(); });
}

void StoreFollower::Join() {
    economy::IAPManager* store = economy::IAPManager::Instance();
    // One live connection is enough to skip. With none, for example because no callback was set
    // earlier, the same store is joined again.
    if (store && store == store_.Get() && (initialized_.Connected() || removeAds_.Connected())) return;
    store_ = store;
    initialized_.Reset();
    removeAds_.Reset();
    if (!store) return;
    if (onInitialized) initialized_ = store->OnIAPInitialized.Connect([this] { onInitialized(); });
    if (onRemoveAdsPurchased)
        removeAds_ = store->OnRemoveAdsPurchased.Connect([this] { onRemoveAdsPurchased(); });
}

void StoreFollower::Stop() {
    scene_.Reset();
    initialized_.Reset();
    removeAds_.Reset();
}

}  // namespace tandrel
