// The win screen: a pop-up frame titled "Level Complete!" over the dimmed level, the happy emoji
// with its rays, a "You earned" panel with the coins counting up, and the continue button. The
// coin shower starts at the earned panel and flies to the HUD's coin display. Between the emoji
// and the earned panel, the bar toward the next feature.
#include "ui/views/level_complete_view.h"

#include "scenes/views/emoji_panel.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/helpers/feature_unlock_panel.h"
#include "ui/kit/widgets.h"
#include "ui/views/gameplay_view.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{900, 1180};

void BuildEarnedPanel(engine::Transform& content, ui::LevelCompleteView& view) {
    kit::Panel earned = kit::BuildPanel(content, "YouEarnedPanel", {kit::kCenter, {0, -150}, {620, 250}},
                                        kit::palette::kHudPlate);
    view.youEarnedPanel = earned.rect;
    engine::Transform& root = earned.rect->transform();
    kit::BuildText(root, "YouEarnedText", "You earned", kit::TextStyle::Body, kit::palette::kOnDark,
                   {kit::kTop, {0, -30}, {560, 70}, {0.5f, 1}});
    kit::BuildIcon(root, "CoinIcon", kit::Icon::Coin, 100, kit::palette::kCoin,
                   {kit::kCenter, {-110, -35}, Vec2(100)});
    engine::ui::Label* count = kit::BuildText(root, "YouEarnedPanelCoinText", "0", kit::TextStyle::Heading,
                                              kit::palette::kOnDark, {kit::kCenter, {60, -35}, {260, 100}});
    view.youEarnedPanelCoinText = count;

    // The shower, from the earned coins to the HUD's coin display.
    engine::GameObject* shower = kit::Node(root, "CoinParticles", {kit::kCenter, {-110, -35}, Vec2(10)});
    auto* particles = shower->AddComponent<engine::ui::UiParticleSystem>();
    particles->sprite = engine::ui::Sprite{.name = "icon_coin"};
    particles->maxParticles = 16;
    // A stream rather than a burst, so the coins land one after another.
    particles->burstCount = 0;
    particles->rateOverTime = 20;
    particles->duration = 0.6f;
    particles->lifetimeMin = 1.1f;
    particles->lifetimeMax = 1.4f;
    particles->speedMin = 250;
    particles->speedMax = 520;
    particles->drag = 2.5f;
    particles->sizeMin = 70;
    particles->sizeMax = 90;
    particles->emitRadius = 30;
    particles->attractDelay = 0.35f;
    particles->attractDuration = 0.6f;
    particles->SetRaycastTarget(false);
    view.coinParticleImage = particles;
}

// A dark plate: the bar with "2 / 5" over it, and the coming feature's picture at its right.
void BuildFeatureProgress(engine::Transform& content, ui::LevelCompleteView& view) {
    constexpr Vec2 kSize{620, 110};
    kit::Panel plate = kit::BuildPanel(content, "FeatureUnlockPanel",
                                       {kit::kTop, {0, -425}, kSize, {0.5f, 1}}, kit::palette::kHudPlate);
    engine::Transform& root = plate.rect->transform();
    auto* panel = plate.rect->gameObject().AddComponent<ui::FeatureUnlockPanel>();

    const Vec2 track{kSize.x - 170, 56};
    engine::GameObject* trackNode = kit::Node(root, "Track", {kit::kLeft, {30, 0}, track, {0, 0.5f}});
    kit::AddImage(*trackNode, "pill", kit::palette::kInk, true)->SetRaycastTarget(false);
    engine::GameObject* fillNode =
        kit::Node(trackNode->transform(), "Fill", {kit::kLeft, {8, 0}, track - Vec2(16, 16), {0, 0.5f}});
    engine::ui::Image* fill = kit::AddImage(*fillNode, "white", kit::palette::kSuccess, false);
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    panel->fillImage = fill;
    panel->barText =
        kit::BuildText(trackNode->transform(), "FeatureBarText", "0 / 0", kit::TextStyle::Caption,
                       kit::palette::kOnDark, {kit::kCenter, {0, 0}, {track.x - 40, 50}});

    engine::GameObject* picture =
        kit::Node(root, "FeatureToBeUnlockedImage", {kit::kRight, {-30, 0}, Vec2(90), {1, 0.5f}});
    engine::ui::Image* image = kit::AddImage(*picture, "circle", engine::Color::White(), false);
    image->SetRaycastTarget(false);
    panel->featureToBeUnlockedImage = image;
    view.featureUnlockPanel = panel;
}

}  // namespace

void BuildLevelCompleteView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::LevelCompleteView>(canvas, "LevelCompleteView",
                                                        enums::ViewType::LevelComplete, sorting::kScreen);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Level Complete!", kPanelSize, false);
    view->background = frame.background;
    view->headerHolder = frame.header;
    engine::Transform& content = frame.content->transform();

    EmojiPanel emoji = BuildEmojiPanel(content, {kit::kTop, {0, -20}, {560, 390}, {0.5f, 1}}, true);
    view->emojiAnimation = emoji.animation;
    view->emojiAnimationRectTransform = emoji.rect;

    BuildFeatureProgress(content, *view);
    BuildEarnedPanel(content, *view);

    auto button = kit::BuildButton<ui::CustomButton>(
        content, "ContinueButton", kit::ButtonStyle::Primary, "Continue", kit::Icon::Play,
        {kit::kBottom, {0, 40}, {560, kit::kButtonHeight}, {0.5f, 0}});
    view->continueButton = button.button;
    view->continueButtonRectTransform = button.rect;

    // The coins fly to the HUD's coin display, built before this screen.
    if (auto* hud = canvas.gameObject().GetComponentInChildren<ui::GameplayView>(true))
        if (engine::ui::RectTransform* coins = hud->coinCurrencyHolderRectTransform.Get())
            view->coinParticleImage.Get()->attractor = &coins->transform();
}

}  // namespace scenes::views
