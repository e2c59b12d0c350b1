// Camera fit: the ground fills the view within its margins, and a line across it kept clear of
// the UI at the bottom moves the ground only where the plain fit would put the line under it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"

using namespace engine;
using engine::render::Camera;
using engine::render::CameraFit;

namespace {

// A board of 8 by 10 cells with its road, and its queues beyond its far side, under a camera
// pitched down as a level's is.
struct FitFixture {
    FitFixture(int width, int height, float bottomClear) {
        GameObject* go = world.CreateGameObject("Camera");
        go->transform().SetEulerAngles(Vec3(58, 0, 0));
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->SetPixelSize(width, height);
        fit = go->AddComponent<CameraFit>();
        fit->groundMin = Vec2(-3.3f, -3.3f);
        fit->groundMax = Vec2(10.3f, 21.0f);
        fit->topLimit = 0.97f;
        fit->topReserve = 340;
        fit->clearLineZ = kClearLineZ;
        fit->bottomClear = bottomClear;
        fit->Refit();
    }
    // Pixels by which the clear line stands above `bottomClear` UI units from the bottom.
    float Clearance(float bottomClear) const {
        const float w = static_cast<float>(camera->pixelWidth()),
                    h = static_cast<float>(camera->pixelHeight());
        const float uiScale = std::sqrt(w / 1080.0f * h / 1920.0f);
        return camera->WorldToScreenPoint(Vec3(3.5f, 0, kClearLineZ)).y - bottomClear * uiScale;
    }
    bool CornersInView() const {
        for (float x : {fit->groundMin.x, fit->groundMax.x})
            for (float z : {fit->groundMin.y, fit->groundMax.y}) {
                Vec3 p = camera->WorldToScreenPoint(Vec3(x, 0, z));
                if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(camera->pixelWidth()) ||
                    p.y > static_cast<float>(camera->pixelHeight()))
                    return false;
            }
        return true;
    }

    static constexpr float kClearLineZ = -1.5f;
    World world{std::make_unique<SteppedClock>()};
    Camera* camera = nullptr;
    CameraFit* fit = nullptr;
};

struct SizeCase {
    int width, height;
    bool plainFitClears;
};

}  // namespace

TEST(CameraFit, TheClearLineMovesTheGroundOnlyWhereThePlainFitPutsItUnderTheUi) {
    constexpr float kBottomClear = 270;
    const SizeCase cases[] = {{540, 960, true}, {1170, 2532, true}, {1920, 1080, false}, {1280, 800, false}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        FitFixture plain(c.width, c.height, 0);
        FitFixture kept(c.width, c.height, kBottomClear);
        EXPECT_TRUE(plain.CornersInView());
        EXPECT_TRUE(kept.CornersInView());
        EXPECT_EQ(plain.Clearance(kBottomClear) >= 0, c.plainFitClears);
        EXPECT_GE(kept.Clearance(kBottomClear), -1.0f);
        if (c.plainFitClears) {
            EXPECT_EQ(kept.camera->transform().position(), plain.camera->transform().position());
        } else {
            EXPECT_NE(kept.camera->transform().position(), plain.camera->transform().position());
        }
    }
}
