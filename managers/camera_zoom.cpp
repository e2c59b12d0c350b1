/*
 * On a press of Z, starts a routine that waits and then runs three tweens on the main camera side
 * by side: orthographic size, rotation and position. The camera is looked up once, in Start, and
 * tested after the wait, just before it is used.
 */
#include "managers/camera_zoom.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/shortcuts.h"

namespace tandrel::managers {

void CameraZoom::Start() {
    mainCamera = engine::render::Camera::main();
}

void CameraZoom::Update() {
    // Nobody waits for the zoom; a press during a zoom starts another alongside it.
    if (engine::Input::Current().GetKeyDown(engine::KeyCode::Z)) engine::tasks::StartRoutine(this, Zoom());
}

engine::tasks::Task CameraZoom::Zoom() {
    co_await engine::tasks::WaitSeconds(delay);
    engine::render::Camera* camera = mainCamera.Get();
    if (!camera) {
        engine::Log::Warning("CameraZoom on '" + gameObject().name() + "': no main camera to zoom");
        co_return;
    }
    // The tween calls both lambdas after this step has passed, so each keeps its own copy of the
    // reference.
    engine::Ref<engine::render::Camera> target = camera;
    engine::tween::FloatTo([target] { return target->orthographicSize; },
                           [target](const float& size) { target->orthographicSize = size; }, endSize,
                           zoomDuration)
        .SetEase(zoomEase)
        .SetTarget(camera)
        .SetLink(camera);
    engine::tween::RotateTo(camera->transform(), endRotation, zoomDuration, engine::tween::RotateMode::Fast)
        .SetEase(zoomEase);
    engine::tween::Tween move = engine::tween::MoveTo(camera->transform(), endPosition, zoomDuration);
    move.SetEase(zoomEase);
    // All three tweens last zoomDuration, so waiting for the move covers the other two.
    co_await engine::tasks::WaitTween(move);
}

}  // namespace tandrel::managers
