/*
 * Finds root canvases by walking up the parents, turns a screen size into a layout scale, and
 * folds an object's canvas groups into one state. The walks cache nothing, so each call reflects
 * the current hierarchy.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
Canvas* CanvasAbove(const Canvas& c) {
    Transform* p = c.transform().parent();
    return p ? p->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = CanvasAbove(*c)) c = up;
    return c;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (Canvas* up = CanvasAbove(*root)) root = up;
    return root->transform().localScale().x;
}

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(this);
}
void Canvas::OnDisable() {
    // Disabling can happen when no world is current any more.
    if (World::HasCurrent()) UiSystem::Current().RemoveCanvas(this);
}

float CanvasScaler::ComputeScale(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float match = math::Clamp01(matchWidthOrHeight);
    // Blending logarithms treats doubling and halving evenly: for 1080x1920, a 2160x1920 screen at
    // match 0.5 gives logs 1 and 0, so 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

GroupState GroupStateFor(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over whole, its ignoreParentGroups included.
        if (!g || !g->isActiveAndEnabled()) continue;
        s.alpha *= g->alpha();
        s.interactable = s.interactable && g->interactable();
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
        // Stops only after this group's own values are counted.
        if (g->ignoreParentGroups()) break;
    }
    return s;
}

}  // namespace engine::ui
