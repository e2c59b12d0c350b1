// The offer tiles of the store's products, one small class each: a coin pack, the small,
// medium, large and fail bundles, the remove-ads bundle and the ad-removal product. They differ
// only in the product, the name they report and where they hide once ad removal is owned, so
// they share one file.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "ui/elements/shop_scroll.h"
#include "ui/store/offer_tile.h"

namespace tandrel {

class CoinOffer final : public OfferTile {
public:
    // The pack's number, 1 to 6.
    int32_t index = 1;
    engine::Ref<engine::ui::Label> coinText;

protected:
    std::string ItemName() const override { return "coin_offer_" + std::to_string(index) + "_button_tapped"; }
    std::string ProductId(const economy::IAPManager& store) const override;
};

class FailBundleOffer final : public OfferTile {
public:
    // The report's source, authored with the pop-up that shows the tile.
    std::string source;
    engine::Ref<engine::GameObject> bundleParent;
    engine::Ref<engine::ui::Label> coinText, boosterText;

protected:
    std::string ItemName() const override { return "fail_bundle_offer_button_tapped"; }
    std::string Source() const override { return source; }
    // is_player_failed: "True" while the out-of-space or the time-up pop-up is open.
    void AddParameters(economy::Params& params) const override;
    std::string ProductId(const economy::IAPManager& store) const override { return store.failBundleOfferId; }
};

class SmallBundleOffer final : public OfferTile {
public:
    engine::Ref<engine::ui::Label> coinText, heartText;

protected:
    std::string ItemName() const override { return "small_bundle_offer_button_tapped"; }
    std::string ProductId(const economy::IAPManager& store) const override {
        return store.smallBundleOfferId;
    }
};

class MediumBundleOffer final : public OfferTile {
public:
    engine::Ref<engine::ui::Label> coinText, heartText;
    std::vector<engine::Ref<engine::ui::Label>> boosterTexts;

protected:
    std::string ItemName() const override { return "medium_bundle_offer_button_tapped"; }
    std::string ProductId(const economy::IAPManager& store) const override {
        return store.mediumBundleOfferId;
    }
};

class LargeBundleOffer final : public OfferTile {
public:
    engine::Ref<engine::ui::Label> coinText, heartText;
    std::vector<engine::Ref<engine::ui::Label>> boosterTexts;

protected:
    std::string ItemName() const override { return "large_bundle_offer_button_tapped"; }
    std::string ProductId(const economy::IAPManager& store) const override {
        return store.largeBundleOfferId;
    }
};

class NoAdsBundleOffer final : public OfferTile {
public:
    engine::Ref<ui::ShopScroll> shopScroll;
    engine::Ref<engine::GameObject> offerParent;
    engine::Ref<engine::ui::Label> coinText;
    std::vector<engine::Ref<engine::ui::Label>> boosterTexts;

    // Once owned: hides the tile's entry and re-lays out the list.
    void CheckActivityOfOffer() override;

protected:
    std::string ItemName() const override { return "remove_ads_bundle_offer_button_tapped"; }
    std::string ProductId(const economy::IAPManager& store) const override {
        return store.removeAdsBundleOfferId;
    }
    bool HidesWhenAdsRemoved() const override { return true; }
};

// The ad-removal product: a tile of the shop or the buy button of the no-ads offer pop-up.
class NoAdsOffer final : public OfferTile {
public:
    // The pop-up to close once ad removal is owned (when the tile sits in it).
    engine::Ref<ui::BaseView> offerView;
    engine::Ref<ui::ShopScroll> shopScroll;
    engine::Ref<engine::GameObject> offerParent;

    // Once owned: hides the entry, re-lays out the list and closes the pop-up, each if set.
    void CheckActivityOfOffer() override;

protected:
    std::string ItemName() const override { return "no_ads_offer_button_tapped"; }
    // In the in-game shop, the pop-up, or the menu.
    std::string Source() const override;
    std::string ProductId(const economy::IAPManager& store) const override {
        return store.removeAdsProductId;
    }
    bool HidesWhenAdsRemoved() const override { return true; }
};

}  // namespace tandrel
