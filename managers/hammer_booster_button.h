// The hammer's booster button. A tap with stock only refreshes its count: what the hammer does
// to the board is not part of the game.
#pragma once

#include "managers/usable_booster_button.h"

namespace tandrel {

class HammerBoosterButton : public UsableBoosterButton {
public:
    // The free flag of the last tap the button accepted; a counted hammer use reads it.
    bool isFree = false;
    // Authored: the "can not use" text that pops up and away.
    engine::Ref<engine::GameObject> canNotUsableText;

    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Hammer; }
    void ClickEvent(bool isFree, bool passControlState) override;
    engine::tasks::Task OnSceneLoaded() override { return RegisterAfterSceneLoad(); }
    void ButtonUpdate() override { UpdateCountText(); }
    // Only while the hammer is unlocked, showing its count first.
    void UpdateCountText() override;

    void Start() override;

protected:
    void Use(bool isFree) override;
    void ShowUnlocked(managers::BoosterManager& manager) override;
    // The hammer reads the manager's unlock flag rather than its own.
    bool IsLockedForLook() const override;
    bool UnusableNeedsUnlock() const override { return true; }
    const char* LogName() const override { return "HAMMER"; }

private:
    void PlayCanNotUsableTextAnimation();
};

}  // namespace tandrel
