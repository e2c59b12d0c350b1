/*
 * Builds the booster objects of the gameplay screen in code and hands the finished pieces to the
 * components that run them, mostly by filling those components' public fields. One template makes
 * the parts the four buttons share; the time and shuffle buttons then get a second icon, and the
 * time button is linked to the frozen timer once that exists. Sibling order decides what draws
 * over what, so the order of creation matters throughout. The introduction pop-up is built
 * separately and shares only the picture helper's conventions, not its objects.
 */
#include "scenes/views/booster_buttons.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particles.h"
#include "managers/time_booster_frost_particle.h"
#include "scenes/views/view_object.h"
#include "ui/kit/layout.h"
#include "ui/kit/theme.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;
using namespace tandrel;

namespace {

namespace kit = tandrel::ui::kit;

// Four of these fit the HUD's 880-unit row: each quarter is 220 wide, which leaves 36 units
// between neighbours.
constexpr float kButtonSize = 184;
// Shared by the icon and its clone, so the two cover each other exactly.
constexpr float kIconSize = 104;

// Raycasts are off so that a decoration lying over a button doesn't take the tap meant for it.
engine::ui::Image* Picture(engine::GameObject& go, const char* sprite, Color color) {
    engine::ui::Image* image = kit::AddImage(go, sprite, color, false);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The parts every booster button has; the button component itself is B.
template <class B>
B* BuildButton(engine::Transform& row, const char* name, float x, const char* icon) {
    // The anchor's x is a fraction of the row's width, so the buttons spread with the row. The
    // label is empty because the icon added below takes its place.
    auto parts = kit::BuildButton<ui::UIButton>(row, name, kit::ButtonStyle::Round, "", std::nullopt,
                                                {{x, 0.5f}, {0, 0}, Vec2(kButtonSize)});
    engine::GameObject& go = parts.button->gameObject();
    // The booster component goes on the same object as the UIButton, so moving or hiding that
    // object takes both along.
    auto* button = go.AddComponent<B>();
    button->UIButton = parts.button;
    button->buttonImage = parts.face;

    // The glow, the forced-click background and its arrow start on the button, so they sit
    // where it is; the forced click moves them beside it.
    engine::GameObject* glow =
        kit::Node(go.transform(), "Highlight", {kit::kCenter, {0, 0}, Vec2(kButtonSize * 1.5f)});
    // At 1.5 times the button's size the glow is 276 units wide and reaches 46 past each edge.
    // Being made the first child keeps it behind the icon, label and badge.
    Picture(*glow, "circle_soft", kit::palette::kCoin);
    glow->SetActive(false);
    glow->transform().SetAsFirstSibling();
    button->highlightBG = glow;
    // Big enough to dim any screen around the button, whatever its size.
    engine::GameObject* dim = kit::Node(go.transform(), "ForceClickBG", {kit::kCenter, {0, 0}, Vec2(8000)});
    // It keeps the other buttons from a tap, but the board under it stays in play.
    kit::AddImage(*dim, "white", kit::palette::kDim, false)->SetShieldsWorld(false);
    // It has to start hidden: an active backdrop of this size would block the other boosters
    // before any forced click.
    dim->SetActive(false);
    button->forceClickBG = dim;
    // The offset works out at 0.5 * 184 * 0.2 + 70 = 88.4 units up from the button's top edge.
    engine::GameObject* arrow =
        kit::Node(go.transform(), "Arrow", {kit::kTop, {0, 0.5f * kButtonSize * 0.2f + 70}, Vec2(130)});
    Picture(*arrow, "icon_arrow", kit::palette::kCoin);
    arrow->transform().SetLocalEulerAngles({0, 0, -90});
    arrow->SetActive(false);
    button->arrow = arrow;

    // Anchored 0.06 of the height above the middle, about 11 units, which leaves room for the
    // locked label near the foot.
    engine::GameObject* iconGo = kit::Node(go.transform(), "Icon", {{0.5f, 0.56f}, {0, 0}, Vec2(kIconSize)});
    button->iconImage = Picture(*iconGo, icon, kit::palette::kOnDark);
    // Only a sprite reference is stored; the lock has no object of its own.
    button->lockedIcon = engine::ui::Sprite{.name = "icon_lock"};

    button->unlockText =
        kit::BuildText(go.transform(), "LockedLabel", "", kit::TextStyle::Caption, kit::palette::kOnDark,
                       {{0.5f, 0.2f}, {0, 0}, {kButtonSize * 0.7f, 50}});

    // The "3" is a starting text on a badge that is switched off below. The count's parent and its
    // background are the same object, so hiding the parent hides the number, the background and
    // the plus together.
    kit::Badge badge = kit::BuildBadge(go.transform(), "3");
    button->countParent = &badge.rect->gameObject();
    button->countBGImage = badge.rect->gameObject().GetComponent<engine::ui::Image>();
    button->countText = badge.text;
    button->countPlusGO = &kit::BuildIcon(badge.rect->transform(), "Plus", kit::Icon::Plus, 54,
                                          kit::palette::kOnDark, {kit::kCenter, {0, 0}, Vec2(60)})
                               ->gameObject();
    // The plus has its own switch inside the badge, so turning the badge on shows the number
    // alone. Turning the plus on has no visible effect while the badge is off.
    button->countPlusGO->SetActive(false);
    badge.rect->gameObject().SetActive(false);

    // Added after the icon and badge, so the stars draw over them. A burst is 14 stars, each
    // living between 0.6 and 1 second, and raycasts are off so they can't swallow a tap on the
    // button.
    engine::GameObject* starsGo = kit::Node(go.transform(), "Stars", {kit::kCenter, {0, 0}, Vec2(10)});
    auto* stars = starsGo->AddComponent<engine::ui::UiParticleSystem>();
    stars->sprite = engine::ui::Sprite{.name = "icon_star"};
    stars->startColor = kit::palette::kCoin;
    stars->burstCount = 14;
    stars->sizeMin = 28;
    stars->sizeMax = 56;
    stars->lifetimeMin = 0.6f;
    stars->lifetimeMax = 1.0f;
    stars->SetRaycastTarget(false);
    button->starParticle = stars;
    return button;
}

// Works only for button types with a cloneIcon field. The copy has the same anchor and size as the
// real icon, so it appears exactly on top of it when shown.
template <class B>
void AddCloneIcon(B& button, const char* icon) {
    engine::GameObject* clone =
        kit::Node(button.transform(), "CloneIcon", {{0.5f, 0.56f}, {0, 0}, Vec2(kIconSize)});
    button.cloneIcon = Picture(*clone, icon, kit::palette::kOnDark);
    clone->SetActive(false);
}

// Builds the holder with the frost and the timer's plate as its children, and returns the timer
// component on the plate. A null levelTimer is accepted: realTimeParent is then left unset.
// Otherwise the spot is a child of the level timer and follows it when the HUD moves.
tandrel::TimeBoosterFrozenTimer* BuildFrozenTimer(engine::Transform& parent, engine::Transform* levelTimer) {
    // Shown only while the time booster runs.
    engine::GameObject* holder = kit::FullNode(parent, "FrozenTimer");

    // Frost along the edges; the frost component places each side on the screen's edge.
    auto* frost = holder->AddComponent<tandrel::TimeBoosterFrostParticle>();
    struct Side {
        const char* name;
        Vec2 size;
        // Where along the side the snowflakes run, as a fraction of its height from its middle.
        float flakesAt;
        // A pointer to member lets one loop build all four sides and still store each in its own
        // field.
        engine::Ref<engine::GameObject> tandrel::TimeBoosterFrostParticle::*field;
    };
    const Side sides[] = {
        {"FrostLeft", {260, 2400}, 0.0f, &tandrel::TimeBoosterFrostParticle::leftSide},
        {"FrostRight", {260, 2400}, 0.0f, &tandrel::TimeBoosterFrostParticle::rightSide},
        // The top side's middle sits below the top edge, the bottom side's below the bottom one.
        {"FrostTop", {1600, 700}, 0.36f, &tandrel::TimeBoosterFrostParticle::topSide},
        {"FrostBottom", {1600, 300}, 0.3f, &tandrel::TimeBoosterFrostParticle::bottomSide},
    };
    const Color frostColor = Color::FromHex(0xCFEFFFE6);
    for (const Side& s : sides) {
        engine::GameObject* side = kit::Node(holder->transform(), s.name, {kit::kCenter, {0, 0}, s.size});
        kit::AddImage(*side, "circle_soft", frostColor, false)->SetRaycastTarget(false);
        // Snowflakes along the side.
        const bool upright = s.size.y > s.size.x;
        // Five flakes, 0.18 of the long dimension apart. On the 2400-tall left side they stand at
        // -864, -432, 0, 432 and 864; on the 1600-wide top side they run from -576 to 576 across,
        // at 0.36 * 700 = 252 above its middle.
        for (int i = -2; i <= 2; ++i) {
            const Vec2 at =
                upright ? Vec2(0, i * 0.18f * s.size.y) : Vec2(i * 0.18f * s.size.x, s.flakesAt * s.size.y);
            kit::BuildIcon(side->transform(), "Snowflake", kit::Icon::Snowflake, 90,
                           Color::FromHex(0xFFFFFFC8), {kit::kCenter, at, Vec2(90)});
        }
        frost->*s.field = side;
    }

    engine::GameObject* plate =
        kit::Node(holder->transform(), "FrozenTimerPlate", {kit::kCenter, {0, 0}, {280, 120}});
    kit::AddImage(*plate, "pill", Color::FromHex(0x7FD3FFFF), true)->SetRaycastTarget(false);
    // At zero scale the plate stays invisible even when the holder is switched on, until something
    // scales it up.
    plate->transform().SetLocalScale({0, 0, 0});
    // The plate needs its own sorting because its holder is sent behind the rest of the HUD;
    // without the override it would sink there with the frost.
    auto* plateCanvas = plate->AddComponent<engine::ui::Canvas>();
    plateCanvas->SetOverrideSorting(true);
    plateCanvas->SetSortingOrder(sorting::kHud + 1);
    auto* timer = plate->AddComponent<tandrel::TimeBoosterFrozenTimer>();
    // The flake spans 24 to 100 from the left and the text 110 to 260, inside the plate's 280.
    kit::BuildIcon(plate->transform(), "Snowflake", kit::Icon::Snowflake, 76, Color::White(),
                   {kit::kLeft, {24, 0}, Vec2(76), {0, 0.5f}});
    timer->timerText = kit::BuildText(plate->transform(), "FrozenTimerText", "0:10", kit::TextStyle::Number,
                                      kit::palette::kInk, {kit::kLeft, {110, 3}, {150, 90}, {0, 0.5f}});
    // The middle of the level's timer, whatever its pivot.
    if (levelTimer) timer->realTimeParent = &kit::FullNode(*levelTimer, "FrozenTimerSpot")->transform();
    // One switch for frost and plate alike, since both hang under the holder.
    holder->SetActive(false);
    return timer;
}

}  // namespace

// The HUD's builder ignores the returned struct, so each link the buttons need has to be made in
// here.
BoosterButtons BuildBoosterButtons(engine::Transform& row, engine::Transform& overlayParent,
                                   engine::Transform* levelTimer) {
    BoosterButtons b;
    // The anchors are the middles of four equal quarters: 110, 330, 550 and 770 in an 880-unit
    // row.
    b.vacuum = BuildButton<VacuumBoosterButton>(row, "VacuumBoosterButton", 0.125f, "icon_vacuum");
    b.hammer = BuildButton<HammerBoosterButton>(row, "HammerBoosterButton", 0.375f, "icon_hammer");
    b.time = BuildButton<TimeBoosterButton>(row, "TimeBoosterButton", 0.625f, "icon_clock");
    b.shuffle = BuildButton<ShuffleBoosterButton>(row, "ShuffleBoosterButton", 0.875f, "icon_shuffle");
    AddCloneIcon(*b.time, "icon_clock");
    AddCloneIcon(*b.shuffle, "icon_shuffle");
    // The timer sits on the plate, so its parent is the holder, which is what the next step moves.
    // A node put between the two would leave the frost where it was.
    b.frozenTimer = BuildFrozenTimer(overlayParent, levelTimer);
    // The frost lies behind everything else on the screen; the timer's plate draws above it all.
    b.frozenTimer->transform().parent()->SetAsFirstSibling();
    b.time->timeBoosterFrozenTimer = b.frozenTimer;
    return b;
}

tandrel::ui::BoosterUnlockView* BuildBoosterUnlockView(engine::Transform& canvas) {
    auto* view = BuildViewObject<tandrel::ui::BoosterUnlockView>(
        canvas, "BoosterUnlockView", enums::ViewType::BoosterUnlock, sorting::kPopUp);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "New booster!", {900, 1000}, false);
    view->background = frame.background;
    engine::Transform& content = frame.content->transform();

