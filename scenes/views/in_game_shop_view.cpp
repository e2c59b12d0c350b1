// The in-game shop: a tall pop-up with the player's coins at the top and the offer list below.
#include "ui/views/in_game_shop_view.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/shop_scroll.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

namespace {
constexpr engine::Vec2 kPanelSize{900, 1600};
}  // namespace

void BuildInGameShopView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::InGameShopView>(canvas, "InGameShopView", enums::ViewType::ShopInGame,
                                                     sorting::kShop);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Shop", kPanelSize);
    view->contentPop.contentContainer = frame.mainPanel;
    view->closeButton = frame.closeButton;
    frame.closeButton->gameObject().SetName("ShopCloseButton");
    engine::Transform& content = frame.content->transform();
    view->currencyHolder = BuildCoinsAtTop(content);
    view->currencyHolder->gameObject().SetName("ShopCoins");

    // The list fills the content below the coins.
    const float contentHeight = kPanelSize.y - (kit::kHeaderHeight * 0.5f + kit::kGap) - kit::kMargin;
    const float top = kit::kPillHeight + 2 * kit::kGap;
    view->shopScroll = BuildShopScroll(
        content, {kit::kTop, {0, -top}, {kPanelSize.x - 2 * kit::kMargin, contentHeight - top}, {0.5f, 1}},
        view);
}

}  // namespace scenes::views
