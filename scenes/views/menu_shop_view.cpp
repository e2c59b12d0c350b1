// The menu's shop page: the coins in the top corner, the title under them, and the shop list
// between the title and the tab row.
#include "ui/views/menu_shop_view.h"

#include "scenes/views/menu_pages.h"
#include "scenes/views/pop_up_parts.h"
#include "scenes/views/shop_scroll.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

void BuildMenuShopPage(engine::Transform& pages, ui::MenuView& menu) {
    auto* page = BuildMenuPage<ui::MenuShopView>(pages, "MenuShopView", menu, enums::MenuViewType::Shop);
    engine::GameObject* content = kit::FullNode(page->transform(), "ContentContainer");
    page->contentPop.contentContainer = engine::ui::GetRect(*content);
    engine::Transform& root = content->transform();

    kit::BuildText(root, "ShopTitle", "Shop", kit::TextStyle::Title, kit::palette::kOnDark,
                   {kit::kTop, {0, -kit::kMargin - kit::kPillHeight - 50}, {620, 120}, {0.5f, 1}});
    BuildCoinsPill(root, -kit::kMargin);

    // The shop list fills the rest of the page: its tiles as wide as the narrowest phone allows,
    // the list as tall as the band between the title and the tab row.
    engine::GameObject* list = kit::FullNode(root, "ShopList");
    Band(*engine::ui::GetRect(*list), kMenuTabBarHeight + kit::kGap, 370);
    constexpr float kListWidth = kit::kNarrowestCanvasWidth - 2 * kit::kMargin;
    page->shopScroll = BuildShopScroll(list->transform(), {kit::kCenter, {0, 0}, {kListWidth, 100}}, page);
    engine::ui::RectTransform* scroll = engine::ui::GetRect(page->shopScroll->gameObject());
    scroll->SetAnchors({0.5f, 0}, {0.5f, 1});
    scroll->SetSizeDelta({kListWidth, 0});
}

}  // namespace scenes::views
