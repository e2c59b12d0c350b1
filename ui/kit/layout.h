// Layout helpers every screen's builder uses: place a UI object by anchor, position and size,
// stretch it over its parent, and give it an image of the game's sprites. The widgets of
// widgets.h are made of these; a view's builder in scenes/views uses both.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace tandrel::ui::kit {

// Where a UI object sits in its parent: the anchor (a fraction of the parent's rectangle), the
// offset of its pivot from there, its size, and the pivot (a fraction of its own rectangle).
struct Box {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
};

// Common anchors.
inline constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f},
    kCenter{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Makes the rectangle fill its parent's, whatever size the parent has now or later.
engine::ui::RectTransform* StretchToParent(engine::ui::RectTransform& rt);
engine::ui::RectTransform* Stretch(engine::GameObject& go);
// Puts the object at `box` (pivot at the centre unless the box says otherwise).
engine::ui::RectTransform* Place(engine::GameObject& go, const Box& box);
// A new UI object under `parent`, placed at `box`.
engine::GameObject* Node(engine::Transform& parent, const char* name, const Box& box);
// A new UI object under `parent` that fills it.
engine::GameObject* FullNode(engine::Transform& parent, const char* name);
// An image of a sprite from the game's atlas, 9-sliced when `sliced`.
engine::ui::Image* AddImage(engine::GameObject& go, const char* sprite, engine::Color color, bool sliced);

}  // namespace tandrel::ui::kit
