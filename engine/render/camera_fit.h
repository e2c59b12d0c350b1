// CameraFit: keeps a piece of ground in the view of its object's camera. The camera keeps its
// rotation and field of view and moves along its forward until the ground's corners fill the
// view up to the margins (the nearer and the farther edge balanced), and it does so again
// whenever the view's pixel size changes: a resized window, a phone turned round.
//
// ApplyScreenSize is what every host calls with a new drawable size: it sets the screen, then
// refits the root canvases and every CameraFit at once, so the frame drawn next already fits.
#pragma once

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine::render {

class CameraFit final : public Behaviour {
public:
    // The ground's rectangle, x and z in world units, at height 0.
    Vec2 groundMin{0, 0};
    Vec2 groundMax{1, 1};
    // Margins as fractions of the view: the sides, the bottom, and how high the far edge may
    // come (room above it for text).
    float sideMargin = 0.03f;
    float bottomMargin = 0.03f;
    float topLimit = 0.8f;
    // Room kept clear at the top and the bottom for the screen's UI, in the units of a canvas
    // that scales like one with `uiReference` and `uiMatch` (between width 0 and height 1).
    float topReserve = 0.0f;
    float bottomReserve = 0.0f;
    Vec2 uiReference{1080, 1920};
    float uiMatch = 0.5f;
    // A line across the ground (world z) that must stay above `bottomClear` UI units from the
    // view's bottom: UI stands there that the ground nearer than the line may run under. The
    // plain fit is kept whenever the line already clears it; otherwise the ground is moved up,
    // and made smaller where it must, until it does. Off while `bottomClear` is 0.
    float clearLineZ = 0.0f;
    float bottomClear = 0.0f;

    // Moves the camera so the ground fits the current view; the point it looks at after.
    Vec3 Refit();
    // The pixel size of the last fit (0 before the first).
    Int2 fittedSize() const { return fitted_; }

    void OnEnable() override;
    void OnDisable() override;
    // A size change that came without ApplyScreenSize is caught before the frame is drawn.
    void LateUpdate() override;

private:
    Int2 fitted_{0, 0};
};

// Sets the screen's drawable size (pixels; dpiScale pixels per window point) and refits what
// follows it.
void ApplyScreenSize(World& world, int width, int height, float dpiScale);

}  // namespace engine::render
