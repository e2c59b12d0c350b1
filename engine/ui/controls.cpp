#include "engine/ui/controls.h"

#include <cmath>

namespace engine::ui {

// ---------------------------------------------------------------------------------------
// Toggle

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowState();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

// ---------------------------------------------------------------------------------------
// Slider

void Slider::SetRange(float mn, float mx) {
    minValue_ = mn;
    maxValue_ = mx;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * math::Clamp01(n));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 mn(0, 0), mx(1, 1);
        if (reverse)
            mn[axis] = 1 - n;
        else
            mx[axis] = n;
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 mn(0, 0), mx(1, 1);
        mn[axis] = mx[axis] = reverse ? 1 - n : n;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(Vec2 p) {
    RectTransform* rt = GetRect(gameObject());
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(p, local)) return;
    Rect r = rt->rect();
    int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
    float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0) return;
    float n = (local[axis] - r.min()[axis]) / extent;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine::ui
