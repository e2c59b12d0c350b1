// What every view's builder starts from: the view's object, a full-screen canvas of its own,
// and the sorting orders of the views (higher draws on top). Each view's builder lives in a
// file of its own here (scenes/views/<view>.cpp), declared in views.h, and composes the UI
// kit (ui/kit/widgets.h) under the object BuildViewObject returns.
#pragma once

#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/kit/layout.h"

namespace scenes {

using tandrel::ui::kit::StretchToParent;

// Sorting orders of the views' canvases, above the game canvas's own.
namespace sorting {
inline constexpr int kHud = 20;
inline constexpr int kScreen = 40;    // full-screen views (menu, result screens)
inline constexpr int kPopUp = 60;     // pop-ups over the HUD and screens
inline constexpr int kShop = 70;      // the shop and the no-ads offer, over the pop-ups that open them
inline constexpr int kOverlay = 80;   // waiting overlays, purchase results
inline constexpr int kLoading = 100;  // the loading screen covers everything
}  // namespace sorting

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
