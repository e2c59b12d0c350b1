// The loading screen: the game's name over the sky colour and a progress bar.
#include "ui/views/loading_view.h"

#include "engine/ui/controls.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

void BuildLoadingView(engine::Transform& canvas) {
    auto* view =
        BuildViewObject<ui::LoadingView>(canvas, "LoadingView", enums::ViewType::Loading, sorting::kLoading);
    engine::Transform& root = view->transform();

    engine::GameObject* background = kit::FullNode(root, "Background");
    kit::AddImage(*background, "white", kit::palette::kSky, false);

    engine::ui::Label* title = kit::BuildText(root, "Title", "Lumbrook", kit::TextStyle::Title,
                                              kit::palette::kOnDark, {{0.5f, 0.6f}, {0, 0}, {900, 200}});
    title->SetFontSize(150);

    // The progress bar: a track and a fill whose right edge follows the slider's value.
    engine::GameObject* bar = kit::Node(root, "ProgressSlider", {{0.5f, 0.25f}, {0, 0}, {720, 48}});
    kit::AddImage(*bar, "pill", engine::Color::FromHex(0x1B4F80FF), true);
    engine::GameObject* fill = kit::FullNode(bar->transform(), "Fill");
    engine::ui::RectTransform* fillRect = engine::ui::GetRect(*fill);
    kit::AddImage(*fill, "pill", kit::palette::kCoin, true)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->fillRect = fillRect;
    slider->SetRange(0.0f, 1.0f);
    // It shows progress; the player does not move it.
    slider->SetInteractable(false);
    slider->SetValueWithoutNotify(0.0f);
    view->progressSlider = slider;

    // The renderer's programs: the lit world with its shadows first, then the interface.
    view->shaderVariantCollections = {
        {"World", {"mesh", "shadow"}},
        {"Interface", {"quad"}},
    };
}

}  // namespace scenes::views
