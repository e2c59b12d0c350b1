// The game canvas: one persistent canvas that holds every view and the view registry, authored
// as one template. The loading scene makes it; a level scene started by itself makes it through
// its debug manager when no registry exists yet.
#pragma once

#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

// Sorting order of the game canvas; views sort above it by their own orders.
inline constexpr int kGameCanvasSortingOrder = 10;

// The game canvas with its views and the registry.
const engine::ObjectTemplate& GameCanvasTemplate();

// Makes the rectangle fill its parent's, whatever size the parent has now or later.
inline engine::ui::RectTransform* StretchToParent(engine::ui::RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return &rt;
}

// A view's object under `parent`: a full-screen nested canvas of its own, sorted by
// `sortingOrder` and hidden until the view opens, carrying the view (closed) of type `type`.
template <class View>
View* BuildViewObject(engine::Transform& parent, const char* name, tandrel::enums::ViewType type,
                      int sortingOrder) {
    engine::GameObject* go = engine::ui::CreateUiObject(name, &parent);
    StretchToParent(*engine::ui::GetRect(*go));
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
