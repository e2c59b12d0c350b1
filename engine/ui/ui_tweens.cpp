/*
 * Builds tweens that read and write one property of a UI component. Each public function supplies
 * a getter and a setter for its property, and For turns the pair into a tween tied to the
 * component and to its object. The caller gets the tween back and can still chain settings on it.
 */
#include "engine/ui/ui_tweens.h"

namespace engine::ui {

namespace {

template <class T, class C, class Get, class Set>
Tween For(C& component, Get get, Set set, const T& end, float duration) {
    // The closures keep a bare pointer to the component, so the link set below matters: it ends
    // the tween with the object, and no later step touches a dead component.
    C* c = &component;
    Tween t = tween::To<T>([c, get] { return get(*c); }, [c, set](const T& v) { set(*c, v); }, end, duration);
    t.SetTarget(c).SetLink(&c->gameObject());
    return t;
}

}  // namespace

Tween ColorTo(Graphic& g, const Color& end, float duration) {
    return For<Color>(
        g, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& v) { x.SetColor(v); }, end,
        duration);
}

Tween FadeTo(Graphic& g, float endAlpha, float duration) {
    return For<float>(
        g, [](Graphic& x) { return x.alpha(); }, [](Graphic& x, float v) { x.SetAlpha(v); }, endAlpha,
        duration);
}

// Leaves the alpha of the graphics below untouched, since the two are multiplied when drawn: a
// group at 0.5 over a graphic at 0.8 shows it at 0.4.
Tween FadeTo(CanvasGroup& group, float endAlpha, float duration) {
    return For<float>(
        group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float v) { x.SetAlpha(v); },
        endAlpha, duration);
}

Tween AnchorPosTo(RectTransform& rt, Vec2 end, float duration) {
    return For<Vec2>(
        rt, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, const Vec2& v) { x.SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorPosX(RectTransform& rt, float end, float duration) {
    return For<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) {
            // y is read anew at each step, so an AnchorPosY tween can run alongside without either
            // overwriting the other.
            x.SetAnchoredPosition({v, x.anchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(RectTransform& rt, float end, float duration) {
    return For<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) {
            x.SetAnchoredPosition({x.anchoredPosition().x, v});
        },
        end, duration);
}

Tween SizeDeltaTo(RectTransform& rt, Vec2 end, float duration) {
    return For<Vec2>(
        rt, [](RectTransform& x) { return x.sizeDelta(); },
        [](RectTransform& x, const Vec2& v) { x.SetSizeDelta(v); }, end, duration);
}

Tween SizeTo(RectTransform& rt, Vec2 end, float duration) {
    return For<Vec2>(
        rt, [](RectTransform& x) { return x.size(); }, [](RectTransform& x, const Vec2& v) { x.SetSize(v); },
        end, duration);
}

Tween FillAmountTo(Image& image, float end, float duration) {
    return For<float>(
        image, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); }, end,
        duration);
}

}  // namespace engine::ui
