// The widgets every screen is made of: text, icons, panels, the pop-up frame over a dimmed
// screen, primary and secondary buttons, round icon buttons, the currency pill and the badge.
// A view's builder (scenes/views) composes them under its view object and hands the parts it
// animates or fills to the view's fields, for instance:
//     kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Settings", {900, 1100});
//     auto play = kit::BuildButton<UIButton>(frame.content->transform(), "Play", kit::ButtonStyle::Primary,
//                                            "Play", kit::Icon::Play, {kit::kBottom, {0, 60}, {600,
//                                            kit::kButtonHeight}});
//     view->closeButton = frame.closeButton;
// Sizes are canvas units at the 1080x1920 reference; texts shrink to stay inside their boxes.
#pragma once

#include <optional>
#include <string>

#include "engine/render/font_faces.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/elements/ui_button.h"
#include "ui/kit/layout.h"
#include "ui/kit/theme.h"

namespace tandrel::ui::kit {

using engine::render::Icon;

// A one-line text in the type scale; it shrinks rather than overflow its box.
engine::ui::Label* BuildText(engine::Transform& parent, const char* name, std::string text, TextStyle style,
                             engine::Color color, const Box& box);
// Makes `label` look like the type scale's `style` (font, size, shrinking to fit, one line).
void StyleText(engine::ui::Label& label, TextStyle style, engine::Color color);
// An icon of the icon font, `size` units high, centred in a square box of that size.
engine::ui::Label* BuildIcon(engine::Transform& parent, const char* name, Icon icon, float size,
                             engine::Color color, const Box& box);
// Sets the icon a label shows (a label made by BuildIcon).
void SetIcon(engine::ui::Label& label, Icon icon);

// A rounded panel with a soft shadow. The returned object is the panel (scale it to animate);
// its face image is its first child's.
struct Panel {
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* face = nullptr;
};
Panel BuildPanel(engine::Transform& parent, const char* name, const Box& box,
                 engine::Color face = palette::kPanel);

enum class ButtonStyle {
    Primary,    // the one action a screen wants: warm, dark text
    Secondary,  // the other actions: blue, light text
    Round,      // an icon alone on a round face (settings, restart, close, plus)
};

// The parts of a built button. `button` is on the object that scales when pressed.
template <class B>
struct ButtonParts {
    B* button = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* face = nullptr;
    engine::ui::Label* label = nullptr;  // none on a round button
    engine::ui::Label* icon = nullptr;   // none without an icon
};

namespace detail {
ButtonParts<engine::ui::Button> DecorateButton(engine::ui::Button& button, ButtonStyle style,
                                               const std::string& text, std::optional<Icon> icon,
                                               engine::Color face);
engine::GameObject* ButtonObject(engine::Transform& parent, const char* name, const Box& box);
}  // namespace detail

// A button of `style`. B is the button kind (UIButton for pop-ups, CustomButton for the HUD's
// springy buttons). The box is at least kMinTouch in both directions.
template <class B>
ButtonParts<B> BuildButton(engine::Transform& parent, const char* name, ButtonStyle style,
                           const std::string& text, std::optional<Icon> icon, const Box& box) {
    engine::GameObject* go = detail::ButtonObject(parent, name, box);
    B* button = go->AddComponent<B>();
    engine::Color face = style == ButtonStyle::Primary ? palette::kPrimary : palette::kSecondary;
    ButtonParts<engine::ui::Button> parts = detail::DecorateButton(*button, style, text, icon, face);
    return {button, parts.rect, parts.face, parts.label, parts.icon};
}
// A round icon button with a face of its own colour.
template <class B>
ButtonParts<B> BuildIconButton(engine::Transform& parent, const char* name, Icon icon, engine::Color face,
                               const Box& box) {
    engine::GameObject* go = detail::ButtonObject(parent, name, box);
    B* button = go->AddComponent<B>();
    ButtonParts<engine::ui::Button> parts =
        detail::DecorateButton(*button, ButtonStyle::Round, "", icon, face);
    return {button, parts.rect, parts.face, parts.label, parts.icon};
}

// A pop-up's frame on a view's object: the dimmed background that takes every touch, the main
// panel with its title band, a close button and a content area. Each part is one the pop-up
// entrance animates (background alpha, panel scale, header x scale, close button scale).
struct PopUpFrame {
    engine::ui::Image* background = nullptr;
    engine::ui::RectTransform* mainPanel = nullptr;
    engine::ui::RectTransform* header = nullptr;
    engine::ui::Label* title = nullptr;
    UIButton* closeButton = nullptr;
    engine::ui::RectTransform* content = nullptr;
};
PopUpFrame BuildPopUpFrame(engine::Transform& view, const std::string& title, engine::Vec2 panelSize,
                           bool withCloseButton = true);

// A currency pill: a plate with the currency's icon at its left end and its count, and an
// optional plus button at its right end.
struct CurrencyPill {
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Label* icon = nullptr;
    engine::ui::Label* count = nullptr;
    UIButton* plusButton = nullptr;
};
CurrencyPill BuildCurrencyPill(engine::Transform& parent, const char* name, Icon icon,
                               engine::Color iconColor, const Box& box, bool withPlusButton = false);

// A small count or word on a red disc, pinned to a corner of its parent (top right by default).
struct Badge {
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Label* text = nullptr;
};
Badge BuildBadge(engine::Transform& parent, const std::string& text, engine::Vec2 corner = kTopRight);

}  // namespace tandrel::ui::kit
