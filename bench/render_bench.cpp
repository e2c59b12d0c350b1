// One frame of a level-sized scene at 540 x 960: 300 meshes and 60 UI elements (images and
// labels). RenderFrame draws it with GL (Mesa's software renderer here) and waits for the
// pixels; BuildFrameCpu is the CPU half alone (walking the scene and the UI, laying out text,
// filling the arrays GL uploads), with no GL at all. RenderLevel30WithUi draws level 30 with a
// HUD and a pop-up over it and counts the GL calls of one frame.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/level_world.h"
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

// Half of the 1080 x 1920 reference in each direction, so the aspect ratio is the same.
constexpr int kWidth = 540, kHeight = 960;

// Takes no world: the objects go into the current one, so a World must be constructed before the
// call.
void BuildScene() {
    GameObject* camGo = CreateGameObject("Main Camera");
    camGo->SetTag("MainCamera");
    // Looking 58 degrees down from a height of 22, the line of sight meets the ground about 13.7
    // ahead, near z = 0, which is the middle of the board.
    camGo->transform().SetPosition({0, 22, -14});
    camGo->transform().SetEulerAngles({58, 0, 0});
    camGo->AddComponent<Camera>()->fieldOfView = 40;

    const Color palette[] = {{0.9f, 0.2f, 0.2f}, {0.2f, 0.45f, 0.95f},  {0.25f, 0.8f, 0.3f},
                             {1.0f, 0.8f, 0.1f}, {0.65f, 0.35f, 0.85f}, {1.0f, 0.55f, 0.15f}};
    // The 300 meshes share seven materials, six from the palette and one for the ground, instead
    // of owning one each.
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : palette) materials.push_back(std::make_shared<Material>(c));
    auto ground = std::make_shared<Material>(Color(0.55f, 0.6f, 0.58f));

    // A 10 x 12 board of cells, buses on some of them, passengers and props around: 300 in all.
    int made = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x, ++made) {
            GameObject* cell = CreateGameObject("Cell");
            // Subtracting 4.5 and 5.5 centres the 10 x 12 board on the origin. A cell 0.1 high
            // centred at -0.05 has its top at y = 0, and the 0.95 width leaves a gap of 0.05
            // between cells.
            cell->transform().SetPosition({x - 4.5f, -0.05f, y - 5.5f});
            cell->transform().SetLocalScale({0.95f, 0.1f, 0.95f});
            cell->AddComponent<MeshRenderer>(MeshKind::Box, ground);
        }
    for (int i = 0; i < 60; ++i, ++made) {
        GameObject* bus = CreateGameObject("Bus");
        // Ten buses to a row, six rows. The integer division picks the row: i = 37 is column 7,
        // row 3, so x = 2.5 and z = 1. Rows are 2 apart and a bus is 1.8 long, so they do not
        // touch.
        bus->transform().SetPosition({(i % 10) - 4.5f, 0.4f, (i / 10) * 2.0f - 5.0f});
        bus->transform().SetLocalScale({0.8f, 0.7f, 1.8f});
        auto* r = bus->AddComponent<MeshRenderer>(MeshKind::RoundedBox, materials[i % 6]);
        r->cornerRadius = 0.15f;
    }
    // made stands at 180 here (120 cells and 60 buses), so this adds 120 props in six rows of 20,
    // starting at z = 7, beyond the board's edge.
    for (int i = 0; made < 300; ++i, ++made) {
        GameObject* p = CreateGameObject("Prop");
        MeshKind kinds[] = {MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Box};
        p->transform().SetPosition({(i % 20) * 0.5f - 5.0f, 0.3f, 7.0f + (i / 20) * 0.6f});
        p->transform().SetLocalScale(Vec3(0.3f));
        p->AddComponent<MeshRenderer>(kinds[i % 4], materials[i % 6]);
    }
    // The texts are not counted in made: they come on top of the 300 meshes. The turn of 90
    // degrees about x lays them flat.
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
        // A grid of five columns and six rows around the canvas centre: i = 7 is column 2, row 1,
        // at (0, -140).
        Vec2 pos((i % 5) * 200.0f - 400.0f, (i / 5) * 160.0f - 300.0f);
        ui::GetRect(*img)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, {180, 140});
        auto* image = img->AddComponent<ui::Image>();
        ui::Sprite s;
        s.name = i % 3 == 0 ? "rounded_rect" : i % 3 == 1 ? "icon_coin" : "pill";
        image->SetSprite(s);
        // Two images in three are sliced and translucent, and the rest are plain icons, so a frame
        // holds both kinds of quad and needs blending.
        if (i % 3 != 1) {
            image->SetType(ui::Image::Type::Sliced);
            image->SetColor(Color(0.12f, 0.18f, 0.34f, 0.85f));
        }
        GameObject* lab = ui::CreateUiObject("Label", &canvasGo->transform());
        ui::GetRect(*lab)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos + Vec2(0, 50), {180, 60});
        auto* label = lab->AddComponent<ui::Label>();
        // Odd labels have a bold run, even ones a colour tag and an inline sprite, so text layout
        // has markup to parse in each label.
        label->SetText(i % 2 ? "Level <b>" + std::to_string(i) + "</b>"
                             : "<color=#FFD23FFF>1,250</color> <sprite=0>");
        label->SetFontSize(40);
    }
}

