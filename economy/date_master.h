// The dates behind the lives: the regeneration stamp, the start of an endless-lives period and
// the first start of the app, kept in the preference store as round-trip date texts. Raises
// heartTimeUpdateEvent after every write of the stamp or of the endless start. Belongs to its
// scene.
#pragma once

#include <optional>

#include "economy/date_time.h"
#include "economy/time_span.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel {

class DateMaster : public engine::Behaviour, public engine::SingleInstance<DateMaster> {
public:
    using DateTime = economy::DateTime;
    using TimeSpan = economy::TimeSpan;

    // Raised after every write of the stamp or of the endless start; the heart display
    // refreshes on it.
    engine::Event<> heartTimeUpdateEvent;

    // The last current time read, and the last spans worked out (kept for inspection only).
    static inline DateTime currentDate;
    static inline TimeSpan differenceHeart;
    static inline TimeSpan differenceEndlessHeart;
    static inline TimeSpan differenceSinceFirstSession;

    // Saves `date` as the regeneration stamp.
    void SetLastLoginTimeHeart(const DateTime& date);
    // Sets the stamp to now.
    void ResetHeartTimer();
    // Time since the stamp; with no readable stamp, sets it to now and gives zero.
    TimeSpan GetHeartTimeDifference();
    // Time since the stamp without touching it: none without a readable stamp.
    std::optional<TimeSpan> HeartTimeSinceStamp() const;
    // Moves the stamp later by `minutes`; without a readable stamp, only warns.
    void SubtractTimeAndSaveForHeart(double minutes);

    // Saves `date` as the start of the endless-lives period.
    void SetEndlessHeartStartTime(const DateTime& date);
    // Time since the period's start; zero when none runs. An unreadable start is restarted now.
    TimeSpan GetEndlessHeartTimeDifference();

    // Creates the stamp (now) when there is no readable one.
    void StartProcessAfterLoadingScene();

    // Saves now as the first start of the app, unless one is saved already.
    void InitializeFirstSessionDate();
    std::optional<DateTime> GetFirstSessionDate() const;
    // Time since the first start; zero without a readable one.
    TimeSpan GetTimeSinceFirstSession();

    void TriggerHeartTimeEvent() { heartTimeUpdateEvent.Invoke(); }

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
