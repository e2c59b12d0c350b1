// The capture zoom: nothing until the Z key, then the delay in game time, size, turn (the short
// way) and position together with the authored easing, and the zoom's end with its move.
#include "managers/camera_zoom.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tasks/routine.h"
#include "game_support/game_test_world.h"
#include "support/level_world.h"

namespace tandrel::managers {
namespace {

using engine::Vec3;
using tandrel::testing::GameTestWorld;

// Steps a fixed-tick clock and compares the camera's size, position and rotation with values
// worked out for chosen moments of the zoom. Rig sets up a tagged camera first and the zoom
// component second, then steps once so the component has started and holds the camera before a
// test acts. Key presses go in through the shared Input state and are seen on the next step. One
// test awaits Zoom() directly to time its end, and the last one repeats the zoom in a loaded level
// with that level's own settings.
constexpr double kTick = 0.05;

struct Rig {
    GameTestWorld w;
    engine::render::Camera* camera = nullptr;
    CameraZoom* zoom = nullptr;

    Rig() {
        auto* cameraObject = w.world().CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::render::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        // Starts at height 20 and ends at 10, with size going from 10 to 6, so every checked
        // moment has its own distinct values.
        cameraObject->transform().SetPosition(Vec3(0, 20, -10));
        cameraObject->transform().SetEulerAngles(Vec3(60, 350, 0));

        zoom = w.Add<CameraZoom>("CameraZoom");
        zoom->endPosition = Vec3(4, 10, -6);
        zoom->endRotation = Vec3(60, 10, 0);
        zoom->endSize = 6.0f;
        zoom->delay = 0.5f;
        zoom->zoomDuration = 1.0f;
        // Linear easing makes the half-way values plain averages, such as size (10 + 6) / 2 = 8.
        zoom->zoomEase = engine::tween::Ease::Linear;
        w.Step(kTick);
    }
    float Size() const { return camera->orthographicSize; }
    Vec3 Position() const { return camera->transform().position(); }
    Vec3 Euler() const { return camera->transform().eulerAngles(); }
};

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(CameraZoom, ZKeyRunsTheZoomTimeline) {
    Rig r;
    EXPECT_EQ(r.zoom->mainCamera.Get(), r.camera) << "takes the main camera when it starts";
    EXPECT_EQ(r.zoom->note, "Use Z to zoom-out or zoom-in the camera.");

    engine::Input::Current().PushKey(engine::KeyCode::Z, true);
    r.w.Step(kTick);  // the press is seen in this frame; the delay runs from here
    engine::Input::Current().PushKey(engine::KeyCode::Z, false);

    // Nine ticks after the press frame make 0.45 s, one tick short of the 0.5 s delay.
    r.w.RunFor(0.45, kTick);
    EXPECT_EQ(r.Size(), 10.0f) << "still in the delay";
    ExpectNear(r.Position(), Vec3(0, 20, -10), "delay");

    // Now 1.0 s after the press: 0.5 s of delay and half of the 1.0 s move, so height is midway
    // between 20 and 10, at 15.
    r.w.RunFor(0.55, kTick);  // half-way through the zoom
    EXPECT_NEAR(r.Size(), 8.0f, 1e-3f);
    ExpectNear(r.Position(), Vec3(2, 15, -8), "half-way");
    // 350 to 10 degrees turns through 0, not through 180.
    EXPECT_NEAR(r.Euler().x, 60.0f, 1e-2f);
    EXPECT_NEAR(std::fmod(r.Euler().y + 360.0f, 360.0f), 0.0f, 1e-2f);

    r.w.RunFor(0.5, kTick);
    EXPECT_NEAR(r.Size(), 6.0f, 1e-4f);
    ExpectNear(r.Position(), Vec3(4, 10, -6), "end");
    ExpectNear(r.Euler(), Vec3(60, 10, 0), "end");

    // A second press zooms toward the same framing: nothing moves back.
    engine::Input::Current().PushKey(engine::KeyCode::Z, true);
    // The 2.0 s outlast a whole second run of 0.5 + 1.0 s, so any move back would show by now.
    r.w.RunFor(2.0, kTick);
    EXPECT_NEAR(r.Size(), 6.0f, 1e-4f);
    ExpectNear(r.Position(), Vec3(4, 10, -6), "second press");
}

TEST(CameraZoom, OtherKeysAndNoKeyboardLeaveTheCamera) {
    Rig r;
    engine::Input::Current().PushKey(engine::KeyCode::X, true);
    engine::Input::Current().PushPointerDown({10, 10});
    // Twice the length of a full zoom, so one started by the wrong input would have finished and
    // changed the size.
    r.w.RunFor(3.0, kTick);
    EXPECT_EQ(r.Size(), 10.0f);
    ExpectNear(r.Position(), Vec3(0, 20, -10), "untouched");
}

TEST(CameraZoom, ZoomEndsWithItsMoveAfterDelayAndDuration) {
    Rig r;
    r.zoom->zoomEase = engine::tween::Ease::InQuad;
    double endedAt = -1.0;
    const double startedAt = engine::Time::CurrentTime();
    // The lambda captures nothing and takes its pointers as parameters, because a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda at its first
    // suspension.
    engine::tasks::StartFree([](CameraZoom* zoom, double* ended) -> engine::tasks::Task {
        co_await zoom->Zoom();
        *ended = engine::Time::CurrentTime();
    }(r.zoom, &endedAt));
    r.w.RunFor(1.0, kTick);  // half-way through the move
    // InQuad at half time gives 0.5 * 0.5 = 0.25 of the way, so 10 - 4 * 0.25 = 9; linear easing
    // would give 8.
    EXPECT_NEAR(r.Size(), 9.0f, 1e-3f) << "the authored easing";
    r.w.RunFor(1.0, kTick);
    EXPECT_NEAR(endedAt - startedAt, 1.5, 1e-6);
}

TEST(CameraZoom, ALevelSceneZoomsItsCameraNearerTheBoardOnZ) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(OneBusLevel(1, 1)));
    auto* zoom = w.Find<CameraZoom>("CameraZoom");
    ASSERT_NE(zoom, nullptr);
    engine::render::Camera* camera = zoom->mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), w.world().Find("Main Camera"));
    const Vec3 start = camera->transform().position();
    const Vec3 view = camera->transform().forward();

    engine::Input::Current().PushKey(engine::KeyCode::Z, true);
    w.Step();
    engine::Input::Current().PushKey(engine::KeyCode::Z, false);
    // The wait is built from the level's own delay and duration, with 0.1 s to spare, so retuning
    // those values does not break the test.
    w.Seconds(zoom->delay + zoom->zoomDuration + 0.1);
    const Vec3 end = camera->transform().position();
    ExpectNear(end, zoom->endPosition, "zoomed");
    // Straight in along the view, to well above the ground.
    EXPECT_NEAR(glm::length(glm::cross(end - start, view)), 0.0f, 1e-3f);
    // The zero cross product above also holds for no move or a move backwards; the positive dot
    // product rules both out.
    EXPECT_GT(glm::dot(end - start, view), 1.0f);
    EXPECT_GT(end.y, 1.0f);
    ExpectNear(camera->transform().forward(), view, "same view direction");
}

}  // namespace
}  // namespace tandrel::managers
