// An on/off button: a click flips it and tells OnToggle the new state. Its look follows the
// state: the icon's glyph and colour and the background's colour, each only when asked for.
// SetIsOn shows a state without telling anyone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/font_faces.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

class CustomToggleButton : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> icon;
    engine::Ref<engine::ui::Image> background;
    bool isIconColorChange = false;
    engine::Color iconColorOn = engine::Color::White();
    engine::Color iconColorOff = engine::Color::White();
    bool isIconSpriteChange = false;
    engine::render::Icon iconSpriteOn = engine::render::Icon::SoundOn;
    engine::render::Icon iconSpriteOff = engine::render::Icon::SoundOff;
    bool isBackgroundColorChange = false;
    engine::Color backgroundColorOn = engine::Color::White();
    engine::Color backgroundColorOff = engine::Color::White();
    // The state; the authored value is the start state.
    bool isOn = true;

    engine::Event<bool> OnToggle;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnClick();

    engine::Connection clickConnection_;
};

}  // namespace tandrel::ui
