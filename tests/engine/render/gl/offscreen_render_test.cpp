// Draws a small fixture scene offscreen (SDL's offscreen driver, Mesa's software GL) and
// compares it with the committed reference picture. Skips only when no offscreen GL context
// can be made at all; a wrong picture fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/render.h"
#include "support/reference_picture.h"
#include "tests/engine/render/gl/fixture_scene.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int yUp) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(height - 1 - yUp) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

// One offscreen host for the whole program: the driver stays loaded from the first test on.
platform::DesktopSdlHost* SharedHost(std::string& error) {
    static std::string openError;
    static std::unique_ptr<platform::DesktopSdlHost> host = [] {
        auto h = std::make_unique<platform::DesktopSdlHost>();
        platform::HostOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        if (!h->Open(o, openError)) h.reset();
        return h;
    }();
    error = openError;
    return host.get();
}

class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        host_ = SharedHost(error);
        if (!host_) GTEST_SKIP() << "no offscreen GL context here (" << error << ")";
    }

    Picture Render(World& world) {
        Screen::SetSize(kWidth, kHeight);
        host_->Draw(world);
        Picture p;
        p.width = kWidth;
        p.height = kHeight;
        host_->ReadPixels(p.rgba);
        return p;
    }

    platform::DesktopSdlHost* host_ = nullptr;
};

std::string ReferencePath(const std::string& name) {
    return std::string(LUMBROOK_SOURCE_DIR) + "/tests/engine/render/reference/" + name + ".png";
}

// Compares with the reference; LUMBROOK_UPDATE_REFERENCES=1 writes the reference instead.
void ExpectMatchesReference(const Picture& actual, const std::string& name) {
    testing_support::ExpectMatchesReference(
        actual.width, actual.height, actual.rgba, ReferencePath(name),
        std::string(LUMBROOK_BINARY_DIR) + "/render_" + name + "_actual.png");
}

bool Near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

}  // namespace

TEST_F(OffscreenRender, FixtureSceneMatchesTheReference) {
    World world(std::make_unique<SteppedClock>());
    Screen::SetSize(kWidth, kHeight);
    test_fixture::FixtureScene scene = test_fixture::BuildFixtureScene(/*withUi=*/true);
    world.StepBy(1.0 / 60);
    Picture p = Render(world);

    // What must hold whatever the reference says: each box shows its own colour where the
    // camera sees its top, the sky is the camera's background, the label is drawn.
    Camera& cam = *Camera::main();
    for (const auto& probe : scene.probes) {
        Vec3 s = cam.WorldToScreenPoint(probe.world);
        Color c = p.At(static_cast<int>(s.x), static_cast<int>(s.y));
        SCOPED_TRACE(probe.name);
        const float channels[3] = {c.r, c.g, c.b};
        EXPECT_EQ(std::max({c.r, c.g, c.b}), channels[probe.dominant]) << c.r << " " << c.g << " " << c.b;
    }
    for (const auto& probe : scene.screenProbes) {
        SCOPED_TRACE(probe.name);
        Color c = p.At(static_cast<int>(probe.at.x * kWidth), static_cast<int>(probe.at.y * kHeight));
        const float channels[3] = {c.r, c.g, c.b};
        EXPECT_EQ(std::max({c.r, c.g, c.b}), channels[probe.dominant]) << c.r << " " << c.g << " " << c.b;
    }
    EXPECT_TRUE(Near(p.At(2, kHeight - 2), cam.backgroundColor, 0.02f)) << "top left corner shows the sky";

    ExpectMatchesReference(p, "fixture_scene");
}

TEST_F(OffscreenRender, NoCameraClearsToTheBlankScreenColourAndDrawsNoScene) {
    // The loading screen's blue: the first frames, before any camera, are never black.
    World world(std::make_unique<SteppedClock>());
    world.CreateGameObject("Box")->AddComponent<MeshRenderer>(MeshKind::Box);
    Picture p = Render(world);
    for (auto [x, y] : {std::pair{0, 0}, {kWidth / 2, kHeight / 2}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(p.At(x, y), kBlankScreenColor, 0.02f));
}
