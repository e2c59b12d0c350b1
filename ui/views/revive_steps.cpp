/*
 * Supplies the stages of a coin-paid revive as free functions that keep no state of their own: the
 * price is read and shown, the coins are checked, then taken, and the revive is counted, or the
 * level is failed instead. The caller carries the cost from one step to the next and sets their
 * order, since PayRevive does not look at the balance itself.
 */
#include "ui/views/revive_steps.h"

#include <string>

#include "economy/currency_manager.h"
#include "economy/vur_price_manager.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "managers/booster_button.h"
#include "managers/game_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

int32_t Balance(const char* key) {
    // Without a wallet the balance reads as 0, so a revive with a price above 0 is then refused.
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(key) : 0;
}

int32_t RefreshReviveCost(engine::ui::Label* text) {
    const VurPriceManager* prices = VurPriceManager::Instance();
    const int32_t cost = prices ? prices->GetReviveCost() : 0;
    // The label is optional; the cost is returned to the caller either way.
    if (text) text->SetText(std::to_string(cost));
    return cost;
}

bool ReviveAffordable(int32_t cost) {
    LightHaptic();
    ReportLevelEvent(
        "keep_playing_clicked",
        &economy::Params::New().Set("money", Balance("coinCurrency")).Set("heart", Balance("heartCurrency")));
    // Holding exactly the price is enough: against a cost of 100, a balance of 100 passes and 99
    // goes on to the shop.
    if (Balance("coinCurrency") >= cost) return true;
    if (managers::UIManager* registry = managers::UIManager::Instance())
        registry->LoadView(enums::ViewType::ShopInGame);
    ReportLevelEvent("keep_playing_cantafford", &economy::Params::New()
                                                     .Set("money", Balance("coinCurrency"))
                                                     .Set("heart", Balance("heartCurrency"))
                                                     .Set("cost", cost));
    return false;
}

void PayRevive(int32_t cost) {
    if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
        wallet->AddCurrency("coinCurrency", -cost);
}

void CountRevive() {
    if (VurPriceManager* prices = VurPriceManager::Instance()) prices->IncreaseReviveCount();
}

void FireBoosterForRevive(BoosterButton* button, bool passControlState, const char* what) {
    if (button) {
        button->ClickEvent(true, passControlState);
    } else {
        engine::Log::Warning(std::string("Revive: no ") + what + " booster button to fire");
    }
}

void FailUnlessEnded(managers::LevelFailType type) {
    managers::GameManager* game = managers::GameManager::Instance();
    if (!game) return;
    const managers::GameState state = game->CurrentGameState();
    // Must come before the state change below, which would otherwise put a finished level back
    // into play.
    if (state == managers::GameState::LevelComplete || state == managers::GameState::LevelFailed) return;
    game->ChangeGameState(managers::GameState::Gameplay);
    game->FailLevel(type);
}

}  // namespace tandrel::ui
