/*
 * Settles which entries are visible and then measures the list, in that order because the height
 * depends on which children are active.
 */
#include "ui/elements/shop_scroll.h"

#include "economy/iap_manager.h"
#include "engine/prefs/preferences.h"

namespace tandrel::ui {

void ShopScroll::Refresh() {
    const bool offerShown = engine::PlayerPrefs::GetInt("isRemoveAdsOfferShowed", 0) != 0;
    // Once owned, the ad-removal tiles hide themselves and stay hidden.
    if (!offerShown || !economy::UserPurchasesManager::IsBoughtRemoveAds)
        for (const engine::Ref<engine::GameObject>& element : noAdsRelatedElements)
            if (engine::GameObject* go = element.Get()) go->SetActive(offerShown);

    engine::ui::RectTransform* content = scrollContent.Get();
    if (!content) return;
    engine::Transform& t = content->transform();
    const int n = t.childCount();
    const engine::ui::VerticalLayout* layout = scrollContentVerticalLayoutGroup.Get();
    // With spacing 20 and three children, two active at 100 high, the result is 2 * 20 + 200 =
    // 240.
    float height = layout && n > 0 ? layout->spacing * static_cast<float>(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        const engine::ui::RectTransform* rect = engine::ui::GetRect(child);
        if (rect && child.activeSelf()) height += rect->size().y;
    }
    content->SetSize({content->size().x, height});
}

}  // namespace tandrel::ui
