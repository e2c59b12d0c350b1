// The shop list: when the ad-removal entries show, and how tall its content is.
#include <gtest/gtest.h>

#include "economy/iap_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/layout.h"
#include "game_support/game_test_world.h"
#include "ui/elements/shop_scroll.h"

namespace tandrel::ui {
namespace {

using engine::ui::GetRect;
using testing::GameTestWorld;

// The world passed to Build holds these objects; the pointers are good only while it lives. The
// entries stand in the order of the heights given.
struct List {
    ShopScroll* scroll = nullptr;
    engine::GameObject* content = nullptr;
    std::vector<engine::GameObject*> entries;
};

List Build(GameTestWorld& w, std::initializer_list<float> heights, float spacing) {
    List l;
    l.scroll = w.Add<ShopScroll>("ShopScroll");
    l.content = engine::ui::CreateUiObject("Content", &l.scroll->transform());
    // The height of 10 matches none of the expected results, so a Refresh that wrote nothing would
    // be noticed.
    GetRect(*l.content)->SetSizeDelta({800, 10});
    auto* layout = l.content->AddComponent<engine::ui::VerticalLayout>();
    layout->spacing = spacing;
    for (float h : heights) {
        engine::GameObject* entry = engine::ui::CreateUiObject("Entry", &l.content->transform());
        GetRect(*entry)->SetSizeDelta({800, h});
        l.entries.push_back(entry);
    }
    l.scroll->scrollContent = GetRect(*l.content);
    l.scroll->scrollContentVerticalLayoutGroup = layout;
    return l;
}

TEST(ShopScroll, ContentHeightCountsTheSpacingOfEveryEntryAndTheHeightOfActiveOnes) {
    GameTestWorld w;
    List l = Build(w, {300, 200, 100}, 20);
    l.entries[1]->SetActive(false);
    l.scroll->Refresh();
    // 300 + 100 for the active entries, plus two gaps of 20 between three entries. The hidden
    // entry loses its 200 but keeps its gap; counting gaps between active entries only would give
    // 420.
    EXPECT_FLOAT_EQ(GetRect(*l.content)->size().y, 440);
    EXPECT_FLOAT_EQ(GetRect(*l.content)->size().x, 800) << "the width is kept";
}

TEST(ShopScroll, AdRemovalEntriesShowOnlyOnceTheOfferWasShownAndStayAsTheyAreOnceOwned) {
    struct Case {
        int32_t offerShown;
        bool owned;
        bool activeBefore;
        bool activeAfter;
    };
    const Case cases[] = {
        {0, false, true, false}, {0, true, true, false},  // never shown: hidden, owned or not
        {1, false, false, true},                          // shown, not owned: they appear
        {1, true, false, false}, {1, true, true, true},   // owned: the tiles hide themselves
    };
    for (const Case& c : cases) {
        GameTestWorld w;
        engine::PlayerPrefs::SetInt("isRemoveAdsOfferShowed", c.offerShown);
        // This flag is static and is not tied to the world built for the case, so every case sets
        // it for itself.
        economy::UserPurchasesManager::IsBoughtRemoveAds = c.owned;
        List l = Build(w, {300, 200, 100}, 20);
        l.scroll->noAdsRelatedElements = {l.entries[0], l.entries[1]};
        // The state before Refresh matters in the owned cases, where a hidden entry must stay
        // hidden and a visible one visible.
        for (int i : {0, 1}) l.entries[static_cast<std::size_t>(i)]->SetActive(c.activeBefore);
        l.scroll->Refresh();
        for (int i : {0, 1})
            EXPECT_EQ(l.entries[static_cast<std::size_t>(i)]->activeSelf(), c.activeAfter)
                << "shown " << c.offerShown << ", owned " << c.owned;
        EXPECT_TRUE(l.entries[2]->activeSelf()) << "other entries are left alone";
        // 40 for the two gaps and 100 for the third entry, plus 300 + 200 when the ad-removal
        // entries show: 640 or 140.
        const float expected = 40 + 100 + (c.activeAfter ? 500 : 0);
        EXPECT_FLOAT_EQ(GetRect(*l.content)->size().y, expected);
    }
    // The last case leaves the flag true, and it would carry over into later tests in the same
    // process.
    economy::UserPurchasesManager::IsBoughtRemoveAds = false;
}

}  // namespace
}  // namespace tandrel::ui