// The world member is constructed before the constructor body runs, so BuildScene has a world to
// fill. With a stepped clock, time moves only through StepBy, and the single step lets the new
// objects go through a frame before anything is drawn.
struct BenchWorld {
    World world{std::make_unique<SteppedClock>()};
    BenchWorld() {
        Screen::SetSize(kWidth, kHeight);
        BuildScene();
        world.StepBy(1.0 / 60);
    }
};

// The loop never steps the world, so each iteration draws the same scene and the time is that of
// drawing alone.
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
    // Set again after Open, so the frame has this size whatever opening the host did to it.
    Screen::SetSize(kWidth, kHeight);
    for (auto _ : state) {
        host.Draw(w.world);
        // GL may only queue the commands. Without waiting here, the loop would time the queueing
        // and leave the drawing itself out.
        gl::Finish();
    }
    // RENDER_BENCH_SHOT=FILE.png keeps a picture of the frame, to see what was measured.
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) host.SaveScreenshot(w.world, shot, error);
    const auto& f = host.renderer().lastFrame();
    std::size_t meshes = 0;
    for (const auto& l : f.opaque) meshes += l.size();
    state.counters["meshes"] = static_cast<double>(meshes);
    // Four vertices make one quad, hence the division.
    state.counters["uiQuads"] = static_cast<double>(f.uiQuads.size() / 4);
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    // Kept outside the loop and filled again by each Build, so its arrays can keep the memory they
    // have already grown to.
    gl::FrameData frame;
    for (auto _ : state) {
        builder.Build(w.world, kWidth, kHeight, frame);
        benchmark::DoNotOptimize(frame.uiQuads.data());
    }
    state.counters["uiQuads"] = static_cast<double>(frame.uiQuads.size() / 4);
}
BENCHMARK(BuildFrameCpu)->Unit(benchmark::kMicrosecond);

// User plus system time of the whole process: RUSAGE_SELF covers all its threads, not just the
// caller's. Only the difference between two calls is of use. 2 s and 500000 microseconds give 2.5.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Counts the draw calls and state changes of the frames drawn while it lives, by standing in for
// the GL entry points the renderer calls.
struct GlCounter {
    // Static because the hooks become plain function pointers and so cannot capture an object.
    // Only one GlCounter may live at a time: a second would save the first one's hook as the real
    // function, and that hook would then call itself without end.
    static inline long draws = 0, programs = 0, textures = 0, states = 0;
#define LUMBROOK_COUNT(name, counter, ...)                 \
    static inline decltype(gl::name) real##name = nullptr; \
    static void Hook##name() {                             \
        real##name = gl::name;                             \
        gl::name = [](auto... a) {                         \
            ++counter;                                     \
            return real##name(a...);                       \
        };                                                 \
    }
    // Each line makes a saved pointer (realDrawElements) and an installer (HookDrawElements) whose
    // replacement counts the call and passes it on. A new entry point also needs its Hook call in
    // the constructor and its restoring line in the destructor.
    LUMBROOK_COUNT(DrawElements, draws)
    LUMBROOK_COUNT(DrawArrays, draws)
    LUMBROOK_COUNT(DrawElementsInstanced, draws)
    LUMBROOK_COUNT(DrawArraysInstanced, draws)
    LUMBROOK_COUNT(UseProgram, programs)
    LUMBROOK_COUNT(BindTexture, textures)
    LUMBROOK_COUNT(Enable, states)
    LUMBROOK_COUNT(Disable, states)
    LUMBROOK_COUNT(BlendFuncSeparate, states)
    LUMBROOK_COUNT(DepthMask, states)
    LUMBROOK_COUNT(CullFace, states)
    LUMBROOK_COUNT(BindVertexArray, states)
