// The no-ads offer pop-up: its reports, the input-block counter, the purchase its buy button
// starts (which the store of this build cannot make) and its closing once ad removal is owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "game_support/shop_screen.h"

namespace tandrel::ui {
namespace {

using testing::ShopScreen;

std::vector<std::string> Names(ShopScreen& s) {
    std::vector<std::string> names;
    for (const auto& e : s.w.Events()) names.push_back(e.name);
    return names;
}

TEST(NoAdsOfferView, RejectingClosesThePopUpFirstAndThenReports) {
    ShopScreen s;
    const int32_t block = s.InputBlock();
    s.noAds->Open();
    EXPECT_EQ(s.InputBlock(), block + 1);
    s.w.RunFor(1.0);
    testing::TraceRecorder trace;
    s.noAds->closeButton->Press();
    EXPECT_FALSE(s.noAds->IsOpen());
    // The pop-up closes first, then the rejection is reported.
    std::vector<std::string> order;
    for (const std::string& kind : trace.Kinds())
        if (kind == "view_closed" || kind == "analytics") order.push_back(kind);
    EXPECT_EQ(order, (std::vector<std::string>{"view_closed", "analytics"}));
    EXPECT_EQ(s.InputBlock(), block);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"offer_shown", "offer_rejected"}));
    for (const auto& e : s.w.Events()) EXPECT_EQ(e.params->stringVals.at("type"), "no_ads_offer") << e.name;
}

TEST(NoAdsOfferView, BuyingAsksTheStoreAndEndsInTheFailedViewWithNothingGranted) {
    ShopScreen s({{"coinCurrency", 75}});
    s.noAds->Open();
    s.w.RunFor(1.0);
    s.noAds->buyButton->Press();
    EXPECT_EQ(Names(s), (std::vector<std::string>{"offer_shown", "offer_accepted", "iap_item_tapped"}));
    const auto& tap = s.w.Events().back();
    EXPECT_EQ(tap.params->stringVals.at("item_name"), "no_ads_offer_button_tapped");
    EXPECT_EQ(tap.params->stringVals.at("source"), "pop_up_offer");
    EXPECT_EQ(s.loading->refreshes, 1);
    EXPECT_EQ(s.failed->refreshes, 1);
    EXPECT_TRUE(s.noAds->IsOpen()) << "not owned: the offer stays";
    EXPECT_FALSE(economy::UserPurchasesManager::IsBoughtRemoveAds);
    EXPECT_EQ(economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"), 75);
}

TEST(NoAdsOfferView, ClosesOnceAdRemovalIsOwnedAndLowersTheCounterOnlyOnce) {
    ShopScreen s;
    const int32_t block = s.InputBlock();
    s.noAds->Open();
    economy::UserPurchasesManager::IsBoughtRemoveAds = true;
    s.store()->OnRemoveAdsPurchased.Invoke();
    EXPECT_FALSE(s.noAds->IsOpen());
    EXPECT_EQ(s.InputBlock(), block);
    // Seen again (a second grant notice, the shop's tiles re-checking): the closed pop-up stays
    // closed and the counter where it is.
    s.store()->OnRemoveAdsPurchased.Invoke();
    EXPECT_FALSE(s.noAds->IsOpen());
    EXPECT_EQ(s.InputBlock(), block);
    economy::UserPurchasesManager::IsBoughtRemoveAds = false;
}

}  // namespace
}  // namespace tandrel::ui
