/*
 * Copies the saved settings onto the switches and takes the "On" or "Off" word from the sound
 * switch itself, not from the manager.
 */
#include "ui/views/settings_switches.h"

#include "managers/haptic_manager.h"
#include "managers/sound_manager.h"

namespace tandrel::ui {

void ShowSavedSwitches(CustomToggleButton* sound, CustomToggleButton* haptic, engine::ui::Label* soundState) {
    if (managers::SoundManager* sounds = managers::SoundManager::Instance(); sound && sounds)
        sound->SetIsOn(sounds->IsSoundOn());
    if (managers::HapticManager* haptics = managers::HapticManager::Instance(); haptic && haptics)
        haptic->SetIsOn(haptics->IsHapticOn());
    // Comes last because the word is read from the switch, which has just taken the saved value.
    ShowSoundState(sound, soundState);
}

void ShowSoundState(const CustomToggleButton* sound, engine::ui::Label* soundState) {
    if (sound && soundState) soundState->SetText(sound->IsOn() ? "On" : "Off");
}

}  // namespace tandrel::ui
