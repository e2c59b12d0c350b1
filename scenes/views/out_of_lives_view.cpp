// The out-of-lives pop-up: an empty heart, the coins the player has, a refill button and a
// rewarded-advert button for one heart. The "+1" waits hidden on the heart.
#include "ui/views/out_of_lives_view.h"

#include "economy/loading_reward.h"
#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildOutOfLivesView(engine::Transform& canvas) {
    // Over the leave-level question, which it can come from.
    auto* view = BuildViewObject<ui::OutOfLivesView>(canvas, "OutOfLivesView", enums::ViewType::OutOfLives,
                                                     sorting::kPopUp + 2);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Out of lives", {860, 1100});
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    view->currencyHolder = BuildCoinsAtTop(content);

    kit::BuildIcon(content, "HeartIcon", kit::Icon::Heart, 200, kit::palette::kHeart,
                   {kit::kTop, {0, -190}, Vec2(200), {0.5f, 1}});
    kit::BuildText(content, "Message", "No hearts left to play", kit::TextStyle::Heading, kit::palette::kInk,
                   {kit::kTop, {0, -410}, {720, 100}, {0.5f, 1}});

    const Vec2 wide{640, kit::kButtonHeight};
    auto rewarded = kit::BuildButton<ui::UIButton>(
        content, "RewardedButton", kit::ButtonStyle::Secondary, "Free heart", kit::Icon::Play,
        {kit::kBottom, {0, 2 * kit::kGap + kit::kButtonHeight}, wide});
    view->rewardedButton = rewarded.button;
    // Its icon shows whether an advert is ready.
    auto* advert = rewarded.icon->gameObject().AddComponent<economy::LoadingReward>();
    advert->image = rewarded.icon;
    auto buy =
        kit::BuildButton<ui::UIButton>(content, "BuyButton", kit::ButtonStyle::Primary, "Refill hearts",
                                       kit::Icon::Heart, {kit::kBottom, {0, kit::kGap}, wide});
    view->buyButton = buy.button;
    view->entrance.actionButtons.push_back({.rect = buy.rect});
    view->entrance.actionButtons.push_back({.rect = rewarded.rect});

    engine::ui::Label* plusOne = kit::BuildText(view->transform(), "PlusOneIcon", "+1", kit::TextStyle::Title,
                                                kit::palette::kSuccess, {kit::kCenter, {0, 120}, {240, 140}});
    plusOne->SetRaycastTarget(false);
    view->plusOneIcon = plusOne;
}

}  // namespace scenes::views
