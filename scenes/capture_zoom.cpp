#include "scenes/capture_zoom.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "managers/camera_zoom.h"

namespace scenes {

namespace {
// How much nearer the ground the zoomed view stands, and how long the move takes.
constexpr float kZoomedDistance = 0.6f;
constexpr float kZoomSeconds = 1.2f;
}  // namespace

void BuildCaptureZoom(const engine::GameObject& camera) {
    auto* zoom = engine::CreateGameObject("CameraZoom")->AddComponent<tandrel::managers::CameraZoom>();
    const engine::Transform& view = camera.transform();
    const engine::Vec3 from = view.position();
    const engine::Vec3 forward = view.forward();
    // Where the view's centre line meets the ground; a camera that never looks down stays put.
    const float toGround = forward.y < -1e-3f ? -from.y / forward.y : 0.0f;
    zoom->endPosition = from + forward * (toGround * (1.0f - kZoomedDistance));
    zoom->endRotation = view.eulerAngles();
    if (const auto* lens = camera.GetComponent<engine::render::Camera>())
        zoom->endSize = lens->orthographicSize;
    zoom->delay = 0.0f;
    zoom->zoomDuration = kZoomSeconds;
    zoom->zoomEase = engine::tween::Ease::InOutSine;
}

}  // namespace scenes
