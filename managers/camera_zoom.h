// A capture aid for recording footage: the Z key moves, turns and zooms the main camera to an
// authored framing. Each press starts a new zoom toward the same framing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/tasks/task.h"
#include "engine/tween/easing.h"

namespace tandrel::managers {

class CameraZoom : public engine::Behaviour {
public:
    // Shown to the level designer.
    std::string note = "Use Z to zoom-out or zoom-in the camera.";
    engine::Vec3 endPosition{0, 0, 0};  // world position
    engine::Vec3 endRotation{0, 0, 0};  // Euler angles, degrees
    float endSize = 5.0f;               // orthographic size
    float delay = 0.0f;                 // seconds of game time before the zoom starts
    float zoomDuration = 1.0f;          // seconds
    engine::tween::Ease zoomEase = engine::tween::kDefaultEase;
    engine::Ref<engine::render::Camera> mainCamera;

    // Waits `delay`, then tweens size, rotation (the short way) and position together; ends
    // with the position tween.
    engine::tasks::Task Zoom();

    void Start() override;
    void Update() override;
};

}  // namespace tandrel::managers
