/*
 * Fills in what sets single offers apart: which product a coin tile buys, what the fail bundle
 * reports, and what disappears once ad removal is owned. The base tile calls these methods on a
 * tap, on enabling and on store news.
 */
#include "ui/store/offer_tiles.h"

#include "engine/core/log.h"
#include "managers/ui_manager.h"

namespace tandrel {

namespace {

// A missing manager or an unregistered view counts as closed.
bool IsOpen(enums::ViewType type) {
    const managers::UIManager* registry = managers::UIManager::Instance();
    const ui::BaseView* view = registry ? registry->GetView(type) : nullptr;
    return view && view->IsOpen();
}

}  // namespace

std::string CoinOffer::ProductId(const economy::IAPManager& store) const {
    // Packs count from 1 and the list from 0, so index 1 reads element 0. The range is checked
    // before the subtraction; outside it the product id is empty.
    if (index < 1 || index > static_cast<int32_t>(store.coinPackIds.size())) {
        engine::Log::Error("CoinOffer: no coin pack " + std::to_string(index));
        return "";
    }
    return store.coinPackIds[static_cast<std::size_t>(index - 1)];
}

void FailBundleOffer::AddParameters(economy::Params& params) const {
    const bool failed = IsOpen(enums::ViewType::OutOfSpace) || IsOpen(enums::ViewType::TimeIsUp);
    params.Set("is_player_failed", failed ? "True" : "False");
}

void NoAdsBundleOffer::CheckActivityOfOffer() {
    if (!economy::UserPurchasesManager::IsBoughtRemoveAds) return;
    // The entry is hidden first, so that the refreshed list is laid out without it.
    if (engine::GameObject* entry = offerParent.Get()) entry->SetActive(false);
    if (ui::ShopScroll* list = shopScroll.Get()) list->Refresh();
}

std::string NoAdsOffer::Source() const {
    // The shop wins over the pop-up when both are set.
    if (InGameShop()) return "in_game_shop";
    return offerView ? "pop_up_offer" : "main_ui";
}

void NoAdsOffer::CheckActivityOfOffer() {
    if (!economy::UserPurchasesManager::IsBoughtRemoveAds) return;
    if (engine::GameObject* entry = offerParent.Get()) entry->SetActive(false);
    if (ui::ShopScroll* list = shopScroll.Get()) list->Refresh();
    // Only an open pop-up: closing moves the input-block counter even on a closed one.
    if (ui::BaseView* popUp = offerView.Get(); popUp && popUp->IsOpen()) popUp->Close();
}

}  // namespace tandrel
