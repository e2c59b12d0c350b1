// The time booster's button. A use shows the frozen-timer overlay; a second tap while the
// last one's 2 s cooldown runs is refused, so a double tap spends one booster.
#pragma once

#include "managers/usable_booster_button.h"

namespace tandrel {

class TimeBoosterFrozenTimer;

class TimeBoosterButton : public UsableBoosterButton {
public:
    // Authored: the overlay that every counted use starts, and the copy of the icon that flies.
    engine::Ref<TimeBoosterFrozenTimer> timeBoosterFrozenTimer;
    engine::Ref<engine::ui::Image> cloneIcon;
    // From a use until 2 s later.
    bool isTimeBoosterCooldownActive = false;

    static constexpr double kCooldownSeconds = 2.0;

    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Time; }
    void ClickEvent(bool isFree, bool passControlState) override;
    engine::tasks::Task OnSceneLoaded() override { return RegisterAfterSceneLoad(); }
    void ButtonUpdate() override;
    void MoveCloneIcon() override;

    void Start() override;

protected:
    void Use(bool isFree) override;
    void ShowUnlocked(managers::BoosterManager& manager) override;
    const char* LogName() const override { return "TIMER"; }

private:
    engine::tasks::Task StartTimeBoosterCooldown();
};

}  // namespace tandrel
