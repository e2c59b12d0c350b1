// The level's countdown: seconds from the remote configuration (or the level's own value),
// counted down once a second from the level's first touch while the game is in play; the
// level is lost with TimeOut when it runs out. Also measures the level's play time. Belongs to
// its level scene.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"

namespace tandrel::managers {

class TimeManager : public engine::Behaviour, public engine::SingleInstance<TimeManager> {
public:
    // Authored: use countdownOverride instead of the remote value.
    bool isCountdownOverride = false;
    int32_t countdownOverride = 0;
    // Seconds left; the HUD reads it directly.
    float countdown = 0.0f;
    // The countdown routine may go on.
    bool isCountingDown = false;
    // Play time of the level, in seconds.
    double passedTime = 0.0;

    // Raised after each one-second decrement.
    engine::Event<> OnCountDownUpdated;

    float GetCountdown() const { return countdown; }
    // This level counts down: the timer is switched on, the level is no tutorial and the start
    // value is above 0. When false there is no time-out and the HUD hides its timer.
    bool IsTimerEnabled() const { return timerEnabled_; }
    double GetPassedTime() const { return passedTime; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::tasks::Task StartPassingTimeForCountdown();

    bool timerEnabled_ = false;
};

}  // namespace tandrel::managers
