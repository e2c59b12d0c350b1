/*
 * Turns date texts and calendar parts into moments in UTC ticks and back. Reading goes from
 * characters to checked fields, to a day count since 1970, to wall-clock ticks, and then through
 * the zone offset to UTC; writing takes the same path in reverse. The anonymous namespace holds
 * the calendar arithmetic and the text reader, while the clock passed in, or the current one,
 * supplies the local offset. Results that pass through Local are held to years 1 to 9999, which
 * FromParts does not enforce.
 */
#include "economy/date_time.h"

#include <cmath>

#include "economy/date_clock.h"

namespace tandrel::economy {

namespace {

constexpr int64_t kTicksPerMinute = TimeSpan::kTicksPerMinute;
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int kFractionDigits = 7;
// Zone offsets beyond this are not real zones.
constexpr int32_t kMaxOffsetMinutes = 14 * 60;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // very end of a counted year and shifts no later month.
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 makes the division round down for negative years: year -1 gives era -1, not
    // 0, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01,
    // so 1970-01-01 comes out as 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, working on the same years that start in March; 0 gives 1970-01-01.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. Day 1460, the 29 February
    // that closes the fourth year, gives 1459 / 365 = 3; uncorrected it would slip into year 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 were counted with the year before, so they get that year back here.
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The wall-clock range a date may show: 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999.
constexpr int64_t kMinWallTicks = DaysFromCivil(1, 1, 1) * kTicksPerDay;
constexpr int64_t kMaxWallTicks = DaysFromCivil(10000, 1, 1) * kTicksPerDay - 1;

// Division that rounds down, also for negative values. Moments before 1970 need it: one tick
// before the epoch belongs to day -1, and the time within that day stays positive.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeapYear(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Collects the digits from the lowest up and then writes them reversed. The width is a minimum
// filled with zeros: 42 at width 4 gives 0042. The value must not be negative, since its
// remainders would fall outside the digit characters.
void AppendDigits(std::string& out, int64_t value, int width) {
    char buffer[20];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0) out.push_back(buffer[--n]);
}

// Reads the text left to right; every Read fails without moving when the text does not match.
class Reader {
public:
    // Only a view is held, so the characters must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool AcceptAny(std::string_view chars, char* which = nullptr) {
        if (AtEnd() || chars.find(text_[pos_]) == std::string_view::npos) return false;
        if (which) *which = text_[pos_];
        ++pos_;
        return true;
    }
    bool IsDigitNext() const { return !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    // Exactly `count` digits.
    bool ReadDigits(int count, int& value) {
        if (pos_ + static_cast<std::size_t>(count) > text_.size()) return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        // The position and the result change only after every digit has passed, which is what lets
        // a failed read leave both untouched.
        pos_ += static_cast<std::size_t>(count);
        value = v;
        return true;
    }
    // One or more digits as a fraction of a second, in ticks; digits past the seventh are cut.
    bool ReadFraction(int64_t& ticks) {
        if (!IsDigitNext()) return false;
        int64_t v = 0;
        int digits = 0;
        // Digits past the seventh are still stepped over, otherwise they would remain as trailing
        // text and make the whole date fail.
        while (IsDigitNext()) {
            if (digits < kFractionDigits) {
                v = v * 10 + (text_[pos_] - '0');
                ++digits;
            }
            ++pos_;
        }
        // Scales short fractions up to ticks: ".5" becomes 5000000, half a second.
        for (; digits < kFractionDigits; ++digits) v *= 10;
        ticks = v;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// The moment at which the local clock shows `wallTicks`; in a skipped hour, the offset from
// before the change is used.
int64_t LocalWallToUtc(int64_t wallTicks, const DateClock& clock) {
    // The clock is asked by UTC moment, but only the wall time is known, so that serves as a first
    // guess and the offset is looked up again at the result. In a zone going from +60 to +120 at
    // 01:00 UTC, wall time 01:30 first guesses +120, then finds +60 and gives 00:30 UTC.
    const int32_t guess = clock.UtcOffsetMinutesAt(wallTicks);
    const int64_t utc = wallTicks - guess * kTicksPerMinute;
    const int32_t actual = clock.UtcOffsetMinutesAt(utc);
    return actual == guess ? utc : wallTicks - actual * kTicksPerMinute;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int32_t offsetMinutes, int64_t fractionTicks) {
    // Months carry over into years so that DaysFromCivil sees 1..12.
    const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
    // Month 13 of 2023 becomes January 2024 here. The day is added to the first of the month as a
    // plain count, so 32 January becomes 1 February.
    const int64_t days =
        DaysFromCivil(FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) + day - 1;
    const int64_t wall = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                         second * kTicksPerSecond + fractionTicks;
    return DateTime(wall - offsetMinutes * kTicksPerMinute, offsetMinutes);
}

DateTime DateTime::Local(int64_t utcTicks, const DateClock& clock) {
    const int32_t offset = clock.UtcOffsetMinutesAt(utcTicks);
    // The limits describe the wall clock, so they are shifted into UTC before comparing; the
    // offset is the one in force at the moment asked for, before any clamping.
    const int64_t shift = offset * kTicksPerMinute;
    if (utcTicks < kMinWallTicks - shift) utcTicks = kMinWallTicks - shift;
    if (utcTicks > kMaxWallTicks - shift) utcTicks = kMaxWallTicks - shift;
    return DateTime(utcTicks, offset);
}

DateTime DateTime::AddMinutes(double minutes) const {
    // Any shift beyond the whole calendar range lands at one of its ends.
    constexpr double kRange = static_cast<double>(kMaxWallTicks - kMinWallTicks) + 2.0 * kTicksPerDay;
    // NaN counts as no shift, and the bounds are applied before llround because a value too large
    // for its result type has no defined outcome there. The two spare days in the range leave room
    // for zone offsets.
    double delta = minutes * static_cast<double>(kTicksPerMinute);
    if (std::isnan(delta)) delta = 0.0;
    if (delta > kRange) delta = kRange;
    if (delta < -kRange) delta = -kRange;
    // The offset is looked up anew for the new moment, so a shift across a clock change may return
    // a different offset than this date has.
    return Local(utcTicks_ + std::llround(delta), DateClock::Current());
}

std::string DateTime::ToRoundTripString() const {
    const int64_t wall = utcTicks_ + offsetMinutes_ * kTicksPerMinute;
    const int64_t days = FloorDiv(wall, kTicksPerDay);
    const int64_t inDay = wall - days * kTicksPerDay;
    const Civil date = CivilFromDays(days);
    std::string out;
    out.reserve(33);
    AppendDigits(out, date.year, 4);
    out.push_back('-');
    AppendDigits(out, date.month, 2);
    out.push_back('-');
    AppendDigits(out, date.day, 2);
    out.push_back('T');
    AppendDigits(out, inDay / kTicksPerHour, 2);
    out.push_back(':');
    AppendDigits(out, inDay % kTicksPerHour / kTicksPerMinute, 2);
    out.push_back(':');
    AppendDigits(out, inDay % kTicksPerMinute / kTicksPerSecond, 2);
    out.push_back('.');
    AppendDigits(out, inDay % kTicksPerSecond, kFractionDigits);
    // The sign is written apart because AppendDigits takes no negative values: -90 becomes
    // "-01:30".
    const int32_t offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    out.push_back(offsetMinutes_ < 0 ? '-' : '+');
    AppendDigits(out, offset / 60, 2);
    out.push_back(':');
    AppendDigits(out, offset % 60, 2);
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return TryParse(text, DateClock::Current());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const DateClock& clock) {
    Reader r(Trim(text));
    int year = 0, month = 0, day = 0;
    if (!r.ReadDigits(4, year) || !r.Accept('-') || !r.ReadDigits(2, month) || !r.Accept('-') ||
        !r.ReadDigits(2, day))
        return std::nullopt;
    // The month is checked before DaysInMonth, which uses it as a table index. 2024-02-29 passes,
    // 2023-02-29 does not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // Without a time part the date means midnight, and a zone may still follow the day directly.
    // Once the separator is read, hours and minutes are required.
    if (r.AcceptAny("Tt ")) {
        if (!r.ReadDigits(2, hour) || !r.Accept(':') || !r.ReadDigits(2, minute)) return std::nullopt;
        if (r.Accept(':')) {
            if (!r.ReadDigits(2, second)) return std::nullopt;
            if (r.AcceptAny(".,") && !r.ReadFraction(fraction)) return std::nullopt;
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }

    std::optional<int32_t> zone;
    char sign = 0;
    if (r.AcceptAny("Zz")) {
        zone = 0;
    } else if (r.AcceptAny("+-", &sign)) {
        int hours = 0, minutes = 0;
        if (!r.ReadDigits(2, hours)) return std::nullopt;
        const bool colon = r.Accept(':');
        // Minutes may be left out only when nothing that calls for them follows: "+02" and "+0200"
        // are read, "+02:" is refused.
        if ((colon || r.IsDigitNext()) && !r.ReadDigits(2, minutes)) return std::nullopt;
        if (minutes > 59) return std::nullopt;
        const int32_t offset = hours * 60 + minutes;
        if (offset > kMaxOffsetMinutes) return std::nullopt;
        zone = sign == '-' ? -offset : offset;
    }
    if (!r.AtEnd()) return std::nullopt;

    const int64_t wall = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                         minute * kTicksPerMinute + second * kTicksPerSecond + fraction;
    // 18:04 at +02:00 becomes 16:04 UTC; a text without a zone goes through the clock's offset
    // instead.
    const int64_t utc = zone ? wall - *zone * kTicksPerMinute : LocalWallToUtc(wall, clock);
    // The date must also be one the local clock can show.
    const int64_t localWall = utc + clock.UtcOffsetMinutesAt(utc) * kTicksPerMinute;
    // Refused here because Local would otherwise quietly move the date to the end of the range.
    if (localWall < kMinWallTicks || localWall > kMaxWallTicks) return std::nullopt;
    return Local(utc, clock);
}

}  // namespace tandrel::economy
