#include "ui/views/time_up_view.h"

#include <string>

#include "economy/vur_price_manager.h"
#include "engine/core/log.h"
#include "managers/booster_button.h"
#include "managers/booster_manager.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/revive_steps.h"

namespace tandrel::ui {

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
    if (wasOpen) ReportLevelEvent("time_is_up_screen_cancelled");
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
    FailUnlessEnded(managers::LevelFailType::TimeOut);
    Close();
}

void TimeUpView::OnReviveButton() {
    if (!ReviveAffordable(cost)) return;
    Close();
    PayRevive(cost);
    ReportLevelEvent("keep_playing_purchased",
                     &economy::Params::New().Set("coin_amount", Balance("coinCurrency")).Set("cost", cost));
    CountRevive();
    FireTimeBoosterForRevive();
}

}  // namespace tandrel::ui
