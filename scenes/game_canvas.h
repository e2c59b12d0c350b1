// The game canvas: one persistent canvas that holds every view and the view registry, as the
// editor authored it. The loading scene creates it; a level scene started by itself creates it
// through its debug manager when no registry exists yet.
#pragma once

#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

// Sorting order of the game canvas; views sort above it by their own orders.
inline constexpr int kGameCanvasSortingOrder = 10;

// Builds one copy of the game canvas; returns its root.
engine::GameObject* BuildGameCanvas();

// A view's object under `parent`: a full-screen nested canvas of its own, sorted by
// `sortingOrder` and hidden until the view opens, carrying the view (closed) of type `type`.
template <class View>
View* BuildViewObject(engine::Transform& parent, const char* name, tandrel::enums::ViewType type,
                      int sortingOrder) {
    engine::GameObject* go = engine::ui::CreateUiObject(name, &parent);
    engine::ui::GetRect(*go)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetEnabled(false);
    auto* view = go->AddComponent<View>();
    view->canvas = canvas;
    view->viewType = type;
    view->isOpen = false;
    return view;
}

}  // namespace scenes
