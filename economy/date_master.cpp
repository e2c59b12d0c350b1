/*
 * Keeps three dates in the preference store (the heart stamp, the start of the endless-heart
 * period and the first session) and measures the time since each. Dates are saved as round-trip
 * text and read through ReadDate, which tells a missing date from an unreadable one so that
 * callers can recover differently. Both heart setters save first, then refresh the cached
 * difference and raise the same event, so a listener that reads the store finds the new date.
 */
#include "economy/date_master.h"

#include <string_view>

#include "economy/date_clock.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace tandrel {

using economy::DateClock;
using economy::DateTime;
using economy::TimeSpan;

namespace {

constexpr std::string_view kLastLoginTimeHeartKey = "LAST_LOGIN_TIME_HEART";
constexpr std::string_view kEndlessHeartStartTimeKey = "ENDLESS_HEART_START_TIME";
constexpr std::string_view kFirstSessionDateKey = "FIRST_SESSION_DATE";

constexpr std::string_view kUnreadableLoginTime =
    "Failed to parse last login time. The saved string format might be incorrect.";

enum class Stored { Missing, Unreadable, Read };

// The date saved under `key`, and whether there was one and it read.
Stored ReadDate(std::string_view key, std::optional<DateTime>& date) {
    // Emptied first, so a missing key cannot leave the caller's earlier date in place.
    date.reset();
    if (!engine::PlayerPrefs::HasKey(key)) return Stored::Missing;
    date = DateTime::TryParse(engine::PlayerPrefs::GetString(key));
    return date ? Stored::Read : Stored::Unreadable;
}

// Reads a stamp or a period start; an unreadable one is warned about and counts as missing.
std::optional<DateTime> ReadLoginDate(std::string_view key) {
    std::optional<DateTime> date;
    if (ReadDate(key, date) == Stored::Unreadable) engine::Log::Warning(kUnreadableLoginTime);
    return date;
}

void SaveDate(std::string_view key, const DateTime& date) {
    engine::PlayerPrefs::SetString(key, date.ToRoundTripString());
}

}  // namespace

void DateMaster::Awake() {
    // Only the registered instance goes on to record the first session.
    if (!RegisterSceneLocal(this)) return;
    InitializeFirstSessionDate();
}

void DateMaster::SetLastLoginTimeHeart(const DateTime& date) {
    SaveDate(kLastLoginTimeHeartKey, date);
    currentDate = DateClock::Now();
    // Measured from the given date, not from the previous stamp: a date 20 minutes back gives a
    // difference of 20 minutes.
    differenceHeart = currentDate - date;
    heartTimeUpdateEvent.Invoke();
}

void DateMaster::ResetHeartTimer() {
    SetLastLoginTimeHeart(DateClock::Now());
}

TimeSpan DateMaster::GetHeartTimeDifference() {
    currentDate = DateClock::Now();
    if (auto stamp = ReadLoginDate(kLastLoginTimeHeartKey)) {
        differenceHeart = currentDate - *stamp;
        return differenceHeart;
    }
    // Missing and unreadable stamps both restart the count from now. The new stamp is saved before
    // the event is raised, so a listener that calls this method again finds a readable date and
    // does not reset once more.
    ResetHeartTimer();
    return TimeSpan::Zero();
}

std::optional<economy::TimeSpan> DateMaster::HeartTimeSinceStamp() const {
    // Quietly: the heart display asks every second, and the check warns about a bad stamp.
    std::optional<DateTime> stamp;
    // Unlike GetHeartTimeDifference, this saves nothing and raises no event; a missing or
    // unreadable stamp just gives no value.
    if (ReadDate(kLastLoginTimeHeartKey, stamp) != Stored::Read) return std::nullopt;
    return DateClock::Now() - *stamp;
}

void DateMaster::SubtractTimeAndSaveForHeart(double minutes) {
    auto stamp = ReadLoginDate(kLastLoginTimeHeartKey);
    if (!stamp) {
        engine::Log::Warning("No previous login time found. No time subtraction performed.");
        return;
    }
    // Moving the stamp later is what shortens the elapsed time. With a stamp of 10:00 at 10:45,
    // passing 30 moves the stamp to 10:30 and leaves 15 minutes elapsed. A negative value
    // lengthens it.
    SetLastLoginTimeHeart(stamp->AddMinutes(minutes));
}

void DateMaster::SetEndlessHeartStartTime(const DateTime& date) {
    SaveDate(kEndlessHeartStartTimeKey, date);
    currentDate = DateClock::Now();
    differenceEndlessHeart = currentDate - date;
    heartTimeUpdateEvent.Invoke();
}

TimeSpan DateMaster::GetEndlessHeartTimeDifference() {
    currentDate = DateClock::Now();
    std::optional<DateTime> start;
    switch (ReadDate(kEndlessHeartStartTimeKey, start)) {
        case Stored::Read:
            differenceEndlessHeart = currentDate - *start;
            return differenceEndlessHeart;
        case Stored::Unreadable:
            engine::Log::Warning(kUnreadableLoginTime);
            // A start that never reads would keep the period at its full length for good: it
            // starts again now and runs its length once.
            SetEndlessHeartStartTime(currentDate);
            return TimeSpan::Zero();
        // No period has been started, so nothing is saved. The zero returned is the same as for a
        // period starting this moment; callers cannot tell them apart from the result.
        case Stored::Missing:
            break;
    }
    return TimeSpan::Zero();
}

void DateMaster::StartProcessAfterLoadingScene() {
    currentDate = DateClock::Now();
    // A readable stamp is left alone, so time spent away from the game still counts towards the
    // hearts.
    if (!ReadLoginDate(kLastLoginTimeHeartKey)) ResetHeartTimer();
}

void DateMaster::InitializeFirstSessionDate() {
    // Tests only that the key exists, so the first date written is never replaced here, even if it
    // does not parse.
    if (!engine::PlayerPrefs::HasKey(kFirstSessionDateKey)) SaveDate(kFirstSessionDateKey, DateClock::Now());
}

std::optional<DateTime> DateMaster::GetFirstSessionDate() const {
    std::optional<DateTime> date;
    switch (ReadDate(kFirstSessionDateKey, date)) {
        case Stored::Missing:
            engine::Log::Warning("No first session date found.");
            break;
        case Stored::Unreadable:
            engine::Log::Warning(
                "Failed to parse first session date. The saved string format might be incorrect.");
            break;
        case Stored::Read:
            break;
    }
    return date;
}

TimeSpan DateMaster::GetTimeSinceFirstSession() {
    auto first = GetFirstSessionDate();
    // GetFirstSessionDate has already warned about the cause, so a failure logs two warnings. The
    // cached difference keeps its former value.
    if (!first) {
        engine::Log::Warning("First session date is not set. Returning zero TimeSpan.");
        return TimeSpan::Zero();
    }
    currentDate = DateClock::Now();
    differenceSinceFirstSession = currentDate - *first;
    return differenceSinceFirstSession;
}

}  // namespace tandrel
