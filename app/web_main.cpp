// lumbrook in the browser: the game on the page's canvas (WebGL 2), with its content in the
// page's preloaded data and its saves in IndexedDB. The page's address may ask for the trace
// (`?trace`): one JSON line per game event on the browser's console, as the runner's --trace;
// and for the debug tools (`?debug`), as the desktop game's --debug.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>

#include "economy/remote_config.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device/openal_backend.h"
#include "engine/core/content_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/web_emscripten.h"
#include "engine/prefs/data_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scenes/build_table.h"
#include "scenes/level_scene.h"

namespace {

// Live for the whole page: the browser keeps calling frames after main has returned.
engine::World* world = nullptr;
engine::platform::WebHost* host = nullptr;

void ShowProblem(const std::string& text) {
    std::fprintf(stderr, "lumbrook: %s\n", text.c_str());
    EM_ASM(
        {
            if (Module.showProblem) Module.showProblem(UTF8ToString($0));
        },
        text.c_str());
}

// Where a board cell's centre is shown on the page, in CSS pixels (raised: at a bus's height,
// where a finger picks a bus up). For the browser tests, which touch the page there.
engine::Vec2 CellOnPage(int column, int row, bool raised) {
    engine::render::Camera* camera = engine::render::Camera::main();
    if (!camera || !host) return {-1.0f, -1.0f};
    engine::Vec3 p = scenes::CellCentre({column, row});
    if (raised) p.y += scenes::kBusCellHeight;
    engine::Vec3 s = camera->WorldToScreenPoint(p);
    return host->ToPage({s.x, s.y});
}

// Where the centre of the visible UI element `name` is shown on the page, in CSS pixels;
// (-1, -1) when none is on screen. For the browser tests, which tap buttons by name.
engine::Vec2 ElementOnPage(const char* name) {
    engine::GameObject* element = name && host ? engine::ui::FindVisibleElement(name) : nullptr;
    if (!element) return {-1.0f, -1.0f};
    return host->ToPage(engine::ui::GetRect(*element)->WorldBounds().center());
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE double lumbrook_web_element_x(const char* name) {
    return ElementOnPage(name).x;
}
EMSCRIPTEN_KEEPALIVE double lumbrook_web_element_y(const char* name) {
    return ElementOnPage(name).y;
}
EMSCRIPTEN_KEEPALIVE double lumbrook_web_cell_x(int column, int row, int raised) {
    return CellOnPage(column, row, raised != 0).x;
}
EMSCRIPTEN_KEEPALIVE double lumbrook_web_cell_y(int column, int row, int raised) {
    return CellOnPage(column, row, raised != 0).y;
}
}

int main() {
    engine::SetDataFolder("/data");
    engine::SetContentFolder("/content");
    if (EM_ASM_INT(return new URLSearchParams(location.search).has("trace") ? 1 : 0;)) {
        engine::Trace::SetSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
        engine::Log::AddSink([](const engine::LogEntry& e) {
            engine::Trace::Emit("log", {{"level", engine::ToString(e.level)}, {"text", e.text}});
        });
    }

    world = new engine::World(std::make_unique<engine::SystemClock>());
    world->SetBuildTable(scenes::BuildTable());
    // The remote configuration lives in the world.
    if (EM_ASM_INT(return new URLSearchParams(location.search).has("debug") ? 1 : 0;))
        tandrel::economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = "true";
    host = new engine::platform::WebHost();
    std::string error;
    if (!host->Open({}, error)) {
        ShowProblem("the game cannot start here: " + error);
        return 1;
    }
    if (auto device = engine::audio::OpenAlBackend::Create())
        world->Service<engine::audio::AudioSystem>().SetBackend(std::move(device));
    static auto loaded = world->sceneLoaded.Connect([](const engine::Scene& s) {
        engine::Trace::Emit("scene_loaded", {{"index", s.buildIndex}, {"name", s.name}});
    });
    world->LoadSceneImmediate(0);
    engine::platform::RunLoop(*host, *world);
    return 0;
}
