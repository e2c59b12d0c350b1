/*
 * Gates presses and clicks on the control's own flag and the canvas groups on and above it, read
 * afresh each time.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // A control switched off mid-press would otherwise look pressed until release.
    if (!v) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && GroupStateFor(gameObject()).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsActive() && IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsActive() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
