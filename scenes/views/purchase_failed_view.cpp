// The failed purchase: a pop-up that says the purchase did not go through and that nothing was
// paid, with a continue button and the frame's close button.
#include "ui/views/purchase_failed_view.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildPurchaseFailedView(engine::Transform& canvas) {
    // Over the waiting overlay it replaces.
    auto* view = BuildViewObject<ui::PurchaseFailedView>(
        canvas, "PurchaseFailedView", enums::ViewType::PurchaseFailed, sorting::kOverlay + 1);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Purchase failed", {860, 800});
    UseFrame(view->entrance, frame);
    view->closeButton = frame.closeButton;
    frame.closeButton->gameObject().SetName("PurchaseFailedCloseButton");
    engine::Transform& content = frame.content->transform();

    kit::BuildIcon(content, "CartIcon", kit::Icon::Cart, 200, kit::palette::kAlert,
                   {kit::kTop, {0, -kit::kGap}, Vec2(200), {0.5f, 1}});
    kit::BuildText(content, "Message", "The purchase did not go through.", kit::TextStyle::Body,
                   kit::palette::kInk, {kit::kTop, {0, -250}, {740, 130}, {0.5f, 1}});
    kit::BuildText(content, "Reassurance", "Nothing was paid.", kit::TextStyle::Body, kit::palette::kInkSoft,
                   {kit::kTop, {0, -390}, {740, 70}, {0.5f, 1}});
    auto next = kit::BuildButton<ui::UIButton>(content, "PurchaseFailedContinueButton",
                                               kit::ButtonStyle::Primary, "Continue", std::nullopt,
                                               {kit::kBottom, {0, kit::kGap}, {600, kit::kButtonHeight}});
    view->continueButton = next.button;
}

}  // namespace scenes::views
