#include "scenes/views/booster_buttons.h"

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particles.h"
#include "managers/time_booster_frost_particle.h"
#include "scenes/game_canvas.h"

namespace scenes::views {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;
using namespace tandrel;

namespace {

constexpr float kButtonSize = 190;
// Each view's canvas sorts above the game canvas in this order (higher on top).
constexpr int kBoosterUnlockSortingOrder = 60;

engine::GameObject* Node(engine::Transform& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    engine::GameObject* go = engine::ui::CreateUiObject(name, &parent);
    engine::ui::GetRect(*go)->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return go;
}

engine::ui::Image* Picture(engine::GameObject& go, const char* sprite, Color color) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::Sprite{.name = sprite});
    image->SetColor(color);
    return image;
}

engine::ui::Label* Text(engine::GameObject& go, float size, Color color) {
    auto* label = go.AddComponent<engine::ui::Label>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The parts every booster button has; the button component itself is added by the caller.
template <class Button>
Button* BuildButton(engine::Transform& row, const char* name, float x, const char* icon) {
    engine::GameObject* go = Node(row, name, {x, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
    engine::ui::Image* face = Picture(*go, "rounded_rect", Color::FromHex(0xFFF7E8FF));
    face->SetType(engine::ui::Image::Type::Sliced);
    auto* uiButton = go->AddComponent<ui::UIButton>();
    uiButton->targetGraphic = face;
    auto* button = go->AddComponent<Button>();
    button->UIButton = uiButton;
    button->buttonImage = face;

    // The glow, the forced-click background and its arrow start on the button, so they sit
    // where it is; the forced click moves them beside it.
    engine::GameObject* glow = Node(go->transform(), "Highlight", {0.5f, 0.5f}, {0, 0}, {260, 260});
    Picture(*glow, "circle_soft", Color::FromHex(0xFFE27AFF))->SetRaycastTarget(false);
    glow->SetActive(false);
    button->highlightBG = glow;
    engine::GameObject* dim = Node(go->transform(), "ForceClickBG", {0.5f, 0.5f}, {0, 0}, {8000, 8000});
    Picture(*dim, "white", Color::FromHex(0x061628B8));
    dim->SetActive(false);
    button->forceClickBG = dim;
    engine::GameObject* arrow = Node(go->transform(), "Arrow", {0.5f, 1.0f}, {0, 90}, {120, 120});
    Picture(*arrow, "icon_arrow", Color::White())->SetRaycastTarget(false);
    arrow->transform().SetLocalEulerAngles({0, 0, -90});
    arrow->SetActive(false);
    button->arrow = arrow;

    engine::GameObject* iconGo = Node(go->transform(), "Icon", {0.5f, 0.55f}, {0, 0}, {120, 120});
    engine::ui::Image* iconImage = Picture(*iconGo, icon, Color::FromHex(0x1D2A46FF));
    iconImage->SetRaycastTarget(false);
    button->iconImage = iconImage;
    button->lockedIcon = engine::ui::Sprite{.name = "icon_lock"};

    engine::GameObject* locked = Node(go->transform(), "LockedLabel", {0.5f, 0.0f}, {0, 0}, {180, 60});
    button->unlockText = Text(*locked, 40, Color::FromHex(0x1D2A46FF));

    engine::GameObject* count = Node(go->transform(), "Count", {1.0f, 0.0f}, {-14, 14}, {72, 72});
    engine::ui::Image* badge = Picture(*count, "circle", Color::FromHex(0xE8334AFF));
    badge->SetRaycastTarget(false);
    button->countBGImage = badge;
    button->countParent = count;
    engine::GameObject* countText = Node(count->transform(), "CountText", {0.5f, 0.5f}, {0, 0}, {72, 72});
    button->countText = Text(*countText, 44, Color::White());
    engine::GameObject* plus = Node(count->transform(), "Plus", {0.5f, 0.5f}, {0, 0}, {48, 48});
    Picture(*plus, "icon_plus", Color::White())->SetRaycastTarget(false);
    plus->SetActive(false);
    button->countPlusGO = plus;
    count->SetActive(false);

    engine::GameObject* starsGo = Node(go->transform(), "Stars", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* stars = starsGo->AddComponent<engine::ui::UiParticleSystem>();
    stars->sprite = engine::ui::Sprite{.name = "icon_star"};
    stars->startColor = Color::FromHex(0xFFE27AFF);
    stars->burstCount = 12;
    stars->sizeMin = 24;
    stars->sizeMax = 48;
    stars->lifetimeMin = 0.6f;
    stars->lifetimeMax = 1.0f;
    stars->SetRaycastTarget(false);
    button->starParticle = stars;
    return button;
}

template <class Button>
void AddCloneIcon(Button& button, const char* icon) {
    engine::GameObject* clone = Node(button.transform(), "CloneIcon", {0.5f, 0.55f}, {0, 0}, {120, 120});
    Picture(*clone, icon, Color::FromHex(0x1D2A46FF))->SetRaycastTarget(false);
    clone->SetActive(false);
    button.cloneIcon = clone->GetComponent<engine::ui::Image>();
}

tandrel::TimeBoosterFrozenTimer* BuildFrozenTimer(engine::Transform& parent, engine::Transform* levelTimer) {
    // Shown only while the time booster runs.
    engine::GameObject* holder = engine::ui::CreateUiObject("FrozenTimer", &parent);
    StretchToParent(*engine::ui::GetRect(*holder));

    auto* frost = holder->AddComponent<tandrel::TimeBoosterFrostParticle>();
    struct Side {
        const char* name;
        Vec2 size;
        engine::Ref<engine::GameObject> tandrel::TimeBoosterFrostParticle::*field;
    };
    const Side sides[] = {
        {"FrostLeft", {220, 2200}, &tandrel::TimeBoosterFrostParticle::leftSide},
        {"FrostRight", {220, 2200}, &tandrel::TimeBoosterFrostParticle::rightSide},
        {"FrostTop", {1400, 260}, &tandrel::TimeBoosterFrostParticle::topSide},
        {"FrostBottom", {1400, 260}, &tandrel::TimeBoosterFrostParticle::bottomSide},
    };
    for (const Side& s : sides) {
        engine::GameObject* side = Node(holder->transform(), s.name, {0.5f, 0.5f}, {0, 0}, s.size);
        Picture(*side, "circle_soft", Color::FromHex(0xBFE9FFB0))->SetRaycastTarget(false);
        frost->*s.field = side;
    }

    engine::GameObject* plate =
        Node(holder->transform(), "FrozenTimerPlate", {0.5f, 0.5f}, {0, 0}, {260, 110});
    engine::ui::Image* face = Picture(*plate, "pill", Color::FromHex(0x7FD3FFFF));
    face->SetType(engine::ui::Image::Type::Sliced);
    face->SetRaycastTarget(false);
    plate->transform().SetLocalScale({0, 0, 0});
    auto* timer = plate->AddComponent<tandrel::TimeBoosterFrozenTimer>();
    engine::GameObject* label =
        Node(plate->transform(), "FrozenTimerText", {0.5f, 0.5f}, {20, 0}, {200, 100});
    timer->timerText = Text(*label, 60, Color::FromHex(0x0B2340FF));
    engine::GameObject* flake = Node(plate->transform(), "Snowflake", {0.0f, 0.5f}, {50, 0}, {70, 70});
    Picture(*flake, "icon_snowflake", Color::White())->SetRaycastTarget(false);
    timer->realTimeParent = levelTimer;
    holder->SetActive(false);
    return timer;
}

}  // namespace

BoosterButtons BuildBoosterButtons(engine::Transform& row, engine::Transform& overlayParent,
                                   engine::Transform* levelTimer) {
    BoosterButtons b;
    b.vacuum = BuildButton<VacuumBoosterButton>(row, "VacuumBoosterButton", 0.125f, "icon_vacuum");
    b.hammer = BuildButton<HammerBoosterButton>(row, "HammerBoosterButton", 0.375f, "icon_hammer");
    b.time = BuildButton<TimeBoosterButton>(row, "TimeBoosterButton", 0.625f, "icon_clock");
    b.shuffle = BuildButton<ShuffleBoosterButton>(row, "ShuffleBoosterButton", 0.875f, "icon_shuffle");
    AddCloneIcon(*b.time, "icon_clock");
    AddCloneIcon(*b.shuffle, "icon_shuffle");
    b.frozenTimer = BuildFrozenTimer(overlayParent, levelTimer);
    b.time->timeBoosterFrozenTimer = b.frozenTimer;
    return b;
}

tandrel::ui::BoosterUnlockView* BuildBoosterUnlockView(engine::Transform& canvas) {
    auto* view = BuildViewObject<tandrel::ui::BoosterUnlockView>(
        canvas, "BoosterUnlockView", enums::ViewType::BoosterUnlock, kBoosterUnlockSortingOrder);
    engine::Transform& root = view->transform();
    engine::GameObject* bg = engine::ui::CreateUiObject("Background", &root);
    StretchToParent(*engine::ui::GetRect(*bg));
    view->background = Picture(*bg, "white", Color::FromHex(0x061628E0));

    engine::GameObject* shine = Node(root, "Shine", {0.5f, 0.58f}, {0, 0}, {900, 900});
    view->shineImage = Picture(*shine, "ring", Color::FromHex(0xFFE27A90));
    view->shineImage->SetRaycastTarget(false);

    engine::GameObject* picture = Node(root, "BoosterImage", {0.5f, 0.58f}, {0, 0}, {360, 360});
    view->boosterImage = Picture(*picture, "icon_vacuum", Color::White());
    view->boosterImage->SetRaycastTarget(false);
    view->boosterImageRectTransform = engine::ui::GetRect(*picture);

    engine::GameObject* text = Node(root, "Description", {0.5f, 0.36f}, {0, 0}, {900, 240});
    view->boosterDescriptionText = Text(*text, 56, Color::White());

    engine::GameObject* close = Node(root, "CloseButton", {0.5f, 0.2f}, {0, 0}, {520, 150});
    engine::ui::Image* face = Picture(*close, "pill", Color::FromHex(0xFFB21EFF));
    face->SetType(engine::ui::Image::Type::Sliced);
    auto* button = close->AddComponent<ui::UIButton>();
    button->targetGraphic = face;
    view->closeButton = button;
    engine::GameObject* word = Node(close->transform(), "Label", {0.5f, 0.5f}, {0, 0}, {480, 130});
    Text(*word, 60, Color::FromHex(0x1D2A46FF))->SetText("Continue");

    view->startBackgroundAlphaAmount = 0.0f;
    view->startShineImageScale = 0.0f;
    view->startBoosterImageScale = 0.0f;
    return view;
}

}  // namespace scenes::views
