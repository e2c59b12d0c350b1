// The shop over a level, opened when a revive or a booster purchase lacks coins: the offer list
// and the coin balance. While it is open the game is in the Menu state and play input is held;
// closing it returns to the state it was opened from.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "managers/game_state.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/shop_scroll.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class InGameShopView : public BaseView {
public:
    // Authored; the content pop holds the content container and its scale-up values.
    ContentPop contentPop;
    engine::Ref<ShopScroll> shopScroll;
    engine::Ref<CoinCurrencyHolder> currencyHolder;
    engine::Ref<UIButton> closeButton;
    // The state found when the shop last opened from closed.
    managers::GameState previousGameState = managers::GameState::Gameplay;
    bool previousIsPlayable = false;

    // Reports the opening and raises the input-block counter on every call; only an opening
    // from closed takes the state to return to, so a second Open never loses it.
    void Open() override;
    // Reports the closing, returns to the state the shop was opened from and lowers the
    // counter, on every call.
    void Close() override;

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    engine::Connection closeConnection_;
};

}  // namespace tandrel::ui
