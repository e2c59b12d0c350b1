/*
 * Runs the shared life of a shop tile: it follows a store manager, reacts to that store's news and
 * turns a tap into a purchase request. Start does the wiring once, and each later enable rejoins
 * the store and refreshes the tile. Subclasses supply the product, the reported name and any
 * hiding through virtual methods that Start and ClickEvent call.
 */
#include "ui/store/offer_tile.h"

#include "economy/mirevault.h"
#include "engine/core/log.h"
#include "managers/haptic_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/in_game_shop_view.h"

namespace tandrel {

void OfferTile::OnEnable() {
    // The first enable comes before Start, which joins the store itself.
    if (!started_) return;
    store_.Join();
    AssignTextValue();
    CheckActivityOfOffer();
}

void OfferTile::Start() {
    started_ = true;
    store_.onInitialized = [this] { AssignTextValue(); };
    // Tiles not tied to ad removal leave this handler unset.
    if (HidesWhenAdsRemoved()) store_.onRemoveAdsPurchased = [this] { CheckActivityOfOffer(); };
    store_.Start();
    if (ui::UIButton* b = button.Get()) clickConnection_ = b->onClick.Connect([this] { ClickEvent(); });
    AssignTextValue();
    CheckActivityOfOffer();
}

void OfferTile::OnDestroy() {
    clickConnection_.Reset();
    store_.Stop();
}

void OfferTile::AssignTextValue() {
    if (rotationTween.IsActive()) rotationTween.Kill();
    // The identity rotation, w first: it clears whatever angle the stopped tween left behind.
    if (engine::ui::Label* label = priceText.Get()) label->transform().SetRotation(engine::Quat(1, 0, 0, 0));
}

bool OfferTile::InGameShop() const {
    // An unset parentView also gives false, so such a tile reports "main_ui" by default.
    return dynamic_cast<const ui::InGameShopView*>(parentView.Get()) != nullptr;
}

std::string OfferTile::Source() const {
    return InGameShop() ? "in_game_shop" : "main_ui";
}

void OfferTile::ClickEvent() {
    if (managers::HapticManager* haptics = managers::HapticManager::Instance())
        haptics->TriggerHaptic(managers::HapticType::LightImpact);
    economy::Params params = economy::Params::New();
    params.Set("item_name", ItemName()).Set("source", Source());
    AddParameters(params);
    const managers::LevelManager* levels = managers::LevelManager::Instance();
    // Reports level 0 when no level manager exists.
    economy::Mirevault::Event("iap_item_tapped", levels ? levels->FakeLevelNumber() : 0, params);

    managers::UIManager* registry = managers::UIManager::Instance();
    // Opened before the purchase is requested, so even an immediate answer finds the overlay
    // there.
    if (registry) registry->LoadView(enums::ViewType::PurchaseLoading);
    // Every product is bought through the store, so its answer always ends the wait.
    if (economy::IAPManager* store = iapManager.Get()) {
        store->InitializeOffer(ProductId(*store));
    } else {
        engine::Log::Warning("Offer tile " + gameObject().name() + ": no store manager in this scene");
        if (registry) registry->LoadView(enums::ViewType::PurchaseFailed);
    }
}

}  // namespace tandrel
