// The no-ads offer pop-up: the no-ads sign, a line on what the player gets and a buy button
// carrying the ad-removal product's price and its offer tile.
#include "ui/views/no_ads_offer_view.h"

#include "economy/iap_manager.h"
#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"
#include "ui/store/offer_tiles.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildNoAdsOfferView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::NoAdsOfferView>(canvas, "NoAdsOfferView", enums::ViewType::NoAdsOffer,
                                                     sorting::kShop);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "No Ads", {860, 900});
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    frame.closeButton->gameObject().SetName("NoAdsCloseButton");
    engine::Transform& content = frame.content->transform();

    kit::BuildIcon(content, "NoAdsIcon", kit::Icon::NoAds, 260, kit::palette::kAlert,
                   {kit::kTop, {0, -40}, Vec2(260), {0.5f, 1}});
    kit::BuildText(content, "Heading", "Remove all adverts", kit::TextStyle::Heading, kit::palette::kInk,
                   {kit::kTop, {0, -330}, {720, 100}, {0.5f, 1}});
    kit::BuildText(content, "Message", "Play every level without a break", kit::TextStyle::Body,
                   kit::palette::kInkSoft, {kit::kTop, {0, -440}, {720, 70}, {0.5f, 1}});

    auto buy = kit::BuildButton<ui::UIButton>(
        content, "NoAdsBuyButton", kit::ButtonStyle::Primary,
        economy::FormatPrice(economy::catalogue::kRemoveAds.price), std::nullopt,
        {kit::kBottom, {0, kit::kGap}, {520, kit::kButtonHeight}, {0.5f, 0}});
    view->buyButton = buy.button;
    view->entrance.actionButtons.push_back({.rect = buy.rect});
    // The ad-removal tile on the buy button buys, and closes the pop-up once ad removal is owned.
    auto* tile = buy.rect->gameObject().AddComponent<NoAdsOffer>();
    tile->button = buy.button;
    tile->priceText = buy.label;
    tile->offerView = view;
}

}  // namespace scenes::views
