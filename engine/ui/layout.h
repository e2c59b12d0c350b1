// Layout helpers: VerticalLayout stacks its active children from the top, and RectMask
// clips what lies below it (drawing and hit test) to its rectangle.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayout final : public Component {
public:
    enum class Alignment { Left, Center, Right };

    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::Left;
    // Stretch each child to the layout's width (less the padding).
    bool controlChildWidth = false;

    // Places the children now (the UI system also does it every frame).
    void Apply();
    // Height the active children need, padding and spacing included.
    float PreferredHeight() const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
};

class RectMask final : public Component {
public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine::ui
