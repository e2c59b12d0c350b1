// The leave-level question: a heart and the words on what leaving costs, and the one button
// that confirms (its label says "Leave" or "Restart"). The "-1" waits hidden over the panel.
#include "ui/views/leave_level_view.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildLeaveLevelView(engine::Transform& canvas) {
    // Over the settings pop-up it asks from.
    auto* view = BuildViewObject<ui::LeaveLevelView>(canvas, "LeaveLevelView", enums::ViewType::LeaveLevel,
                                                     sorting::kPopUp + 1);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Leave level?", {860, 760});
    UseFrame(view->entrance, frame);
    engine::Transform& content = frame.content->transform();

    kit::BuildIcon(content, "HeartIcon", kit::Icon::Heart, 200, kit::palette::kHeart,
                   {kit::kTop, {0, -kit::kGap}, Vec2(200), {0.5f, 1}});
    kit::BuildText(content, "Message", "You will lose a heart!", kit::TextStyle::Heading, kit::palette::kInk,
                   {kit::kTop, {0, -260}, {720, 100}, {0.5f, 1}});
    auto leave = kit::BuildButton<ui::UIButton>(content, "LeaveButton", kit::ButtonStyle::Primary, "Leave",
                                                std::nullopt,
                                                {kit::kBottom, {0, kit::kGap}, {600, kit::kButtonHeight}});
    view->leaveButton = leave.button;
    view->leaveButtonText = leave.label;
    leave.label->gameObject().SetName("LeaveButtonText");
    view->entrance.actionButtons.push_back({.rect = leave.rect});

    // The "-1" on the heart, above everything of the pop-up; a confirmation flies it to the hearts.
    engine::ui::Label* minusOne =
        kit::BuildText(view->transform(), "MinusOneIcon", "-1", kit::TextStyle::Title, kit::palette::kHeart,
                       {kit::kCenter, {120, 150}, {240, 140}});
    minusOne->SetRaycastTarget(false);
    view->minusOneIcon = minusOne;
}

}  // namespace scenes::views
