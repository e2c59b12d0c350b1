// The store catalogue, the ad-removal ownership and what the store of this build answers:
// every purchase and restore fails, and nothing is granted.
#include <gtest/gtest.h>

#include "economy/currency_manager.h"
#include "economy/iap_manager.h"
#include "economy/mirevault_events_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;

// Prices are compared as floats with a small tolerance and ids as exact text, because a changed id
// would no longer match the product it is sold under.
TEST(IAPManager, TheCatalogueHoldsEveryProductWithItsIdAndPrice) {
    GameTestWorld w;
    auto* store = w.Add<IAPManager>("Store");
    w.Step();
    struct Case {
        // A reference into the store component, not a copy, so the rows are only valid while the
        // store lives.
        const std::string& id;
        float price;
        const char* expectedId;
        float expectedPrice;
    };
    // Ad removal takes two rows because one id goes with two price fields, one for each platform.
    // The coin packs are held in two parallel arrays: index 0 of both is pack 1, index 5 is pack
    // 6.
    const Case cases[] = {
        {store->removeAdsProductId, store->removeAdsPriceAndroid, "no_ads_2_lumbrook", 7.99f},
        {store->removeAdsProductId, store->removeAdsPriceIOS, "no_ads_2_lumbrook", 7.99f},
        {store->removeAdsBundleOfferId, store->removeAdsBundleOfferPrice, "no_ads_bundle_lumbrook", 11.99f},
        {store->smallBundleOfferId, store->smallBundleOfferPrice, "small_bundle_lumbrook", 9.99f},
        {store->mediumBundleOfferId, store->mediumBundleOfferPrice, "medium_bundle_lumbrook", 19.99f},
        {store->largeBundleOfferId, store->largeBundleOfferPrice, "large_bundle_lumbrook", 29.99f},
        {store->failBundleOfferId, store->failBundleOfferPrice, "fail_offer_lumbrook", 4.99f},
        {store->testOfferId, store->testOfferPrice, "test_offer_lumbrook", 0.12f},
        {store->coinPackIds[0], store->coinPackPrices[0], "coin_pack_1_lumbrook", 1.99f},
        {store->coinPackIds[1], store->coinPackPrices[1], "coin_pack_2_lumbrook", 7.99f},
        {store->coinPackIds[2], store->coinPackPrices[2], "coin_pack_3_lumbrook", 14.99f},
        {store->coinPackIds[3], store->coinPackPrices[3], "coin_pack_4_lumbrook", 29.99f},
        {store->coinPackIds[4], store->coinPackPrices[4], "coin_pack_5_lumbrook", 54.99f},
        {store->coinPackIds[5], store->coinPackPrices[5], "coin_pack_6_lumbrook", 99.99f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, c.expectedId);
        EXPECT_FLOAT_EQ(c.price, c.expectedPrice) << c.expectedId;
    }
}

TEST(UserPurchasesManager, OnlyAStoredOneMeansAdRemovalIsOwned) {
    // The -1 stands for a key that was never written. The flag is static and outlives each world,
    // so the row for 2, coming after the one for 1, also proves that the manager sets it back to
    // false.
    for (const auto& [stored, owned] : {std::pair{-1, false}, {0, false}, {1, true}, {2, false}}) {
        GameTestWorld w;
        if (stored >= 0) PlayerPrefs::SetInt("isBoughtRemoveAds", stored);
        w.Add<UserPurchasesManager>("Purchases");
        // Read without a frame in between: adding the component is enough to load the flag.
        EXPECT_EQ(UserPurchasesManager::IsBoughtRemoveAds, owned) << stored;
    }
}

