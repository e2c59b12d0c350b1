// The shop's offer tiles: the display price each shows, the product each buys and what a tap
// reports; a purchase that the store cannot make grants nothing and ends in the failed view;
// tiles follow the store manager of the current scene; the ad-removal tiles hide once owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "engine/core/log.h"
#include "game_support/shop_screen.h"
#include "scenes/views/no_ads_open_button.h"
#include "scenes/views/shop_scroll.h"
#include "ui/elements/shop_scroll.h"
#include "ui/store/no_ads_open_view_button.h"
#include "ui/store/offer_tiles.h"

namespace tandrel {
namespace {

using economy::PurchaseAnswer;
using testing::ShopScreen;

// Drives offer tiles from a button press through the store manager to the waiting overlay, the
// failed view and the event log. ShopScreen supplies the views and the world, and this function
// supplies the saved values a test starts from. Loading the store scene replaces the store
// manager, so the tests ask for s.store() again after each load instead of keeping an old pointer.
// The flag for owned ad removal is static and outlives a test, so a test that sets it also clears
// it at its end.
std::map<std::string, int32_t> OfferShown(int32_t coins = 40) {
    return {{"isRemoveAdsOfferShowed", 1}, {"coinCurrency", coins}};
}

// Dereferences the instance unchecked, so a currency manager must exist; the tests call this only
// while their ShopScreen is alive.
int32_t Coins() {
    return economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency");
}

TEST(OfferTiles, EachShowsItsDisplayPriceAndATapTriesToBuyItsProductAndGrantsNothing) {
    struct Case {
        const char* button;
        const char* price;
        const char* productId;
        const char* itemName;
    };
    // Prices do not identify a product: 7.99 and 29.99 each appear twice. That is why the product
    // id and the reported item name are checked separately for each button.
    const Case cases[] = {
        {"ShopRemoveAdsBuy", "7.99", "no_ads_2_lumbrook", "no_ads_offer_button_tapped"},
        {"ShopRemoveAdsBundleBuy", "11.99", "no_ads_bundle_lumbrook",
         "remove_ads_bundle_offer_button_tapped"},
        {"ShopSmallBundleBuy", "9.99", "small_bundle_lumbrook", "small_bundle_offer_button_tapped"},
        {"ShopMediumBundleBuy", "19.99", "medium_bundle_lumbrook", "medium_bundle_offer_button_tapped"},
        {"ShopLargeBundleBuy", "29.99", "large_bundle_lumbrook", "large_bundle_offer_button_tapped"},
        {"ShopCoinPack1Buy", "1.99", "coin_pack_1_lumbrook", "coin_offer_1_button_tapped"},
        {"ShopCoinPack2Buy", "7.99", "coin_pack_2_lumbrook", "coin_offer_2_button_tapped"},
        {"ShopCoinPack3Buy", "14.99", "coin_pack_3_lumbrook", "coin_offer_3_button_tapped"},
        {"ShopCoinPack4Buy", "29.99", "coin_pack_4_lumbrook", "coin_offer_4_button_tapped"},
        {"ShopCoinPack5Buy", "54.99", "coin_pack_5_lumbrook", "coin_offer_5_button_tapped"},
        {"ShopCoinPack6Buy", "99.99", "coin_pack_6_lumbrook", "coin_offer_6_button_tapped"},
    };
    ShopScreen s(OfferShown());
    s.shop->Open();
    s.w.Step();
    std::vector<PurchaseAnswer> answers;
    // The lambda writes to answers by reference. Locals are destroyed in reverse order, so
    // answers, declared first, outlives the connection.
    auto connection =
        s.store()->OnPurchaseAnswered.Connect([&](const PurchaseAnswer& a) { answers.push_back(a); });
    for (const Case& c : cases) {
        ui::UIButton* button = s.Button(c.button);
        ASSERT_NE(button, nullptr);
        // The price sits on a child named Label, so renaming that child breaks this lookup.
        auto* price =
            button->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>();
        EXPECT_EQ(price->text(), c.price) << c.button;

        // The counters and the event log keep growing over the loop, so each case notes where they
        // stand and checks only the difference its own press makes.
        const int loadings = s.loading->refreshes, failures = s.failed->refreshes;
        answers.clear();
        const std::size_t before = s.w.Events().size();
        button->Press();
        // No step runs between the press and this check, so the store must answer within the press
        // itself, and exactly once.
        ASSERT_EQ(answers.size(), 1u) << c.button;
        EXPECT_EQ(answers[0].productId, c.productId);
        EXPECT_EQ(answers[0].message, "store not available");
        EXPECT_EQ(s.loading->refreshes, loadings + 1) << c.button << ": the waiting overlay opened";
        EXPECT_EQ(s.failed->refreshes, failures + 1) << c.button << ": the failed view followed";
        // Exactly one new event: neither the overlay nor the failed view may add a report to the
        // tap's own.
        ASSERT_EQ(s.w.Events().size(), before + 1);
        const auto& tap = s.w.Events().back();
        EXPECT_EQ(tap.name, "iap_item_tapped");
        EXPECT_EQ(tap.params->stringVals.at("item_name"), c.itemName);
        EXPECT_EQ(tap.params->stringVals.at("source"), "in_game_shop");
        // The real failed view closes the overlay itself; the stand-ins are closed here.
        s.loading->Close();
        s.failed->Close();
    }
    // Checked after all eleven attempts, so a grant by any one of them would show against the 40
    // coins the save began with.
    EXPECT_EQ(Coins(), 40);
    EXPECT_FALSE(economy::UserPurchasesManager::IsBoughtRemoveAds);
    // The flag in memory and the saved keys are checked apart, since a purchase could leave a
    // trace in either.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("isBoughtRemoveAds"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("player_bought_something_on_IAP"));
}

TEST(OfferTiles, ReportWhereTheyWereTappedAndWhetherThePlayerHadJustFailed) {
    ShopScreen s;
    // A list outside the in-game shop (the menu's shop page), and a fail bundle on the time-up pop-up.
    auto* menu = scenes::BuildViewObject<testing::ProbeView>(s.root->transform(), "MenuPage",
                                                             enums::ViewType::Menu, 40);
    // The same list as in the shop, but given the menu page as its view; its tiles must then
    // report main_ui instead of in_game_shop.
    scenes::views::BuildShopScroll(menu->transform(), {{0.5f, 0.5f}, {0, 0}, {800, 1200}}, menu);
    auto* failBundle = s.timeUp->gameObject().AddComponent<FailBundleOffer>();
    failBundle->source = "time_up";
    s.w.Step();
    // Presses, closes both views so that the next press starts from closed ones, and returns a
    // copy of the newest event's parameters. The copy stays valid when later taps add to the log.
    auto tap = [&](const std::function<void()>& press) {
        press();
        s.loading->Close();
        s.failed->Close();
        return *s.w.Events().back().params;
    };
    // If no tile of this name existed, the loop would check nothing and still pass; the count of
    // three events at the end catches that.
    for (auto* b : menu->gameObject().GetComponentsInChildren<ui::UIButton>(true))
        if (b->gameObject().name() == "ShopSmallBundleBuy") {
            const economy::Params p = tap([&] { b->Press(); });
            EXPECT_EQ(p.stringVals.at("source"), "main_ui");
        }
    // Tapped while the time-up view has not been opened yet, so the report says the player has not
    // failed. After the Open below, the same tap reports True.
    const economy::Params closed = tap([&] { failBundle->ClickEvent(); });
    EXPECT_EQ(closed.stringVals.at("item_name"), "fail_bundle_offer_button_tapped");
    EXPECT_EQ(closed.stringVals.at("source"), "time_up");
    EXPECT_EQ(closed.stringVals.at("is_player_failed"), "False");
    s.timeUp->Open();
    EXPECT_EQ(tap([&] { failBundle->ClickEvent(); }).stringVals.at("is_player_failed"), "True");
    // One event for the menu tile and one for each of the two fail bundle taps, so opening the
    // time-up view reported nothing.
    EXPECT_EQ(s.w.Events().size(), 3u);
}

TEST(OfferTiles, FollowTheStoreManagerOfTheCurrentScene) {
    ShopScreen s(OfferShown());
    s.shop->Open();
    // Loaded twice, so the tiles have to move to a new manager more than once. The pointer is
    // fetched only afterwards, as one taken earlier would belong to a replaced manager.
    s.LoadStoreScene();
    s.LoadStoreScene();
    economy::IAPManager* current = s.store();
    ASSERT_NE(current, nullptr);
    int answered = 0;
    auto connection = current->OnPurchaseAnswered.Connect([&](const PurchaseAnswer&) { ++answered; });
    s.Button("ShopSmallBundleBuy")->Press();
    // A tile still tied to an earlier manager would leave this at 0.
    EXPECT_EQ(answered, 1);

    // Ad removal granted through the current scene's store hides the ad-removal entries, and the
    // list shrinks to the rest.
    ui::ShopScroll* list = s.shop->shopScroll.Get();
    const float before = list->scrollContent->size().y;
    // Set before the signal is raised, so a listener that reads the flag finds it already true.
    economy::UserPurchasesManager::IsBoughtRemoveAds = true;
    current->OnRemoveAdsPurchased.Invoke();
    for (const auto& entry : list->noAdsRelatedElements) EXPECT_FALSE(entry->activeSelf()) << entry->name();
    EXPECT_LT(list->scrollContent->size().y, before);
    // They stay hidden when the shop opens again.
    s.shop->Close();
    // Opening must not simply show every entry again; it has to respect the owned flag, which is
    // still set here.
    s.shop->Open();
    for (const auto& entry : list->noAdsRelatedElements) EXPECT_FALSE(entry->activeSelf()) << entry->name();

    // A tile destroyed with its list hears neither the store nor a later scene load.
    engine::Destroy(&list->gameObject());
    // A step passes before the next scene load, so the signals below are raised after the list is
    // gone.
    s.w.Step();
    s.LoadStoreScene();
    s.store()->OnIAPInitialized.Invoke();
    s.store()->OnRemoveAdsPurchased.Invoke();
    // Listeners left behind by the destroyed tiles are looked for through the error log, as there
    // is no widget left to inspect.
    EXPECT_EQ(s.w.log().Count(engine::LogLevel::Error), 0);
    economy::UserPurchasesManager::IsBoughtRemoveAds = false;
}

// A store that answers when told to, as a real one does after its purchase dialog.
class LaterStore final : public economy::PurchaseBackEnd {
public:
    // Not owned: the vector belongs to the test and must exist whenever Purchase is called.
    std::vector<std::function<void(const PurchaseAnswer&)>>* pending;
    explicit LaterStore(std::vector<std::function<void(const PurchaseAnswer&)>>& p) : pending(&p) {}
    // Stores the callback without calling it, so the purchase stays open until the test invokes
    // the entry itself.
    void Purchase(const std::string&, std::function<void(const PurchaseAnswer&)> done) override {
        pending->push_back(std::move(done));
    }
    void Restore(std::function<void(bool, const std::string&)> done) override { done(false, "later"); }
};

TEST(OfferTiles, AStoreAnswerThatComesAfterTheSceneChangedStillEndsTheWait) {
    ShopScreen s(OfferShown());
    s.shop->Open();
    s.w.Step();
    std::vector<std::function<void(const PurchaseAnswer&)>> pending;
    // Installed on the current manager only; the scene load further down brings in another
    // manager, while the stored callback remains with the test.
    s.store()->SetBackEnd(std::make_unique<LaterStore>(pending));
    const int failures = s.failed->refreshes;
    s.Button("ShopCoinPack2Buy")->Press();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(s.loading->IsOpen()) << "waiting for the store";
    // No failure yet: the failed view may follow only an answer, not the press.
    EXPECT_EQ(s.failed->refreshes, failures);

    // The scene's store manager goes before the store answers.
    s.LoadStoreScene();
    // The callback came from a manager that has since been replaced, so it must reach the failed
    // view without relying on it.
    pending[0]({false, "coin_pack_2_lumbrook", "cancelled"});
    EXPECT_EQ(s.failed->refreshes, failures + 1) << "the failed view follows";
    EXPECT_EQ(Coins(), 40);
}

TEST(NoAdsOpenViewButton, OpensTheOfferWithoutAReportOfItsOwnAndHidesOnceAdRemovalIsOwned) {
    ShopScreen s;
    scenes::views::BuildNoAdsOpenButton(s.root->transform(), {});
    s.w.Step();
    // The true argument includes inactive objects, so the search does not depend on the opener
    // being visible.
    auto* opener = s.root->GetComponentInChildren<NoAdsOpenViewButton>(true);
    ASSERT_NE(opener, nullptr);
    opener->button->Press();
    EXPECT_TRUE(s.noAds->IsOpen());
    ASSERT_EQ(s.w.Events().size(), 1u);
    EXPECT_EQ(s.w.Events()[0].name, "offer_shown") << "the pop-up's own report only";
    s.noAds->Close();

    // It follows the store of the scene the player is in.
    s.LoadStoreScene();
    economy::UserPurchasesManager::IsBoughtRemoveAds = true;
    // Raised on the manager of the newly loaded scene, although the opener was built before that
    // load; it hides only if it moved its subscription over.
    s.store()->OnRemoveAdsPurchased.Invoke();
    EXPECT_FALSE(opener->gameObject().activeSelf());
    // Static state: left true, it would make later tests in the same process start with ad removal
    // owned.
    economy::UserPurchasesManager::IsBoughtRemoveAds = false;
}

}  // namespace
}  // namespace tandrel
