// The date keeper: the stamp and the endless start as saved texts, the notification after
// every write and never after a read, missing and unreadable dates, and the first start of
// the app across relaunches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/date_master.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "game_support/manual_date_clock.h"

namespace tandrel {
namespace {

using economy::TimeSpan;
using engine::LogLevel;
using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;
using tandrel::testing::ManualDateClock;

constexpr const char* kStampKey = "LAST_LOGIN_TIME_HEART";
constexpr const char* kEndlessKey = "ENDLESS_HEART_START_TIME";
constexpr const char* kFirstKey = "FIRST_SESSION_DATE";
// The manual clock starts at this moment, noon in a zone two hours ahead of UTC, and the expected
// spans below are counted from it. A stamp of 11:50 is thus ten minutes old.
constexpr const char* kNow = "2024-05-01T12:00:00.0000000+02:00";
// The date keeper gives this same warning for an unreadable endless start, so the tests of both
// dates look for it.
constexpr const char* kUnreadableLogin =
    "Failed to parse last login time. The saved string format might be incorrect.";

TimeSpan Minutes(int64_t m) {
    return TimeSpan::FromMinutes(m);
}

// Both the world and the clock are built before the constructor body runs, so the date keeper is
// created with the manual time already in place.
struct DatesRig {
    GameTestWorld w;
    ManualDateClock clock;
    DateMaster* dates = nullptr;
    int events = 0;

