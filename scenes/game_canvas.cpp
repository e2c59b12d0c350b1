#include "scenes/game_canvas.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "managers/ui_manager.h"
#include "ui/views/loading_view.h"
#include "ui/views/result_screens_stand_in.h"

namespace scenes {

using namespace tandrel;
using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr Vec2 kReferenceResolution{1080, 1920};
// Each view's own canvas sorts above the game canvas in this order (higher on top).
constexpr int kLoadingViewSortingOrder = 100;

RectTransform* Stretch(engine::GameObject& go) {
    return StretchToParent(*engine::ui::GetRect(go));
}

// An image of a sprite from the game's atlas, 9-sliced when `sliced`.
engine::ui::Image* AddImage(engine::GameObject& go, const char* sprite, Color color, bool sliced) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::Sprite{.name = sprite});
    if (sliced) image->SetType(engine::ui::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

RectTransform* Place(engine::GameObject& go, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rt = engine::ui::GetRect(go);
    rt->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rt;
}

void BuildLoadingView(engine::Transform& parent) {
    auto* view = BuildViewObject<ui::LoadingView>(parent, "LoadingView", enums::ViewType::Loading,
                                                  kLoadingViewSortingOrder);
    engine::Transform& root = view->transform();

    engine::GameObject* background = engine::ui::CreateUiObject("Background", &root);
    Stretch(*background);
    AddImage(*background, "white", Color::FromHex(0x2F7FC8FF), false);

    engine::GameObject* title = engine::ui::CreateUiObject("Title", &root);
    Place(*title, {0.5f, 0.6f}, {0, 0}, {900, 200});
    auto* titleLabel = title->AddComponent<engine::ui::Label>();
    titleLabel->SetText("<b>Lumbrook</b>");
    titleLabel->SetFontSize(120);
    titleLabel->SetRaycastTarget(false);

    // The progress bar: a track and a fill whose right edge follows the slider's value.
    engine::GameObject* bar = engine::ui::CreateUiObject("ProgressSlider", &root);
    Place(*bar, {0.5f, 0.25f}, {0, 0}, {720, 48});
    AddImage(*bar, "pill", Color::FromHex(0x1B4F80FF), true);
    engine::GameObject* fill = engine::ui::CreateUiObject("Fill", &bar->transform());
    RectTransform* fillRect = Stretch(*fill);
    AddImage(*fill, "pill", Color::FromHex(0xFFD23FFF), true)->SetRaycastTarget(false);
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

}  // namespace

const engine::ObjectTemplate& GameCanvasTemplate() {
    static const engine::ObjectTemplate canvas{
        .name = "GameCanvas", .build = [](engine::GameObject& root) {
            root.AddComponent<RectTransform>();
            auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
            scaler->referenceResolution = kReferenceResolution;
            scaler->matchWidthOrHeight = 0.5f;
            root.AddComponent<engine::ui::Canvas>()->SetSortingOrder(kGameCanvasSortingOrder);

            // The views, in any order; the other screens and pop-ups join them here.
            BuildLoadingView(root.transform());

            engine::ui::CreateUiObject("ResultScreensStandIn", &root.transform())
                ->AddComponent<ui::ResultScreensStandIn>();

            // The registry comes last, so every view has registered when it starts and looks for
            // the loading view.
            root.AddComponent<managers::UIManager>();
        }};
    return canvas;
}

}  // namespace scenes
