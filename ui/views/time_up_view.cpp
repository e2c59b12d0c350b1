#include "ui/views/time_up_view.h"

#include <string>

#include "economy/currency_manager.h"
#include "economy/mirevault.h"
#include "economy/params.h"
#include "economy/vur_price_manager.h"
#include "engine/core/log.h"
#include "managers/booster_button.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

int32_t Balance(const char* key) {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(key) : 0;
}

void Report(const char* event, const economy::Params* params = nullptr) {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    const int32_t level = levels ? levels->FakeLevelNumber() : 0;
    if (params) {
        economy::Mirevault::Event(event, level, *params);
    } else {
        economy::Mirevault::Event(event, level);
    }
}

}  // namespace

void FireTimeBoosterForRevive() {
    managers::BoosterManager* boosters = managers::BoosterManager::Instance();
    if (BoosterButton* button = boosters ? boosters->timeBoosterButton.Get() : nullptr) {
        button->ClickEvent(true, true);
    } else {
        engine::Log::Warning("Revive: no time booster button to fire");
    }
}

void TimeUpView::Start() {
    if (!Register()) return;
    if (engine::ui::Label* text = costText.Get()) text->SetText(std::to_string(cost));
    if (UIButton* b = closeButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnCloseButton(); }));
    if (UIButton* b = reviveButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnReviveButton(); }));
}

void TimeUpView::OnDestroy() {
    connections_.clear();
}

void TimeUpView::Open() {
    BaseView::Open();
    MoveInputBlock(+1);
}

void TimeUpView::Close() {
    const bool wasOpen = isOpen;
    BaseView::Close();
    if (wasOpen) Report("time_is_up_screen_cancelled");
    MoveInputBlock(-1);
}

void TimeUpView::Refresh() {
    const VurPriceManager* prices = VurPriceManager::Instance();
    cost = prices ? prices->GetReviveCost() : 0;
    if (engine::ui::Label* text = costText.Get()) text->SetText(std::to_string(cost));
    if (CoinCurrencyHolder* coins = coinCurrencyHolder.Get()) coins->IncreaseCoinWithoutAnimation();
}

void TimeUpView::OnCloseButton() {
    LightHaptic();
    // Back in play so the fail counts, unless the level has already ended: a decline never
    // turns a won or lost level into another result.
    if (managers::GameManager* game = managers::GameManager::Instance()) {
        const managers::GameState state = game->CurrentGameState();
        if (state != managers::GameState::LevelComplete && state != managers::GameState::LevelFailed) {
            game->ChangeGameState(managers::GameState::Gameplay);
            game->FailLevel(managers::LevelFailType::TimeOut);
        }
    }
    Close();
}

void TimeUpView::OnReviveButton() {
    LightHaptic();
    Report(
        "keep_playing_clicked",
        &economy::Params::New().Set("money", Balance("coinCurrency")).Set("heart", Balance("heartCurrency")));
    if (Balance("coinCurrency") < cost) {
        if (managers::UIManager* registry = managers::UIManager::Instance())
            registry->LoadView(enums::ViewType::ShopInGame);
        Report("keep_playing_cantafford", &economy::Params::New()
                                               .Set("money", Balance("coinCurrency"))
                                               .Set("heart", Balance("heartCurrency"))
                                               .Set("cost", cost));
        return;
    }
    Close();
    if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
        wallet->AddCurrency("coinCurrency", -cost);
    Report("keep_playing_purchased",
           &economy::Params::New().Set("coin_amount", Balance("coinCurrency")).Set("cost", cost));
    if (VurPriceManager* prices = VurPriceManager::Instance()) prices->IncreaseReviveCount();
    FireTimeBoosterForRevive();
}

}  // namespace tandrel::ui
