// The in-level settings pop-up: a sound switch (and a hidden haptics switch), the privacy and
// contact links, and home and restart at the bottom. The links' addresses are game settings
// read from content/links.json.
#include "ui/views/settings_view_monetization.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/content_folder.h"
#include "engine/core/log.h"
#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{900, 900};
constexpr float kRowWidth = 760;

// The contact address and privacy page; a missing or damaged file leaves them empty (logged).
void ReadLinks(ui::SettingsView_Monetization& view) {
    const auto path = engine::ContentFolder() / "links.json";
    std::ifstream in(path);
    nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    if (!links.is_object()) {
        engine::Log::Warning("No links in " + path.string() + ": contact and privacy open nothing");
        return;
    }
    view.emailAddress = links.value("contact_email", "");
    view.privacyPolicyUrl = links.value("privacy_policy_url", "");
}

// A row with a name on the left and an on/off switch on the right.
ui::CustomToggleButton* BuildToggleRow(engine::Transform& parent, const char* name, const char* text,
                                       kit::Icon on, kit::Icon off, float y) {
    engine::GameObject* row =
        kit::Node(parent, name, {kit::kTop, {0, y}, {kRowWidth, kit::kIconButton}, {0.5f, 1}});
    kit::BuildText(row->transform(), "Label", text, kit::TextStyle::Heading, kit::palette::kInk,
                   {kit::kLeft, {0, 0}, {kRowWidth - kit::kIconButton - 200, 100}, {0, 0.5f}});
    auto button =
        kit::BuildIconButton<ui::UIButton>(row->transform(), "Switch", on, kit::palette::kSuccess,
                                           {kit::kRight, {0, 0}, Vec2(kit::kIconButton), {1, 0.5f}});
    auto* toggle = row->AddComponent<ui::CustomToggleButton>();
    toggle->button = button.button;
    toggle->icon = button.icon;
    toggle->background = button.face;
    toggle->isIconSpriteChange = true;
    toggle->iconSpriteOn = on;
    toggle->iconSpriteOff = off;
    toggle->isBackgroundColorChange = true;
    toggle->backgroundColorOn = kit::palette::kSuccess;
    toggle->backgroundColorOff = kit::palette::kInkSoft;
    return toggle;
}

}  // namespace

void BuildSettingsInGameView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::SettingsView_Monetization>(
        canvas, "SettingsInGameView", enums::ViewType::SettingsInGame, sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Settings", kPanelSize);
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    float y = -kit::kGap;
    auto* sound = BuildToggleRow(content, "SoundToggle", "Sound", kit::Icon::SoundOn, kit::Icon::SoundOff, y);
    view->soundToggle = sound;
    sound->button->gameObject().SetName("SoundSwitch");
    view->soundStateText = kit::BuildText(
        sound->transform(), "SoundState", "On", kit::TextStyle::Heading, kit::palette::kInkSoft,
        {kit::kRight, {-(kit::kIconButton + kit::kGap), 0}, {140, 100}, {1, 0.5f}});
    y -= kit::kIconButton + kit::kGap;
    // Built like the sound switch, but the pop-up keeps it hidden.
    view->hapticToggle =
        BuildToggleRow(content, "HapticToggle", "Vibration", kit::Icon::Vibration, kit::Icon::Vibration, y);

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

    const Vec2 half{(kRowWidth - kit::kGap) * 0.5f, kit::kButtonHeight};
    auto home = kit::BuildButton<ui::UIButton>(
        content, "SettingsHomeButton", kit::ButtonStyle::Primary, "Home", kit::Icon::Home,
        {kit::kBottom, {-0.5f * (half.x + kit::kGap), kit::kGap}, half});
    view->homeButton = home.button;
    auto restart = kit::BuildButton<ui::UIButton>(
        content, "SettingsRestartButton", kit::ButtonStyle::Primary, "Restart", kit::Icon::Restart,
        {kit::kBottom, {0.5f * (half.x + kit::kGap), kit::kGap}, half});
    view->restartButton = restart.button;
    ReadLinks(*view);
}

}  // namespace scenes::views
