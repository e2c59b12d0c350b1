// Selectable: the base of the controls a player presses (interactable flag, pressed state,
// canvas groups that gate interaction). Button: click listeners and the pointer down / up
// hooks that a subclass may extend (call the base to keep the standard press handling).
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    // Held down by the pointer (the pressed look).
    bool IsPressed() const { return pressed_; }

    // The graphic that shows the control's state (optional).
    Ref<Graphic> targetGraphic;

    void OnDisable() override { pressed_ = false; }
    bool WantsUpdates() const override { return false; }

protected:
    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    // Raised on a click while the button is active and interactable.
    Event<> onClick;

    // Standard press handling: enter the pressed look (only while interactable).
    void OnPointerDown(PointerEventData& e) override;
    // Standard release handling: leave the pressed look.
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    // A click from code (as the pointer would give it).
    void Press();
};

}  // namespace engine::ui
