// The out-of-lives pop-up in a launched game: a rewarded advert's result is reported, and a
// finished one flies the "+1" to the hearts, holds the buttons while it flies and then closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "economy/pw_rewarded_ad_result.h"
#include "game_support/launched_game.h"
#include "ui/views/out_of_lives_view.h"

namespace tandrel::ui {
namespace {

using economy::PWRewardedAdResult;

int Hearts() {
    return economy::CurrencyManager::Instance()->GetCurrencyAmount("heartCurrency");
}

TEST(OutOfLivesView, AnAdvertsResultIsReportedAndOnlyAFinishedOneGivesAHeart) {
    struct Case {
        PWRewardedAdResult result;
        const char* report;
        int heartsGiven;
    };
    for (const Case& c : {Case{PWRewardedAdResult::Failed, "rw_ad_failed", 0},
                          Case{PWRewardedAdResult::Skipped, "rw_ad_skipped", 0},
                          Case{PWRewardedAdResult::Finished, "rw_ad_completed", 1}}) {
        SCOPED_TRACE(c.report);
        testing::LaunchedGame g({{"heartCurrency", 2}});
        auto& view = g.Open<OutOfLivesView>(enums::ViewType::OutOfLives);
        g.w.RunFor(1.0);
        const int before = Hearts();
        const std::size_t from = g.w.Events().size();
        view.OnRewardedComplete(c.result);
        EXPECT_EQ(g.Reports(from), std::vector<std::string>{c.report});
        EXPECT_EQ(view.isGettingRewardAnimation, c.heartsGiven > 0);
        if (view.isGettingRewardAnimation) {
            // While the "+1" flies, none of the three buttons answers.
            for (const auto* button : {&view.closeButton, &view.rewardedButton, &view.buyButton})
                button->Get()->onClick.Invoke();
            EXPECT_TRUE(view.IsOpen());
            EXPECT_EQ(g.Reports(from), std::vector<std::string>{c.report}) << "no tap is reported";
            EXPECT_EQ(Hearts(), before) << "the heart comes when the flight lands";
        }
        g.w.RunFor(1.5);
        EXPECT_EQ(Hearts(), before + c.heartsGiven);
        EXPECT_EQ(view.IsOpen(), c.heartsGiven == 0) << "a granted heart closes the pop-up";
        EXPECT_FALSE(view.isGettingRewardAnimation);
    }
}

}  // namespace
}  // namespace tandrel::ui
