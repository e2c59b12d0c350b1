/*
 * Formats the time manager's countdown into a label and reacts to its update event. OnSceneLoaded
 * sets visibility, writes the first value and subscribes; later updates rewrite the text before
 * animating. Without a manager the countdown reads as 0, shown as "00:00".
 */
#include "ui/elements/time_holder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/trace.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"
#include "managers/time_manager.h"

namespace tandrel::ui {

namespace {

float Countdown() {
    managers::TimeManager* time = managers::TimeManager::Instance();
    return time ? time->countdown : 0.0f;
}

}  // namespace

std::string TimeHolder::FormatTime(float seconds) {
    // Both casts drop the fraction, so 75.9 s gives 1 and 15, shown as "01:15".
    const long long minutes = static_cast<long long>(seconds / 60.0f);
    const long long rest = static_cast<long long>(std::fmod(seconds, 60.0f));
    // Two long long values take at most 20 characters each, so with the colon and the terminator
    // 42 are needed.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}

void TimeHolder::OnSceneLoaded() {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    const bool tutorial = levels && levels->IsCurrentLevelTutorial();
    Show(managers::RemoteConfigService::IsTimerEnabled() && !tutorial);
    if (engine::ui::Label* label = timeText.Get()) label->SetText(FormatTime(Countdown()));
    // Clears the previous subscription, so loading again does not make an update punch twice.
    countdownConnection_.Reset();
    if (managers::TimeManager* time = managers::TimeManager::Instance())
        countdownConnection_ = time->OnCountDownUpdated.Connect([this] { OnCountDownUpdated(); });
}

void TimeHolder::OnCountDownUpdated() {
    const float countdown = Countdown();
    if (engine::ui::Label* label = timeText.Get()) label->SetText(FormatTime(countdown));
    PlayPunchScaleAnimation();
    // A value of 10.9 flashes and is traced as 10, while 30 and 20 must match exactly.
    if (countdown < 11.0f || countdown == 30.0f || countdown == 20.0f) {
        PlayRedColorAnimation();
        engine::Trace::Emit("red_flash", {{"holder", "TimeHolder"}, {"value", static_cast<int>(countdown)}});
    }
}

}  // namespace tandrel::ui
