// The shop's offer list, shared by the menu's shop page and the in-game shop: a scroll area of
// tiles (ad removal and the remove-ads bundle first, then the bundles, then the coin packs),
// each with what it holds and a price button. A view's builder places it and calls
// ShopScroll::Refresh() from its own Refresh().
#pragma once

#include "engine/core/transform.h"
#include "ui/elements/shop_scroll.h"
#include "ui/kit/layout.h"
#include "ui/views/base_view.h"

namespace scenes::views {

// Builds the list into `parent` at `box`; tiles are box.size.x wide. `parentView` is the view
// the list sits in (it names where a tap happened). Price buttons are named "Shop<Product>Buy"
// ("ShopRemoveAdsBuy", "ShopSmallBundleBuy", "ShopCoinPack1Buy", ...).
tandrel::ui::ShopScroll* BuildShopScroll(engine::Transform& parent, const tandrel::ui::kit::Box& box,
                                         tandrel::ui::BaseView* parentView);

}  // namespace scenes::views
