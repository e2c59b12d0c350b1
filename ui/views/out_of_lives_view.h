// Offered when the player would play without a heart: a refill button, a rewarded-advert
// button that would grant one heart, and close. The advert's result (OnRewardedComplete) flies
// a "+1" to the hearts. It leaves the game state and the input-block counter alone.
#pragma once

#include "economy/pw_rewarded_ad_result.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class OutOfLivesView : public BaseView {
public:
    PopUpEntrance entrance;  // the buy and rewarded buttons are its action buttons
    engine::Ref<UIButton> buyButton;
    engine::Ref<UIButton> rewardedButton;
    engine::Ref<UIButton> closeButton;
    engine::Ref<CoinCurrencyHolder> currencyHolder;
    engine::Ref<engine::ui::Label> plusOneIcon;

    // Set by a caller that opened it from a restart: closing then also closes the leave-level
    // pop-up under it.
    bool isLoadingFromRestart = false;
    // The "+1" is flying: the buttons do nothing.
    bool isGettingRewardAnimation = false;

    float startPlusOneIconScale = 1.0f;
    engine::Vec2 startPlusOneIconLocalPosition{0, 0};
    float startPlusOneIconAlpha = 1.0f;
    // The "+1" flight to the hearts.
    HeartFlight plusOneFlight;

    void Close() override;
    void OnBuyButtonClicked() {}
    void OnRewardedButtonClicked();
    // The rewarded advert's result: reported, and a finished one grants the heart.
    void OnRewardedComplete(economy::PWRewardedAdResult result);
    void RewardedComplete();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    engine::tween::Sequence plusOneSequence_;
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
