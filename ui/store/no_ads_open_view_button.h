// The button that opens the no-ads offer pop-up. It hides once ad removal is owned and, like
// the offer tiles, follows the store manager of the scene the player is in.
#pragma once

#include "economy/iap_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "ui/elements/ui_button.h"
#include "ui/store/store_follower.h"

namespace tandrel {

class NoAdsOpenViewButton : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<ui::UIButton> button;
    // What hides once ad removal is owned.
    engine::Ref<engine::GameObject> offerParent;
    engine::Ref<economy::IAPManager> iapManager;

    // Light haptic, then the no-ads offer pop-up.
    void ClickEvent();
    // Hides offerParent once ad removal is owned.
    void CheckActivityOfOffer();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    bool started_ = false;
    StoreFollower store_{iapManager};
    engine::Connection clickConnection_;
};

}  // namespace tandrel
