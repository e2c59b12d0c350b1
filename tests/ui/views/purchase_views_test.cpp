// The purchase result views in the game itself: the summary's slots, flying icons and count-up
// for a few purchases, summaries it refuses, the failed view, and the waiting overlay that each
// result takes away. Nothing here is bought: the tests hand the summary what a store would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "game_support/game_test_world.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "ui/elements/reward_image_spawner.h"
#include "ui/views/purchase_completed_view.h"
#include "ui/views/purchase_failed_view.h"

namespace tandrel::ui {
namespace {

using E = PurchaseCompletedView::PurchasedElement;
using tandrel::testing::GameTestWorld;

// The game launched from scene 0; `settle` seconds later the first level is in play.
struct Game {
    // Declared first and so destroyed last; each accessor below looks its manager or view up again
    // on every call, so the struct keeps no pointers into the world.
    GameTestWorld w;
    // `settle` decides what the game is doing when a test starts: the default 3 s gets past
    // loading, while WaitsForTheLoadingScreen passes 0.2 to catch the loading view still open.
    explicit Game(double settle = 3.0) {
        // The table has to be in place before the load, which names its scene only by build index.
        w.world().SetBuildTable(scenes::BuildTable());
        w.world().LoadSceneImmediate(0);
        w.RunFor(settle);
    }
    // This and the view accessors dereference what the lookup gives without a check, so a view
    // missing from the scene ends the run instead of failing one expectation.
    managers::UIManager& ui() { return *managers::UIManager::Instance(); }
    PurchaseCompletedView& summary() {
        return *ui().GetView<PurchaseCompletedView>(enums::ViewType::PurchaseCompleted);
    }
    PurchaseFailedView& failed() {
        return *ui().GetView<PurchaseFailedView>(enums::ViewType::PurchaseFailed);
    }
    BaseView& overlay() { return *ui().GetView(enums::ViewType::PurchaseLoading); }
    int Coins() { return economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"); }
    // Emitters of the kind now sending icons from the summary.
    template <class Spawner>
    int Flying() {
        // Counts emitters, not icons: each active and enabled spawner adds 1, however many images
        // it has in the air, so 500 coins still count as 1.
        int n = 0;
        for (Spawner* s : summary().gameObject().GetComponentsInChildren<Spawner>())
            n += s->isActiveAndEnabled();
        return n;
    }
    // Texts of the visible slots in slot order. Slot i is paired with text i, so contentTexts must
    // run parallel to contentSlots and be at least as long.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        PurchaseCompletedView& v = summary();
        for (size_t i = 0; i < v.contentSlots.size(); ++i)
            if (v.contentSlots[i]->activeSelf()) texts.push_back(v.contentTexts[i]->text());
        return texts;
    }
};

TEST(PurchaseCompletedView, SlotWordsForEachElement) {
    struct Case {
        E element;
        int32_t amount;
        const char* text;
    };
    // A heart amount is divided by 60 and the rest dropped: 90 gives 1 and 30 gives 0. Only
    // exactly 1 takes the singular, so 0 reads "Hours". The ad removal text leaves its amount out.
    const Case cases[] = {
        {E::Coin, 500, "x500\nCoins"}, {E::Booster, 2, "x2\nBoosters"}, {E::Heart, 120, "2\nHours"},
        {E::Heart, 60, "1\nHour"},     {E::Heart, 90, "1\nHour"},       {E::Heart, 30, "0\nHours"},
        {E::NoAds, 1, "Remove\nADS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PurchaseCompletedView::SlotText(c.element, c.amount), c.text) << c.amount;
}

TEST(PurchaseCompletedView, CoinsFlyAfterHalfASecondAndTheDisplayCountsUp) {
    Game g;
    // Opened by hand so that the later check sees the result close it, not an overlay that was
    // never up.
    g.overlay().Open();
    g.ui().LoadView(enums::ViewType::PurchaseCompleted);
    ASSERT_TRUE(g.summary().OnPurchased({{E::Coin, 500}}));
    g.w.Step();
    EXPECT_TRUE(g.summary().IsOpen());
    EXPECT_FALSE(g.overlay().IsOpen()) << "the result takes the waiting overlay away";
    EXPECT_EQ(g.Shown(), std::vector<std::string>{"x500\nCoins"});
    // Taken before the credit below: the display has to start from the old balance and end 500
    // above it.
    const int before = g.Coins();
    EXPECT_EQ(g.summary().coinHolderText->text(), std::to_string(before));
    // The coins land in the wallet while the summary is up: its display counts up to them.
    economy::CurrencyManager::Instance()->AddCurrency("coinCurrency", 500);
    // The runs add up to 0.45, 0.55, 0.90, 1.20 and 1.60 s after the first step. The checks thus
    // fall just before and after the coin leaves at 0.5, before the count starts at 1.0, in the
    // middle of it, and after its end.
    g.w.RunFor(0.45);
    EXPECT_EQ(g.Flying<CoinImageSpawner>(), 0);
    g.w.RunFor(0.1);
    EXPECT_EQ(g.Flying<CoinImageSpawner>(), 1) << "the coin leaves at 0.5 s";
    g.w.RunFor(0.35);
    EXPECT_EQ(g.summary().coinHolderText->text(), std::to_string(before)) << "counts up at 1.0 s";
    g.w.RunFor(0.3);
    // Needs the display to hold plain digits: stoi stops at the first other character, so a
    // grouped "1,200" would read as 1.
    const int shown = std::stoi(g.summary().coinHolderText->text());
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, before + 500) << "counting";
    g.w.RunFor(0.4);
    EXPECT_EQ(g.summary().coinHolderText->text(), std::to_string(before + 500));
}

// Slot i, counted from 0, starts at 0.5 * (i + 1) seconds: coins at 0.5, boosters at 1.0, hearts
// at 1.5. The moments lie 0.05 s to either side of each start.
TEST(PurchaseCompletedView, EachSlotSendsItsIconsHalfASecondAfterThePrevious) {
    Game g;
    g.ui().LoadView(enums::ViewType::PurchaseCompleted);
    ASSERT_TRUE(g.summary().OnPurchased({{E::Coin, 500}, {E::Booster, 2}, {E::Heart, 120}}));
    g.w.Step();
    EXPECT_EQ(g.Shown(), (std::vector<std::string>{"x500\nCoins", "x2\nBoosters", "2\nHours"}));
    struct Moment {
        double at;
        int coins, boosters, hearts;
    };
    // Seconds since the summary was filled, and the emitters then at work (each works 3 s).
    const Moment moments[] = {{0.45, 0, 0, 0}, {0.55, 1, 0, 0}, {0.95, 1, 0, 0},
                              {1.05, 1, 4, 0}, {1.45, 1, 4, 0}, {1.55, 1, 4, 1}};
    double now = 0;
    for (const Moment& m : moments) {
        // Moments are absolute but RunFor takes a length, so only the difference is run, for
        // example 0.55 - 0.45 = 0.1. The table must therefore stay in ascending order.
        g.w.RunFor(m.at - now);
        now = m.at;
        // One booster slot sets off emitters of several kinds, so they are summed. The expected 4
        // does not follow the amount bought, which is 2.
        const int boosters = g.Flying<VacuumImageSpawner>() + g.Flying<HammerImageSpawner>() +
                             g.Flying<TimeImageSpawner>() + g.Flying<ShuffleImageSpawner>();
        EXPECT_EQ(g.Flying<CoinImageSpawner>(), m.coins) << m.at;
        EXPECT_EQ(boosters, m.boosters) << m.at;
        EXPECT_EQ(g.Flying<HeartImageSpawner>(), m.hearts) << m.at;
    }
}

TEST(PurchaseCompletedView, NoAdsFillsItsSlotAndSendsNoIcon) {
    Game g;
    g.ui().LoadView(enums::ViewType::PurchaseCompleted);
    ASSERT_TRUE(g.summary().OnPurchased({{E::NoAds, 1}}));
    // An emitter started at 0.5 s would still be at work now, as each runs for 3 s, so a zero
    // count here also rules out an earlier start.
    g.w.RunFor(2.0);
    EXPECT_EQ(g.Shown(), std::vector<std::string>{"Remove\nADS"});
    EXPECT_EQ(g.Flying<CoinImageSpawner>() + g.Flying<HeartImageSpawner>() + g.Flying<VacuumImageSpawner>(),
              0);
}

TEST(PurchaseCompletedView, RefusesAPurchaseItCannotShowAndLeavesNothingWaiting) {
    struct Case {
        const char* what;
        PurchaseCompletedView::Purchase purchase;
        const char* logged;
    };
    // One bad entry refuses the whole purchase: in the first case the valid coins before it must
    // not show either. The huge heart amount still fits in int32_t, so it is refused for its size
    // and not because it overflowed.
    const Case cases[] = {
        {"unknown element", {{E::Coin, 5}, {static_cast<E>(7), 1}}, "unknown element 7"},
        {"negative amount", {{E::Coin, -500}}, "amount -500 of Coin"},
        {"huge amount", {{E::Heart, 2'000'000'000}}, "amount 2000000000 of Heart"},
        {"an element twice", {{E::Coin, 5}, {E::Coin, 5}}, "Coin listed twice"},
        {"more elements than slots",
         {{E::Coin, 1}, {E::Booster, 1}, {E::Heart, 60}, {E::NoAds, 1}, {static_cast<E>(4), 1}},
         "5 elements for 4 slots"},
    };
    for (const Case& c : cases) {
        // A fresh game for each case, so an error logged or a view left open by one case cannot
        // satisfy or spoil the next.
        Game g;
        const int coins = g.Coins();
        g.overlay().Open();
        g.ui().LoadView(enums::ViewType::PurchaseCompleted);
        EXPECT_FALSE(g.summary().OnPurchased(c.purchase)) << c.what;
        EXPECT_TRUE(g.w.log().Contains(engine::LogLevel::Error, c.logged)) << c.what;
        // Long enough for a wrongly accepted purchase to have opened the summary and sent its
        // first icons, which would still be flying at the checks.
        g.w.RunFor(2.0);
        EXPECT_FALSE(g.summary().IsOpen()) << c.what;
        EXPECT_FALSE(g.overlay().IsOpen()) << c.what;
        EXPECT_TRUE(g.Shown().empty()) << c.what;
        EXPECT_EQ(g.Flying<CoinImageSpawner>() + g.Flying<HeartImageSpawner>(), 0) << c.what;
        EXPECT_EQ(g.Coins(), coins) << c.what;
    }
}

TEST(PurchaseCompletedView, WaitsForTheLoadingScreen) {
    // After 0.2 s the loading view is still up, which the assertion below confirms before the test
    // relies on it.
    Game g(0.2);
    BaseView* loading = g.ui().GetView(enums::ViewType::Loading);
    ASSERT_TRUE(loading && loading->IsOpen());
    g.ui().LoadView(enums::ViewType::PurchaseCompleted);
    // The request is held back, not dropped: nothing asks for the view again, yet it must be open
    // at the end.
    EXPECT_FALSE(g.summary().IsOpen());
    // At most 600 steps, so a loading screen that never closes fails the assertion after the loop
    // instead of hanging the test.
    int frames = 0;
    while (loading->IsOpen() && frames++ < 600) g.w.Step();
    ASSERT_FALSE(loading->IsOpen());
    g.w.RunFor(1.05);
    EXPECT_TRUE(g.summary().IsOpen()) << "within a second of the loading screen closing";
}

TEST(PurchaseFailedView, TakesTheOverlayAwayAndBothButtonsCloseIt) {
    Game g;
    const int coins = g.Coins();
    // Both passes share one game, so the second also shows that the view opens again after it was
    // closed, and takes away an overlay opened anew.
    for (bool viaContinue : {true, false}) {
        g.overlay().Open();
        g.ui().LoadView(enums::ViewType::PurchaseFailed);
        EXPECT_TRUE(g.failed().IsOpen());
        EXPECT_FALSE(g.overlay().IsOpen());
        g.w.RunFor(1.0);
        (viaContinue ? g.failed().continueButton : g.failed().closeButton)->Press();
        g.w.RunFor(0.5);
        EXPECT_FALSE(g.failed().IsOpen()) << viaContinue;
    }
    EXPECT_EQ(g.Coins(), coins);
}

}  // namespace
}  // namespace tandrel::ui