    // Shine and picture share an anchor, so they stay concentric; the shine is made first and lies
    // behind.
    engine::GameObject* shine = kit::Node(content, "Shine", {{0.5f, 0.66f}, {0, 0}, Vec2(560)});
    view->shineImage = kit::AddImage(*shine, "ring", Color::FromHex(0xFFC93C90), false);
    view->shineImage->SetRaycastTarget(false);
    // A child of the shine, so it scales and turns with it.
    engine::GameObject* glow = kit::Node(shine->transform(), "Glow", {kit::kCenter, {0, 0}, Vec2(560)});
    kit::AddImage(*glow, "circle_soft", Color::FromHex(0xFFE27AB0), false)->SetRaycastTarget(false);

    engine::GameObject* picture = kit::Node(content, "BoosterImage", {{0.5f, 0.66f}, {0, 0}, Vec2(300)});
    view->boosterImage = kit::AddImage(*picture, "icon_vacuum", kit::palette::kSecondary, false);
    view->boosterImage->SetPreserveAspect(true);
    view->boosterImage->SetRaycastTarget(false);
    view->boosterImageRectTransform = engine::ui::GetRect(*picture);

    view->boosterDescriptionText = kit::BuildText(content, "Description", "", kit::TextStyle::Body,
                                                  kit::palette::kInk, {{0.5f, 0.3f}, {0, 0}, {780, 200}});

    // The view's closeButton is this Continue button rather than one from the frame.
    auto ok = kit::BuildButton<ui::UIButton>(content, "BoosterUnlockContinueButton",
                                             kit::ButtonStyle::Primary, "Continue", std::nullopt,
                                             {kit::kBottom, {0, 20}, {520, kit::kButtonHeight}, {0.5f, 0}});
    view->closeButton = ok.button;

    // With these at zero, the backdrop starts transparent and the shine and picture start with no
    // size.
    view->startBackgroundAlphaAmount = 0.0f;
    view->startShineImageScale = 0.0f;
    view->startBoosterImageScale = 0.0f;
    return view;
}

}  // namespace scenes::views
