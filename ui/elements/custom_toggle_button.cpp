/*
 * Flips a stored state on click and repaints the icon and background from it. Clicks, the start
 * state and outside callers all go through SetIsOn, but only a click raises OnToggle.
 */
#include "ui/elements/custom_toggle_button.h"

#include "ui/kit/widgets.h"

namespace tandrel::ui {

void CustomToggleButton::Start() {
    if (engine::ui::Button* b = button.Get()) clickConnection_ = b->onClick.Connect([this] { OnClick(); });
    SetIsOn(isOn);
}

void CustomToggleButton::OnDestroy() {
    clickConnection_.Reset();
}

void CustomToggleButton::OnClick() {
    SetIsOn(!isOn);
    // Raised after the state is set, so listeners that call IsOn already read the new value.
    OnToggle.Invoke(isOn);
}

void CustomToggleButton::SetIsOn(bool value) {
    isOn = value;
    engine::ui::Label* i = icon.Get();
    if (i && isIconColorChange) i->SetColor(isOn ? iconColorOn : iconColorOff);
    if (i && isIconSpriteChange) kit::SetIcon(*i, isOn ? iconSpriteOn : iconSpriteOff);
    engine::ui::Image* bg = background.Get();
    if (bg && isBackgroundColorChange) bg->SetColor(isOn ? backgroundColorOn : backgroundColorOff);
}

}  // namespace tandrel::ui
