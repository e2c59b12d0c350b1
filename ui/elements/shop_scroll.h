// The shop's scrolling list of offer tiles, in the menu's shop page and the in-game shop. It
// shows the ad-removal entries only once the no-ads offer has been shown, and sizes the list's
// content to the entries that are visible.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace tandrel::ui {

class ShopScroll : public engine::Behaviour {
public:
    // Authored: the list's content (its children are the entries), its vertical layout (the
    // spacing is read) and the ad-removal entries.
    engine::Ref<engine::ui::RectTransform> scrollContent;
    engine::Ref<engine::ui::VerticalLayout> scrollContentVerticalLayoutGroup;
    std::vector<engine::Ref<engine::GameObject>> noAdsRelatedElements;

    // Shows or hides the ad-removal entries, then sets the content's height: the spacing once
    // between every two children (hidden ones too) plus the height of each active child.
    void Refresh();

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::ui
