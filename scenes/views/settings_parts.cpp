/*
 * Builds the two switch rows and reads the link addresses for the settings pop-ups.
 * BuildSettingsSwitches makes both rows with one helper and returns their toggles, along with the
 * label that spells out the sound's state. ReadLinks is independent of the rows and reads the file
 * anew at each call.
 */
#include "scenes/views/settings_parts.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/content_folder.h"
#include "engine/core/log.h"
#include "ui/elements/ui_button.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// A row with a name on the left and an on/off switch on the right.
ui::CustomToggleButton* BuildToggleRow(engine::Transform& parent, const char* name, const char* text,
                                       kit::Icon on, kit::Icon off, float y) {
    constexpr float kRowWidth = kSettingsRowWidth;
    engine::GameObject* row =
        kit::Node(parent, name, {kit::kTop, {0, y}, {kRowWidth, kit::kIconButton}, {0.5f, 1}});
    // The name's box stops 200 short of the switch. In the sound row that space holds the state
    // text, which is 140 wide and starts one gap from the switch.
    kit::BuildText(row->transform(), "Label", text, kit::TextStyle::Heading, kit::palette::kInk,
                   {kit::kLeft, {0, 0}, {kRowWidth - kit::kIconButton - 200, 100}, {0, 0.5f}});
    auto button =
        kit::BuildIconButton<ui::UIButton>(row->transform(), "Switch", on, kit::palette::kSuccess,
                                           {kit::kRight, {0, 0}, Vec2(kit::kIconButton), {1, 0.5f}});
    // The toggle sits on the row, not on the button, so its transform is the row's.
    // BuildSettingsSwitches relies on this when it hangs the state text on the sound toggle.
    auto* toggle = row->AddComponent<ui::CustomToggleButton>();
    toggle->button = button.button;
    toggle->icon = button.icon;
    toggle->background = button.face;
    // Icon and background each have a flag and a pair of values. The haptic row passes the same
    // icon for on and off, so only its colour tells the states apart.
    toggle->isIconSpriteChange = true;
    toggle->iconSpriteOn = on;
    toggle->iconSpriteOff = off;
    toggle->isBackgroundColorChange = true;
    toggle->backgroundColorOn = kit::palette::kSuccess;
    toggle->backgroundColorOff = kit::palette::kInkSoft;
    return toggle;
}

}  // namespace

SettingsSwitches BuildSettingsSwitches(engine::Transform& content, float y) {
    SettingsSwitches switches;
    switches.sound =
        BuildToggleRow(content, "SoundToggle", "Sound", kit::Icon::SoundOn, kit::Icon::SoundOff, y);
    // Both rows create their button as "Switch"; the new name singles out the sound one.
    switches.sound->button->gameObject().SetName("SoundSwitch");
    switches.soundState = kit::BuildText(
        switches.sound->transform(), "SoundState", "On", kit::TextStyle::Heading, kit::palette::kInkSoft,
        {kit::kRight, {-(kit::kIconButton + kit::kGap), 0}, {140, 100}, {1, 0.5f}});
    switches.haptic = BuildToggleRow(content, "HapticToggle", "Vibration", kit::Icon::Vibration,
                                     kit::Icon::Vibration, y - kit::kIconButton - kit::kGap);
    return switches;
}

Links ReadLinks() {
    const auto path = engine::ContentFolder() / "links.json";
    std::ifstream in(path);
    // The false turns parse exceptions off. A file that is missing, empty or malformed yields a
    // discarded value, which is not an object and so ends in the warning below.
    nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    if (!links.is_object()) {
        engine::Log::Warning("No links in " + path.string() + ": contact and privacy open nothing");
        return {};
    }
    // A key that is absent gives an empty string. The order must follow the fields of Links: both
    // are strings, so a swap would still compile.
    return {links.value("contact_email", ""), links.value("privacy_policy_url", "")};
}

}  // namespace scenes::views
