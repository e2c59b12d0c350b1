/*
 * Moves a label to the pointer every frame and swaps its icon on press and release. Start decides
 * from the debug menu setting whether any of this runs; when it is off, the cursor object is
 * hidden and the component disabled.
 */
#include "ui/elements/cursor_activator.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "managers/remote_config_service.h"
#include "ui/kit/widgets.h"

namespace tandrel {

void CursorActivator::Start() {
    const bool show = managers::RemoteConfigService::IsShowDebugMenu();
    if (cursor) cursor->gameObject().SetActive(show);
    if (!show) {
        // Without the debug tools it costs nothing per frame.
        SetEnabled(false);
        return;
    }
    SetCursor(cursorTexture1);
}

void CursorActivator::SetCursor(engine::render::Icon picture) {
    current_ = picture;
    if (cursor) ui::kit::SetIcon(*cursor, picture);
}

void CursorActivator::Update() {
    const engine::PointerState& pointer = engine::Input::Current().Pointer();
    if (pointer.pressedThisFrame) SetCursor(cursorTexture2);
    // Checked after the press, so a click that begins and ends within one frame leaves the resting
    // picture.
    if (pointer.releasedThisFrame) SetCursor(cursorTexture1);
    if (!cursor) return;
    engine::ui::RectTransform* rect = engine::ui::GetRect(cursor->gameObject());
    engine::ui::Canvas* canvas = cursor->gameObject().GetComponentInParent<engine::ui::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Pointer pixels become canvas units before the hotspot is taken off: at (300, 200), with
    // scale 2 and hotspot (10, 10), the label goes to (140, 90).
    if (rect) rect->SetAnchoredPosition(pointer.position / scale - hotspot);
}

}  // namespace tandrel
