#include "scenes/views/pop_up_parts.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

void UseFrame(ui::PopUpEntrance& entrance, const kit::PopUpFrame& frame) {
    entrance.background = frame.background;
    entrance.mainPanel = frame.mainPanel;
    entrance.header = frame.header;
    if (frame.closeButton) entrance.closeButton = engine::ui::GetRect(frame.closeButton->gameObject());
}

ui::CoinCurrencyHolder* BuildCoinsAtTop(engine::Transform& content) {
    kit::CurrencyPill coins =
        kit::BuildCurrencyPill(content, "CoinCurrencyHolder", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTop, {0, -kit::kGap}, {320, kit::kPillHeight}, {0.5f, 1}});
    auto* holder = coins.rect->gameObject().AddComponent<ui::CoinCurrencyHolder>();
    holder->coinText = coins.count;
    return holder;
}

}  // namespace scenes::views
