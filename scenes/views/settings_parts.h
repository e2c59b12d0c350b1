// What both settings pop-ups' builders share: the switch rows and the links' addresses, game
// settings read from content/links.json.
#pragma once

#include <string>

#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "ui/elements/custom_toggle_button.h"

namespace scenes::views {

inline constexpr float kSettingsRowWidth = 760;

struct SettingsSwitches {
    tandrel::ui::CustomToggleButton* sound = nullptr;
    engine::ui::Label* soundState = nullptr;
    // Built like the sound switch, below it; the pop-ups keep it hidden.
    tandrel::ui::CustomToggleButton* haptic = nullptr;
};
// The sound row with its top at `y` in `content`, its switch named "SoundSwitch".
SettingsSwitches BuildSettingsSwitches(engine::Transform& content, float y);

struct Links {
    std::string contactEmail;
    std::string privacyPolicyUrl;
};
// A missing or damaged file leaves both empty (logged).
Links ReadLinks();

}  // namespace scenes::views
