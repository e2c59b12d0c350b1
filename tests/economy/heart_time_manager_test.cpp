// Lives over time: one regeneration check on a stamp of a given age and the time to the next
// heart, the check loop's rhythm on the stepped clock, regeneration across relaunches and clock
// jumps, the heart grant and its cap, and the endless-lives period.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "economy/date_master.h"
#include "economy/heart_time_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "game_support/manual_date_clock.h"

namespace tandrel {
namespace {

using economy::CurrencyData;
using economy::CurrencyManager;
using economy::TimeSpan;
using engine::LogLevel;
using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;
using tandrel::testing::ManualDateClock;

constexpr const char* kStampKey = "LAST_LOGIN_TIME_HEART";
constexpr const char* kEndlessStartKey = "ENDLESS_HEART_START_TIME";
constexpr const char* kEndlessMinutesKey = "ENDLESS_HEART_MINUTES";
constexpr const char* kNoon = "2024-05-01T12:00:00.0000000+02:00";
// Frames of a quarter second keep the game clock exact.
constexpr double kFrame = 0.25;
constexpr const char* kKept = nullptr;

// The lives of one launch of the app: the wallet, the date keeper and the heart timer of a
// scene, with the store as the previous launch left it.
struct Lives {
    GameTestWorld& w;
    CurrencyManager* wallet = nullptr;
    DateMaster* dates = nullptr;
    HeartTimeManager* hearts = nullptr;
    int walletChanges = 0;
    std::vector<std::string> stampWrites;
    engine::Connection walletConnection;

