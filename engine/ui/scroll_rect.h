// ScrollRect: a scroll area. Dragging moves its content inside the viewport along the
// allowed axes; with Clamped movement the content never leaves a gap at the edges (content
// smaller than the viewport stays at the top, or at the left). Disabling the component stops
// the dragging.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class ScrollRect : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    // The visible window; none: this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;

    // 0 at the bottom (left), 1 at the top (right) of the scrollable range.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float n);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float n);

    // Moves the content by a screen-pixel delta along the allowed axes, then clamps it.
    void ScrollBy(Vec2 pixels);

    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;
    bool WantsUpdates() const override { return false; }

private:
    RectTransform* View() const;
    // Content and view extents in the view's local space.
    bool Extents(Rect& contentRect, Rect& viewRect) const;
    void MoveContent(Vec2 viewUnits);
    void Clamp();
    float Normalized(int axis) const;
    void SetNormalized(int axis, float n);
};

}  // namespace engine::ui
