// The out-of-space pop-up in a launched game: each way out and the reports it sends, in order;
// with too few coins both revive pop-ups send the player to the shop and stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "game_support/launched_game.h"
#include "managers/game_manager.h"
#include "ui/views/out_of_space_view.h"
#include "ui/views/time_up_view.h"

namespace tandrel::ui {
namespace {

using managers::GameState;

// A launched game whose `Open` is fixed to the out-of-space pop-up. The name hides the base
// class's template, which is why the call inside has to be qualified.
struct Game : testing::LaunchedGame {
    OutOfSpaceView& Open() { return LaunchedGame::Open<OutOfSpaceView>(enums::ViewType::OutOfSpace); }
};

TEST(OutOfSpaceView, EachWayOutSendsItsReportsInOrder) {
    struct Case {
        const char* name;
        bool revive;
        GameState stateBefore;
        std::vector<std::string> reports;
        GameState state;
        int heldAfter;  // the level-fail screen holds play after a decline
    };
    const std::vector<Case> cases = {
        // No cancel report on a revive; the shuffle then fires through its button's own gate.
        {"revive",
         true,
         GameState::Gameplay,
         {"keep_playing_clicked", "keep_playing_purchased"},
         GameState::Gameplay,
         0},
        {"decline",
         false,
         GameState::Gameplay,
         {"out_of_space_screen_cancelled", "level_failed"},
         GameState::LevelFailed,
         1},
        // Opened over the settings, a decline still fails the level: it goes back to play first.
        {"decline over settings",
         false,
         GameState::Settings,
         {"out_of_space_screen_cancelled", "level_failed"},
         GameState::LevelFailed,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.game().ChangeGameState(c.stateBefore);
        // Read after the state change, so whatever that does to the counter is already in the
        // starting value.
        const int before = g.Block();
        OutOfSpaceView& view = g.Open();
        EXPECT_EQ(g.Block(), before + 1);
        // Reports sent up to here, by the launch and by the opening, are left out of the
        // comparison.
        const std::size_t from = g.w.Events().size();
        if (c.revive) {
            view.OnReviveButton();
        } else {
            view.OnCloseButton();
        }
        std::vector<std::string> reports = g.Reports(from);
        // Counted over the complete list before it is shortened below, so a cancel report that
        // comes late in a revive is still noticed.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "out_of_space_screen_cancelled"),
                  c.revive ? 0 : 1);
        // Only the leading reports are compared, since more may follow, such as those of the
        // shuffle. Taking the smaller size keeps a list that is too short from being padded with
        // empty names.
        reports.resize(std::min(reports.size(), c.reports.size()));
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(view.IsOpen());
        // The pop-up's own hold is gone in every case. After a decline the fail screen adds one,
        // so the counter goes from b to b + 1 and stays there; after a revive it is back at b.
        EXPECT_EQ(g.Block(), before + c.heldAfter);
        EXPECT_EQ(g.game().CurrentGameState(), c.state);
        EXPECT_EQ(g.game().CurrentLevelFailType(),
                  c.revive ? managers::LevelFailType::None : managers::LevelFailType::NoSpaceLeft);
    }
}

TEST(OutOfSpaceView, AFreeReviveWithNoCoinsLeavesTheBalanceAtZero) {
    Game g;
    // The price is 0, so a balance of exactly 0 is enough and the revive goes through.
    economy::CurrencyManager::Instance()->SetCurrency("coinCurrency", 0);
    g.Open().OnReviveButton();
    EXPECT_EQ(economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"), 0);
    const economy::AnalyticsEvent* purchased = nullptr;
    for (const auto& e : g.w.Events())
        if (e.name == "keep_playing_purchased") purchased = &e;
    // Stops here if the purchase was not reported or came without parameters, since both are
    // dereferenced below.
    ASSERT_TRUE(purchased && purchased->params);
    EXPECT_EQ(purchased->params->intVals.at("money"), 0);
    // Only the presence of the heart count is required; its value is left open.
    EXPECT_EQ(purchased->params->intVals.count("heart"), 1u);
    EXPECT_EQ(purchased->params->intVals.at("cost"), 0);
}

TEST(OutOfSpaceView, DecliningNeverChangesALevelThatHasEnded) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Game g;
        // The pop-up is opened while the level is in play, and the level then ends underneath it.
        // The decline therefore arrives when there is nothing left to fail.
        OutOfSpaceView& view = g.Open();
        if (won) {
            g.game().CompleteLevel();
        } else {
            // A different reason from the `NoSpaceLeft` that a decline gives, so a decline that
            // overwrote it would show up below.
            g.game().FailLevel(managers::LevelFailType::TimeOut);
        }
        g.w.RunFor(0.1);
        // The outcome is read after a short run and just before the decline, so any difference
        // found afterwards comes from the close button.
        const GameState ended = g.game().CurrentGameState();
        const managers::LevelFailType failType = g.game().CurrentLevelFailType();
        view.OnCloseButton();
        EXPECT_EQ(g.game().CurrentGameState(), ended);
        EXPECT_EQ(g.game().CurrentLevelFailType(), failType);
        EXPECT_FALSE(view.IsOpen());
    }
}

// The price is 0, so only a balance below 0 is too little.
TEST(RevivePopUps, WithTooFewCoinsTheShopOpensAndThePopUpStays) {
    // Both pop-ups must follow the same path, so one body serves them through the common base
    // class.
    for (const enums::ViewType type : {enums::ViewType::OutOfSpace, enums::ViewType::TimeIsUp}) {
        SCOPED_TRACE(enums::ToString(type));
        Game g;
        economy::CurrencyManager::Instance()->SetCurrency("coinCurrency", -5);
        const int before = g.Block();
        BaseView* view = managers::UIManager::Instance()->LoadView(type);
        ASSERT_NE(view, nullptr);
        const std::size_t from = g.w.Events().size();
        // Exactly one of the two casts succeeds for each type, so the revive button is pressed
        // once per pass.
        if (auto* space = dynamic_cast<OutOfSpaceView*>(view)) space->OnReviveButton();
        if (auto* time = dynamic_cast<TimeUpView*>(view)) time->OnReviveButton();
        // The whole list is compared here, not just its beginning, so any further report fails the
        // test. The shop's opening is reported before the message that the player cannot afford
        // the revive.
        EXPECT_EQ(g.Reports(from), (std::vector<std::string>{"keep_playing_clicked", "iap_store_opened",
                                                             "keep_playing_cantafford"}))
            << "and no booster fired";
        EXPECT_EQ(economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"), -5);
        EXPECT_TRUE(view->IsOpen());
        BaseView* shop = managers::UIManager::Instance()->GetView(enums::ViewType::ShopInGame);
        ASSERT_TRUE(shop && shop->IsOpen());
        // One hold for each open view: from b, the pop-up makes b + 1 and the shop b + 2. Closing
        // the shop below gives back only its own.
        EXPECT_EQ(g.Block(), before + 2) << "the pop-up and the shop over it hold play";
        // The shop closed, the revive is offered again over the level still in play.
        shop->Close();
        EXPECT_TRUE(view->IsOpen());
        EXPECT_EQ(g.Block(), before + 1);
        EXPECT_EQ(g.game().CurrentGameState(), GameState::Gameplay);
    }
}

}  // namespace
}  // namespace tandrel::ui
