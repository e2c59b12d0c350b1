// The frost of the frozen timer: four decorations placed at the screen's edges each time the
// overlay shows, so they sit right on any screen size.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace tandrel {

class TimeBoosterFrostParticle : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::GameObject> leftSide;
    engine::Ref<engine::GameObject> rightSide;
    engine::Ref<engine::GameObject> topSide;
    engine::Ref<engine::GameObject> bottomSide;
    // The world depth of decorations placed in the 3D world.
    float targetZPos = 0.0f;

    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    void FixSidePositions();
    engine::Ref<engine::render::Camera> _cam;
};

}  // namespace tandrel
