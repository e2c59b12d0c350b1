/*
 * Scrolls by shifting the content's anchored position and measures in the view's local space.
 * Extents gives both rectangles there; ScrollBy, Clamp and SetNormalized work out an offset in
 * those units, and MoveContent converts and writes it. No scroll position is stored, so the
 * normalized values come from the current rectangles at each call.
 */
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetRect(gameObject());
}

bool ScrollRect::Extents(Rect& contentRect, Rect& viewRect) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return false;
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // The box starts inside out, so the first corner sets both ends.
    Vec2 mn(1e30f), mx(-1e30f);
    for (const Vec3& w : corners) {
        Vec2 local;
        if (!v->ScreenToLocal(Vec2(w), local)) return false;
        mn = glm::min(mn, local);
        mx = glm::max(mx, local);
    }
    contentRect = Rect::FromMinMax(mn, mx);
    viewRect = v->rect();
    return true;
}

void ScrollRect::MoveContent(Vec2 viewUnits) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    // View units to the content parent's units.
    float viewScale = v->transform().lossyScale().x;
    Transform* parent = c->transform().parent();
    float parentScale = parent ? parent->lossyScale().x : 1.0f;
    if (parentScale == 0) return;
    // With a scale of 2 for the view and 4 for the parent, 10 view units are 20 world units and so
    // 5 parent units.
    c->SetAnchoredPosition(c->anchoredPosition() + viewUnits * (viewScale / parentScale));
}

void ScrollRect::Clamp() {
    if (movementType != MovementType::Clamped) return;
    Rect cr, vr;
    if (!Extents(cr, vr)) return;
    Vec2 offset(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float cMin = cr.min()[axis], cMax = cr.max()[axis], vMin = vr.min()[axis], vMax = vr.max()[axis];
        if (cMax - cMin <= vMax - vMin) {
            // Too small to scroll: the top (or the left) edges meet.
            offset[axis] = axis == 1 ? vMax - cMax : vMin - cMin;
        } else if (cMin > vMin) {
            // Content at 20..220 in a view of 0..100 moves by -20. Being longer than the view, it
            // cannot open a gap at the other end by this.
            offset[axis] = vMin - cMin;
        } else if (cMax < vMax) {
            offset[axis] = vMax - cMax;
        }
    }
    if (offset != Vec2(0, 0)) MoveContent(offset);
}

void ScrollRect::ScrollBy(Vec2 pixels) {
    RectTransform* v = View();
    if (!v) return;
    float viewScale = v->transform().lossyScale().x;
    if (viewScale == 0) return;
    Vec2 d = pixels / viewScale;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    Clamp();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled()) ScrollBy(e.delta);
}

float ScrollRect::Normalized(int axis) const {
    Rect cr, vr;
    if (!Extents(cr, vr)) return 0;
    float range = cr.size()[axis] - vr.size()[axis];
    // Nothing to scroll: report the top or the left, where Clamp puts such content.
    if (range <= 0) return axis == 1 ? 1.0f : 0.0f;
    return math::Clamp01((vr.min()[axis] - cr.min()[axis]) / range);
}

void ScrollRect::SetNormalized(int axis, float n) {
    Rect cr, vr;
    if (!Extents(cr, vr)) return;
    float range = cr.size()[axis] - vr.size()[axis];
    if (range <= 0) return;
    // With a view of 0..100 and content 300 long, range is 200: n = 0.25 puts the content's
    // minimum at -50, and n = 1 puts it at -200, where the top edges meet.
    float wantMin = vr.min()[axis] - math::Clamp01(n) * range;
    Vec2 d(0, 0);
    d[axis] = wantMin - cr.min()[axis];
    MoveContent(d);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float n) {
    SetNormalized(1, n);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    SetNormalized(0, n);
}

}  // namespace engine::ui
