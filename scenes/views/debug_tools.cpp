// The debug tools over the game: the overlay (the scene's name, a win button and the button
// that opens the options panel) down the left side under the HUD's buttons, the options panel
// as a pop-up, and the software cursor on top of everything. Each hides itself, and takes no
// per-frame time, while the debug switch is off.
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/elements/cursor_activator.h"
#include "ui/elements/debug_panel.h"
#include "ui/elements/scene_debug_ui.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// Below the HUD's settings and restart buttons.
constexpr float kColumnTop = -kit::kMargin - kit::kPillHeight - 2 * kit::kIconButton - 4 * kit::kGap;

engine::ui::Canvas* OwnCanvas(engine::GameObject& go, int sortingOrder) {
    StretchToParent(*engine::ui::GetRect(go));
    auto* canvas = go.AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace

void BuildDebugTools(engine::Transform& canvas) {
    engine::GameObject* root = engine::ui::CreateUiObject("DebugTools", &canvas);
    OwnCanvas(*root, sorting::kOverlay + 5);
    engine::Transform& r = root->transform();

    // The overlay.
    engine::GameObject* overlay = kit::FullNode(r, "SceneDebugUI");
    auto* sceneUi = overlay->AddComponent<ui::SceneDebugUI>();
    auto open = kit::BuildIconButton<ui::UIButton>(
        overlay->transform(), "DebugOptionsButton", kit::Icon::Bug, kit::palette::kInk,
        {kit::kTopLeft, {kit::kMargin, kColumnTop}, Vec2(kit::kIconButton), {0, 1}});
    auto complete = kit::BuildIconButton<ui::UIButton>(
        overlay->transform(), "DebugCompleteLevelButton", kit::Icon::Check, kit::palette::kSuccess,
        {kit::kTopLeft,
         {kit::kMargin, kColumnTop - kit::kIconButton - kit::kGap},
         Vec2(kit::kIconButton),
         {0, 1}});
    sceneUi->completeLevelButton = complete.button;
    // The scene's name on a dark plate of its own, readable over the board. It only informs, so
    // it sorts just over the HUD, under the screens and pop-ups that open over the level.
    const kit::Box nameBox{
        kit::kTopLeft, {kit::kMargin, kColumnTop - 2 * (kit::kIconButton + kit::kGap)}, {420, 72}, {0, 1}};
    engine::GameObject* plate = kit::Node(overlay->transform(), "SceneTextPlate", nameBox);
    auto* plateCanvas = plate->AddComponent<engine::ui::Canvas>();
    plateCanvas->SetOverrideSorting(true);
    plateCanvas->SetSortingOrder(sorting::kHud + 1);
    kit::AddImage(*plate, "white", kit::palette::kHudPlate, false)->SetRaycastTarget(false);
    sceneUi->sceneTextPlate = plate;
    sceneUi->sceneText =
        kit::BuildText(plate->transform(), "SceneText", "", kit::TextStyle::Caption, kit::palette::kOnDark,
                       {kit::kCenter, {0, 0}, {420 - 2 * kit::kGap, 60}});

    // The options panel, a pop-up of its own.
    engine::GameObject* panelObject = engine::ui::CreateUiObject("DebugOptionsPanel", &r);
    engine::ui::Canvas* panelCanvas = OwnCanvas(*panelObject, sorting::kOverlay + 6);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(panelObject->transform(), "Debug Options", {900, 1220});
    auto* panel = root->AddComponent<ui::DebugPanel>();
    panel->panelCanvas = panelCanvas;
    panel->openButton = open.button;
    panel->closeButton = frame.closeButton;
    const float width = frame.content->size().x;
    engine::GameObject* rows = kit::Node(
        frame.content->transform(), "Options",
        {kit::kTop, {0, 0}, {width, frame.content->size().y - kit::kButtonHeight - kit::kGap}, {0.5f, 1}});
    panel->content = engine::ui::GetRect(*rows);
    auto outOfSpace = kit::BuildButton<ui::UIButton>(
        frame.content->transform(), "OutOfSpaceButton", kit::ButtonStyle::Primary, "Out Of Space",
        std::nullopt, {kit::kBottom, {0, 0}, {width, kit::kButtonHeight}, {0.5f, 0}});
    panel->outOfSpaceButton = outOfSpace.button;
    panelObject->SetActive(false);

    // The software cursor, above the panel.
    engine::GameObject* cursorObject = engine::ui::CreateUiObject("SoftwareCursor", &r);
    OwnCanvas(*cursorObject, sorting::kOverlay + 7);
    auto* cursor = cursorObject->AddComponent<CursorActivator>();
    engine::ui::Label* picture =
        kit::BuildIcon(cursorObject->transform(), "Cursor", kit::Icon::Pointer, 72, kit::palette::kOnDark,
                       {kit::kBottomLeft, {0, 0}, Vec2(72), {0, 0}});
    picture->SetRaycastTarget(false);
    cursor->cursor = picture;
    cursor->hotspot = {64, 64};
}

}  // namespace scenes::views
