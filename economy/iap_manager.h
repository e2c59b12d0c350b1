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
#include "engine/tasks/routine.h"

namespace tandrel::economy {

// One product of the store: its id and its display price (a plain number, no currency).
struct Product {
    const char* id;
    float price;
};

// The products on sale. The store manager's fields and the shop tiles' price labels both come
// from here.
namespace catalogue {
inline constexpr Product kRemoveAds{"no_ads_2_lumbrook", 7.99f};
inline constexpr Product kRemoveAdsBundle{"no_ads_bundle_lumbrook", 11.99f};
inline constexpr Product kSmallBundle{"small_bundle_lumbrook", 9.99f};
inline constexpr Product kMediumBundle{"medium_bundle_lumbrook", 19.99f};
inline constexpr Product kLargeBundle{"large_bundle_lumbrook", 29.99f};
inline constexpr Product kFailBundle{"fail_offer_lumbrook", 4.99f};
inline constexpr Product kTestOffer{"test_offer_lumbrook", 0.12f};
inline constexpr std::array<Product, 6> kCoinPacks{{{"coin_pack_1_lumbrook", 1.99f},
                                                    {"coin_pack_2_lumbrook", 7.99f},
                                                    {"coin_pack_3_lumbrook", 14.99f},
                                                    {"coin_pack_4_lumbrook", 29.99f},
                                                    {"coin_pack_5_lumbrook", 54.99f},
                                                    {"coin_pack_6_lumbrook", 99.99f}}};
}  // namespace catalogue

// A display price as a tile shows it, with two decimals: "7.99".
std::string FormatPrice(float price);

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
    // Starts buying `productId`; the answer comes through OnPurchaseAnswered. A failure opens the
    // purchase-failed view; ad removal bought is granted.
    void InitializeOffer(const std::string& productId);
    // Restores earlier purchases; ends in OnTransactionsRestored.
    void Restore();
    // The restore's result: remembered, reported, and the restore flag cleared.
    void OnTransactionsRestored(bool success, const std::string& source);
    // Marks that the player bought something.
    void OnPurchaseComplete();
    // Grants ad removal, a routine nobody waits for: marks the purchase; unless already owned,
    // waits for the advert pacing, stores the ownership, tells the listeners and starts hiding the
    // banner for as long as this object lives.
    engine::tasks::Task GiveRemoveAdsRewards();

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
