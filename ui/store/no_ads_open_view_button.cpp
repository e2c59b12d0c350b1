/*
 * Opens the no-ads offer on a tap and hides its entry once ad removal is owned. Start wires the
 * store follower and the click, later enables rejoin the store and check ownership again, and
 * OnDestroy undoes both links.
 */
#include "ui/store/no_ads_open_view_button.h"

#include "managers/haptic_manager.h"
#include "managers/ui_manager.h"

namespace tandrel {

void NoAdsOpenViewButton::OnEnable() {
    if (!started_) return;
    store_.Join();
    CheckActivityOfOffer();
}

void NoAdsOpenViewButton::Start() {
    started_ = true;
    // Set before the follower starts, so a purchase reported from then on finds its handler.
    store_.onRemoveAdsPurchased = [this] { CheckActivityOfOffer(); };
    store_.Start();
    if (ui::UIButton* b = button.Get()) clickConnection_ = b->onClick.Connect([this] { ClickEvent(); });
    CheckActivityOfOffer();
}

void NoAdsOpenViewButton::OnDestroy() {
    clickConnection_.Reset();
    store_.Stop();
}

void NoAdsOpenViewButton::ClickEvent() {
    if (managers::HapticManager* haptics = managers::HapticManager::Instance())
        haptics->TriggerHaptic(managers::HapticType::LightImpact);
    if (managers::UIManager* registry = managers::UIManager::Instance())
        registry->LoadView(enums::ViewType::NoAdsOffer);
}

void NoAdsOpenViewButton::CheckActivityOfOffer() {
    // This only ever hides; nothing here shows the entry again.
    if (!economy::UserPurchasesManager::IsBoughtRemoveAds) return;
    if (engine::GameObject* hidden = offerParent.Get()) hidden->SetActive(false);
}

}  // namespace tandrel