TEST(IAPManager, WithoutAStoreEveryPurchaseAndRestoreFailsAndNothingIsGranted) {
    GameTestWorld w;
    auto* wallet = w.Add<CurrencyManager>("Wallet");
    auto* store = w.Add<IAPManager>("Store");
    w.Add<UserPurchasesManager>("Purchases");
    w.Step();
    // Answers are collected in the order they arrive. No frame is stepped between the requests and
    // the count below, so each answer has to come before InitializeOffer returns.
    std::vector<PurchaseAnswer> answers;
    auto connection =
        store->OnPurchaseAnswered.Connect([&](const PurchaseAnswer& a) { answers.push_back(a); });
    for (const std::string& id :
         {store->removeAdsProductId, store->smallBundleOfferId, store->coinPackIds[5]})
        store->InitializeOffer(id);
    ASSERT_EQ(answers.size(), 3u);
    for (const PurchaseAnswer& a : answers) {
        EXPECT_FALSE(a.succeeded) << a.productId;
        EXPECT_EQ(a.message, "store not available");
    }
    // The third request was for the pack at index 5, so order and product id are both kept in the
    // answers.
    EXPECT_EQ(answers[2].productId, "coin_pack_6_lumbrook");
    EXPECT_EQ(wallet->GetCurrencyAmount("coinCurrency"), 0);
    EXPECT_FALSE(UserPurchasesManager::IsBoughtRemoveAds);
    // The purchase mark belongs to successful purchases only; the selling store below is the
    // counterpart that sets it.
    EXPECT_FALSE(PlayerPrefs::HasKey("player_bought_something_on_IAP"));

    // A restore reports its failure with the store's reason once a level is about, and not before.
    store->Restore();
    // With no displayedLevel set there is no level to report, so the event is left out, yet the
    // offer is already marked as shown.
    EXPECT_TRUE(w.Events().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("isRemoveAdsOfferShowed", 0), 1);
    store->displayedLevel = [] { return std::optional<int32_t>(7); };
    store->Restore();
    ASSERT_EQ(w.Events().size(), 1u);
    EXPECT_EQ(w.Events()[0].name, "restore_purchase_failed");
    EXPECT_EQ(w.Events()[0].level, 7);
    EXPECT_EQ(w.Events()[0].params->stringVals.at("item_name"), "store not available");
    // The restore flag has to be down again after a failed answer too, not only after a completed
    // one.
    EXPECT_FALSE(store->isRestorePurchase);
    EXPECT_FALSE(UserPurchasesManager::IsBoughtRemoveAds);
}

// A store that sells whatever is asked for: what the game does once a real store says yes.
class SellingStore final : public PurchaseBackEnd {
public:
    // Answers inside the call, with success and an empty message, so a test needs no frames for
    // the store itself; any later delay comes from the game's side.
    void Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) override {
        done({true, productId, ""});
    }
    // Reports success without naming a product, so a restore through this store brings no purchase
    // answers of its own.
    void Restore(std::function<void(bool, const std::string&)> done) override { done(true, ""); }
};

TEST(IAPManager, AdRemovalBoughtIsStoredOnceTheAdvertPacingIsAboutAndReadAtTheNextStart) {
    GameTestWorld w;
    auto* store = w.Add<IAPManager>("Store");
    w.Add<UserPurchasesManager>("Purchases");
    // The back end is handed over before the first frame and before any offer is started, so no
    // request goes to the default one.
    store->SetBackEnd(std::make_unique<SellingStore>());
    w.Step();
    int notices = 0;
    auto connection = store->OnRemoveAdsPurchased.Connect([&] { ++notices; });
    store->InitializeOffer(store->removeAdsProductId);
    // A whole second passes so that the wait is seen to last, rather than the grant merely being a
    // frame late.
    w.RunFor(1.0);
    // Without the advert pacing the grant waits: the purchase is marked, nothing else yet.
    EXPECT_EQ(PlayerPrefs::GetInt("player_bought_something_on_IAP", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("isBoughtRemoveAds"));
    EXPECT_EQ(notices, 0);
    w.Add<MirevaultEventsManager>("Pacing");
    // Nothing is bought again here: the grant left waiting goes through by itself within half a
    // second of the pacing component appearing.
    w.RunFor(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("isBoughtRemoveAds", 0), 1);
    EXPECT_TRUE(UserPurchasesManager::IsBoughtRemoveAds);
    EXPECT_EQ(notices, 1);

    // Bought again (a second device, a restore): nothing more is told.
    store->InitializeOffer(store->removeAdsProductId);
    w.RunFor(0.5);
    // The count stays at one because ad removal is already owned, even though the store said yes a
    // second time.
    EXPECT_EQ(notices, 1);

    // A restore that the store makes is reported as completed.
    store->displayedLevel = [] { return std::optional<int32_t>(3); };
    store->Restore();
    ASSERT_FALSE(w.Events().empty());
    EXPECT_EQ(w.Events().back().name, "restore_purchase_completed");
    EXPECT_EQ(w.Events().back().level, 3);
    EXPECT_FALSE(store->isRestorePurchase);

    w.Relaunch();
    // A relaunch in the test stays in the same process, where a static keeps its value. Clearing
    // it by hand makes sure that the true below was read from the saved key.
    UserPurchasesManager::IsBoughtRemoveAds = false;
    w.Add<UserPurchasesManager>("Purchases");
    EXPECT_TRUE(UserPurchasesManager::IsBoughtRemoveAds) << "owned from the first frame of the next start";
    // Put back for the same reason, or tests that run later in this process would start out owning
    // ad removal.
    UserPurchasesManager::IsBoughtRemoveAds = false;
}

}  // namespace
}  // namespace tandrel::economy
