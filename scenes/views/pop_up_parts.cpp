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

ui::CoinCurrencyHolder* BuildCoinsPill(engine::Transform& root, float top) {
    kit::CurrencyPill pill =
        kit::BuildCurrencyPill(root, "CoinCurrencyHolder", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTopRight, {-kit::kMargin, top}, {320, 0}, {1, 1}});
    auto* coins = pill.rect->gameObject().AddComponent<ui::CoinCurrencyHolder>();
    coins->coinText = pill.count;
    pill.count->gameObject().SetName("CoinText");
    return coins;
}

ui::HeartHolder* BuildHeartsPill(engine::Transform& root, const kit::Box& box) {
    kit::CurrencyPill pill =
        kit::BuildCurrencyPill(root, "HeartHolder", kit::Icon::Heart, kit::palette::kHeart, box);
    auto* hearts = pill.rect->gameObject().AddComponent<ui::HeartHolder>();
    // The count sits on the heart, the timer beside it.
    hearts->dateText = pill.count;
    pill.count->gameObject().SetName("HeartTimeText");
    engine::ui::RectTransform* icon = engine::ui::GetRect(pill.icon->gameObject());
    hearts->amountText = kit::BuildText(icon->transform(), "HeartAmountText", "5", kit::TextStyle::Caption,
                                        kit::palette::kOnDark, {kit::kCenter, {0, 4}, icon->size() * 0.62f});
    hearts->amountText->SetFontSize(50);
    return hearts;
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
    kit::BuildIcon(face, "CostIcon", kit::Icon::Coin, 70, kit::palette::kCoin,
                   {kit::kRight, {-130, 0}, Vec2(70), {1, 0.5f}});
    engine::ui::Label* cost =
        kit::BuildText(face, "CostText", "0", kit::TextStyle::Button, kit::palette::kInk,
                       {kit::kRight, {-30, 0}, {100, 80}, {1, 0.5f}});
    return {revive.button, cost};
}

}  // namespace scenes::views