    explicit Lives(GameTestWorld& world) : w(world) {
        wallet = w.Add<CurrencyManager>("CurrencyManager");
        dates = w.Add<DateMaster>("DateMaster");
        hearts = w.Add<HeartTimeManager>("HeartTimeManager");
        walletConnection =
            wallet->OnCurrencyChanged.Connect([this](const CurrencyData&) { ++walletChanges; });
        dates->heartTimeUpdateEvent.Add([this] { stampWrites.push_back(Stamp()); });
    }
    int Hearts() const { return wallet->GetCurrencyAmount("heartCurrency"); }
    static std::string Stamp() {
        return PlayerPrefs::HasKey(kStampKey) ? PlayerPrefs::GetString(kStampKey) : "<none>";
    }
};

// Sets what a previous launch saved: hearts and the stamp (none when null).
void Saved(int hearts, const char* stamp) {
    PlayerPrefs::SetInt("heartCurrency", hearts);
    if (stamp) PlayerPrefs::SetString(kStampKey, stamp);
}

TEST(HeartTimeManager, OneCheckGrantsAHeartPerTwoWholeMinutesUpToFiveAndKeepsTheRest) {
    struct Case {
        const char* what;
        int hearts;
        const char* stamp;  // the clock stands at noon
        int heartsAfter;
        const char* stampAfter;  // kKept: as it was
        int walletChanges;
        double secondsToNextHeart;
    };
    const Case cases[] = {
        {"2 hearts, 0 s", 2, kNoon, 2, kKept, 0, 120},
        {"2 hearts, 60 s", 2, "2024-05-01T11:59:00+02:00", 2, kKept, 0, 60},
        // Past a minute nothing is written until a whole heart is due.
        {"2 hearts, 61 s", 2, "2024-05-01T11:58:59+02:00", 2, kKept, 0, 59},
        {"1 heart, 119.999 s", 1, "2024-05-01T11:58:00.001+02:00", 1, kKept, 0, 0.001},
        // One heart: the stamp moves on by its two minutes.
        {"1 heart, 120 s", 1, "2024-05-01T11:58:00+02:00", 2, kNoon, 1, 120},
        // Three hearts and the half-minute beyond them kept for the next.
        {"0 hearts, 7.5 min", 0, "2024-05-01T11:52:30+02:00", 3, "2024-05-01T11:58:30.0000000+02:00", 1, 30},
        // Full: the stamp is now, nothing is carried.
        {"2 hearts, 20 min", 2, "2024-05-01T11:40:00+02:00", 5, kNoon, 1, 120},
        {"0 hearts, 3 days", 0, "2024-04-28T12:00:00+02:00", 5, kNoon, 1, 120},
        {"1 heart, year 1", 1, "0001-01-01T00:00:00Z", 5, kNoon, 1, 120},
        {"in debt, 2 min", -2, "2024-05-01T11:58:00+02:00", -2, kNoon, 0, 120},
        {"in debt, 10 min", -2, "2024-05-01T11:50:00+02:00", 3, kNoon, 1, 120},
        // Above 2 hearts the stamp is neither read nor renewed.
        {"3 hearts, 10 min", 3, "2024-05-01T11:50:00+02:00", 3, kKept, 0, 0},
        {"4 hearts, no stamp", 4, nullptr, 4, "<none>", 0, 0},
        {"2 hearts, no stamp", 2, nullptr, 2, kNoon, 0, 120},
        {"1 heart, unreadable stamp", 1, "noon", 1, kNoon, 0, 120},
        // The clock moved back: nothing until the stamp is two minutes old.
        {"2 hearts, stamp an hour ahead", 2, "2024-05-01T13:00:00+02:00", 2, kKept, 0, 3720},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        ManualDateClock clock;
        Saved(c.hearts, c.stamp);
        Lives lives(w);
        w.Step(kFrame);  // the first check runs at the end of the first frame
        EXPECT_EQ(lives.Hearts(), c.heartsAfter) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("heartCurrency", -99), c.heartsAfter) << c.what;
        EXPECT_EQ(Lives::Stamp(), c.stampAfter ? c.stampAfter : c.stamp) << c.what;
        EXPECT_EQ(lives.walletChanges, c.walletChanges) << c.what;
        EXPECT_NEAR(lives.hearts->TimeToNextHeart().TotalSeconds(), c.secondsToNextHeart, 1e-6) << c.what;
    }
}

// Time spent with full hearts counts towards nothing: the first heart spent from five starts the
// wait for the next one, whatever the stamp was (the timer would otherwise show "0:00").
TEST(HeartTimeManager, AHeartSpentFromFullStartsTheWaitForTheNextOne) {
    for (const char* stamp : {static_cast<const char*>(nullptr), "2024-05-01T11:00:00+02:00"}) {
        SCOPED_TRACE(stamp ? stamp : "no stamp");
        GameTestWorld w;
        ManualDateClock clock;
        Saved(5, stamp);
        Lives lives(w);
        w.Step(kFrame);
        EXPECT_EQ(Lives::Stamp(), stamp ? stamp : "<none>") << "full: the checks leave it alone";
        lives.wallet->RemoveCurrency("heartCurrency", 1);
        EXPECT_EQ(Lives::Stamp(), kNoon);
        EXPECT_NEAR(lives.hearts->TimeToNextHeart().TotalSeconds(), 120, 1e-6);
        // Another heart spent below full: the wait goes on.
        clock.AdvanceMinutes(0.5);
        lives.wallet->RemoveCurrency("heartCurrency", 1);
        w.RunFor(1.0, kFrame);
        EXPECT_EQ(Lives::Stamp(), kNoon);
        EXPECT_NEAR(lives.hearts->TimeToNextHeart().TotalSeconds(), 90, 1e-6);
    }
}

TEST(HeartTimeManager, AGrantMovesTheStampByItsMinutesAndAFullGrantToNow) {
    // The app closed at noon with 1 heart and opens at 12:07:30.
    GameTestWorld w;
    ManualDateClock clock;
    clock.Set("2024-05-01T12:07:30+02:00");
    Saved(1, kNoon);
    Lives lives(w);
    w.Step(kFrame);
    EXPECT_EQ(lives.Hearts(), 4);
    EXPECT_EQ(lives.stampWrites, (std::vector<std::string>{"2024-05-01T12:06:00.0000000+02:00"}));

    // With 4 hearts the checks leave the stamp alone.
    clock.Set("2024-05-01T12:17:30+02:00");
    w.RunFor(3.0, kFrame);
    EXPECT_EQ(lives.stampWrites.size(), 1u);
    // Two hearts are spent: the next check finds eleven and a half minutes and fills up to 5.
    lives.wallet->SetCurrency("heartCurrency", 2);
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(lives.Hearts(), 5);
    EXPECT_EQ(Lives::Stamp(), "2024-05-01T12:17:30.0000000+02:00");
    EXPECT_EQ(lives.stampWrites.size(), 2u);
}

TEST(HeartTimeManager, WhileTheAppRunsAHeartComesEveryTwoMinutes) {
    GameTestWorld w;
    ManualDateClock clock;
    Saved(0, nullptr);
    Lives lives(w);
    std::vector<double> writes;
    std::vector<int> heartsAt;
    lives.dates->heartTimeUpdateEvent.Add([&] {
        writes.push_back(engine::Time::CurrentTime());
        heartsAt.push_back(lives.Hearts());
    });
    // The calendar moves with the game clock.
    for (int frame = 0; frame < 4 * 400; ++frame) {
        clock.AdvanceSeconds(kFrame);
        w.Step(kFrame);
    }
    // Created at the first check, then moved on with each heart, until there are 3.
    EXPECT_EQ(writes, (std::vector<double>{0.25, 120.25, 240.25, 360.25}));
    EXPECT_EQ(heartsAt, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(lives.Hearts(), 3);
    EXPECT_EQ(lives.walletChanges, 3);
}

TEST(HeartTimeManager, HeartsComeBackForTheTimeTheAppWasClosed) {
    struct Case {
        const char* what;
        double closedMinutes;
        int heartsAfter;
        const char* stampAfter;  // null: now
    };
    const Case cases[] = {
        {"closed for a minute", 1.0, 0, kNoon},
        {"closed for 1 min 59 s", 119.0 / 60.0, 0, kNoon},
        {"closed for 2 minutes", 2.0, 1, "2024-05-01T12:02:00.0000000+02:00"},
        {"closed for 9 minutes", 9.0, 4, "2024-05-01T12:08:00.0000000+02:00"},
        {"closed overnight", 600.0, 5, nullptr},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        ManualDateClock clock;
        Saved(0, nullptr);
        {
            Lives first(w);
            w.RunFor(2.0, kFrame);
            ASSERT_EQ(Lives::Stamp(), kNoon) << c.what;
        }
        w.Relaunch();
        clock.AdvanceMinutes(c.closedMinutes);
        Lives second(w);
        EXPECT_EQ(second.Hearts(), 0) << c.what;
        w.Step(kFrame);
        EXPECT_EQ(second.Hearts(), c.heartsAfter) << c.what;
        EXPECT_EQ(Lives::Stamp(), c.stampAfter ? c.stampAfter : clock.Now().ToRoundTripString()) << c.what;
    }
}

TEST(HeartTimeManager, ClockJumpsCountOnlyTheRealTimeThatPassed) {
    struct Case {
        const char* what;
        int32_t offsetBefore;
        int32_t offsetAfter;  // from noon on
        double realMinutes;   // passed on the device clock
        int heartsAfter;
        double minutesToNextHeart;
    };
    const Case cases[] = {
        // The wall clock jumps an hour forward, but only 3 real minutes pass: 1 heart, where
        // wall-clock time would have found 63 minutes and filled up to 5.
        {"daylight saving starts", 60, 120, 3.0, 1, 1.0},
        // The wall clock goes back an hour: still 3 real minutes, not a negative span.
        {"daylight saving ends", 120, 60, 3.0, 1, 1.0},
        // Six hours ahead on the wall clock after half a minute: nothing yet.
        {"a flight east", -240, 120, 0.5, 0, 1.5},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        ManualDateClock clock;
        clock.SetOffset(c.offsetBefore);
        clock.ChangeOffsetAt("2024-05-01T10:00:30Z", c.offsetAfter);
        clock.Set("2024-05-01T10:00:00Z");
        Saved(0, nullptr);
        const std::string created = clock.Now().ToRoundTripString();
        Lives lives(w);
        w.Step(kFrame);
        ASSERT_EQ(Lives::Stamp(), created) << c.what;
        clock.AdvanceMinutes(c.realMinutes);
        w.RunFor(1.0, kFrame);
        EXPECT_EQ(lives.Hearts(), c.heartsAfter) << c.what;
        EXPECT_NEAR(lives.hearts->TimeToNextHeart().TotalMinutes(), c.minutesToNextHeart, 1e-6) << c.what;
    }
}

TEST(HeartTimeManager, AClockSetForwardGrantsUpToTheCapAndOneSetBackWaitsForTheStamp) {
    GameTestWorld w;
    ManualDateClock clock;
    Saved(0, nullptr);
    Lives lives(w);
    w.Step(kFrame);
    // Forward a day: the cap.
    clock.AdvanceMinutes(24 * 60);
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(lives.Hearts(), 5);
    const std::string stamp = Lives::Stamp();
    // Back to the real day with 0 hearts: the stamp lies a day ahead, so nothing happens...
    lives.wallet->SetCurrency("heartCurrency", 0);
    clock.AdvanceMinutes(-24 * 60 + 10);
    w.RunFor(5.0, kFrame);
    EXPECT_EQ(lives.Hearts(), 0);
    EXPECT_EQ(Lives::Stamp(), stamp);
    EXPECT_NEAR(lives.hearts->TimeToNextHeart().TotalMinutes(), 24 * 60 - 10 + 2, 1e-6);
    // ...until the clock passes the stamp by two minutes.
    clock.AdvanceMinutes(24 * 60 - 10 + 1.5);
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(lives.Hearts(), 0);
    EXPECT_EQ(Lives::Stamp(), stamp);
    clock.AdvanceMinutes(0.5);
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(lives.Hearts(), 1);
}

TEST(HeartTimeManager, TheGrantIsHalfAHeartPerMinuteAndTheSumIsCappedAtFive) {
    struct Case {
        double minutes;
        int hearts;
        int granted;
        int heartsAfter;
    };
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {0.0, 2, 0, 2},     {1.99, 1, 0, 1},    {2.0, 1, 1, 2},           {7.5, 1, 3, 4},
        {20.0, 2, 10, 5},   {4.0, 7, 2, 5},     {-4.0, 3, -2, 1},         {-20.0, 3, -10, 3},
        {1e12, 2, kMax, 5}, {1e12, 4, kMax, 5}, {-1e12, 3, -kMax - 1, 3},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        ManualDateClock clock;
        Saved(c.hearts, kNoon);
        Lives lives(w);
        EXPECT_EQ(lives.hearts->AddHeartWithTime(c.minutes), c.granted) << c.minutes << " min, " << c.hearts;
        EXPECT_EQ(lives.Hearts(), c.heartsAfter) << c.minutes << " min, " << c.hearts;
        // A sum below 0 changes nothing; any other saves and notifies, also when unchanged.
        EXPECT_EQ(lives.walletChanges, int64_t{c.hearts} + c.granted >= 0 ? 1 : 0)
            << c.minutes << " min, " << c.hearts;
    }
}

TEST(HeartTimeManager, AnEndlessPeriodStartsOnceRunsOnAndEndsClean) {
    GameTestWorld w;
    ManualDateClock clock;
    {
        Lives lives(w);
        EXPECT_FALSE(lives.hearts->IsEndlessHeartActive());
        lives.hearts->AddEndlessHeartTime(30);
        EXPECT_TRUE(lives.hearts->IsEndlessHeartActive());
        EXPECT_EQ(PlayerPrefs::GetString(kEndlessStartKey), kNoon);
        EXPECT_EQ(PlayerPrefs::GetInt(kEndlessMinutesKey), 30);
        EXPECT_EQ(lives.stampWrites.size(), 1u);  // the start's write notifies too

        // More minutes lengthen the period without moving its start.
        clock.AdvanceMinutes(10);
        lives.hearts->AddEndlessHeartTime(15);
        EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, 45);
        EXPECT_EQ(PlayerPrefs::GetString(kEndlessStartKey), kNoon);
        EXPECT_EQ(lives.dates->GetEndlessHeartTimeDifference(), TimeSpan::FromMinutes(10));
    }
    // The period survives a relaunch.
    w.Relaunch();
    clock.AdvanceMinutes(20);
    Lives lives(w);
    EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, 45);
    EXPECT_TRUE(lives.hearts->IsEndlessHeartActive());
    EXPECT_EQ(lives.dates->GetEndlessHeartTimeDifference(), TimeSpan::FromMinutes(30));

    lives.hearts->EndlessTimeFinished();
    EXPECT_FALSE(lives.hearts->IsEndlessHeartActive());
    EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, 0);
    EXPECT_TRUE(PlayerPrefs::HasKey(kEndlessMinutesKey));
    EXPECT_EQ(PlayerPrefs::GetInt(kEndlessMinutesKey, -1), 0);
    EXPECT_EQ(lives.dates->GetEndlessHeartTimeDifference(), TimeSpan::Zero());

    // A new period starts from now.
    clock.AdvanceMinutes(5);
    lives.hearts->AddEndlessHeartTime(60);
    EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, 60);
    EXPECT_EQ(PlayerPrefs::GetString(kEndlessStartKey), clock.Now().ToRoundTripString());
}

