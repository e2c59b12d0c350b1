// The vacuum's booster button.
#pragma once

#include "managers/booster_button.h"

namespace tandrel {

class VacuumBoosterButton : public BoosterButton {
public:
    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Vacuum; }
    engine::tasks::Task OnSceneLoaded() override { return RegisterAfterSceneLoad(); }
    void ButtonUpdate() override;
    // Three pulses of the glow behind the button, without stars.
    void Highlight();

    void Start() override;

protected:
    void Use(bool isFree) override;
    void ShowUnlocked(managers::BoosterManager& manager) override;
};

}  // namespace tandrel
