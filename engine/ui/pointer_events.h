// Pointer events of the UI: the record handed to handlers and the handler interfaces a
// component implements to hear them. The UI system sends each event to the first object,
// from the top hit upward through its parents, that has an active handler for it.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    Vec2 position{0, 0};           // screen pixels, origin bottom-left
    Vec2 pressPosition{0, 0};      // where the press began
    Vec2 delta{0, 0};              // movement since the previous frame
    Ref<GameObject> pointerPress;  // object that received the press
    Ref<GameObject> pointerDrag;   // object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace engine::ui
