// The store manager: the catalogue of products sold for real money (ids and display prices),
// and the entry points of a purchase and a restore, answered by the purchase back end. The
// ad-removal ownership lives in UserPurchasesManager, asked before any advert or no-ads offer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/purchase_back_end.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel::economy {

class IAPManager : public engine::Behaviour, public engine::SingleInstance<IAPManager> {
public:
    engine::Event<> OnRemoveAdsPurchased;
    // Product data is ready (a real back end raises it).
    engine::Event<> OnIAPInitialized;
    // The answer to the last InitializeOffer.
    engine::Event<const PurchaseAnswer&> OnPurchaseAnswered;

    // Filled at start-up.
    std::string removeAdsProductId, removeAdsBundleOfferId, smallBundleOfferId, mediumBundleOfferId,
        largeBundleOfferId, failBundleOfferId;
    std::array<std::string, 6> coinPackIds;
    std::string testOfferId;
    float removeAdsPriceAndroid = 0, removeAdsPriceIOS = 0, removeAdsBundleOfferPrice = 0,
          smallBundleOfferPrice = 0, mediumBundleOfferPrice = 0, largeBundleOfferPrice = 0,
          failBundleOfferPrice = 0;
    std::array<float, 6> coinPackPrices{};
    float testOfferPrice = 0;

    // The displayed level number for reports, while a level manager is about (set by the game).
    std::function<std::optional<int32_t>()> displayedLevel;

    bool isRestorePurchase = false;
    bool m_PurchaseInProgress = false;

    // Replaces the back end (the store of this build by default).
    void SetBackEnd(std::unique_ptr<PurchaseBackEnd> backEnd) { backEnd_ = std::move(backEnd); }
    // Starts buying `productId`; the answer comes through OnPurchaseAnswered.
    void InitializeOffer(const std::string& productId);
    // Restores earlier purchases; ends in OnTransactionsRestored.
    void Restore();
    // The restore's result: remembered, reported, and the restore flag cleared.
    void OnTransactionsRestored(bool success, const std::string& source);
    // Marks that the player bought something.
    void OnPurchaseComplete();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    std::unique_ptr<PurchaseBackEnd> backEnd_ = std::make_unique<UnavailableStore>();
};

class UserPurchasesManager : public engine::Behaviour, public engine::SingleInstance<UserPurchasesManager> {
public:
    // Exactly 1 under "isBoughtRemoveAds" means owned.
    static inline bool IsBoughtRemoveAds = false;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::economy