TEST(HeartTimeManager, EndlessMinutesStopAtTheLargestWholeNumber) {
    GameTestWorld w;
    ManualDateClock clock;
    Lives lives(w);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    lives.hearts->AddEndlessHeartTime(kMax - 10);
    lives.hearts->AddEndlessHeartTime(100);
    EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, kMax);
    EXPECT_EQ(PlayerPrefs::GetInt(kEndlessMinutesKey), kMax);
}

TEST(HeartTimeManager, AnEndlessPeriodDoesNotStopRegeneration) {
    GameTestWorld w;
    ManualDateClock clock;
    Saved(1, "2024-05-01T11:50:00+02:00");
    PlayerPrefs::SetInt(kEndlessMinutesKey, 120);
    PlayerPrefs::SetString(kEndlessStartKey, "2024-05-01T11:00:00+02:00");
    Lives lives(w);
    EXPECT_EQ(lives.hearts->boughtEndlessHeartMinutes, 120);
    w.Step(kFrame);
    EXPECT_EQ(lives.Hearts(), 5);
}

TEST(HeartTimeManager, ChecksWaitForAMissingDateKeeperAndALaterCopyGoes) {
    GameTestWorld w;
    ManualDateClock clock;
    Saved(1, "2024-05-01T11:50:00+02:00");
    auto* wallet = w.Add<CurrencyManager>("CurrencyManager");
    auto* hearts = w.Add<HeartTimeManager>("HeartTimeManager");
    auto* copy = w.Add<HeartTimeManager>("HeartTimeManager copy");
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    w.RunFor(3.0, kFrame);
    EXPECT_EQ(HeartTimeManager::Instance(), hearts);
    EXPECT_FALSE(copyObject);
    // Both copies introduced themselves; the checks warned once and changed nothing.
    int introductions = 0;
    for (const auto& e : w.log().Entries()) introductions += e.text == "heart time instance";
    EXPECT_EQ(introductions, 2);
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
    EXPECT_EQ(wallet->GetCurrencyAmount("heartCurrency"), 1);

    // Once a date keeper is there, the next check uses it.
    w.Add<DateMaster>("DateMaster");
    w.RunFor(1.0, kFrame);
    EXPECT_EQ(wallet->GetCurrencyAmount("heartCurrency"), 5);
}

}  // namespace
}  // namespace tandrel
