/*
 * Builds the pop-up that sells a booster and stores its parts in the view component. Nothing is
 * returned, so the view has to hold each part it will later change. The frame comes first because
 * the coin display, picture, description and buy button all go into its content area.
 */
#include "ui/views/booster_buy_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/kit/layout.h"
#include "ui/kit/theme.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildBoosterBuyView(engine::Transform& canvas) {
    auto* view = BuildViewObject<tandrel::ui::BoosterBuyView>(
        canvas, "BoosterBuyView", tandrel::enums::ViewType::BoosterBuy, sorting::kPopUp);
    // The title, like the picture and price below, is only a starting value; the view keeps the
    // label and can rewrite it.
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Vacuum", {900, 1180});
    // The board and the booster buttons stay playable around the pop-up.
    frame.background->SetRaycastTarget(false);
    view->background = frame.background;
    view->mainPanel = frame.mainPanel;
    view->header = frame.header;
    view->boosterHeaderText = frame.title;
    view->closeButton = frame.closeButton;
    frame.closeButton->gameObject().SetName("BoosterBuyCloseButton");
    engine::Transform& content = frame.content->transform();

    kit::CurrencyPill pill =
        kit::BuildCurrencyPill(content, "BoosterBuyCoins", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTop, {0, -10}, {320, 0}, {0.5f, 1}});
    // The holder sits on the pill's root and gets the count label, the same pairing as the HUD's
    // coin display. The view is given the holder, not the label.
    auto* coins = pill.rect->gameObject().AddComponent<tandrel::ui::CoinCurrencyHolder>();
    coins->coinText = pill.count;
    pill.count->gameObject().SetName("BoosterBuyCoinText");
    view->currencyHolder = coins;

    engine::GameObject* picture = kit::Node(content, "BoosterImage", {{0.5f, 0.6f}, {0, 0}, Vec2(300)});
    view->boosterImage = kit::AddImage(*picture, "icon_vacuum", kit::palette::kSecondary, false);
    view->boosterImage->SetPreserveAspect(true);
    view->boosterImage->SetRaycastTarget(false);

    view->boosterDescriptionText = kit::BuildText(content, "BoosterBuyDescription", "", kit::TextStyle::Body,
                                                  kit::palette::kInk, {{0.5f, 0.33f}, {0, 0}, {780, 200}});

    // The pivot is at the button's foot, so its lower edge stands 20 units above the content's.
    // Button, face and price label are stored separately, so each can change without a search
    // through the children.
    auto buy = kit::BuildButton<tandrel::ui::UIButton>(
        content, "BoosterBuyButton", kit::ButtonStyle::Primary, "100", kit::Icon::Coin,
        {kit::kBottom, {0, 20}, {520, kit::kButtonHeight}, {0.5f, 0}});
    view->buyButton = buy.button;
    view->buyButtonImage = buy.face;
    view->costText = buy.label;
    buy.label->gameObject().SetName("BoosterBuyCost");
}

}  // namespace scenes::views
