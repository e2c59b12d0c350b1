// Scales its object down (never up) so that a layout of `size` units fits inside the parent's
// rectangle: a pop-up authored for a tall phone still fits a landscape window. Put it on a
// holder that fills the parent, above the part whose own scale is animated.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace tandrel::ui::kit {

class FitInside : public engine::Behaviour {
public:
    engine::Vec2 size{100, 100};
    // The object keeps the parent's shape: at the scale it sets it covers the parent exactly, so
    // what is anchored to its edges stays at the parent's edges (a full-screen page).
    bool keepParentShape = false;

    void LateUpdate() override { Fit(); }
    void Start() override { Fit(); }
    // The scale it sets now, from the parent's rectangle.
    float Fit();
};

}  // namespace tandrel::ui::kit
