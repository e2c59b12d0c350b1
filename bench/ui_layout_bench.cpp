// One frame of UI work without drawing: 60 images and labels laid out (a resized panel, a
// stacked list, moved elements) and hit-tested at the pointer, as the input stage and the
// layout pass would do it each frame.
#include <benchmark/benchmark.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;
using namespace engine::ui;

std::string Name(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

struct Hud {
    World world;
    UiSystem& ui = world.Service<UiSystem>();
    std::vector<RectTransform*> panels;
    std::vector<RectTransform*> movers;
    int elements = 0;

    Hud() {
        Screen::SetSize(1080, 2340);
        GameObject* root = CreateUiObject("Canvas");
        root->AddComponent<CanvasScaler>();
        root->AddComponent<Canvas>();
        // Six panels of ten: a stretched background image and nine children (5 images, 4 labels).
        for (int p = 0; p < 6; ++p) {
            GameObject* panel = CreateUiObject(Name("panel", p), &root->transform());
            RectTransform* prt = GetRect(*panel);
            prt->Set({0, p / 6.0f}, {1, (p + 1) / 6.0f}, {0.5f, 0.5f}, {0, 0}, {1080, 300});
            panel->AddComponent<Image>();
            ++elements;
            if (p == 0) {
                auto* list = panel->AddComponent<VerticalLayout>();
                list->spacing = 8;
            }
            panels.push_back(prt);
            for (int i = 0; i < 9; ++i) {
                GameObject* go = CreateUiObject(Name("e", i), &panel->transform());
                RectTransform* rt = GetRect(*go);
                rt->Set({i / 9.0f, 0.5f}, {i / 9.0f, 0.5f}, {0, 0.5f}, {10, 0}, {100, 60});
                if (i < 5) {
                    go->AddComponent<Image>();
                    if (i == 2) go->AddComponent<Button>();
                } else {
                    std::string text = "<b>Level</b> <color=#FFCC00>";
                    text += std::to_string(i);
                    text += "</color>";
                    go->AddComponent<Label>()->SetText(text);
                }
                ++elements;
                if (i % 3 == 0) movers.push_back(rt);
            }
        }
    }
};

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    Hud hud;
    std::vector<RaycastResult> hits;
    float t = 0;
    for (auto _ : state) {
        t += 1.0f;
        // Animated widgets move, one panel changes size (its children follow), the list restacks.
        for (RectTransform* m : hud.movers) m->SetAnchoredPosition({10 + std::fmod(t, 20.0f), 0});
        hud.panels[3]->SetSizeDelta({-std::fmod(t, 40.0f), 0});
        hud.ui.UpdateLayout();
        // The input stage: is the pointer over the UI, and what is under it.
        Vec2 pointer(540 + std::fmod(t * 13, 400.0f), 1170);
        hud.ui.RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
        benchmark::DoNotOptimize(hud.ui.IsPointerOverUi(pointer));
    }
    state.counters["elements"] = hud.elements;
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
    Hud hud;
    std::vector<UiDrawItem> items;
    for (auto _ : state) {
        hud.ui.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
