// The leave-level question in a launched game: a confirmation cut short by closing leaves the
// question usable at its next opening, and takes no heart; one cut short by quitting takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/currency_manager.h"
#include "game_support/launched_game.h"
#include "managers/ui_manager.h"
#include "ui/views/leave_level_view.h"

namespace tandrel::ui {
namespace {

TEST(LeaveLevelView, AConfirmationClosedMidwayTakesNoHeartAndTheNextOpeningStillAnswers) {
    testing::LaunchedGame g;
    testing::GameTestWorld& w = g.w;
    auto hearts = [] { return economy::CurrencyManager::Instance()->GetCurrencyAmount("heartCurrency"); };
    auto reports = [&] {
        return std::count_if(w.Events().begin(), w.Events().end(),
                             [](const auto& e) { return e.name == "level_refresh"; });
    };
    const int before = hearts();
    auto* view =
        dynamic_cast<LeaveLevelView*>(managers::UIManager::Instance()->LoadView(enums::ViewType::LeaveLevel));
    ASSERT_NE(view, nullptr);
    view->SetLeaveButtonTarget(false);
    view->OnRestartButton();
    w.RunFor(0.1);
    view->Close();
    w.RunFor(1.5);
    EXPECT_EQ(hearts(), before) << "the flight was cut short before the heart was taken";

    managers::UIManager::Instance()->LoadView(enums::ViewType::LeaveLevel);
    view->OnRestartButton();
    view->OnRestartButton();
    EXPECT_EQ(reports(), 2) << "one report per confirmation, the reopened one included";
    w.RunFor(1.5);
    EXPECT_EQ(hearts(), before - 1);
}

// Quitting during the "-1" flight takes the heart at quit, with a log line; quitting after it
// landed takes nothing more.
TEST(LeaveLevelView, AQuitDuringTheConfirmationStillCostsItsHeartOnce) {
    for (const double quitAfter : {0.1, 0.7}) {
        SCOPED_TRACE(quitAfter);
        testing::LaunchedGame g;
        const int before = economy::CurrencyManager::Instance()->GetCurrencyAmount("heartCurrency");
        auto& view = g.Open<LeaveLevelView>(enums::ViewType::LeaveLevel);
        view.SetLeaveButtonTarget(true);
        g.w.RunFor(1.0);
        view.OnHomeButton();
        g.w.RunFor(quitAfter);
        ASSERT_TRUE(view.isPlayingMinusOneSequence);
        const bool landed = view.isDecreasedHeart;
        EXPECT_EQ(landed, quitAfter > 0.6);
        g.w.world().Quit();
        EXPECT_EQ(economy::CurrencyManager::Instance()->GetCurrencyAmount("heartCurrency"), before - 1);
        EXPECT_EQ(g.w.log().Contains("Leave Level View Application Quit, Reducing Heart Currency"), !landed);
    }
}

}  // namespace
}  // namespace tandrel::ui
