// The menu's shop page: the shop list in a swelling content container, and the reports of the
// store page opening and closing (the page's own Open and Close, also while the menu is shut).
#pragma once

#include "ui/elements/shop_scroll.h"
#include "ui/views/menu_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class MenuShopView : public MenuBaseView {
public:
    ContentPop contentPop;
    engine::Ref<ShopScroll> shopScroll;

    void Open() override;
    void Close() override;

    void Start() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;
};

}  // namespace tandrel::ui
