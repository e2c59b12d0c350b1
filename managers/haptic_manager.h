// The one way to vibration feedback: single haptics of a type, short pulse series and an
// open-ended pulse train, and the player's on/off setting ("is_haptic_on"). There is no
// device effect here; each request shows up in the trace.
#pragma once

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"
#include "managers/haptic_type.h"

namespace tandrel::managers {

class HapticManager : public engine::Behaviour, public engine::SingleInstance<HapticManager> {
public:
    bool IsHapticOn() const { return isHapticOn_; }

    // One haptic; returns at once and keeps no state.
    void TriggerHaptic(HapticType hapticType);
    // `amount` pulses, each followed by a wait of `intervalMilliseconds` of game time.
    engine::tasks::Task PlayHaptic(int amount, int intervalMilliseconds, HapticType hapticType);
    // A light pulse per interval until the token is cancelled.
    engine::tasks::Task PlayContinuousHaptic(engine::tasks::CancellationToken token,
                                             int intervalMilliseconds);
    // Sets the switch and saves it as 1 or 0.
    void ToggleHaptic(bool isOn);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    bool isHapticOn_ = true;
};

}  // namespace tandrel::managers
