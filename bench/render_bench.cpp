// One frame of a level-sized scene at 540 x 960: 300 meshes and 60 UI elements (images and
// labels). RenderFrame draws it with GL (Mesa's software renderer here) and waits for the
// pixels; BuildFrameCpu is the CPU half alone (walking the scene and the UI, laying out text,
// filling the arrays GL uploads), with no GL at all.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kWidth = 540, kHeight = 960;

void BuildScene() {
    GameObject* camGo = CreateGameObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 22, -14});
    camGo->transform().SetEulerAngles({58, 0, 0});
    camGo->AddComponent<Camera>()->fieldOfView = 40;

    const Color palette[] = {{0.9f, 0.2f, 0.2f}, {0.2f, 0.45f, 0.95f},  {0.25f, 0.8f, 0.3f},
                             {1.0f, 0.8f, 0.1f}, {0.65f, 0.35f, 0.85f}, {1.0f, 0.55f, 0.15f}};
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : palette) materials.push_back(std::make_shared<Material>(c));
    auto ground = std::make_shared<Material>(Color(0.55f, 0.6f, 0.58f));

    // A 10 x 12 board of cells, buses on some of them, passengers and props around: 300 in all.
    int made = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x, ++made) {
            GameObject* cell = CreateGameObject("Cell");
            cell->transform().SetPosition({x - 4.5f, -0.05f, y - 5.5f});
            cell->transform().SetLocalScale({0.95f, 0.1f, 0.95f});
            cell->AddComponent<MeshRenderer>(MeshKind::Box, ground);
        }
    for (int i = 0; i < 60; ++i, ++made) {
        GameObject* bus = CreateGameObject("Bus");
        bus->transform().SetPosition({(i % 10) - 4.5f, 0.4f, (i / 10) * 2.0f - 5.0f});
        bus->transform().SetLocalScale({0.8f, 0.7f, 1.8f});
        auto* r = bus->AddComponent<MeshRenderer>(MeshKind::RoundedBox, materials[i % 6]);
        r->cornerRadius = 0.15f;
    }
    for (int i = 0; made < 300; ++i, ++made) {
        GameObject* p = CreateGameObject("Prop");
        MeshKind kinds[] = {MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Box};
        p->transform().SetPosition({(i % 20) * 0.5f - 5.0f, 0.3f, 7.0f + (i / 20) * 0.6f});
        p->transform().SetLocalScale(Vec3(0.3f));
        p->AddComponent<MeshRenderer>(kinds[i % 4], materials[i % 6]);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* t = CreateGameObject("Ice");
        t->transform().SetPosition({i * 2.0f - 3.0f, 0.8f, -3.0f});
        t->transform().SetEulerAngles({90, 0, 0});
        t->AddComponent<WorldText>(std::to_string(i + 1))->bold = true;
    }

    // The HUD: 30 images and 30 labels.
    GameObject* canvasGo = ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<ui::CanvasScaler>();
    canvasGo->AddComponent<ui::Canvas>();
    for (int i = 0; i < 30; ++i) {
        GameObject* img = ui::CreateUiObject("Image", &canvasGo->transform());
        Vec2 pos((i % 5) * 200.0f - 400.0f, (i / 5) * 160.0f - 300.0f);
        ui::GetRect(*img)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, {180, 140});
        auto* image = img->AddComponent<ui::Image>();
        ui::Sprite s;
        s.name = i % 3 == 0 ? "rounded_rect" : i % 3 == 1 ? "icon_coin" : "pill";
        image->SetSprite(s);
        if (i % 3 != 1) {
            image->SetType(ui::Image::Type::Sliced);
            image->SetColor(Color(0.12f, 0.18f, 0.34f, 0.85f));
        }
        GameObject* lab = ui::CreateUiObject("Label", &canvasGo->transform());
        ui::GetRect(*lab)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos + Vec2(0, 50), {180, 60});
        auto* label = lab->AddComponent<ui::Label>();
        label->SetText(i % 2 ? "Level <b>" + std::to_string(i) + "</b>"
                             : "<color=#FFD23FFF>1,250</color> <sprite=0>");
        label->SetFontSize(40);
    }
}

struct BenchWorld {
    World world{std::make_unique<SteppedClock>()};
    BenchWorld() {
        Screen::SetSize(kWidth, kHeight);
        BuildScene();
        world.StepBy(1.0 / 60);
    }
};

void RenderFrame(benchmark::State& state) {
    BenchWorld w;
    platform::DesktopSdlHost host;
    platform::HostOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    std::string error;
    if (!host.Open(o, error)) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    Screen::SetSize(kWidth, kHeight);
    for (auto _ : state) {
        host.Draw(w.world);
        gl::Finish();
    }
    // RENDER_BENCH_SHOT=FILE.png keeps a picture of the frame, to see what was measured.
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) host.SaveScreenshot(w.world, shot, error);
    const auto& f = host.renderer().lastFrame();
    std::size_t meshes = 0;
    for (const auto& l : f.opaque) meshes += l.size();
    state.counters["meshes"] = static_cast<double>(meshes);
    state.counters["uiQuads"] = static_cast<double>(f.uiQuads.size() / 4);
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BuildFrameCpu(benchmark::State& state) {
    BenchWorld w;
    gl::FontAtlas font;
    std::string error;
    if (!font.Load(gl::FontAtlas::FindFontFiles(), error)) {
        state.SkipWithError("no font");
        return;
    }
    gl::SpriteAtlas sprites;
    sprites.Build();
    gl::FrameBuilder builder(font, sprites);
    gl::FrameData frame;
    for (auto _ : state) {
        builder.Build(w.world, kWidth, kHeight, frame);
        benchmark::DoNotOptimize(frame.uiQuads.data());
    }
    state.counters["uiQuads"] = static_cast<double>(frame.uiQuads.size() / 4);
}
BENCHMARK(BuildFrameCpu)->Unit(benchmark::kMicrosecond);

}  // namespace
