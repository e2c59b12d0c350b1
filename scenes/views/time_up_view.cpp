// The time-up pop-up: an hourglass, the extra time a revive brings, the player's coins and
// the revive button with its price.
#include "ui/views/time_up_view.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

// Builds the view closed at the pop-up sorting order, fills its frame from the top down, and hands
// the parts that the view works with later (close button, coin holder, extra-time text, revive
// button and its cost text) to the view's fields.
void BuildTimeUpView(engine::Transform& canvas) {
    auto* view =
        BuildViewObject<ui::TimeUpView>(canvas, "TimeUpView", enums::ViewType::TimeIsUp, sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Time is up!", {860, 960});
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    view->coinCurrencyHolder = BuildCoinsAtTop(content);

    kit::BuildIcon(content, "HourglassIcon", kit::Icon::Hourglass, 200, kit::palette::kSecondary,
                   {kit::kTop, {0, -190}, Vec2(200), {0.5f, 1}});
    // Both boxes hang from the top by their upper edge: the icon takes 190 to 390 down, so this
    // text at 410 leaves 20 between them.
    view->extraTimeText =
        kit::BuildText(content, "ExtraTimeText", "Keep playing with extra time", kit::TextStyle::Heading,
                       kit::palette::kInk, {kit::kTop, {0, -410}, {720, 100}, {0.5f, 1}});

    ReviveButton revive = BuildReviveButton(content);
    view->reviveButton = revive.button;
    view->costText = revive.costText;
}

}  // namespace scenes::views
