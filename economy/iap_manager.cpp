/*
 * Connects the shop to the purchasing back end. Start copies product ids and prices from the
 * catalogue, InitializeOffer and Restore send requests, and the answers come back through
 * callbacks that hold a reference which may have gone empty by then. A successful remove-ads
 * purchase starts a routine that saves the ownership flag and tells listeners.
 */
#include "economy/iap_manager.h"

#include <cstdio>

#include "economy/mirevault.h"
#include "economy/mirevault_events_manager.h"
#include "economy/params.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "managers/ui_manager.h"

namespace tandrel::economy {

std::string FormatPrice(float price) {
    char text[32];
    // Two decimals and no currency sign; snprintf cuts a longer text to fit the buffer.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
    return text;
}

void IAPManager::Awake() {
    RegisterSceneLocal(this);
}

void IAPManager::Start() {
    // Purchase answers are compared with this id, so it must be filled before a remove-ads answer
    // arrives.
    removeAdsProductId = catalogue::kRemoveAds.id;
    removeAdsBundleOfferId = catalogue::kRemoveAdsBundle.id;
    smallBundleOfferId = catalogue::kSmallBundle.id;
    mediumBundleOfferId = catalogue::kMediumBundle.id;
    largeBundleOfferId = catalogue::kLargeBundle.id;
    failBundleOfferId = catalogue::kFailBundle.id;
    testOfferId = catalogue::kTestOffer.id;
    removeAdsPriceAndroid = removeAdsPriceIOS = catalogue::kRemoveAds.price;
    removeAdsBundleOfferPrice = catalogue::kRemoveAdsBundle.price;
    smallBundleOfferPrice = catalogue::kSmallBundle.price;
    mediumBundleOfferPrice = catalogue::kMediumBundle.price;
    largeBundleOfferPrice = catalogue::kLargeBundle.price;
    failBundleOfferPrice = catalogue::kFailBundle.price;
    testOfferPrice = catalogue::kTestOffer.price;
    // Ids and prices share an index, so the catalogue needs at least as many packs as coinPackIds
    // has places.
    for (std::size_t i = 0; i < coinPackIds.size(); ++i) {
        coinPackIds[i] = catalogue::kCoinPacks[i].id;
        coinPackPrices[i] = catalogue::kCoinPacks[i].price;
    }
}

void IAPManager::InitializeOffer(const std::string& productId) {
    // Only a success would grant, and only through the grant of the product bought. A store may
    // answer later, after this scene's store manager has gone: the failure still shows.
    backEnd_->Purchase(productId, [self = engine::Ref<IAPManager>(this)](const PurchaseAnswer& answer) {
        if (!answer.succeeded) {
            engine::Log::Info("Purchase of " + answer.productId + " failed: " + answer.message);
            // The failed view takes the place of the waiting overlay.
            if (managers::UIManager* registry = managers::UIManager::Instance())
                registry->LoadView(enums::ViewType::PurchaseFailed);
        }
        // Everything from here on uses the manager's members, so it stops if the manager is gone.
        IAPManager* store = self.Get();
        if (!store) return;
        if (answer.succeeded && answer.productId == store->removeAdsProductId)
            engine::tasks::StartRoutine(store, store->GiveRemoveAdsRewards());
        // Listeners hear of failures as well as successes.
        store->OnPurchaseAnswered.Invoke(answer);
    });
}

void IAPManager::Restore() {
    // Stays set until the answer arrives; OnTransactionsRestored clears it on success and failure
    // alike.
    isRestorePurchase = true;
    backEnd_->Restore([self = engine::Ref<IAPManager>(this)](bool succeeded, const std::string& message) {
        if (IAPManager* store = self.Get()) store->OnTransactionsRestored(succeeded, message);
    });
}

void IAPManager::OnTransactionsRestored(bool success, const std::string& source) {
    engine::PlayerPrefs::SetInt("isRemoveAdsOfferShowed", 1);
    // The callback may be unset or give no level; the analytics event is then left out, but the
    // rest still runs.
    const std::optional<int32_t> level = displayedLevel ? displayedLevel() : std::nullopt;
    if (level)
        Mirevault::Event(success ? "restore_purchase_completed" : "restore_purchase_failed", *level,
                         Params::New().Set("item_name", source));
    isRestorePurchase = false;
}

void IAPManager::OnPurchaseComplete() {
    engine::PlayerPrefs::SetInt("player_bought_something_on_IAP", 1);
}

engine::tasks::Task IAPManager::GiveRemoveAdsRewards() {
    // Comes before the ownership check, so a repeated purchase is recorded as well.
    OnPurchaseComplete();
    // Once ownership is known, a further grant ends here and raises no second event.
    if (UserPurchasesManager::IsBoughtRemoveAds) co_return;
    while (!MirevaultEventsManager::HasInstance()) co_await engine::tasks::WaitSeconds(0.25);
    engine::PlayerPrefs::SetInt("isBoughtRemoveAds", 1);
    // Set before the event, so listeners that read the flag already see the ads as removed.
    UserPurchasesManager::IsBoughtRemoveAds = true;
    OnRemoveAdsPurchased.Invoke();
    if (MirevaultEventsManager* pacing = MirevaultEventsManager::Instance())
        engine::tasks::StartRoutine(this, pacing->StartBannerCloseRoutine());
}

void UserPurchasesManager::Awake() {
    // Only a saved 1 counts as bought; a missing key reads as 0. The flag is static, so other code
    // reads it without needing an instance.
    IsBoughtRemoveAds = engine::PlayerPrefs::GetInt("isBoughtRemoveAds", 0) == 1;
    RegisterLongLived(this);
}

}  // namespace tandrel::economy
