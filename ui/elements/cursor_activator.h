// A software mouse cursor: a picture drawn at the pointer, a second picture while the primary
// button is held. Shown with the debug tools, so a recording of the screen shows the pointer.
#pragma once

#include "engine/core/component.h"
#include "engine/render/font_faces.h"
#include "engine/ui/label.h"

namespace tandrel {

class CursorActivator : public engine::Behaviour {
public:
    // Authored: the pictures at rest and while held (icons of the icon font), the label that
    // shows them, and the picture's click point in canvas units from its bottom-left corner.
    engine::render::Icon cursorTexture1 = engine::render::Icon::Pointer;
    engine::render::Icon cursorTexture2 = engine::render::Icon::Moves;
    engine::Ref<engine::ui::Label> cursor;
    engine::Vec2 hotspot{0, 0};

    void Start() override;
    void Update() override;

    // The picture shown now.
    engine::render::Icon Current() const { return current_; }

private:
    void SetCursor(engine::render::Icon picture);

    engine::render::Icon current_ = engine::render::Icon::Pointer;
};

}  // namespace tandrel