    // The store holds `stored` under `key` (none when null) before the date keeper is made.
    explicit DatesRig(const char* key = nullptr, const char* stored = nullptr) {
        if (key && stored) PlayerPrefs::SetString(key, stored);
        dates = w.Add<DateMaster>("DateMaster");
        // The counter is attached after the keeper is created, so it counts only what the test's
        // own calls cause.
        dates->heartTimeUpdateEvent.Add([this] { ++events; });
    }
    // The marker keeps a missing key apart from a key that holds an empty text.
    std::string Stored(const char* key) {
        return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : "<none>";
    }
};

TEST(DateMaster, TheHeartTimeDifferenceCreatesAMissingOrUnreadableStamp) {
    struct Case {
        const char* what;
        const char* stored;  // null: no stamp
        TimeSpan difference;
        std::string stampAfter;
        int events;
        bool warned;
    };
    // A missing stamp is a normal first use and gives no warning, while a text that cannot be read
    // does; both are replaced by the current time and notify once. A readable stamp is never
    // rewritten, not even into the local zone: 09:50 UTC is 11:50 here, so it is ten minutes old
    // and keeps its text.
    const Case cases[] = {
        {"missing", nullptr, TimeSpan::Zero(), kNow, 1, false},
        {"unreadable", "01/05/2024 11:00", TimeSpan::Zero(), kNow, 1, true},
        {"empty", "", TimeSpan::Zero(), kNow, 1, true},
        {"ten minutes old", "2024-05-01T11:50:00.0000000+02:00", Minutes(10),
         "2024-05-01T11:50:00.0000000+02:00", 0, false},
        {"from another zone", "2024-05-01T09:50:00.0000000Z", Minutes(10), "2024-05-01T09:50:00.0000000Z", 0,
         false},
        // The device clock moved back: the span is negative and the stamp stays.
        {"in the future", "2024-05-01T13:00:00.0000000+02:00", Minutes(-60),
         "2024-05-01T13:00:00.0000000+02:00", 0, false},
    };
    for (const auto& c : cases) {
        DatesRig rig(kStampKey, c.stored);
        EXPECT_EQ(rig.dates->GetHeartTimeDifference(), c.difference) << c.what;
        EXPECT_EQ(rig.Stored(kStampKey), c.stampAfter) << c.what;
        EXPECT_EQ(rig.events, c.events) << c.what;
        EXPECT_EQ(rig.w.log().Contains(LogLevel::Warning, kUnreadableLogin), c.warned) << c.what;
        // The call also refreshes the static current date. The manual clock does not move by
        // itself, so the two can be compared exactly.
        EXPECT_EQ(DateMaster::currentDate, rig.clock.Now()) << c.what;
    }
}

TEST(DateMaster, EveryWriteOfTheStampOrTheEndlessStartNotifiesOnceAndReadsDoNot) {
    struct Case {
        const char* what;
        std::function<void(DateMaster&, ManualDateClock&)> call;
        const char* key;
        std::string after;
        int events;
    };
    // The stamp is readable from the start, so the cases that only read it have no reason to
    // replace it.
    const char* kTenToNoon = "2024-05-01T11:50:00.0000000+02:00";
    // Subtracting time shortens the wait already counted by moving the stamp forward: 11:50:00
    // plus 6.5 minutes is 11:56:30, which leaves 3.5 of the ten minutes. A stamp given as 09:00
    // UTC is saved as 11:00 local time. The trigger is the one case that notifies without changing
    // a text, and reading the absent endless start is checked against the stamp, which must stay
    // untouched.
    const Case cases[] = {
        {"set the stamp",
         [](DateMaster& d, ManualDateClock& c) { d.SetLastLoginTimeHeart(c.Date("2024-05-01T09:00:00Z")); },
         kStampKey, "2024-05-01T11:00:00.0000000+02:00", 1},
        {"reset the stamp", [](DateMaster& d, ManualDateClock&) { d.ResetHeartTimer(); }, kStampKey, kNow, 1},
        {"move the stamp later", [](DateMaster& d, ManualDateClock&) { d.SubtractTimeAndSaveForHeart(6.5); },
         kStampKey, "2024-05-01T11:56:30.0000000+02:00", 1},
        {"read the stamp", [](DateMaster& d, ManualDateClock&) { d.GetHeartTimeDifference(); }, kStampKey,
         kTenToNoon, 0},
        {"start after loading with a stamp",
         [](DateMaster& d, ManualDateClock&) { d.StartProcessAfterLoadingScene(); }, kStampKey, kTenToNoon,
         0},
        {"set the endless start",
         [](DateMaster& d, ManualDateClock& c) {
             d.SetEndlessHeartStartTime(c.Date("2024-05-01T11:30:00+02:00"));
         },
         kEndlessKey, "2024-05-01T11:30:00.0000000+02:00", 1},
        {"read the endless start", [](DateMaster& d, ManualDateClock&) { d.GetEndlessHeartTimeDifference(); },
         kStampKey, kTenToNoon, 0},
        {"trigger", [](DateMaster& d, ManualDateClock&) { d.TriggerHeartTimeEvent(); }, kStampKey, kTenToNoon,
         1},
    };
    for (const auto& c : cases) {
        DatesRig rig(kStampKey, kTenToNoon);
        // Counts the notifications that arrive when the store already holds the expected text.
        int heardWithStored = 0;
        // Listeners run inside the writing call and already see the new text.
        rig.dates->heartTimeUpdateEvent.Add([&] { heardWithStored += rig.Stored(c.key) == c.after; });
        c.call(*rig.dates, rig.clock);
        EXPECT_EQ(rig.Stored(c.key), c.after) << c.what;
        EXPECT_EQ(rig.events, c.events) << c.what;
        // If a method notified before it saved, this count would fall short of the number of
        // events.
        EXPECT_EQ(heardWithStored, c.events) << c.what;
    }
}

TEST(DateMaster, SubtractingWithoutAReadableStampOnlyWarns) {
    const char* stored[] = {nullptr, "not a date"};
    // Unlike reading the difference, subtracting does not create a stamp: the store keeps what it
    // had and no listener is called.
    for (const char* s : stored) {
        DatesRig rig(kStampKey, s);
        rig.dates->SubtractTimeAndSaveForHeart(4.0);
        EXPECT_EQ(rig.Stored(kStampKey), s ? s : "<none>");
        EXPECT_EQ(rig.events, 0);
        EXPECT_TRUE(rig.w.log().Contains(LogLevel::Warning,
                                         "No previous login time found. No time subtraction performed."));
        // The parse warning comes only when there was a text to parse; the warning above comes in
        // both cases.
        EXPECT_EQ(rig.w.log().Contains(LogLevel::Warning, kUnreadableLogin), s != nullptr);
    }
}

TEST(DateMaster, TheStartAfterLoadingCreatesOnlyAMissingOrUnreadableStamp) {
    const char* stored[] = {nullptr, "not a date"};
    for (const char* s : stored) {
        // With no usable stamp, the start after loading writes the current time and notifies once.
        // The case with a readable stamp is in the table of writes above.
        DatesRig rig(kStampKey, s);
        rig.dates->StartProcessAfterLoadingScene();
        EXPECT_EQ(rig.Stored(kStampKey), kNow);
        EXPECT_EQ(rig.events, 1);
    }
}

TEST(DateMaster, TheEndlessStartGivesTheTimeSinceItOrZero) {
    struct Case {
        const char* what;
        const char* stored;
        TimeSpan difference;
        std::string startAfter;
        int events;
    };
    // Without a saved start there is no period, and reading must not begin one, so the key stays
    // absent. From 11:35 to noon is 25 minutes.
    const Case cases[] = {
        {"no period", nullptr, TimeSpan::Zero(), "<none>", 0},
        {"running for 25 minutes", "2024-05-01T11:35:00.0000000+02:00", Minutes(25),
         "2024-05-01T11:35:00.0000000+02:00", 0},
        // An unreadable start would keep the period at its full length for good; it starts
        // again now instead, so it runs its length once more and then ends.
        {"unreadable", "yesterday", TimeSpan::Zero(), kNow, 1},
    };
    for (const auto& c : cases) {
        DatesRig rig(kEndlessKey, c.stored);
        EXPECT_EQ(rig.dates->GetEndlessHeartTimeDifference(), c.difference) << c.what;
        EXPECT_EQ(rig.Stored(kEndlessKey), c.startAfter) << c.what;
        EXPECT_EQ(rig.events, c.events) << c.what;
        // Only the unreadable case has an event, so the event count also tells whether a warning
        // is due.
        EXPECT_EQ(rig.w.log().Contains(LogLevel::Warning, kUnreadableLogin), c.events == 1) << c.what;
        // Later reads count from the repaired start.
        rig.clock.AdvanceMinutes(3);
        // After three more minutes the running period gives 28 and the repaired one gives 3, which
        // shows that the second read did not start it again. Without a period the result is still
        // zero.
        EXPECT_EQ(rig.dates->GetEndlessHeartTimeDifference(),
                  c.stored ? c.difference + Minutes(3) : TimeSpan::Zero())
            << c.what;
    }
}

TEST(DateMaster, TheFirstStartIsStoredOnceAndKeptAcrossRelaunches) {
    GameTestWorld w;
    ManualDateClock clock;
    // Creating the date keeper is enough to save the first start; no other call is made before the
    // check.
    w.Add<DateMaster>("DateMaster");
    EXPECT_EQ(PlayerPrefs::GetString(kFirstKey), kNow);

    // The clock runs on across relaunches, so the time since the first start is 90 minutes in the
    // first round and 180 in the second. Had a relaunch saved a new date, the text would no longer
    // be kNow.
    for (int launch = 0; launch < 2; ++launch) {
        w.Relaunch();
        clock.AdvanceMinutes(90);
        auto* dates = w.Add<DateMaster>("DateMaster");
        EXPECT_EQ(PlayerPrefs::GetString(kFirstKey), kNow) << launch;
        EXPECT_EQ(dates->GetFirstSessionDate(), clock.Date(kNow)) << launch;
        EXPECT_EQ(dates->GetTimeSinceFirstSession(), Minutes(90 * (launch + 1))) << launch;
    }
    // The saved text must read back without complaint at each launch, so no warning is expected in
    // the whole run.
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
}

TEST(DateMaster, AMissingOrUnreadableFirstStartGivesZeroWithWarnings) {
    struct Case {
        const char* stored;
        const char* warning;
    };
    const Case cases[] = {
        {nullptr, "No first session date found."},
        {"the first of May",
         "Failed to parse first session date. The saved string format might be incorrect."},
    };
    for (const auto& c : cases) {
        // The rig seeds nothing here, so its date keeper saves a first date on creation. That is
        // why the key is removed or overwritten afterwards and not before.
        DatesRig rig;
        // Lost after the start, so the date keeper's own creation did not write it.
        PlayerPrefs::DeleteKey(kFirstKey);
        if (c.stored) PlayerPrefs::SetString(kFirstKey, c.stored);
        EXPECT_FALSE(rig.dates->GetFirstSessionDate().has_value()) << c.warning;
        // A caller gets an empty optional for the date but a plain zero for the time since it, so
        // zero alone does not tell a lost date from a start just now.
        EXPECT_EQ(rig.dates->GetTimeSinceFirstSession(), TimeSpan::Zero()) << c.warning;
        EXPECT_TRUE(rig.w.log().Contains(LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_TRUE(rig.w.log().Contains(LogLevel::Warning,
                                         "First session date is not set. Returning zero TimeSpan."))
            << c.warning;
        // An unreadable date is left as it is: it is not the first start any more.
        EXPECT_EQ(rig.Stored(kFirstKey), c.stored ? c.stored : "<none>");
    }
}

TEST(DateMaster, ALaterCopyInTheSceneDestroysItsObject) {
    GameTestWorld w;
    ManualDateClock clock;
    auto* first = w.Add<DateMaster>("DateMaster");
    auto* copy = w.Add<DateMaster>("DateMaster copy");
    // As the copy may be gone after the step, its object is watched through a reference taken
    // beforehand.
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    w.Step();
    EXPECT_EQ(DateMaster::Instance(), first);
    EXPECT_FALSE(copyObject);
}

}  // namespace
}  // namespace tandrel
