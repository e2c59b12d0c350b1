/*
 * Runs a settings pop-up whose Open and Close move the input block and the game state in opposite
 * directions. Flips of the switches go to the sound and haptic managers, and Refresh reads the
 * saved values back from them, so the view keeps no copy of either setting.
 */
#include "ui/views/settings_view.h"

#include "economy/mirevault.h"
#include "engine/core/url.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/sound_manager.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/settings_switches.h"

namespace tandrel::ui {

void SettingsView::Start() {
    if (!Register()) return;
    if (CustomToggleButton* hap = hapticToggle.Get()) {
        // The switch is hidden but still bound below, and Refresh still sets it, so its wiring
        // stays complete while it is out of sight.
        hap->gameObject().SetActive(false);
        connections_.push_back(hap->OnToggle.Connect([this](bool on) { ToggleHaptic(on); }));
    }
    if (CustomToggleButton* sound = soundToggle.Get())
        connections_.push_back(sound->OnToggle.Connect([this](bool on) { ToggleSound(on); }));
    if (UIButton* b = closeButton.Get()) connections_.push_back(b->onClick.Connect([this] { Close(); }));
    if (UIButton* b = privacySettingsButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnPrivacySettingsButton(); }));
    entrance.RecordTargets();
}

void SettingsView::OnDestroy() {
    connections_.clear();
}

void SettingsView::Open() {
    // Taken before the base call, so it tells whether the pop-up was open when the call came in,
    // not after it.
    const bool wasOpen = isOpen;
    BaseView::Open();
    MoveInputBlock(+1);
    if (managers::GameManager* game = managers::GameManager::Instance(); game && !wasOpen)
        game->ChangeGameState(managers::GameState::Settings);
}

void SettingsView::Close() {
    const bool wasOpen = isOpen;
    BaseView::Close();
    MoveInputBlock(-1);
    // The state to return to is kept by the game manager, not by this view, so one entry into
    // Settings is matched by one return.
    if (managers::GameManager* game = managers::GameManager::Instance(); game && wasOpen)
        game->ChangeGameStateToPrevious();
}

void SettingsView::Refresh() {
    // The switches show what is saved every time the pop-up opens.
    ShowSavedSwitches(soundToggle.Get(), hapticToggle.Get(), soundStateText.Get());
    entrance.Refresh();
}

void SettingsView::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

void SettingsView::ToggleSound(bool isOn) {
    managers::SoundManager* sounds = managers::SoundManager::Instance();
    if (sounds) sounds->ToggleSound(isOn);
    // The word follows the switch, not isOn, and is updated even when there is no sound manager.
    ShowSoundState(soundToggle.Get(), soundStateText.Get());
    // Played after ToggleSound, so the manager has already been told that sound is on when the
    // sample is requested.
    if (sounds && isOn) sounds->PlaySound(managers::SoundType::SoundSetting, 1.0f);
}

void SettingsView::ToggleHaptic(bool isOn) {
    managers::HapticManager* haptics = managers::HapticManager::Instance();
    if (!haptics) return;
    haptics->ToggleHaptic(isOn);
    if (isOn) haptics->TriggerHaptic(managers::HapticType::SoftImpact);
}

void SettingsView::OnPrivacySettingsButton() {
    economy::Mirevault::ShowSettingsView();
    // An empty address skips just the link; the Mirevault settings are asked for either way.
    if (!privacyPolicyUrl.empty()) engine::Url::Open(privacyPolicyUrl);
}

}  // namespace tandrel::ui
