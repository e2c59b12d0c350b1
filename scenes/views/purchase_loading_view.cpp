// The store's waiting overlay: the dimmed screen takes every touch while a purchase is worked
// on, with an hourglass and a word that says so.
#include "ui/views/purchase_loading_view.h"

#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildPurchaseLoadingView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::PurchaseLoadingView>(
        canvas, "PurchaseLoadingView", enums::ViewType::PurchaseLoading, sorting::kOverlay);
    kit::AddImage(*kit::FullNode(view->transform(), "Background"), "white", kit::palette::kDim, false);
    kit::BuildIcon(view->transform(), "Hourglass", kit::Icon::Hourglass, 200, kit::palette::kOnDark,
                   {kit::kCenter, {0, 90}, Vec2(200)});
    kit::BuildText(view->transform(), "Message", "Please wait...", kit::TextStyle::Heading,
                   kit::palette::kOnDark, {kit::kCenter, {0, -80}, {800, 110}});
}

}  // namespace scenes::views
