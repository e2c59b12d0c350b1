// Saved date texts: exact round trips in the local zone, conversion of other zones to local
// time, the lenient forms that read and the texts that do not, elapsed time across zone
// changes, and the device clock's zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "economy/date_clock.h"
#include "economy/date_time.h"
#include "economy/time_span.h"
#include "game_support/manual_date_clock.h"

namespace tandrel::economy {
namespace {

using tandrel::testing::ManualDateClock;

// Reads the offset in minutes from the last six characters, which must have the form +hh:mm or
// -hh:mm; a text ending in Z does not fit. The sign covers hours and minutes together: -05:30
// gives 5 * 60 + 30 = 330 and then -330.
int32_t OffsetOf(const std::string& text) {
    const std::string tail = text.substr(text.size() - 6);
    const int32_t minutes = std::stoi(tail.substr(1, 2)) * 60 + std::stoi(tail.substr(4, 2));
    return tail[0] == '-' ? -minutes : minutes;
}

TEST(DateTime, ASavedTextReadsBackToTheSameTextInItsOwnZone) {
    // The last two texts are the ends of the calendar seen from other zones: 05:00 at +05:00 is
    // midnight UTC on the first day of year 1, and 18:59:59.9999999 at -05:00 is the last tick of
    // year 9999 in UTC.
    const char* texts[] = {
        "2024-05-01T18:04:09.1234567+02:00", "2024-05-01T18:04:09.0000000+00:00",
        "2024-02-29T23:59:59.9999999-05:30",
        "1969-12-31T23:59:59.9999999+00:00",  // just before the ticks' origin
        "2000-01-01T00:00:00.0000001+14:00", "1900-03-01T00:00:00.0000000-12:00",
        "0001-01-01T00:00:00.0000000+00:00", "9999-12-31T23:59:59.9999999+00:00",
        "0001-01-01T05:00:00.0000000+05:00", "9999-12-31T18:59:59.9999999-05:00",
    };
    for (const std::string text : texts) {
        ManualDateClock clock;
        // The clock gets the text's own offset, so reading converts nothing and the written text
        // must match to the last digit.
        clock.SetOffset(OffsetOf(text));
        auto date = DateTime::TryParse(text, clock);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(date->OffsetMinutes(), OffsetOf(text)) << text;
        EXPECT_EQ(date->ToRoundTripString(), text);
    }
}

TEST(DateTime, AWrittenDateReadsBackAsTheSameMomentAndZone) {
    const int32_t offsets[] = {0, 120, -330, 840, -720};
    // Moments are counted in ticks, ten million to the second, from the start of 1970 in UTC. The
    // values 1 and -1 lie on either side of that origin, where splitting a negative count into
    // date and time parts must round down and not toward zero.
    const int64_t moments[] = {
        0,
        1,
        -1,
        17'145'786'491'234'567,     // 2024-05-01, to the tick
        -621'355'967'990'000'000,   // a second after the start of year 1
        2'534'023'007'990'000'000,  // near the end of year 9999
    };
    for (int32_t offset : offsets) {
        ManualDateClock clock;
        clock.SetOffset(offset);
        for (int64_t moment : moments) {
            const DateTime date = DateTime::Local(moment, clock);
            const std::string text = date.ToRoundTripString();
            auto back = DateTime::TryParse(text, clock);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_EQ(*back, date) << text;
            // The text shows the offset as well as the moment, so comparing it also catches a zone
            // lost on the way.
            EXPECT_EQ(back->ToRoundTripString(), text);
        }
    }
}

TEST(DateTime, TextsFromOtherZonesOrWithoutAZoneAreReadAsLocalTime) {
    struct Case {
        const char* text;
        const char* local;  // in a zone two hours ahead of UTC
    };
    // A text with a zone keeps its moment and changes its clock time: 18:04 at -05:00 is 23:04
    // UTC, which is 01:04 on the next day here. A short fraction is filled with zeros on the
    // right, so ,25 becomes .2500000. A long one is cut and not rounded: .123456789 gives
    // .1234567, where rounding would end in 8.
    const Case cases[] = {
        // The same moment, shown in the local zone.
        {"2024-05-01T18:04:09.1234567+02:00", "2024-05-01T18:04:09.1234567+02:00"},
        {"2024-05-01T18:04:09.1234567-05:00", "2024-05-02T01:04:09.1234567+02:00"},
        {"2024-05-01T23:30:00.0000000Z", "2024-05-02T01:30:00.0000000+02:00"},
        {"2024-05-01T23:30:00z", "2024-05-02T01:30:00.0000000+02:00"},
        {"2024-12-31T23:00:00+0100", "2025-01-01T00:00:00.0000000+02:00"},
        {"2024-05-01T12:00:00+05", "2024-05-01T09:00:00.0000000+02:00"},
        // No zone: local time.
        {"2024-05-01T18:04:09", "2024-05-01T18:04:09.0000000+02:00"},
        {"2024-05-01 18:04", "2024-05-01T18:04:00.0000000+02:00"},
        {"2024-05-01", "2024-05-01T00:00:00.0000000+02:00"},
        {"2024-05-01t18:04:09.5", "2024-05-01T18:04:09.5000000+02:00"},
        {"2024-05-01T18:04:09,25", "2024-05-01T18:04:09.2500000+02:00"},
        // Digits past the seventh are cut, surrounding whitespace is allowed.
        {"2024-05-01T18:04:09.123456789+02:00", "2024-05-01T18:04:09.1234567+02:00"},
        {"  2024-05-01T18:04:09.1234567+02:00\n", "2024-05-01T18:04:09.1234567+02:00"},
    };
    ManualDateClock clock;
    clock.SetOffset(120);
    for (const auto& c : cases) {
        auto date = DateTime::TryParse(c.text, clock);
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(date->ToRoundTripString(), c.local) << c.text;
    }
}

TEST(DateTime, TextsThatAreNotDatesReadAsNone) {
    // Reading is strict about digits and ranges: two-digit months, hours below 24, and no offset
    // as large as 15 hours, though 14 is read in the test above. A refused text gives an empty
    // optional. The year 1900 has no 29 February because it divides by 100 but not by 400.
    const char* texts[] = {
        "",
        "   ",
        "garbage",
        "2024-05-01T18:04:09.1234567+02:00 trailing",
        "2024-5-01T18:04:09",
        "24-05-01",
        "2024-13-01T00:00:00",
        "2024-00-10T00:00:00",
        "2023-02-29T00:00:00",  // not a leap year
        "1900-02-29",           // nor is this one
        "2024-04-31",
        "0000-01-01T00:00:00Z",
        "2024-05-01T24:00:00",
        "2024-05-01T18:60:00",
        "2024-05-01T18:04:60",
        "2024-05-01T18",
        "2024-05-01T18:04:09.",
        "2024-05-01T18:04:09+15:00",
        "2024-05-01T18:04:09+02:60",
        "2024-05-01T18:04:09+02:",
        "2024-05-01T18:04:09+2",
        "2024-05-01T",
        // Culture-dependent forms are not read: the texts are the same on every device.
        "05/01/2024 18:04:09",
        "01.05.2024 18:04:09",
        "Wed, 01 May 2024 18:04:09 GMT",
        // Valid texts whose moment the local clock cannot show.
        "0001-01-01T00:00:00+02:00",
        "9999-12-31T23:00:00-05:00",
    };
    ManualDateClock clock;
    // The last two texts depend on this offset: midnight at +02:00 is 22:00 UTC on the day before
    // year 1 begins, and 23:00 at -05:00 is 04:00 UTC on the day after year 9999 ends.
    clock.SetOffset(0);
    for (const char* text : texts)
        EXPECT_FALSE(DateTime::TryParse(text, clock).has_value()) << '"' << text << '"';
}

TEST(DateTime, ElapsedTimeCountsRealTimeAcrossZoneChanges) {
    struct Case {
        const char* what;
        DateTime earlier;
        DateTime later;
        int64_t minutes;
    };
    // The last argument is the offset in minutes. In spring, 01:30 at +01:00 is 00:30 UTC and
    // 03:30 at +02:00 is 01:30 UTC, so 60 minutes pass while the clock shows two hours. In autumn,
    // 00:30 to 01:10 UTC is 40 minutes, although the clock shows an earlier time at the end.
    const Case cases[] = {
        // The clock jumps from 02:00 to 03:00, and back from 03:00 to 02:00.
        {"spring forward", DateTime::FromParts(2024, 3, 31, 1, 30, 0, 60),
         DateTime::FromParts(2024, 3, 31, 3, 30, 0, 120), 60},
        {"fall back", DateTime::FromParts(2024, 10, 27, 2, 30, 0, 120),
         DateTime::FromParts(2024, 10, 27, 2, 10, 0, 60), 40},
        {"a flight west", DateTime::FromParts(2024, 5, 1, 12, 0, 0, 120),
         DateTime::FromParts(2024, 5, 1, 8, 0, 0, -240), 120},
        {"one moment in two zones", DateTime::FromParts(2024, 5, 1, 12, 0, 0, 120),
         DateTime::FromParts(2024, 5, 1, 10, 0, 0, 0), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((c.later - c.earlier).Ticks(), c.minutes * TimeSpan::kTicksPerMinute) << c.what;
        // Read back from their texts in either zone, they are still as far apart.
        for (int32_t zone : {c.earlier.OffsetMinutes(), c.later.OffsetMinutes()}) {
            ManualDateClock clock;
            // Both texts are read under one zone, so at least one date of each pair changes its
            // offset; the difference may depend only on the moments.
            clock.SetOffset(zone);
            auto a = DateTime::TryParse(c.earlier.ToRoundTripString(), clock);
            auto b = DateTime::TryParse(c.later.ToRoundTripString(), clock);
            ASSERT_TRUE(a && b) << c.what;
            EXPECT_EQ((*b - *a).Ticks(), c.minutes * TimeSpan::kTicksPerMinute) << c.what;
        }
    }
}

TEST(DateTime, AddedMinutesLandInTheZoneOfTheirMoment) {
    ManualDateClock clock;
    clock.SetOffset(60);
    // The change is given as a moment in UTC: from 01:00 UTC on, this zone is two hours ahead
    // instead of one.
    clock.ChangeOffsetAt("2024-03-31T01:00:00Z", 120);
    const DateTime before = clock.Date("2024-03-31T01:30:00+01:00");
    struct Case {
        double minutes;
        const char* text;
    };
    // The starting date is 00:30 UTC. Adding 29 minutes stays before the change, while 30 reaches
    // 01:00 UTC exactly and already shows 03:00 at +02:00. The huge values do not fit a 64-bit
    // tick count, so they have to be limited before any conversion to an integer. The two ends
    // then carry the offset in force on their side of the change.
    const Case cases[] = {
        {0.0, "2024-03-31T01:30:00.0000000+01:00"},
        {29.0, "2024-03-31T01:59:00.0000000+01:00"},
        {30.0, "2024-03-31T03:00:00.0000000+02:00"},
        {120.0, "2024-03-31T04:30:00.0000000+02:00"},
        {-90.0, "2024-03-31T00:00:00.0000000+01:00"},
        {0.5, "2024-03-31T01:30:30.0000000+01:00"},
        // Beyond the calendar: the nearest end of it.
        {1e300, "9999-12-31T23:59:59.9999999+02:00"},
        {-1e300, "0001-01-01T00:00:00.0000000+01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(before.AddMinutes(c.minutes).ToRoundTripString(), c.text) << c.minutes;
}

TEST(DateTime, LocalTimeWithoutAZoneTakesTheOffsetInForceThen) {
    ManualDateClock clock;
    clock.SetOffset(60);
    clock.ChangeOffsetAt("2024-03-31T01:00:00Z", 120);
    clock.ChangeOffsetAt("2024-10-27T01:00:00Z", 60);
    struct Case {
        const char* text;
        const char* local;
    };
    // The skipped 02:30 is taken at +01:00, which is 01:30 UTC. That moment lies after the change,
    // so it is shown as 03:30 at +02:00, and the text written differs from the one read.
    const Case cases[] = {
        {"2024-03-31T01:59:00", "2024-03-31T01:59:00.0000000+01:00"},
        {"2024-03-31T03:00:00", "2024-03-31T03:00:00.0000000+02:00"},
        // An hour the clock skipped is read with the offset from before the change.
        {"2024-03-31T02:30:00", "2024-03-31T03:30:00.0000000+02:00"},
        {"2024-07-01T12:00:00", "2024-07-01T12:00:00.0000000+02:00"},
        {"2024-12-01T12:00:00", "2024-12-01T12:00:00.0000000+01:00"},
    };
    for (const auto& c : cases) {
        auto date = DateTime::TryParse(c.text, clock);
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(date->ToRoundTripString(), c.local) << c.text;
    }
}

// Sets the process's time zone for one test (POSIX zone rules need no zone database).
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv runs.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its zone data until told to read TZ again, so each change of the
        // variable is followed by this call.
        tzset();
    }
    // The variable belongs to the whole process, so later tests would run in this zone if it were
    // not put back. Scopes that overlap must end in the reverse order of their creation.
    ~ScopedZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable; setting
    // it to an empty text would not be the same state.
    std::optional<std::string> previous_;
};

TEST(SystemDateClock, ReadsTheDevicesZoneIncludingItsDaylightSavingRule) {
    struct Case {
        const char* zone;
        const char* moment;
        int32_t offset;
    };
    // In POSIX rules the number counts hours west of UTC, so IST-5:30 is 330 minutes ahead and
    // NST3:30 is 210 behind. M3.5.0 means the last Sunday in March, with the change at 02:00 local
    // time unless stated. In 2024 that is 01:00 UTC on 31 March, so one second earlier the offset
    // is still 60.
    const Case cases[] = {
        {"UTC0", "2024-05-01T12:00:00Z", 0},
        {"IST-5:30", "2024-05-01T12:00:00Z", 330},
        {"NST3:30", "2024-05-01T12:00:00Z", -210},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-01-15T12:00:00Z", 60},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-07-15T12:00:00Z", 120},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-31T00:59:59Z", 60},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-31T01:00:00Z", 120},
        {"EST5EDT,M3.2.0,M11.1.0", "2024-07-04T12:00:00Z", -240},
        {"EST5EDT,M3.2.0,M11.1.0", "2024-12-25T12:00:00Z", -300},
    };
    // This one clock is made before any test zone is set, so it has to look the zone up at every
    // call and not keep it from its construction.
    const SystemDateClock device;
    ManualDateClock utc;
    utc.SetOffset(0);
    for (const auto& c : cases) {
        ScopedZone zone(c.zone);
        const DateTime moment = utc.Date(c.moment);
        EXPECT_EQ(device.UtcOffsetMinutesAt(moment.UtcTicks()), c.offset) << c.zone << " at " << c.moment;
    }
}

TEST(SystemDateClock, NowIsTheDevicesTimeAndItsTextReadsBack) {
    ScopedZone zone("IST-5:30");
    ASSERT_EQ(DateClock::Install(nullptr), nullptr);  // no test clock left installed
    // The time function gives whole seconds, cut down, so the lower bound needs no margin while
    // the upper one adds a second. For a time of 10.7 seconds the bounds would be 10 and 11.
    const int64_t before = static_cast<int64_t>(std::time(nullptr)) * TimeSpan::kTicksPerSecond;
    const DateTime now = DateClock::Now();
    const int64_t after = static_cast<int64_t>(std::time(nullptr) + 1) * TimeSpan::kTicksPerSecond;
    EXPECT_GE(now.UtcTicks(), before);
    EXPECT_LE(now.UtcTicks(), after);
    // The rule has no daylight saving part, so the offset is 330 on whatever day the test runs.
    EXPECT_EQ(now.OffsetMinutes(), 330);
    const std::string text = now.ToRoundTripString();
    EXPECT_EQ(text.substr(text.size() - 6), "+05:30");
    // No clock is passed, so the text is read with the device's zone, which is still the test's
    // zone here.
    auto back = DateTime::TryParse(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, now);
}

}  // namespace
}  // namespace tandrel::economy

TEST(TimeSpan, PartsAreTheLeftoversOfEachUnit) {
    struct Case {
        int64_t seconds;
        int64_t days;
        int hours, minutes, secs;
    };
    // The parts are cut toward zero and each carries the sign: -61 seconds is -1 minute and -1
    // second, not -2 minutes and 59 seconds. Each part is what the larger units leave over, so two
    // days, five hours and 30 seconds show 0 minutes.
    for (Case c : {Case{0, 0, 0, 0, 0}, Case{59, 0, 0, 0, 59}, Case{42 * 60 + 9, 0, 0, 42, 9},
                   Case{3 * 3600 + 7 * 60, 0, 3, 7, 0}, Case{2 * 86400 + 5 * 3600 + 30, 2, 5, 0, 30},
                   Case{-(61), 0, 0, -1, -1}}) {
        // Adds the case's seconds to the message of any check that fails below, since the checks
        // themselves do not name the case.
        SCOPED_TRACE(c.seconds);
        tandrel::economy::TimeSpan s = tandrel::economy::TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(s.Days(), c.days);
        EXPECT_EQ(s.Hours(), c.hours);
        EXPECT_EQ(s.Minutes(), c.minutes);
        EXPECT_EQ(s.Seconds(), c.secs);
    }
}
