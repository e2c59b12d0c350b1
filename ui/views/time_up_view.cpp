/*
 * Turns the pop-up's two buttons into a level failure or a paid revive. Start() wires the buttons,
 * Refresh() reads the price into `cost`, and OnReviveButton() uses that number for the check, the
 * payment and the report. Both paths leave through Close(), which gives back the input block that
 * Open() took.
 */
#include "ui/views/time_up_view.h"

#include <string>

#include "managers/booster_button.h"
#include "managers/booster_manager.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/revive_steps.h"

namespace tandrel::ui {

void TimeUpView::Start() {
    if (!Register()) return;
    if (engine::ui::Label* text = costText.Get()) text->SetText(std::to_string(cost));
    if (UIButton* b = closeButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnCloseButton(); }));
    if (UIButton* b = reviveButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnReviveButton(); }));
}

void TimeUpView::OnDestroy() {
    // The click handlers capture `this`, so their connections must not outlive the view.
    connections_.clear();
}

void TimeUpView::Open() {
    BaseView::Open();
    MoveInputBlock(+1);
}

void TimeUpView::Close() {
    // Read before the base call, which may change the flag.
    const bool wasOpen = isOpen;
    BaseView::Close();
    if (wasOpen) ReportLevelEvent("time_is_up_screen_cancelled");
    MoveInputBlock(-1);
}

void TimeUpView::Refresh() {
    cost = RefreshReviveCost(costText.Get());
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
    // Built after PayRevive() returns, so coin_amount is read after the payment call, not before.
    ReportLevelEvent("keep_playing_purchased",
                     &economy::Params::New().Set("coin_amount", Balance("coinCurrency")).Set("cost", cost));
    CountRevive();
    // Free and past the time button's control state.
    managers::BoosterManager* boosters = managers::BoosterManager::Instance();
    FireBoosterForRevive(boosters ? boosters->timeBoosterButton.Get() : nullptr, true, "time");
}

}  // namespace tandrel::ui
