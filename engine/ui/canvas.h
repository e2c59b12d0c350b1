// Canvas: an overlay drawn in screen pixels over the 3D scene. A root canvas (one with no
// canvas above it) covers the whole screen: its object sits at the screen centre, scaled by
// the canvas scaler, so a UI object's world position is its pixel position (origin at the
// bottom-left, y up). A nested canvas groups a subtree that can be hidden at once and, with
// overrideSorting, be sorted on its own. CanvasGroup fades and gates a subtree.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/math.h"

namespace engine::ui {

class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with overrideSorting is sorted by its own order; otherwise it draws
    // with the canvas above it.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels per canvas unit (the root canvas's scale).
    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

// Fits a layout authored for a reference resolution to any screen. With ScaleWithScreenSize
// the scale is the width ratio, the height ratio, or a blend of the two on a logarithmic
// scale (match 0 = width, 1 = height).
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    float ComputeScale(Vec2 screenSize) const;
    bool WantsUpdates() const override { return false; }
};

class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    // Stops the groups above from taking part.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    bool WantsUpdates() const override { return false; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the canvas groups above an object (and on it) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateFor(const GameObject& go);

}  // namespace engine::ui
