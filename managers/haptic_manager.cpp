#include "managers/haptic_manager.h"

#include "engine/core/haptics.h"
#include "engine/core/trace.h"
#include "engine/prefs/preferences.h"

namespace tandrel::managers {

using engine::tasks::Task;

void HapticManager::Awake() {
    // A copy about to go still reads the switch, like the registered one.
    RegisterLongLived(this);
    isHapticOn_ = engine::PlayerPrefs::GetInt("is_haptic_on", 1) == 1;
}

namespace {

// How long the motor runs for each kind: taps short, impacts by their weight.
int PulseMilliseconds(HapticType type) {
    switch (type) {
        case HapticType::Selection:
        case HapticType::LightImpact:
        case HapticType::SoftImpact:
            return 10;
        case HapticType::MediumImpact:
        case HapticType::Success:
            return 20;
        case HapticType::HeavyImpact:
        case HapticType::RigidImpact:
        case HapticType::Failure:
            return 35;
    }
    return 10;
}

}  // namespace

void HapticManager::TriggerHaptic(HapticType hapticType) {
    engine::Trace::Emit("haptic", {{"type", ToString(hapticType)}, {"on", isHapticOn_}});
    // The device's motor, where the host has one, and only with the switch on.
    if (isHapticOn_) engine::Haptics::Pulse(PulseMilliseconds(hapticType));
}

Task HapticManager::PlayHaptic(int amount, int intervalMilliseconds, HapticType hapticType) {
    // Callers drop the task, so it may outlive this manager.
    engine::Ref<HapticManager> self(this);
    while (amount > 0) {
        --amount;
        if (!self) co_return;
        self->TriggerHaptic(hapticType);
        co_await engine::tasks::WaitMilliseconds(intervalMilliseconds);
    }
}

Task HapticManager::PlayContinuousHaptic(engine::tasks::CancellationToken token, int intervalMilliseconds) {
    engine::Ref<HapticManager> self(this);
    while (!token.IsCancelled() && self) {
        self->TriggerHaptic(HapticType::LightImpact);
        co_await engine::tasks::WaitMilliseconds(intervalMilliseconds, token);
    }
}

void HapticManager::ToggleHaptic(bool isOn) {
    isHapticOn_ = isOn;
    engine::PlayerPrefs::SetInt("is_haptic_on", isOn ? 1 : 0);
}

}  // namespace tandrel::managers
