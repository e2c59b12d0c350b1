// Draws a small fixture scene offscreen (SDL's offscreen driver, Mesa's software GL) and
// compares it with the committed reference picture. Skips only when no offscreen GL context
// can be made at all; a wrong picture fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/gl/sprites.h"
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

TEST_F(OffscreenRender, QuadsOverWhiteTexelsDrawTheSamePixelsWithoutTheTexture) {
    const gl::SpriteAtlas& atlas = host_->renderer().sprites();
    const gl::Sprite* panel = atlas.Find("rounded_rect");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(atlas.White().flat);
    ASSERT_TRUE(panel->flatMiddle);
    ASSERT_FALSE(panel->flat) << "its corners are round";
    // The panel's middle slice, as the UI cuts it.
    Vec2 du = (panel->uv1 - panel->uv0) / Vec2(panel->size);
    Vec2 mid0(panel->uv0.x + panel->border.x * du.x, panel->uv0.y + panel->border.y * du.y);
    Vec2 mid1(panel->uv1.x - panel->border.z * du.x, panel->uv1.y - panel->border.w * du.y);

    gl::FrameData f;
    f.width = kWidth;
    f.height = kHeight;
    f.clearColor = Color(0.2f, 0.5f, 0.3f);
    f.uiProjection =
        glm::ortho(0.0f, static_cast<float>(kWidth), 0.0f, static_cast<float>(kHeight), -1.0f, 1.0f);
    // Overlapping quads at odd sizes and half-pixel edges, opaque and see-through, stretched
    // far beyond their texels.
    struct Q {
        Vec2 min, max, uv0, uv1;
        std::uint8_t rgba[4];
    };
    const Q quads[] = {{{0, 0}, {270, 480}, atlas.White().uv0, atlas.White().uv1, {0, 0, 0, 153}},
                       {{20.5f, 40.25f}, {250.5f, 300.75f}, mid0, mid1, {242, 237, 224, 255}},
                       {{60.5f, 120.5f}, {201.25f, 389.5f}, mid0, mid1, {51, 128, 230, 140}},
                       {{-10, 200}, {300, 211.5f}, atlas.White().uv0, atlas.White().uv1, {255, 80, 20, 90}}};
    auto draw = [&](gl::QuadMode mode) {
        f.uiQuads.clear();
        for (const Q& q : quads) {
            const Vec2 p[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
            const Vec2 t[4] = {q.uv0, {q.uv1.x, q.uv0.y}, q.uv1, {q.uv0.x, q.uv1.y}};
            for (int i = 0; i < 4; ++i)
                f.uiQuads.push_back({{p[i].x, p[i].y, 0},
                                     {t[i].x, t[i].y},
                                     {q.rgba[0], q.rgba[1], q.rgba[2], q.rgba[3]},
                                     static_cast<float>(mode)});
        }
        host_->renderer().Draw(f);
        std::vector<std::uint8_t> rgba;
        host_->ReadPixels(rgba);
        return rgba;
    };
    const std::vector<std::uint8_t> textured = draw(gl::QuadMode::Sprite);
    const std::vector<std::uint8_t> solid = draw(gl::QuadMode::Solid);
    ASSERT_EQ(textured.size(), solid.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < textured.size(); ++i) differ += textured[i] != solid[i];
    EXPECT_EQ(differ, 0u) << "channels that differ";
}
