// The HUD's displays on their own: the countdown's and the lives' text forms, the lives'
// labels over hearts, a full stock and an endless period, their date keeper followed across a
// scene load, and the coin count restarting from the number shown.
#include <gtest/gtest.h>

#include <functional>

#include "economy/currency_manager.h"
#include "economy/date_master.h"
#include "economy/heart_time_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "game_support/manual_date_clock.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/heart_holder.h"
#include "ui/elements/time_holder.h"

namespace tandrel::ui {
namespace {

using economy::TimeSpan;
using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;
using tandrel::testing::ManualDateClock;

TEST(HudText, CountdownAndSpanForms) {
    struct Countdown {
        float seconds;
        const char* text;
    };
    for (Countdown c : {Countdown{75, "01:15"}, Countdown{9, "00:09"}, Countdown{600, "10:00"},
                        Countdown{6000, "100:00"}, Countdown{0, "00:00"}, Countdown{59.5f, "00:59"}})
        EXPECT_EQ(TimeHolder::FormatTime(c.seconds), c.text) << c.seconds;
    struct Span {
        int64_t seconds;
        const char* text;
    };
    for (Span c : {Span{(2 * 24 + 5) * 3600, "2:05"}, Span{3 * 3600 + 7 * 60, "3:07"},
                   Span{42 * 60 + 9, "42:09"}, Span{59, "0:59"}, Span{0, "0:00"}, Span{-90, "0:00"}})
        EXPECT_EQ(HeartHolder::FormatSpan(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

// The lives of a scene and a heart display over them.
struct Lives {
    GameTestWorld w;
    ManualDateClock clock;
    economy::CurrencyManager* wallet = nullptr;
    HeartHolder* holder = nullptr;
    engine::ui::Label* amount = nullptr;
    engine::ui::Label* date = nullptr;

    // `saved`: what an earlier run left in the store.
    explicit Lives(int hearts, const std::function<void()>& saved = {}) {
        PlayerPrefs::SetInt("heartCurrency", hearts);
        if (saved) saved();
        wallet = w.Add<economy::CurrencyManager>("CurrencyManager");
        AddDates();
        holder = w.Add<HeartHolder>("HeartHolder");
        amount = holder->gameObject().AddComponent<engine::ui::Label>();
        date = w.Add<engine::ui::Label>("Date");
        holder->amountText = amount;
        holder->dateText = date;
    }
    static void AddDates() {
        engine::CreateGameObject("DateMaster")->AddComponent<DateMaster>();
        engine::CreateGameObject("HeartTimeManager")->AddComponent<HeartTimeManager>();
    }
};

TEST(HeartHolder, ShowsHeartsWithTheTimeToTheNextOneOrMaxOrTheEndlessTimeLeft) {
    struct Case {
        const char* what;
        int hearts;
        const char* stamp;  // the clock stands at noon
        int endlessMinutes;
        const char* endlessStart;
        const char* amount;
        const char* date;
    };
    const Case cases[] = {
        {"2 hearts, stamp 90 s old", 2, "2024-05-01T11:58:30+02:00", 0, nullptr, "2", "0:30"},
        {"1 heart, stamp just made", 1, "2024-05-01T12:00:00+02:00", 0, nullptr, "1", "2:00"},
        {"3 hearts wait for the count to fall", 3, "2024-05-01T11:00:00+02:00", 0, nullptr, "3", "0:00"},
        {"full", 5, nullptr, 0, nullptr, "5", "MAX"},
        {"endless, 3 h 7 min left", 0, nullptr, 240, "2024-05-01T11:07:00+02:00", "\xE2\x88\x9E", "3:07"},
        {"endless, 2 days 5 h left", 0, nullptr, 60 * 53, "2024-05-01T12:00:00+02:00", "\xE2\x88\x9E",
         "2:05"},
        // An endless period that ran out ends: the hearts and their timer come back into view.
        {"endless, over", 1, nullptr, 30, "2024-05-01T11:00:00+02:00", "1", "2:00"},
    };
    for (const auto& c : cases) {
        Lives lives(c.hearts, [&] {
            if (c.stamp) PlayerPrefs::SetString("LAST_LOGIN_TIME_HEART", c.stamp);
            if (c.endlessStart) {
                PlayerPrefs::SetInt("ENDLESS_HEART_MINUTES", c.endlessMinutes);
                PlayerPrefs::SetString("ENDLESS_HEART_START_TIME", c.endlessStart);
            }
        });
        lives.w.RunFor(1.2);
        EXPECT_EQ(lives.amount->text(), c.amount) << c.what;
        EXPECT_EQ(lives.date->text(), c.date) << c.what;
    }
}

TEST(HeartHolder, FollowsTheDateKeeperOfEachSceneAndTicksEverySecond) {
    Lives lives(1);
    lives.w.world().SetBuildTable(
        {{"First", [] { Lives::AddDates(); }}, {"Second", [] { Lives::AddDates(); }}});
    engine::DontDestroyOnLoad(&lives.holder->gameObject());
    engine::DontDestroyOnLoad(&lives.wallet->gameObject());
    engine::DontDestroyOnLoad(&lives.date->gameObject());
    lives.w.world().LoadSceneImmediate(1);
    lives.w.RunFor(0.2);
    EXPECT_EQ(lives.date->text(), "2:00");
    // A stamp written in the new scene reaches the display at once, not a second later.
    lives.clock.AdvanceSeconds(0.5);
    DateMaster::Instance()->SubtractTimeAndSaveForHeart(-1.0);
    EXPECT_EQ(lives.date->text(), "0:59");
    // And once a second as time goes on.
    lives.clock.AdvanceSeconds(10);
    lives.w.RunFor(1.0);
    EXPECT_EQ(lives.date->text(), "0:49");
}

TEST(CoinCurrencyHolder, ACountRestartsFromTheNumberShownAndOtherCurrenciesLeaveIt) {
    GameTestWorld w;
    PlayerPrefs::SetInt("coinCurrency", 100);
    auto* wallet = w.Add<economy::CurrencyManager>("CurrencyManager");
    auto* coins = w.Add<CoinCurrencyHolder>("Coins");
    auto* label = coins->gameObject().AddComponent<engine::ui::Label>();
    coins->coinText = label;
    coins->coinIncreaseAnimationDuration = 1.0f;
    w.Step();
    EXPECT_EQ(label->text(), "100");
    wallet->SetCurrency("coinCurrency", 200);
    w.RunFor(0.5);
    const int midway = coins->visualCoinAmount;
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);
    wallet->SetCurrency("heartCurrency", 3);
    wallet->SetCurrency("coinCurrency", 50);
    w.Step();
    EXPECT_LE(coins->visualCoinAmount, midway + 5) << "counts on from where it stood";
    w.RunFor(1.1);
    EXPECT_EQ(label->text(), "50");
}

}  // namespace
}  // namespace tandrel::ui
