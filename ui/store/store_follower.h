// Follows the store manager of the scene the player is in, for the shop's tiles and buttons that
// live on the persistent canvas: after every scene load it takes the new store manager and
// listens to it, never to a destroyed one. Its subscriptions end with it.
#pragma once

#include <functional>

#include "economy/iap_manager.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace tandrel {

class StoreFollower {
public:
    // `store` is the holder's field that names the current store manager.
    explicit StoreFollower(engine::Ref<economy::IAPManager>& store) : store_(store) {}

    // Run on the current store's notifications (either may be empty).
    std::function<void()> onInitialized;
    std::function<void()> onRemoveAdsPurchased;

    // Joins the current store now and the new one after every scene load.
    void Start();
    // Takes the current store, unless it is the one already joined.
    void Join();
    void Stop();

private:
    engine::Ref<economy::IAPManager>& store_;
    engine::Connection scene_, initialized_, removeAds_;
};

}  // namespace tandrel
