#include "managers/haptic_manager.h"

#include "engine/core/trace.h"
#include "engine/core/vibration.h"
#include "engine/prefs/preferences.h"

namespace tandrel::managers {

using engine::tasks::Task;

namespace {
// How long the motor runs for each kind: impacts by their weight, outcomes a little longer.
int PulseMilliseconds(HapticType type) {
    switch (type) {
        case HapticType::Selection:
        case HapticType::SoftImpact:
            return 8;
        case HapticType::LightImpact:
            return 12;
        case HapticType::MediumImpact:
            return 20;
        case HapticType::HeavyImpact:
        case HapticType::RigidImpact:
            return 30;
        case HapticType::Success:
        case HapticType::Failure:
            return 40;
    }
    return 12;
}
}  // namespace

void HapticManager::Awake() {
    // A copy about to go still reads the switch, like the registered one.
    RegisterLongLived(this);
    isHapticOn_ = engine::PlayerPrefs::GetInt("is_haptic_on", 1) == 1;
}

void HapticManager::TriggerHaptic(HapticType hapticType) {
    engine::Trace::Emit("haptic", {{"type", ToString(hapticType)}, {"on", isHapticOn_}});
    if (isHapticOn_) engine::Vibration::Pulse(PulseMilliseconds(hapticType));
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
