// The in-level settings pop-up: a sound switch (and a hidden haptics switch), the privacy and
// contact links, the restore of purchases, and home and restart at the bottom.
#include "ui/views/settings_view_monetization.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/settings_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// The height has to hold the sound row and three wide buttons from the top, plus the home and
// restart row from the bottom. The two groups are anchored to opposite edges, so a shorter panel
// pushes them into each other.
constexpr Vec2 kPanelSize{900, 1080};
constexpr float kRowWidth = kSettingsRowWidth;

}  // namespace

void BuildSettingsInGameView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::SettingsView_Monetization>(
        canvas, "SettingsInGameView", enums::ViewType::SettingsInGame, sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Settings", kPanelSize);
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    // y is the top edge of the next row, negative because it runs down from the content's top.
    // After placing a row, the code lowers it by that row's height and one gap.
    float y = -kit::kGap;
    SettingsSwitches switches = BuildSettingsSwitches(content, y);
    view->soundToggle = switches.sound;
    view->soundStateText = switches.soundState;
    view->hapticToggle = switches.haptic;
    // Steps past the sound row only. The haptic row starts at this same y, so the privacy button
    // covers its place, and showing haptics here would need a second step.
    y -= kit::kIconButton + kit::kGap;

    const Vec2 wide{kRowWidth, kit::kButtonHeight};
    auto privacy =
        kit::BuildButton<ui::UIButton>(content, "PrivacyButton", kit::ButtonStyle::Secondary,
                                       "Privacy policy", std::nullopt, {kit::kTop, {0, y}, wide, {0.5f, 1}});
    view->privacyPolicyButton = privacy.button;
    y -= kit::kButtonHeight + kit::kGap;
    auto contact =
        kit::BuildButton<ui::UIButton>(content, "ContactButton", kit::ButtonStyle::Secondary, "Contact us",
                                       std::nullopt, {kit::kTop, {0, y}, wide, {0.5f, 1}});
    view->contactUsButton = contact.button;
    y -= kit::kButtonHeight + kit::kGap;
    // The last row counted from the top, so y is not lowered again.
    auto restore = kit::BuildButton<ui::UIButton>(content, "RestorePurchaseButton",
                                                  kit::ButtonStyle::Secondary, "Restore purchases",
                                                  std::nullopt, {kit::kTop, {0, y}, wide, {0.5f, 1}});
    view->restorePurchaseButton = restore.button;

    // Two halves and the gap between them add up to one full row. If the gap were 20, a half would
    // be 370 wide.
    const Vec2 half{(kRowWidth - kit::kGap) * 0.5f, kit::kButtonHeight};
    // The centre lies half a button and half a gap left of the middle, and restart mirrors it on
    // the right. With a gap of 20 the centres are at -195 and 195, so the outer edges reach -380
    // and 380, in line with the 760 wide rows above.
    auto home = kit::BuildButton<ui::UIButton>(
        content, "SettingsHomeButton", kit::ButtonStyle::Primary, "Home", kit::Icon::Home,
        {kit::kBottom, {-0.5f * (half.x + kit::kGap), kit::kGap}, half});
    view->homeButton = home.button;
    auto restart = kit::BuildButton<ui::UIButton>(
        content, "SettingsRestartButton", kit::ButtonStyle::Primary, "Restart", kit::Icon::Restart,
        {kit::kBottom, {0.5f * (half.x + kit::kGap), kit::kGap}, half});
    view->restartButton = restart.button;
    // Read once for both addresses; either may be empty.
    const Links links = ReadLinks();
    view->emailAddress = links.contactEmail;
    view->privacyPolicyUrl = links.privacyPolicyUrl;
}

}  // namespace scenes::views
