// The in-level settings pop-up: the sound switch (the haptics switch is built but kept hidden),
// the privacy policy and contact links, the restore of earlier purchases, and the home and
// restart buttons, which ask through the leave-level pop-up first. While it is open the game is
// in the Settings state and play input is held (the input-block counter is raised).
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "managers/game_state.h"
#include "ui/elements/custom_toggle_button.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class SettingsView_Monetization : public BaseView {
public:
    PopUpEntrance entrance;
    engine::Ref<UIButton> closeButton;
    engine::Ref<CustomToggleButton> soundToggle;
    engine::Ref<CustomToggleButton> hapticToggle;
    // "On" or "Off" beside the sound switch, so its state reads without its colour.
    engine::Ref<engine::ui::Label> soundStateText;
    engine::Ref<UIButton> privacyPolicyButton;
    engine::Ref<UIButton> contactUsButton;
    engine::Ref<UIButton> restorePurchaseButton;
    engine::Ref<UIButton> restartButton;
    engine::Ref<UIButton> homeButton;
    // The state found when the pop-up last opened from closed; closing returns to it.
    managers::GameState previousGameState = managers::GameState::Gameplay;
    bool previousIsPlayable = false;
    // Game settings (content/links.json), filled by the builder.
    std::string emailAddress;
    std::string privacyPolicyUrl;

    // Raises the input-block counter on every call; only an opening from closed takes the
    // state to return to, so a second Open never loses it.
    void Open() override;
    // Lowers the counter on every call; only a closing of the open pop-up changes the state.
    void Close() override;

    void ToggleSound(bool isOn);
    void ToggleHaptic(bool isOn);
    void OnRestartButton();
    void OnHomeButton();
    void OnPrivacyPolicyButton();
    void OnContactUsButton();
    // Reported; asks the store to restore earlier purchases unless ad removal is already owned.
    void OnRestorePurchaseButton();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
