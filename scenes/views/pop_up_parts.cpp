/*
 * Builds pop-up pieces under the transform a caller passes in and hands back pointers for the
 * caller to store in its view. UseFrame builds nothing: it only copies the parts of a finished
 * frame, so the frame has to be built first.
 */
#include "scenes/views/pop_up_parts.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

void UseFrame(ui::PopUpEntrance& entrance, const kit::PopUpFrame& frame) {
    entrance.background = frame.background;
    entrance.mainPanel = frame.mainPanel;
    entrance.header = frame.header;
    // The entrance takes the button's rectangle, not the button. Without a close button the field
    // keeps the value it had, and the null pointer is not followed.
    if (frame.closeButton) entrance.closeButton = engine::ui::GetRect(frame.closeButton->gameObject());
}

ui::CoinCurrencyHolder* BuildCoinsAtTop(engine::Transform& content) {
    kit::CurrencyPill coins =
        kit::BuildCurrencyPill(content, "CoinCurrencyHolder", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTop, {0, -kit::kGap}, {320, kit::kPillHeight}, {0.5f, 1}});
    // The holder sits on the pill's own object and writes to the pill's count label.
    auto* holder = coins.rect->gameObject().AddComponent<ui::CoinCurrencyHolder>();
    holder->coinText = coins.count;
    return holder;
}

ReviveButton BuildReviveButton(engine::Transform& content) {
    using engine::Vec2;
    auto revive = kit::BuildButton<ui::UIButton>(content, "ReviveButton", kit::ButtonStyle::Primary,
                                                 "Keep playing", std::nullopt,
                                                 {kit::kBottom, {0, kit::kGap}, {640, kit::kButtonHeight}});
    // The word moves left to leave the right end to the price.
    if (engine::ui::RectTransform* word = engine::ui::GetRect(revive.label->gameObject()))
        word->SetAnchoredPosition(word->anchoredPosition() + Vec2(-90, 0));
    engine::Transform& face = revive.rect->transform();
    // From the button's right end the price covers 30 to 130 and the coin 130 to 200, so they
    // touch without overlapping. A wider price box needs the coin and the shifted word moved
    // further left.
    kit::BuildIcon(face, "CostIcon", kit::Icon::Coin, 70, kit::palette::kCoin,
                   {kit::kRight, {-130, 0}, Vec2(70), {1, 0.5f}});
    engine::ui::Label* cost =
        kit::BuildText(face, "CostText", "0", kit::TextStyle::Button, kit::palette::kInk,
                       {kit::kRight, {-30, 0}, {100, 80}, {1, 0.5f}});
    return {revive.button, cost};
}

}  // namespace scenes::views
