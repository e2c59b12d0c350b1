// Graphic: the base of everything a canvas draws (images, labels, UI particles): a colour and
// whether the UI hit test sees it. Image: a sprite (or a plain rectangle), optionally drawn
// 9-sliced or partly, by a fill amount.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Canvas;

enum class GraphicKind { Image, Label, Particles };

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    // Sets the alpha, colour kept.
    void SetAlpha(float a) { color_.a = a; }

    // Whether the UI hit test sees this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Whether a press on this graphic is kept from the 3D world under it. A hint laid over the
    // world (a dimmed backdrop that points at a button) stops other UI but lets the world play.
    bool shieldsWorld() const { return shieldsWorld_; }
    void SetShieldsWorld(bool v) { shieldsWorld_ = v; }

    RectTransform* rectTransform() const { return GetRect(gameObject()); }
    // The nearest canvas on this object or above it, or null.
    Canvas* canvas() const;

    virtual GraphicKind Kind() const = 0;
    bool WantsUpdates() const override { return false; }

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool shieldsWorld_ = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    using FillOrigin = int;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // The drawn part, 0 to 1 (only for the Filled type).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // How many canvas units a sliced sprite's border pixel covers: 2 draws the corners twice
    // as large (a rounder panel, a pill whose ends are half circles).
    float sliceScale() const { return sliceScale_; }
    void SetSliceScale(float v) { sliceScale_ = v > 0 ? v : 1.0f; }

    GraphicKind Kind() const override { return GraphicKind::Image; }

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float sliceScale_ = 1.0f;
};

}  // namespace engine::ui
