// The coin balance on a label: shown at once on a refresh, counted up from the number shown
// whenever the wallet's coins change.
#pragma once

#include <cstdint>

#include "economy/currency_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

class CoinCurrencyHolder : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Label> coinText;
    float coinIncreaseAnimationDuration = 0.6f;
    engine::tween::Ease coinIncreaseAnimationEase = engine::tween::Ease::OutQuad;
    // The number the label shows now.
    int32_t visualCoinAmount = 0;
    engine::tween::Tween coinIncreaseTween;

    // Stops the count and shows the balance.
    void IncreaseCoinWithoutAnimation();
    // Counts the label from the number shown to the balance.
    void IncreaseCoinWithAnimation();
    void UpdateCoinLabel(bool withAnimation);
    void Refresh() { IncreaseCoinWithoutAnimation(); }
    // Counts up when the coins changed.
    void OnCurrencyChanged(const economy::CurrencyData& data);

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void Show(int32_t amount);
    engine::Connection currencyConnection_;
};

}  // namespace tandrel::ui
