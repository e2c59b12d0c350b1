/*
 * Recomputes a uniform scale from the parent's current size, at start and on each late update, so
 * resizing is followed.
 */
#include "ui/kit/fit_inside.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace tandrel::ui::kit {

float FitInside::Fit() {
    const engine::Transform* parent = transform().parent();
    const engine::ui::RectTransform* area = parent ? engine::ui::GetRect(parent->gameObject()) : nullptr;
    if (!area || size.x <= 0 || size.y <= 0) return 1.0f;
    const engine::Vec2 room = area->size();
    // A 1080 x 1920 layout in a 1920 x 1080 parent gets min(1.78, 0.5625) = 0.5625. The 0.01 floor
    // keeps the division by scale below finite.
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.01f, 1.0f);
    if (transform().localScale().x != scale) transform().SetLocalScale(engine::Vec3(scale));
    if (keepParentShape)
        if (engine::ui::RectTransform* own = engine::ui::GetRect(gameObject());
            own && own->size() != room / scale)
            own->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, room / scale);
    return scale;
}

}  // namespace tandrel::ui::kit
