// The out-of-space pop-up: the shuffle the revive brings, and the revive button with its price.
#include "ui/views/out_of_space_view.h"

#include "scenes/views/pop_up_parts.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

// Header and close button go straight into the view here, without UseFrame. The icon and the
// sentence are not stored in the view, so it holds no handle to change them later.
void BuildOutOfSpaceView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::OutOfSpaceView>(canvas, "OutOfSpaceView", enums::ViewType::OutOfSpace,
                                                     sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Out of space!", {860, 760});
    view->header = frame.header;
    view->closeButton = frame.closeButton;
    engine::Transform& content = frame.content->transform();

    // Measured down from the content's top, the icon covers 60 to 280 and the sentence 320 to 420,
    // so 40 units stay free between them.
    kit::BuildIcon(content, "ShuffleIcon", kit::Icon::Shuffle, 220, kit::palette::kSecondary,
                   {kit::kTop, {0, -60}, Vec2(220), {0.5f, 1}});
    kit::BuildText(content, "ReviveText", "Keep playing with a shuffle", kit::TextStyle::Heading,
                   kit::palette::kInk, {kit::kTop, {0, -320}, {720, 100}, {0.5f, 1}});

    ReviveButton revive = BuildReviveButton(content);
    // The price label starts out as "0"; costText is the handle through which the real price can
    // replace it.
    view->reviveButton = revive.button;
    view->costText = revive.costText;
}

}  // namespace scenes::views
