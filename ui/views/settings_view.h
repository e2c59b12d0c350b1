// The home screen's settings pop-up: the sound switch (the haptics switch is built but kept
// hidden), the privacy link and a close button. While it is open the game is in the Settings
// state and play input is held; closing swaps back to the state before.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "ui/elements/custom_toggle_button.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class SettingsView : public BaseView {
public:
    PopUpEntrance entrance;
    engine::Ref<UIButton> closeButton;
    engine::Ref<CustomToggleButton> soundToggle;
    engine::Ref<CustomToggleButton> hapticToggle;
    engine::Ref<engine::ui::Label> soundStateText;
    engine::Ref<UIButton> privacySettingsButton;
    // A game setting (content/links.json), filled by the builder.
    std::string privacyPolicyUrl;

    // Raises the input-block counter on every call; only an opening from closed enters the
    // Settings state, so a second Open never loses the state to go back to.
    void Open() override;
    // Lowers the counter on every call; only a closing of the open pop-up changes the state.
    void Close() override;
    void OnSceneLoaded() override {}

    // Sets the switch; switched on, it plays the settings sound (or a soft haptic) to show it.
    void ToggleSound(bool isOn);
    void ToggleHaptic(bool isOn);
    void OnPrivacySettingsButton();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
