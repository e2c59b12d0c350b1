// The in-game shop over a level: what it reports, the state it holds while open and returns to,
// and the input-block counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "game_support/shop_screen.h"

namespace tandrel::ui {
namespace {

using managers::GameState;
using testing::ShopScreen;

// Returns the names of the "iap_store_" events in the order they were sent. Other events are
// skipped, so unrelated reports cannot upset a comparison, while each collected one must also
// carry "auto_landing" as its source.
std::vector<std::string> StoreReports(ShopScreen& s) {
    std::vector<std::string> names;
    for (const auto& e : s.w.Events()) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (e.name.rfind("iap_store_", 0) != 0) continue;
        EXPECT_EQ(e.params->stringVals.at("source"), "auto_landing") << e.name;
        names.push_back(e.name);
    }
    return names;
}

TEST(InGameShopView, HoldsTheMenuStateWhileOpenAndReturnsToTheStateItWasOpenedFrom) {
    struct Case {
        const char* what;
        int opens;
    };
    // Each opening adds one to the block counter, but a close takes off only one. Starting from b,
    // the second case goes to b + 2 and ends at b + 1, though a single press closes the shop.
    for (const Case& c : {Case{"one opening", 1}, Case{"opened again while open", 2}}) {
        ShopScreen s;
        const int32_t block = s.InputBlock();
        for (int i = 0; i < c.opens; ++i) s.shop->Open();
        EXPECT_TRUE(s.shop->IsOpen());
        EXPECT_EQ(s.State(), GameState::Menu) << c.what;
        EXPECT_EQ(s.InputBlock(), block + c.opens) << c.what;
        s.w.RunFor(0.5);
        s.shop->closeButton->Press();
        EXPECT_FALSE(s.shop->IsOpen());
        EXPECT_EQ(s.State(), GameState::Gameplay) << c.what << ": the state before the shop returns";
        EXPECT_EQ(s.InputBlock(), block + c.opens - 1) << c.what;
        // One "opened" per call and a single "closed": two openings expect opened, opened, closed.
        std::vector<std::string> expected(static_cast<std::size_t>(c.opens), "iap_store_opened");
        expected.push_back("iap_store_closed");
        EXPECT_EQ(StoreReports(s), expected) << c.what;
    }
}

TEST(InGameShopView, ShowsTheCoinBalanceAndTheOffersWhenItOpens) {
    ShopScreen s({{"coinCurrency", 1234}});
    s.shop->Open();
    s.w.RunFor(0.5);
    EXPECT_EQ(s.shop->currencyHolder->coinText->text(), "1234");
    ShopScroll* list = s.shop->shopScroll.Get();
    ASSERT_NE(list, nullptr);
    // The offer was never shown: the ad-removal entries are hidden and the list is sized without them.
    for (const auto& entry : list->noAdsRelatedElements) EXPECT_FALSE(entry->activeSelf()) << entry->name();
    EXPECT_GT(list->scrollContent->size().y, 0);
    EXPECT_FLOAT_EQ(s.shop->contentPop.contentContainer->transform().localScale().x, 1.0f);

    // A finger dragged up from between two cards scrolls the list.
    engine::Transform& entries = list->scrollContent->transform();
    // The press must land on neither card, so its height is halfway between the bottom edge of one
    // card and the top edge of the next.
    const engine::ui::Rect upper = engine::ui::GetRect(entries.GetChild(2)->gameObject())->WorldBounds();
    const engine::ui::Rect lower = engine::ui::GetRect(entries.GetChild(3)->gameObject())->WorldBounds();
    const engine::Vec2 gap(upper.center().x, 0.5f * (upper.min().y + lower.max().y));
    auto& pointer = engine::ui::UiSystem::Current();
    pointer.PointerUpdate(gap, true);
    // The finger moves up in four steps of 40, to 160 in all, and is released where the last step
    // left it. The check below asks for more than 100, so the list may trail the finger somewhat.
    for (int i = 1; i <= 4; ++i) pointer.PointerUpdate(gap + engine::Vec2(0, 40.0f * i), true);
    pointer.PointerUpdate(gap + engine::Vec2(0, 160), false);
    EXPECT_GT(list->scrollContent->anchoredPosition().y, 100);
}

}  // namespace
}  // namespace tandrel::ui
