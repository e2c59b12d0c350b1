// A calendar date and time: a moment, held in UTC ticks of 100 ns, seen from a zone a number
// of minutes ahead of UTC. Dates are saved as round-trip texts such as
// 2024-05-01T18:04:09.1234567+02:00 and read back with a lenient, locale-free ISO 8601 reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/time_span.h"

namespace tandrel::economy {

class DateClock;

class DateTime {
public:
    // 1970-01-01T00:00:00+00:00.
    DateTime() = default;
    // The moment `utcTicks` (ticks since 1970-01-01T00:00:00Z) seen from `offsetMinutes`.
    DateTime(int64_t utcTicks, int32_t offsetMinutes) : utcTicks_(utcTicks), offsetMinutes_(offsetMinutes) {}
    // A wall-clock date and time in the zone `offsetMinutes` ahead of UTC; the parts are not
    // checked (out-of-range parts carry over).
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              int32_t offsetMinutes, int64_t fractionTicks = 0);

    // The moment seen in the local zone of `clock`. Moments whose local date falls outside the
    // years 1 to 9999 are held at the nearest end of that range.
    static DateTime Local(int64_t utcTicks, const DateClock& clock);

    int64_t UtcTicks() const { return utcTicks_; }
    int32_t OffsetMinutes() const { return offsetMinutes_; }

    // Later by `minutes` (earlier when negative), in the current local zone; rounded to a tick.
    DateTime AddMinutes(double minutes) const;

    // Round-trip text: year-month-day, T, hours, minutes, seconds with seven fractional digits,
    // and the offset from UTC (always signed hours and minutes, "+00:00" for UTC).
    std::string ToRoundTripString() const;

    // Reads yyyy-MM-dd, optionally followed by T (or a space) and HH:mm[:ss[.fraction]], and
    // optionally by Z or an offset (+HH:mm, +HHmm, +HH); whitespace around it is allowed. A text
    // with a zone is converted to the clock's local zone; one without is taken as local time.
    // Anything else, an impossible date or one outside the years 1 to 9999 reads as none.
    static std::optional<DateTime> TryParse(std::string_view text, const DateClock& clock);
    static std::optional<DateTime> TryParse(std::string_view text);

    // Elapsed time between the two moments, whatever zones they are seen from.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.utcTicks_ - b.utcTicks_);
    }
    // Same moment and same zone.
    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    int64_t utcTicks_ = 0;
    int32_t offsetMinutes_ = 0;
};

}  // namespace tandrel::economy
