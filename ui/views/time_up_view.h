// Offered when the countdown has run out: keep playing (a revive at the revive price, which
// fires the time booster for free) or give up (the level fails with TimeOut). With too few
// coins the revive opens the in-level shop and the pop-up stays. While open, play input is held.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class TimeUpView : public BaseView {
public:
    engine::Ref<UIButton> reviveButton;
    engine::Ref<UIButton> closeButton;
    engine::Ref<engine::ui::Label> costText;
    engine::Ref<engine::ui::Label> extraTimeText;
    engine::Ref<CoinCurrencyHolder> coinCurrencyHolder;
    bool previousIsPlayable = false;
    // The revive price, read at every opening.
    int32_t cost = 0;

    // Both move the input-block counter on every call; Close reports the pop-up as cancelled
    // only when it was open.
    void Open() override;
    void Close() override;
    void OnCloseButton();
    void OnReviveButton();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override {}

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
