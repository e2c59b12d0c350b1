// What every offer tile of the shop shares: the product's button with its price label. A tap
// reports "iap_item_tapped", opens the purchase-loading overlay and asks the store manager to
// buy the tile's product; the store's answer closes the overlay again. A tile follows the store
// manager of the scene the player is in. The tiles tied to ad removal hide once it is owned.
#pragma once

#include <string>

#include "economy/iap_manager.h"
#include "economy/params.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "ui/elements/ui_button.h"
#include "ui/store/store_follower.h"
#include "ui/views/base_view.h"

namespace tandrel {

class OfferTile : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<ui::UIButton> button;
    // The view that holds the tile: names where the tap happened.
    engine::Ref<ui::BaseView> parentView;
    engine::Ref<engine::ui::Label> priceText;
    // The store manager of the current scene.
    engine::Ref<economy::IAPManager> iapManager;
    engine::tween::Tween rotationTween;

    // Puts the price label back upright, its spinner stopped; the label keeps its text.
    void AssignTextValue();
    // The tap: haptic, report, the purchase-loading overlay, then the purchase.
    void ClickEvent();
    // Hides what must go once ad removal is owned (only the ad-removal tiles have any).
    virtual void CheckActivityOfOffer() {}

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

protected:
    virtual std::string ItemName() const = 0;
    // "in_game_shop" inside the in-game shop, otherwise "main_ui".
    virtual std::string Source() const;
    // Parameters beyond item_name and source.
    virtual void AddParameters(economy::Params&) const {}
    // The catalogue id of the tile's product.
    virtual std::string ProductId(const economy::IAPManager& store) const = 0;
    // True for the tiles that hide once ad removal is owned.
    virtual bool HidesWhenAdsRemoved() const { return false; }
    bool InGameShop() const;

private:
    bool started_ = false;
    StoreFollower store_{iapManager};
    engine::Connection clickConnection_;
};

}  // namespace tandrel