#undef LUMBROOK_COUNT
    GlCounter() {
        // The GL pointers must be loaded by now, so the host has to be open: a hook saves the
        // pointer it finds and calls through it.
        HookDrawElements();
        HookDrawArrays();
        HookDrawElementsInstanced();
        HookDrawArraysInstanced();
        HookUseProgram();
        HookBindTexture();
        HookEnable();
        HookDisable();
        HookBlendFuncSeparate();
        HookDepthMask();
        HookCullFace();
        HookBindVertexArray();
    }
    // Puts back every pointer the constructor replaced, so later frames call GL directly, without
    // the cost of counting.
    ~GlCounter() {
        gl::DrawElements = realDrawElements;
        gl::DrawArrays = realDrawArrays;
        gl::DrawElementsInstanced = realDrawElementsInstanced;
        gl::DrawArraysInstanced = realDrawArraysInstanced;
        gl::UseProgram = realUseProgram;
        gl::BindTexture = realBindTexture;
        gl::Enable = realEnable;
        gl::Disable = realDisable;
        gl::BlendFuncSeparate = realBlendFuncSeparate;
        gl::DepthMask = realDepthMask;
        gl::CullFace = realCullFace;
        gl::BindVertexArray = realBindVertexArray;
    }
    // The constructor does not clear the counts. They are static and outlive the object, and the
    // library may call a benchmark function several times, so each use has to start with this.
    void Reset() {
        draws = programs = textures = states = 0;
    }
};

// pos is the offset of the image's centre from the parent's centre, in reference units with y
// upwards. Images and labels are siblings under one canvas, so the order of the calls decides what
// lies on top.
ui::Image* AddImage(Transform& parent, const char* sprite, Vec2 pos, Vec2 size,
                    Color color = Color(1, 1, 1, 1), bool sliced = false) {
    GameObject* go = ui::CreateUiObject("Image", &parent);
    ui::GetRect(*go)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, size);
    auto* image = go->AddComponent<ui::Image>();
    ui::Sprite s;
    s.name = sprite;
    image->SetSprite(s);
    image->SetColor(color);
    if (sliced) image->SetType(ui::Image::Type::Sliced);
    return image;
}

// Placed like AddImage. Returns the label so that the caller can go on to set its colour.
ui::Label* AddLabel(Transform& parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize) {
    GameObject* go = ui::CreateUiObject("Label", &parent);
    ui::GetRect(*go)->Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, size);
    auto* label = go->AddComponent<ui::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    return label;
}

// A HUD (three currency pills, the level, four booster buttons with counts, a settings button)
// and a pop-up over a dimmed screen (panel, ribbon title, text, three rewards, two buttons and a
// close button), at the 1080 x 1920 reference.
void BuildHudAndPopUp() {
    GameObject* canvasGo = ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<ui::CanvasScaler>();
    canvasGo->AddComponent<ui::Canvas>();
    Transform& c = canvasGo->transform();
    const Color panel(0.16f, 0.22f, 0.42f, 0.95f), light(1, 1, 1, 1);
    const char* pillIcons[] = {"icon_coin", "icon_heart", "icon_clock"};
    const char* pillTexts[] = {"1,250", "<b>5</b>", "02:45"};
    for (int i = 0; i < 3; ++i) {
        // Centres at x = -340, 0 and 340. With a half height of 960, y = 860 is near the top edge.
        Vec2 at((i - 1) * 340.0f, 860.0f);
        AddImage(c, "pill", at, {300, 100}, panel, true);
        AddImage(c, pillIcons[i], at - Vec2(110, 0), {96, 96});
        AddLabel(c, pillTexts[i], at + Vec2(30, 0), {180, 80}, 48);
    }
    AddLabel(c, "Level <b>30</b>", {0, 740}, {600, 90}, 64);
    AddImage(c, "circle", {440, 740}, {132, 132}, panel);
    AddImage(c, "icon_settings", {440, 740}, {90, 90});
    const char* boosters[] = {"icon_hammer", "icon_shuffle", "icon_vacuum", "icon_plus"};
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres four buttons: x = -375, -125, 125 and 375.
        Vec2 at((i - 1.5f) * 250.0f, -840.0f);
        AddImage(c, "rounded_rect", at, {200, 200}, panel, true);
        AddImage(c, boosters[i], at, {120, 120});
        // The count's badge comes after the booster icon, so that it covers the icon's upper right
        // corner.
        AddImage(c, "circle", at + Vec2(70, 70), {70, 70}, Color(0.9f, 0.2f, 0.2f, 1));
        AddLabel(c, std::to_string(i + 1), at + Vec2(70, 70), {70, 70}, 40);
    }
    // The pop-up.
    AddImage(c, "white", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.6f));
    // The shadow is 40 larger than the panel and 10 lower, so it shows 20 at the sides, 10 above
    // and 30 below. It has to be added before the panel to lie under it.
    AddImage(c, "panel_shadow", {0, -10}, {900, 1100}, Color(0, 0, 0, 0.5f), true);
    AddImage(c, "rounded_rect", {0, 0}, {860, 1060}, Color(0.95f, 0.93f, 0.88f, 1), true);
    // The panel's top edge is at 530. The ribbon spans 430 to 570 and so stands 40 above it.
    AddImage(c, "pill", {0, 500}, {700, 140}, Color(0.95f, 0.45f, 0.2f, 1), true);
    AddLabel(c, "<b>Out of Space!</b>", {0, 500}, {660, 120}, 72);
    AddImage(c, "circle", {380, 480}, {132, 132}, Color(0.85f, 0.25f, 0.25f, 1));
    AddImage(c, "icon_close", {380, 480}, {80, 80});
    AddLabel(c, "Every slot is full. Add one more slot and keep playing, or try the level again.", {0, 280},
             {760, 240}, 44);
    for (int i = 0; i < 3; ++i) {
        Vec2 at((i - 1) * 240.0f, 20.0f);
        AddImage(c, "rounded_rect_small", at, {200, 200}, Color(0.85f, 0.82f, 0.75f, 1), true);
        AddImage(c, i == 0 ? "icon_coin" : i == 1 ? "icon_star" : "icon_heart", at + Vec2(0, 20), {110, 110});
        const char* counts[] = {"x25", "x50", "x75"};
        AddLabel(c, counts[i], at - Vec2(0, 60), {180, 60}, 40);
    }
    const char* buttons[] = {"<sprite=0> 900  Continue", "Try again"};
    for (int i = 0; i < 2; ++i) {
        // Centres at -250 and -440. With a height of 160 there is a gap of 30 between the buttons,
        // and the lower one ends at -520, just inside the panel's edge at -530.
        Vec2 at(0, -250.0f - i * 190.0f);
        AddImage(c, "rounded_rect", at, {640, 160},
                 i == 0 ? Color(0.25f, 0.75f, 0.35f, 1) : Color(0.3f, 0.5f, 0.9f, 1), true);
        AddLabel(c, buttons[i], at, {600, 120}, 56)->SetColor(light);
    }
}

