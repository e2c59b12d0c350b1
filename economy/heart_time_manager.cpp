/*
 * Runs heart regeneration as a routine that compares the saved stamp's age with the cost of a
 * heart, and keeps the endless-lives minutes in the preference store. Start records the current
 * hearts, listens to the wallet and launches the routine. Each grant goes through the wallet
 * first, and only then is the stamp moved, by the time used up or to now when the hearts are full.
 * The wallet and date keeper are looked up again whenever they are absent.
 */
#include "economy/heart_time_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "economy/currency_manager.h"
#include "economy/date_clock.h"
#include "economy/date_master.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace tandrel {

using economy::CurrencyManager;
using economy::TimeSpan;

namespace {

constexpr std::string_view kHeartKey = "heartCurrency";
constexpr std::string_view kEndlessHeartMinutesKey = "ENDLESS_HEART_MINUTES";
constexpr std::string_view kEndlessHeartStartTimeKey = "ENDLESS_HEART_START_TIME";

constexpr int32_t kMaximumHearts = 5;
// Regeneration is checked only at or below this many hearts.
constexpr int32_t kRegenerationThreshold = 2;
constexpr double kHeartsPerMinute = 0.5;
// 1 / 0.5 = 2 minutes for a heart.
constexpr double kMinutesPerHeart = 1.0 / kHeartsPerMinute;
constexpr TimeSpan kRenewAfter = TimeSpan::FromSeconds(60);

// Drops the fraction towards zero, so 2.9 gives 2. The limits are tested first because converting
// a double outside the integer's range is undefined; NaN gives 0.
int32_t SaturatingInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t SaturatingInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void HeartTimeManager::Awake() {
    engine::Log::Info("heart time instance");
    if (!RegisterSceneLocal(this)) return;
    boughtEndlessHeartMinutes = engine::PlayerPrefs::GetInt(kEndlessHeartMinutesKey, 0);
}

void HeartTimeManager::Start() {
    currencyManager_ = CurrencyManager::Instance();
    dateMaster_ = DateMaster::Instance();
    if (CurrencyManager* wallet = Wallet()) {
        // Read before connecting, since the handler compares each change with this value.
        lastHearts_ = wallet->GetCurrencyAmount(kHeartKey);
        walletConnection_ = wallet->OnCurrencyChanged.Connect([this](const economy::CurrencyData& data) {
            if (data.Key != kHeartKey) return;
            // A stamp kept from before (or never written) while the hearts were full would show
            // the next heart as due at once: the wait for it starts now.
            if (lastHearts_ >= kMaximumHearts && data.Amount < kMaximumHearts)
                if (DateMaster* dates = Dates()) dates->ResetHeartTimer();
            // Updated after the comparison above, so only the step out of full resets the stamp: 5
            // to 4 does, 4 to 3 does not.
            lastHearts_ = data.Amount;
        });
    }
    engine::tasks::StartRoutine(this, StartChecking());
}

void HeartTimeManager::OnDestroy() {
    // The handler captures this object, so the connection must end before the object goes.
    walletConnection_.Reset();
}

CurrencyManager* HeartTimeManager::Wallet() {
    if (!currencyManager_) currencyManager_ = CurrencyManager::Instance();
    return currencyManager_.Get();
}

DateMaster* HeartTimeManager::Dates() {
    if (!dateMaster_) dateMaster_ = DateMaster::Instance();
    return dateMaster_.Get();
}

bool HeartTimeManager::IsEndlessHeartActive() const {
    return engine::PlayerPrefs::HasKey(kEndlessHeartStartTimeKey);
}

void HeartTimeManager::EndlessTimeFinished() {
    // The minutes are cleared both in memory and in the store. Removing the start key is what
    // makes IsEndlessHeartActive false, so that the next purchase of minutes begins a new period.
    boughtEndlessHeartMinutes = 0;
    engine::PlayerPrefs::SetInt(kEndlessHeartMinutesKey, 0);
    engine::PlayerPrefs::DeleteKey(kEndlessHeartStartTimeKey);
}

void HeartTimeManager::AddEndlessHeartTime(int32_t minutes) {
    // Added in 64 bits and then limited, so the sum cannot overflow.
    boughtEndlessHeartMinutes =
        SaturatingInt32(static_cast<int64_t>(boughtEndlessHeartMinutes) + static_cast<int64_t>(minutes));
    engine::PlayerPrefs::SetInt(kEndlessHeartMinutesKey, boughtEndlessHeartMinutes);
    // A running period keeps its start and only gets longer: 30 minutes plus 15 is 45 from the
    // same start.
    if (IsEndlessHeartActive()) return;
    if (DateMaster* dates = Dates()) {
        dates->SetEndlessHeartStartTime(economy::DateClock::Now());
    } else {
        // Without the date keeper the period cannot start; the minutes stay for the next one.
        engine::Log::Error("HeartTimeManager: no DateMaster to start the endless-lives period.");
    }
}

int32_t HeartTimeManager::AddHeartWithTime(double totalMinutes) {
    // The count returned is taken before the cap: 20 minutes give 10, even if the wallet had room
    // for only three.
    const int32_t granted = SaturatingInt32(totalMinutes * kHeartsPerMinute);
    AddHeartWithMaximumThreshold(granted);
    return granted;
}

void HeartTimeManager::AddHeartWithMaximumThreshold(int32_t amount) {
    CurrencyManager* wallet = Wallet();
    if (!wallet) return;
    // Widened so that a large amount cannot overflow. The cap applies to the sum, so a holding
    // already above five is also brought down to five.
    const int64_t sum = static_cast<int64_t>(wallet->GetCurrencyAmount(kHeartKey)) + amount;
    if (sum < 0) return;
    wallet->SetCurrency(kHeartKey, static_cast<int32_t>(std::min<int64_t>(sum, kMaximumHearts)));
}

TimeSpan HeartTimeManager::TimeToNextHeart() {
    DateMaster* dates = Dates();
    std::optional<TimeSpan> elapsed = dates ? dates->HeartTimeSinceStamp() : std::nullopt;
    if (!elapsed) return TimeSpan::Zero();
    // The full wait is 60 * 2 = 120 seconds; a stamp 90 seconds old leaves 30.
    const TimeSpan left = TimeSpan::FromSeconds(static_cast<int64_t>(60 * kMinutesPerHeart)) - *elapsed;
    return left < TimeSpan::Zero() ? TimeSpan::Zero() : left;
}

engine::tasks::Task HeartTimeManager::StartChecking() {
    // Puts the first check after the current frame instead of inside Start.
    co_await engine::tasks::EndOfFrame();
    co_await CheckHeartTimer();
}

engine::tasks::Task HeartTimeManager::CheckHeartTimer() {
    while (true) {
        CurrencyManager* wallet = Wallet();
        DateMaster* dates = Dates();
        if (!wallet || !dates) {
            // The flag is not lowered again, so the warning appears once although the check
            // repeats after every pause.
            if (!warnedMissing_)
                engine::Log::Warning(
                    "HeartTimeManager: no wallet or DateMaster yet; hearts do not regenerate.");
            warnedMissing_ = true;
        } else if (wallet->GetCurrencyAmount(kHeartKey) <= kRegenerationThreshold) {
            // This call writes a stamp of now when none is readable and gives zero, so a first
            // check without a stamp grants nothing and starts the wait.
            TimeSpan elapsed = dates->GetHeartTimeDifference();
            // Negative once the stamp is more than a minute old; younger stamps need no further
            // look.
            if ((kRenewAfter - elapsed).WholeMilliseconds() < 0) {
                elapsed = dates->GetHeartTimeDifference();
                // Nothing is written before a whole heart is due: renewing the stamp sooner
                // would keep it from ever reaching two minutes while the game runs.
                if (elapsed.TotalMinutes() * kHeartsPerMinute >= 1.0) {
                    // With 2 hearts and 5 minutes passed, 2 are granted, making 4, and the stamp
                    // moves 4 minutes later, leaving 1 minute towards the next. With 20 minutes
                    // the hearts fill up and the stamp is set to now.
                    const int32_t granted = AddHeartWithTime(elapsed.TotalMinutes());
                    // The minutes beyond the granted hearts count towards the next one, unless
                    // the hearts are full.
                    if (wallet->GetCurrencyAmount(kHeartKey) >= kMaximumHearts) {
                        dates->ResetHeartTimer();
                    } else {
                        dates->SubtractTimeAndSaveForHeart(kMinutesPerHeart * granted);
                    }
                }
            }
        }
        co_await updateTimerWaitTime;
    }
}

}  // namespace tandrel
