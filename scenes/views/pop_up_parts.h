// Pieces several pop-up builders share: the frame's parts handed to the pop-up entrance, the
// player's coins at the top of a pop-up's content, and the revive pop-ups' priced button.
#pragma once

#include "engine/core/transform.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/kit/widgets.h"
#include "ui/views/show_patterns.h"

namespace scenes::views {

void UseFrame(tandrel::ui::PopUpEntrance& entrance, const tandrel::ui::kit::PopUpFrame& frame);
tandrel::ui::CoinCurrencyHolder* BuildCoinsAtTop(engine::Transform& content);

// "Keep playing" at the foot of the content, its price with a coin at the button's right end.
struct ReviveButton {
    tandrel::ui::UIButton* button = nullptr;
    engine::ui::Label* costText = nullptr;
};
ReviveButton BuildReviveButton(engine::Transform& content);

}  // namespace scenes::views
