// The booster purchase pop-up in a real level: what it shows, and that coins move only for a
// use that really fires, of the booster it was opened for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "game_support/booster_screen.h"

namespace tandrel::ui {
namespace {

using enums::BoosterObjectEnum;
using managers::GameState;
using testing::BoosterScreen;

// Taps boosters the player has none of, then buys from the pop-up and checks coins, events and
// open views. This function builds the save for that: each booster is marked as introduced and
// used once, with a stock of zero, so a tap leads to the purchase pop-up. A screen is built for
// each case, so coins and events do not carry over. Time has to run after a press or a level end
// before the pop-up is expected to be closed.
std::map<std::string, int32_t> Save(int32_t coins) {
    std::map<std::string, int32_t> stored = {{"coinCurrency", coins}};
    for (const auto& keys : managers::BoosterManager::kBoosters) {
        stored[keys.introduceKey] = 1;
        stored[keys.firstUseKey] = 1;
        stored[keys.stockKey] = 0;
    }
    return stored;
}

int32_t Coins() {
    return economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency");
}

// rfind with position 0 matches only at the start of the name, so this keeps the booster events in
// order and drops the rest, such as those of the shop.
std::vector<std::string> Reports(BoosterScreen& s) {
    std::vector<std::string> names;
    for (const auto& e : s.w.Events())
        if (e.name.rfind("booster_", 0) == 0) names.push_back(e.name);
    return names;
}

TEST(BoosterBuyView, ShowsTheTappedBoosterWithTheTimeItReallyFreezes) {
    struct Case {
        BoosterObjectEnum booster;
        const char* header;
        const char* sprite;
    };
    for (const Case& c : {Case{BoosterObjectEnum::Vacuum, "Vacuum", "icon_vacuum"},
                          Case{BoosterObjectEnum::Time, "TIME", "icon_clock"}}) {
        BoosterScreen s(9, Save(500));
        s.Tap(c.booster);
        BoosterBuyView* view = s.buyView;
        ASSERT_TRUE(view->IsOpen()) << c.header;
        EXPECT_EQ(view->boosterHeaderText->text(), c.header);
        EXPECT_EQ(view->boosterImage->sprite().name, c.sprite);
        // Compared with the view's own cost, so this check holds if the price changes; the coin
        // cases below are tied to 100.
        EXPECT_EQ(view->costText->text(), std::to_string(view->cost));
        const std::string description = view->boosterDescriptionText->text();
        const bool time = c.booster == BoosterObjectEnum::Time;
        // Tests both directions: the time booster must end with the duration and the vacuum must
        // not.
        EXPECT_EQ(description.ends_with("\n10 seconds"), time) << description;
        EXPECT_EQ(s.InputBlock(), 0) << "the board stays playable";
    }
}

TEST(BoosterBuyView, CoinsMoveOnlyWhenTheBoosterFires) {
    struct Case {
        const char* what;
        int32_t coins;
        GameState state;
        int32_t block;
        bool fires;
    };
    // The cases sit around a price of 100: with 100 coins the purchase goes through and leaves 0,
    // with 99 it is refused. The last two have coins enough, so only the state or the input block
    // can stop them.
    const Case cases[] = {
        {"enough coins", 250, GameState::Gameplay, 0, true},
        {"exactly the price", 100, GameState::Gameplay, 0, true},
        {"too few coins", 99, GameState::Gameplay, 0, false},
        {"the level already won", 250, GameState::LevelComplete, 0, false},
        {"another pop-up blocks input", 250, GameState::Gameplay, 1, false},
    };
    for (const Case& c : cases) {
        BoosterScreen s(9, Save(c.coins));
        s.Tap(BoosterObjectEnum::Shuffle);
        BoosterBuyView* view = s.buyView;
        ASSERT_TRUE(view->IsOpen()) << c.what;
        // Stops the case if the price moves, because the coin amounts in the table would then test
        // the wrong limits.
        ASSERT_EQ(view->cost, 100);
        // State and block are changed after the pop-up has opened, so it is the buy press that has
        // to notice them, not the tap.
        s.SetState(c.state);
        s.Block(c.block);
        view->buyButton->Press();
        // A second press before the pop-up closes buys nothing more (too few coins: it asks again).
        view->buyButton->Press();
        s.w.RunFor(0.5);
        // One price at most, although the button is pressed twice: 250 coins must end at 150, not
        // at 50.
        const int32_t paid = c.fires ? view->cost : 0;
        EXPECT_EQ(Coins(), c.coins - paid) << c.what;
        EXPECT_EQ(s.manager()->isAnyBoosterUsed, c.fires) << c.what;
        // The purchased use is spent at once instead of passing through the stock, so the count
        // stays 0 whether or not the booster fires.
        EXPECT_EQ(s.manager()->BoosterCount(BoosterObjectEnum::Shuffle), 0) << c.what << ": nothing stocked";
        EXPECT_EQ(view->IsOpen(), !c.fires) << c.what;
        // A refusal for lack of coins is reported for both presses. A refusal because of the state
        // or the block is silent, hence the empty list for cases with 250 coins.
        const std::vector<std::string> expected =
            c.fires                ? std::vector<std::string>{"booster_purchased", "booster_used"}
            : c.coins < view->cost ? std::vector<std::string>{"booster_cantafford", "booster_cantafford"}
                                   : std::vector<std::string>{};
        EXPECT_EQ(Reports(s), expected) << c.what;
        // Too few coins opens the shop over the pop-up.
        const BaseView* shop = managers::UIManager::Instance()->GetView(enums::ViewType::ShopInGame);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->IsOpen(), c.coins < view->cost) << c.what;
    }
}

TEST(BoosterBuyView, SellsTheBoosterItWasOpenedForWhenAnotherButtonIsTappedMeanwhile) {
    BoosterScreen s(9, Save(250));
    s.Tap(BoosterObjectEnum::Shuffle);
    s.Tap(BoosterObjectEnum::Vacuum);
    // The second tap does change the manager's selection, so the pop-up must remember its own
    // booster instead of reading this field when buying.
    EXPECT_EQ(s.manager()->selectedBoosterButton.Get(), s.buttons.vacuum);
    s.buyView->buyButton->Press();
    s.w.RunFor(0.5);
    EXPECT_EQ(Coins(), 150);
    std::vector<std::string> used;
    for (const auto& e : s.w.Events())
        if (e.name == "booster_used" || e.name == "booster_purchased")
            used.push_back(e.params->stringVals.at("booster_type"));
    // The purchase and the use must both name the shuffle; checking just one could hide coins
    // taken for one booster while another fires.
    EXPECT_EQ(used, (std::vector<std::string>{"shuffle_booster", "shuffle_booster"}));
}

TEST(BoosterBuyView, ClosesWithTheLevelSoNoDeadBuyButtonLiesOverTheResultScreen) {
    struct Case {
        const char* what;
        std::function<void(managers::GameManager&)> end;
    };
    const Case cases[] = {
        {"won", [](managers::GameManager& g) { g.CompleteLevel(); }},
        {"lost", [](managers::GameManager& g) { g.FailLevel(managers::LevelFailType::TimeOut); }},
        {"restarted", [](managers::GameManager& g) { g.RestartLevel(); }},
    };
    for (const Case& c : cases) {
        BoosterScreen s(9, Save(250));
        s.Tap(BoosterObjectEnum::Vacuum);
        ASSERT_TRUE(s.buyView->IsOpen()) << c.what;
        // Ends the level through the game manager while the pop-up is open; nothing here closes
        // the view directly.
        c.end(*managers::GameManager::Instance());
        s.w.RunFor(1.5);
        EXPECT_FALSE(s.buyView->IsOpen()) << c.what;
        EXPECT_EQ(Coins(), 250) << c.what;
        // Being closed by the level is not a purchase or a refusal, so no booster event may
        // appear.
        EXPECT_TRUE(Reports(s).empty()) << c.what;
    }

    // Open again in the next level, it sells as before.
    BoosterScreen s(9, Save(250));
    s.Tap(BoosterObjectEnum::Vacuum);
    // The pop-up is closed here by the restart, not by a purchase, so the second opening has to
    // work after that path.
    managers::GameManager::Instance()->RestartLevel();
    s.w.RunFor(1.5);
    s.LoadLevel();
    // The gameplay screen, not built here, would put the new level in play.
    s.SetState(GameState::Gameplay);
    s.Tap(BoosterObjectEnum::Vacuum);
    ASSERT_TRUE(s.buyView->IsOpen());
    s.buyView->buyButton->Press();
    s.w.RunFor(0.5);
    // 250 less a single price of 100: the opening cut short by the restart cost nothing.
    EXPECT_EQ(Coins(), 150);
    EXPECT_FALSE(s.buyView->IsOpen());
}

}  // namespace
}  // namespace tandrel::ui
