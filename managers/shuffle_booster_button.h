// The shuffle's booster button.
#pragma once

#include "managers/booster_button.h"

namespace tandrel {

class ShuffleBoosterButton : public BoosterButton {
public:
    // Authored: the copy of the icon that flies when the booster is used.
    engine::Ref<engine::ui::Image> cloneIcon;

    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Shuffle; }
    engine::tasks::Task OnSceneLoaded() override { return RegisterAfterSceneLoad(); }
    void ButtonUpdate() override;
    void MoveCloneIcon() override;

    void Start() override;

protected:
    void Use(bool isFree) override;
    void ShowUnlocked(managers::BoosterManager& manager) override;
};

}  // namespace tandrel
