// The HUD, laid out for the narrowest phone (a 940-unit-wide canvas) and wider: lives and coins
// along the top, the settings and restart buttons down the left, the countdown in the middle,
// the level's number and the moves left on the right. Each element slides in from its edge.
#include "ui/views/gameplay_view.h"

#include "scenes/views/booster_buttons.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/elements/heart_holder.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

constexpr float kRowOne = -kit::kMargin;
constexpr float kRowTwo = kRowOne - kit::kPillHeight - kit::kGap;
constexpr float kPlateHeight = 120;
// The settings and restart buttons down the left: as tall as the pills above them (the smallest
// touch target), so the column ends above the outermost passengers of the queues on a 9:16
// phone.
constexpr float kSideButton = kit::kPillHeight;
constexpr float kSideGap = 16;

// A dark rounded plate to put a display on; its image is the one that flashes red.
engine::ui::Image* Plate(engine::GameObject& go) {
    engine::ui::Image* image = kit::AddImage(go, "pill", kit::palette::kHudPlate, true);
    image->SetSliceScale(0.5f * kPlateHeight / 31.0f);
    image->SetRaycastTarget(false);
    return image;
}

void BuildHearts(engine::Transform& root) {
    kit::CurrencyPill pill =
        kit::BuildCurrencyPill(root, "HeartHolder", kit::Icon::Heart, kit::palette::kHeart,
                               {kit::kTopLeft, {kit::kMargin, kRowOne}, {330, 0}, {0, 1}});
    auto* hearts = pill.rect->gameObject().AddComponent<ui::HeartHolder>();
    // The count sits on the heart, the timer beside it.
    hearts->dateText = pill.count;
    pill.count->gameObject().SetName("HeartTimeText");
    engine::ui::RectTransform* icon = engine::ui::GetRect(pill.icon->gameObject());
    hearts->amountText = kit::BuildText(icon->transform(), "HeartAmountText", "5", kit::TextStyle::Caption,
                                        kit::palette::kOnDark, {kit::kCenter, {0, 4}, icon->size() * 0.62f});
    hearts->amountText->SetFontSize(50);
}

void BuildCoins(engine::Transform& root, ui::GameplayView& view) {
    kit::CurrencyPill pill =
        kit::BuildCurrencyPill(root, "CoinCurrencyHolder", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTopRight, {-kit::kMargin, kRowOne}, {320, 0}, {1, 1}});
    auto* coins = pill.rect->gameObject().AddComponent<ui::CoinCurrencyHolder>();
    coins->coinText = pill.count;
    pill.count->gameObject().SetName("CoinText");
    view.coinCurrencyHolder = coins;
    view.coinCurrencyHolderRectTransform = pill.rect;
}

void BuildButtons(engine::Transform& root, ui::GameplayView& view) {
    auto settings = kit::BuildIconButton<ui::CustomButton>(
        root, "SettingsButton", kit::Icon::Settings, kit::palette::kSecondary,
        {kit::kTopLeft, {kit::kMargin, kRowTwo}, Vec2(kSideButton), {0, 1}});
    view.settingsButton = settings.button;
    view.settingsButtonRectTransform = settings.rect;
    auto restart = kit::BuildIconButton<ui::CustomButton>(
        root, "RestartButton", kit::Icon::Restart, kit::palette::kSecondary,
        {kit::kTopLeft, {kit::kMargin, kRowTwo - kSideButton - kSideGap}, Vec2(kSideButton), {0, 1}});
    view.restartButton = restart.button;
    view.restartButtonRectTransform = restart.rect;
}

void BuildLevelLabel(engine::Transform& root, ui::GameplayView& view) {
    engine::GameObject* holder = kit::Node(
        root, "CurrentLevelHolder", {kit::kTopRight, {-kit::kMargin, kRowTwo}, {270, kPlateHeight}, {1, 1}});
    Plate(*holder);
    view.currentLevelHolder = engine::ui::GetRect(*holder);
    view.currentLevelText =
        kit::BuildText(holder->transform(), "CurrentLevelText", "Level 1", kit::TextStyle::Number,
                       kit::palette::kOnDark, {kit::kCenter, {0, 3}, {230, kPlateHeight * 0.66f}});
    view.currentLevelText->SetFontSize(54);
}

// A plate with an icon and a number: the countdown and the moves left.
template <class Holder>
Holder* BuildCounter(engine::Transform& root, const char* name, kit::Icon icon, const kit::Box& box,
                     engine::ui::Label*& text) {
    engine::GameObject* go = kit::Node(root, name, box);
    engine::ui::Image* plate = Plate(*go);
    const float iconSize = box.size.y * 0.64f;
    kit::BuildIcon(go->transform(), "Icon", icon, iconSize, kit::palette::kOnDark,
                   {kit::kLeft, {box.size.y * 0.22f, 0}, Vec2(iconSize), {0, 0.5f}});
    const float left = box.size.y * 0.22f + iconSize + kit::kGap * 0.5f;
    text = kit::BuildText(
        go->transform(), "Text", "", kit::TextStyle::Number, kit::palette::kOnDark,
        {kit::kLeft, {left, 3}, {box.size.x - left - box.size.y * 0.3f, box.size.y * 0.7f}, {0, 0.5f}});
    auto* holder = go->AddComponent<Holder>();
    holder->imageColors.push_back({plate, plate->color()});
    holder->redColor = kit::palette::kAlert;
    return holder;
}

}  // namespace

void BuildGameplayView(engine::Transform& canvas) {
    auto* view =
        BuildViewObject<ui::GameplayView>(canvas, "GameplayView", enums::ViewType::Gameplay, sorting::kHud);
    engine::Transform& root = view->transform();

    BuildHearts(root);
    BuildCoins(root, *view);
    BuildButtons(root, *view);
    BuildLevelLabel(root, *view);

    engine::ui::Label* timeText = nullptr;
    auto* time =
        BuildCounter<ui::TimeHolder>(root, "TimeHolder", kit::Icon::Clock,
                                     {kit::kTop, {0, kRowTwo}, {270, kPlateHeight}, {0.5f, 1}}, timeText);
    time->timeText = timeText;
    timeText->gameObject().SetName("TimeText");
    view->timeHolder = time;
    view->timeHolderRectTransform = engine::ui::GetRect(time->gameObject());

    // The booster buttons along the foot of the screen; the frozen timer settles over the timer.
    engine::GameObject* boosterRow = kit::Node(
        root, "BoosterRow", {kit::kBottom, {0, kBoosterRowFoot}, {880, kBoosterRowHeight}, {0.5f, 0}});
    BuildBoosterButtons(boosterRow->transform(), root, &time->transform());

    engine::ui::Label* movesText = nullptr;
    auto* moves = BuildCounter<ui::MoveCountHolder>(
        root, "MoveCountHolder", kit::Icon::Moves,
        {kit::kTopRight, {-kit::kMargin, kRowTwo - kPlateHeight - kit::kGap}, {240, kPlateHeight}, {1, 1}},
        movesText);
    moves->moveCountText = movesText;
    movesText->gameObject().SetName("MoveCountText");
    view->moveCountHolder = moves;
}

}  // namespace scenes::views
