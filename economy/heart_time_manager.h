// Lives over time: gives hearts back from the time passed since the regeneration stamp (one
// per two whole minutes, up to five, checked once a second while the player holds two or
// fewer; the minutes beyond the hearts given count towards the next) and keeps the minutes of
// the endless-lives period. Belongs to its scene. The time at full hearts counts towards
// nothing: when a heart is spent from five, the stamp starts again then.
#pragma once

#include <cstdint>

#include "economy/time_span.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"

namespace tandrel {

namespace economy {
class CurrencyManager;
}
class DateMaster;

class HeartTimeManager : public engine::Behaviour, public engine::SingleInstance<HeartTimeManager> {
public:
    // Minutes of the endless-lives period (saved as "ENDLESS_HEART_MINUTES"); hearts show as
    // endless while it is above 0.
    int32_t boughtEndlessHeartMinutes = 0;
    // The pause between two regeneration checks.
    engine::tasks::WaitSeconds updateTimerWaitTime{1.0};

    // An endless-lives period runs (its start is saved).
    bool IsEndlessHeartActive() const;
    // Ends the endless-lives period.
    void EndlessTimeFinished();
    // Lengthens the endless-lives period, starting one now when none runs.
    void AddEndlessHeartTime(int32_t minutes);
    // Grants half a heart per minute, rounded down to whole hearts; returns the hearts granted.
    int32_t AddHeartWithTime(double totalMinutes);
    // Adds `amount` hearts, capped at five; a sum below 0 changes nothing.
    void AddHeartWithMaximumThreshold(int32_t amount);
    // How long until the stamp is two minutes old, when the check gives the next heart (never
    // below zero; zero without a stamp). Reads the stamp without writing it.
    economy::TimeSpan TimeToNextHeart();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task StartChecking();
    engine::tasks::Task CheckHeartTimer();
    // The wallet and the date keeper, taken again if they were not there at the start.
    economy::CurrencyManager* Wallet();
    DateMaster* Dates();

    engine::Ref<economy::CurrencyManager> currencyManager_;
    engine::Ref<DateMaster> dateMaster_;
    bool warnedMissing_ = false;
    // The hearts as last seen, to tell when they drop below full.
    int32_t lastHearts_ = 0;
    engine::Connection walletConnection_;
};

}  // namespace tandrel
