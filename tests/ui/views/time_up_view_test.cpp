// The time-up pop-up in a launched game: each way out and the reports it sends, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "game_support/launched_game.h"
#include "managers/game_manager.h"
#include "ui/views/time_up_view.h"

namespace tandrel::ui {
namespace {

using managers::GameState;

// Adds a shorthand that opens the time-up view. The call inside names LaunchedGame because this
// Open hides the base's template of the same name.
struct Game : testing::LaunchedGame {
    TimeUpView& Open() { return LaunchedGame::Open<TimeUpView>(enums::ViewType::TimeIsUp); }
};

TEST(TimeUpView, EachWayOutSendsItsReportsInOrder) {
    struct Case {
        const char* name;
        bool revive;
        // Compared as a whole list, so a report that is extra, missing or out of order fails the
        // case.
        std::vector<std::string> reports;
        GameState state;
        int heldAfter;  // the level-fail screen holds play after a decline
    };
    const std::vector<Case> cases = {
        // The time booster's own report last: the revive fired it.
        {"revive",
         true,
         {"keep_playing_clicked", "time_is_up_screen_cancelled", "keep_playing_purchased", "booster_used"},
         GameState::Gameplay,
         0},
        {"decline", false, {"level_failed", "time_is_up_screen_cancelled"}, GameState::LevelFailed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        // The counter is compared with its value before opening: a revive returns to it, while a
        // decline ends 1 above it.
        const int before = g.Block();
        TimeUpView& view = g.Open();
        EXPECT_EQ(g.Block(), before + 1);
        // Taken after the opening, so reports sent by showing the pop-up stay out of the
        // comparison.
        const std::size_t from = g.w.Events().size();
        // No time is run between the press and the checks, so the reports, the closing and the new
        // state must all happen within the call itself.
        if (c.revive) {
            view.OnReviveButton();
        } else {
            view.OnCloseButton();
        }
        std::vector<std::string> reports = g.Reports(from);
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(view.IsOpen());
        EXPECT_EQ(g.Block(), before + c.heldAfter);
        EXPECT_EQ(g.game().CurrentGameState(), c.state);
    }
}

TEST(TimeUpView, AFreeReviveWithNoCoinsLeavesTheBalanceAtZero) {
    Game g;
    economy::CurrencyManager::Instance()->SetCurrency("coinCurrency", 0);
    g.Open().OnReviveButton();
    EXPECT_EQ(economy::CurrencyManager::Instance()->GetCurrencyAmount("coinCurrency"), 0);
    // The loop does not stop at a match, so the last such event is kept; null means none was sent,
    // which the assertion catches before the parameters are read.
    const economy::AnalyticsEvent* purchased = nullptr;
    for (const auto& e : g.w.Events())
        if (e.name == "keep_playing_purchased") purchased = &e;
    ASSERT_TRUE(purchased && purchased->params);
    // at() throws on a missing key, where operator[] would insert a 0 and let the check pass.
    EXPECT_EQ(purchased->params->intVals.at("coin_amount"), 0);
    EXPECT_EQ(purchased->params->intVals.at("cost"), 0);
}

TEST(TimeUpView, DecliningNeverChangesALevelThatHasEnded) {
    Game g;
    TimeUpView& view = g.Open();
    // The level is won while the pop-up is still open, so the close button is pressed on a level
    // already over.
    g.game().CompleteLevel();
    g.w.RunFor(0.1);
    const GameState ended = g.game().CurrentGameState();
    ASSERT_EQ(ended, GameState::LevelComplete);
    view.OnCloseButton();
    EXPECT_EQ(g.game().CurrentGameState(), GameState::LevelComplete);
    // Declining normally fails the level, as the decline case above shows; None proves that no
    // failure was recorded behind the unchanged state.
    EXPECT_EQ(g.game().CurrentLevelFailType(), managers::LevelFailType::None);
}

}  // namespace
}  // namespace tandrel::ui
