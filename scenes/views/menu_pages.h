// The main menu's pages and what they share, built by scenes/views/menu_view.cpp: each page is
// a full-screen part of the menu with a canvas of its own, shown while it is open.
#pragma once

#include "data/enums.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "ui/kit/layout.h"
#include "ui/views/menu_view.h"

namespace scenes::views {

// Where the pages end above the tab row, at the reference size.
inline constexpr float kMenuTabBarHeight = 210;

void BuildMenuHomePage(engine::Transform& pages, tandrel::ui::MenuView& menu);
void BuildMenuShopPage(engine::Transform& pages, tandrel::ui::MenuView& menu);

// A page object filling `pages`, closed, belonging to `menu`.
template <class Page>
Page* BuildMenuPage(engine::Transform& pages, const char* name, tandrel::ui::MenuView& menu,
                    tandrel::enums::MenuViewType kind) {
    engine::GameObject* go = tandrel::ui::kit::FullNode(pages, name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetEnabled(false);
    auto* page = go->AddComponent<Page>();
    page->canvas = canvas;
    page->viewType = tandrel::enums::ViewType::Menu;
    page->menuView = &menu;
    page->menuViewType = kind;
    page->isOpen = false;
    return page;
}

// Makes `rt` span its parent's width between `bottom` units above its foot and `top` below its top.
inline engine::ui::RectTransform* Band(engine::ui::RectTransform& rt, float bottom, float top) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({0, -(bottom + top)});
    rt.SetAnchoredPosition({0, 0.5f * (bottom - top)});
    return &rt;
}

}  // namespace scenes::views
