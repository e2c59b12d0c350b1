// The feature-unlock pop-up: "New feature!", the feature's picture on a turning shine, its
// name, and a button to carry on. The whole pop-up fades in through one canvas group.
#include "ui/views/feature_unlock_view.h"

#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildFeatureUnlockView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::FeatureUnlockView>(canvas, "FeatureUnlockView",
                                                        enums::ViewType::FeatureUnlock, sorting::kPopUp);
    view->canvasGroup = view->gameObject().AddComponent<engine::ui::CanvasGroup>();
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "New feature!", {860, 1000}, false);
    engine::Transform& content = frame.content->transform();

    engine::GameObject* shine = kit::Node(content, "ShineImage", {kit::kTop, {0, -250}, Vec2(360)});
    engine::ui::Image* shineImage = kit::AddImage(*shine, "white", kit::palette::kCoin, false);
    shineImage->SetAlpha(0.45f);
    shineImage->SetRaycastTarget(false);
    view->shineImage = shineImage;
    engine::GameObject* picture = kit::Node(content, "FeatureImage", {kit::kTop, {0, -250}, Vec2(300)});
    engine::ui::Image* featureImage = kit::AddImage(*picture, "circle", kit::palette::kSecondary, false);
    featureImage->SetRaycastTarget(false);
    view->featureImage = featureImage;

    // The name twice: a dark copy under a light one, a little offset, for a raised look.
    const kit::Box nameBox{kit::kTop, {0, -520}, {720, 120}, {0.5f, 1}};
    view->featureNameTextParent =
        kit::BuildText(content, "FeatureNameShadow", "", kit::TextStyle::Title, kit::palette::kInk,
                       {nameBox.anchor, nameBox.position + Vec2(0, -6), nameBox.size, nameBox.pivot});
    view->featureNameTextChild = kit::BuildText(content, "FeatureNameText", "", kit::TextStyle::Title,
                                                kit::palette::kPrimary, nameBox);

    auto carryOn = kit::BuildButton<ui::UIButton>(content, "FeatureCloseButton", kit::ButtonStyle::Primary,
                                                  "Great!", kit::Icon::Check,
                                                  {kit::kBottom, {0, kit::kGap}, {600, kit::kButtonHeight}});
    view->closeButton = carryOn.button;
}

}  // namespace scenes::views
