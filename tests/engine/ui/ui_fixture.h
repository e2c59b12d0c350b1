// Small helpers for the UI tests: a world with a root canvas fitted to a screen.
#pragma once

#include <string>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

struct UiWorld {
    World world;
    UiSystem& ui = world.Service<UiSystem>();

    UiWorld() { Screen::SetSize(1080, 1920); }
    // A new window size, applied at once (the frame loop would apply it after LateUpdate).
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        ui.UpdateLayout();
    }

    // A root canvas with a scaler for the 1080 x 1920 reference, on a screen of that size.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0.0f) {
        GameObject* go = CreateUiObject(name);
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        Canvas* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        return c;
    }
    // A child UI object with the given anchors (min = max), pivot, anchored position and size.
    static RectTransform* Rect(Transform& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos,
                               Vec2 size) {
        RectTransform* rt = GetRect(*CreateUiObject(name, &parent));
        rt->Set(anchor, anchor, pivot, pos, size);
        return rt;
    }
    // A centred image of the given size at `pos` (pixels from the parent's centre).
    static Image* MakeImage(Transform& parent, const std::string& name, Vec2 pos, Vec2 size) {
        RectTransform* rt = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt->gameObject().AddComponent<Image>();
    }
};

}  // namespace uitest
