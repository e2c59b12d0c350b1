#include "economy/iap_manager.h"

#include "economy/mirevault.h"
#include "economy/params.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace tandrel::economy {

void IAPManager::Awake() {
    RegisterSceneLocal(this);
}

void IAPManager::Start() {
    removeAdsProductId = "no_ads_2_lumbrook";
    removeAdsBundleOfferId = "no_ads_bundle_lumbrook";
    smallBundleOfferId = "small_bundle_lumbrook";
    mediumBundleOfferId = "medium_bundle_lumbrook";
    largeBundleOfferId = "large_bundle_lumbrook";
    failBundleOfferId = "fail_offer_lumbrook";
    testOfferId = "test_offer_lumbrook";
    for (std::size_t i = 0; i < coinPackIds.size(); ++i)
        coinPackIds[i] = "coin_pack_" + std::to_string(i + 1) + "_lumbrook";
    removeAdsPriceAndroid = removeAdsPriceIOS = 7.99f;
    removeAdsBundleOfferPrice = 11.99f;
    smallBundleOfferPrice = 9.99f;
    mediumBundleOfferPrice = 19.99f;
    largeBundleOfferPrice = 29.99f;
    failBundleOfferPrice = 4.99f;
    testOfferPrice = 0.12f;
    coinPackPrices = {1.99f, 7.99f, 14.99f, 29.99f, 54.99f, 99.99f};
}

void IAPManager::InitializeOffer(const std::string& productId) {
    // Only a success would grant, and only through the grant of the product bought.
    backEnd_->Purchase(productId, [this](const PurchaseAnswer& answer) {
        if (!answer.succeeded)
            engine::Log::Info("Purchase of " + answer.productId + " failed: " + answer.message);
        OnPurchaseAnswered.Invoke(answer);
    });
}

void IAPManager::Restore() {
    isRestorePurchase = true;
    backEnd_->Restore(
        [this](bool succeeded, const std::string& message) { OnTransactionsRestored(succeeded, message); });
}

void IAPManager::OnTransactionsRestored(bool success, const std::string& source) {
    engine::PlayerPrefs::SetInt("isRemoveAdsOfferShowed", 1);
    const std::optional<int32_t> level = displayedLevel ? displayedLevel() : std::nullopt;
    if (level)
        Mirevault::Event(success ? "restore_purchase_completed" : "restore_purchase_failed", *level,
                         Params::New().Set("item_name", source));
    isRestorePurchase = false;
}

void IAPManager::OnPurchaseComplete() {
    engine::PlayerPrefs::SetInt("player_bought_something_on_IAP", 1);
}

void UserPurchasesManager::Awake() {
    IsBoughtRemoveAds = engine::PlayerPrefs::GetInt("isBoughtRemoveAds", 0) == 1;
    RegisterLongLived(this);
}

}  // namespace tandrel::economy
