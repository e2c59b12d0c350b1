// What both settings pop-ups do with their switches: show the saved sound and haptics settings
// (every time a pop-up opens), and "On" or "Off" beside the sound switch so its state reads
// without its colour.
#pragma once

#include "engine/ui/label.h"
#include "ui/elements/custom_toggle_button.h"

namespace tandrel::ui {

void ShowSavedSwitches(CustomToggleButton* sound, CustomToggleButton* haptic, engine::ui::Label* soundState);
void ShowSoundState(const CustomToggleButton* sound, engine::ui::Label* soundState);

}  // namespace tandrel::ui
