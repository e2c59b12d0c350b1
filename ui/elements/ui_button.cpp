/*
 * Checks IsInteractable before handing a pointer press or release to the base Button.
 */
#include "ui/elements/ui_button.h"

namespace tandrel::ui {

void UIButton::OnPointerDown(engine::ui::PointerEventData& e) {
    if (IsInteractable()) Button::OnPointerDown(e);
}

void UIButton::OnPointerUp(engine::ui::PointerEventData& e) {
    if (IsInteractable()) Button::OnPointerUp(e);
}

}  // namespace tandrel::ui
