// The level scene's camera helper: plays the celebration particle effects placed around the
// camera when the level is won. Belongs to its level scene.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"

namespace tandrel::managers {

class CameraManager : public engine::Behaviour, public engine::SingleInstance<CameraManager> {
public:
    // Authored; nothing reads it.
    engine::Ref<engine::render::Camera> mainCamera;
    // Authored; played in order when the level is won.
    std::vector<engine::Ref<engine::render::ParticleEffect>> levelCompleteParticles;

    void PlayLevelCompleteParticles();
    void StopLevelCompleteParticles();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    // The subscription to the game manager's OnLevelCompleted.
    engine::Connection levelCompleted_;
};

}  // namespace tandrel::managers