void RenderLevel30WithUi(benchmark::State& state) {
    // Declared before the host, so it is destroyed after it: the world is still there while the
    // host closes.
    bench::LevelWorld lw(bench::ShippedLevel(30));
    engine::World& world = *lw.world;
    Screen::SetSize(kWidth, kHeight);
    // One simulated second, so the level is drawn as it stands after its first 60 frames and not
    // at the moment of loading.
    for (int i = 0; i < 60; ++i) world.StepBy(1.0 / 60);
    BuildHudAndPopUp();
    // The HUD was made after those steps and needs a frame of its own before it is drawn.
    world.StepBy(1.0 / 60);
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
    // An uncounted first draw, so that work done only once, such as first uploads, stays out of
    // the counts and the timing.
    host.Draw(world);
    gl::Finish();
    {
        // The block ends the counter's life before the timed loop, which therefore runs without
        // hooks.
        GlCounter count;
        count.Reset();
        host.Draw(world);
        gl::Finish();
        state.counters["draw_calls"] = static_cast<double>(GlCounter::draws);
        state.counters["programs"] = static_cast<double>(GlCounter::programs);
        state.counters["texture_binds"] = static_cast<double>(GlCounter::textures);
        state.counters["other_states"] = static_cast<double>(GlCounter::states);
    }
    // CPU of every thread of the process (the software renderer's too) per frame: steadier
    // than wall time on a busy machine.
    double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) {
        host.Draw(world);
        gl::Finish();
    }
    // Seconds to milliseconds per frame: 3 s of CPU over 60 frames is 50 ms. The max keeps the
    // divisor from being zero. With several threads the figure can exceed the wall time.
    state.counters["all_threads_cpu_ms"] =
        (ProcessCpuSeconds() - cpu0) * 1e3 /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // Taken after the CPU time is read, so writing the picture does not count towards it.
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) host.SaveScreenshot(world, shot, error);
    const auto& f = host.renderer().lastFrame();
    state.counters["uiQuads"] = static_cast<double>(f.uiQuads.size() / 4);
    state.counters["cpu_atlas_kb"] = static_cast<double>(host.renderer().font().pixels().size() +
                                                         host.renderer().sprites().pixels().size()) /
                                     1024.0;
}
// Wall time, because CPU time measured on the calling thread alone would miss the software
// renderer's worker threads.
BENCHMARK(RenderLevel30WithUi)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
