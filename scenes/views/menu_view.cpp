// The main menu over the level: a sky that hides the board, the pages in a column that keeps
// the screen's shape (shrunk as a whole on a landscape screen), and the tab row along the foot:
// Home, Shop and a locked tab for what comes later. The highlight slides under the chosen tab.
#include "ui/views/menu_view.h"

#include "engine/ui/canvas.h"
#include "scenes/views/menu_pages.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/elements/menu_view_tab.h"
#include "ui/kit/fit_inside.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// The column every page is laid out in: the narrowest phone's width, the reference height.
constexpr Vec2 kMenuLayout{kit::kNarrowestCanvasWidth, 1920};
constexpr float kTabWidth = 300;

void BuildTab(engine::Transform& row, const char* name, enums::MenuViewType kind, kit::Icon icon,
              const char* label, float x, bool locked) {
    engine::GameObject* go = kit::Node(row, name, {kit::kCenter, {x, 0}, {kTabWidth, kMenuTabBarHeight}});
    // The whole tab takes the touch, not only its icon.
    kit::AddImage(*go, "white", engine::Color(1, 1, 1, 0), false);
    auto* tab = go->AddComponent<ui::MenuViewTab>();
    tab->menuViewType = kind;
    tab->isLocked = locked;
    tab->icon = kit::BuildIcon(go->transform(), "Icon", icon, 104,
                               locked ? kit::palette::kInkSoft : kit::palette::kOnDark,
                               {kit::kCenter, {0, 0}, Vec2(104)});
    engine::ui::Label* text = kit::BuildText(go->transform(), "Label", label, kit::TextStyle::Caption,
                                             kit::palette::kOnDark, {kit::kCenter, {0, -62}, {260, 52}});
    text->gameObject().SetActive(false);
    tab->text = text;
}

void BuildTabBar(engine::Transform& layout, ui::MenuView& menu) {
    engine::GameObject* bar =
        kit::Node(layout, "TabBar", {kit::kBottom, {0, 0}, {100, kMenuTabBarHeight}, {0.5f, 0}});
    engine::ui::RectTransform* rect = engine::ui::GetRect(*bar);
    // As wide as the screen, whatever its shape.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetSizeDelta({0, kMenuTabBarHeight});
    kit::AddImage(*bar, "white", kit::palette::kHudPlate, false);

    engine::GameObject* row =
        kit::Node(bar->transform(), "TabRow", {kit::kCenter, {0, 0}, {3 * kTabWidth, kMenuTabBarHeight}});
    engine::GameObject* highlight = kit::Node(row->transform(), "SelectedTabBackground",
                                              {kit::kCenter, {-kTabWidth, 0}, {kTabWidth - 24, 176}});
    engine::ui::Image* face = kit::AddImage(*highlight, "rounded_rect", kit::palette::kSecondary, true);
    face->SetSliceScale(kit::kCorner / 24.0f);
    face->SetRaycastTarget(false);
    menu.selectedTabBackground = engine::ui::GetRect(*highlight);

    BuildTab(row->transform(), "HomeTab", enums::MenuViewType::Home, kit::Icon::Home, "Home", -kTabWidth,
             false);
    BuildTab(row->transform(), "ShopTab", enums::MenuViewType::Shop, kit::Icon::Cart, "Shop", 0, false);
    BuildTab(row->transform(), "LockTab", enums::MenuViewType::Lock, kit::Icon::Lock, "Soon", kTabWidth,
             true);
}

}  // namespace

void BuildMenuView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::MenuView>(canvas, "MenuView", enums::ViewType::Menu, sorting::kScreen);
    engine::Transform& root = view->transform();

    // The sky takes every touch, so nothing of the level or the HUD under it can be pressed.
    engine::GameObject* sky = kit::FullNode(root, "Background");
    kit::AddImage(*sky, "white", kit::palette::kSky, false);
    engine::GameObject* glow = kit::FullNode(sky->transform(), "Glow");
    kit::AddImage(*glow, "gradient_vertical", engine::Color(1, 1, 1, 0.28f), false)->SetRaycastTarget(false);

    engine::GameObject* layout = kit::FullNode(root, "Layout");
    auto* fit = layout->AddComponent<kit::FitInside>();
    fit->size = kMenuLayout;
    fit->keepParentShape = true;

    engine::GameObject* pages = kit::FullNode(layout->transform(), "Pages");
    BuildMenuHomePage(pages->transform(), *view);
    BuildMenuShopPage(pages->transform(), *view);
    BuildTabBar(layout->transform(), *view);
}

}  // namespace scenes::views
