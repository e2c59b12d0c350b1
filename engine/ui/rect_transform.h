// RectTransform: the rectangle of a UI object, kept next to its Transform. Anchors are
// fractions of the parent's rectangle, the pivot a fraction of this one; the anchored position
// is the pivot's offset from the anchor reference point. The Transform stays the source of
// truth for position, so a UI object's world position is its pixel position and moving the
// Transform moves the rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/math.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

// The UI components of one object, as the UI system walks them.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The overlap of two rectangles (zero size when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
    static Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // The pivot's offset from the anchor reference point, in the parent's units.
    Vec2 anchoredPosition() const;

    // Changing anchors or pivot keeps the anchored position (the rectangle moves).
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 p);
    // Sets anchors, pivot, anchored position and size in one go (the usual way to author).
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);

    // Width and height of the rectangle.
    Vec2 size() const { return rect().size(); }
    // Sets the size with the current anchors (the size delta absorbs the difference).
    void SetSize(Vec2 size);
    // The rectangle in local space, relative to the pivot.
    Rect rect() const;

    // World corners, in order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // Screen-space bounding box of the world corners.
    Rect WorldBounds() const;
    // True when a screen point (pixels) lies inside the rectangle, rotation and scale included.
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // A screen point in this rectangle's local space (relative to the pivot); false when the
    // rectangle is scaled to nothing.
    bool ScreenToLocal(Vec2 screenPoint, Vec2& local) const;

    // The object's canvas, canvas group, graphic and mask (each may be null), looked up again
    // only when the object's components changed.
    const UiParts& Parts() const;

    bool WantsUpdates() const override { return false; }
    bool IsToggleable() const override { return false; }

private:
    RectTransform* ParentRect() const;
    // Where the pivot sits, in the parent's local space, when the anchored position is zero.
    Vec2 AnchorReference() const;
    void SetLocalXY(Vec2 p);
    // Runs `change` on this rectangle and keeps every child's anchored position.
    template <class F>
    void Reshape(F&& change);
    void KeepChildren(std::vector<std::pair<RectTransform*, Vec2>>& kept) const;
    bool Stretches() const { return anchorMin_ != anchorMax_; }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable UiParts parts_;
    mutable std::vector<std::uint64_t> partsIds_;  // instance ids of the components seen
    mutable bool partsValid_ = false;
    mutable Rect cachedRect_;
    mutable unsigned long long cachedVersion_ = 0;
};

// Creates a UI object (a GameObject with a RectTransform) under `parent`, at anchored
// position (0, 0) with the default anchors and pivot (centre) and a size of 100 x 100.
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);
// The object's RectTransform, or null.
RectTransform* GetRect(const GameObject& go);

}  // namespace engine::ui
