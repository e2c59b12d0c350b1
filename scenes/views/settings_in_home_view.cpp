// The home screen's settings pop-up: the sound switch (and a hidden haptics switch) and the
// privacy link. The menu's settings button opens it.
#include "scenes/views/pop_up_parts.h"
#include "scenes/views/settings_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"
#include "ui/views/settings_view.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildSettingsInHomeView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::SettingsView>(canvas, "SettingsInHomeView",
                                                   enums::ViewType::SettingsInHome, sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Settings", {900, 560});
    // The entrance gets the frame's close button as a rectangle, while the view needs the button
    // itself, which is why closeButton is set once more on the next line.
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    SettingsSwitches switches = BuildSettingsSwitches(content, -kit::kGap);
    view->soundToggle = switches.sound;
    view->soundStateText = switches.soundState;
    // Nothing here switches the haptic row off; the view is merely handed its toggle. The row lies
    // one row and one gap below the sound row.
    view->hapticToggle = switches.haptic;

    auto privacy = kit::BuildButton<ui::UIButton>(
        content, "PrivacySettingsButton", kit::ButtonStyle::Secondary, "Privacy policy", std::nullopt,
        {kit::kBottom, {0, kit::kGap}, {kSettingsRowWidth, kit::kButtonHeight}, {0.5f, 0}});
    view->privacySettingsButton = privacy.button;
    // The frame's parts came in through UseFrame; this button belongs to the content, so it is
    // added to the entrance separately.
    view->entrance.actionButtons.push_back({.rect = privacy.rect});
    // The file is read once, while the view is built. When it cannot be read the address is empty.
    view->privacyPolicyUrl = ReadLinks().privacyPolicyUrl;
}

}  // namespace scenes::views
