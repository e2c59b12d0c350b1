// Sprite: a handle to a picture for UI images and inline label sprites. Plain data: the
// renderer resolves the texture by id (or by name when the id is 0).
#pragma once

#include <string>

#include "engine/math/math.h"

namespace engine::ui {

struct Sprite {
    std::string name;
    unsigned textureId = 0;
    Int2 textureSize{0, 0};
    // 9-slice border in texture pixels (left, bottom, right, top); all zero for none.
    Vec4 border{0, 0, 0, 0};

    bool IsNone() const { return name.empty() && textureId == 0; }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.name == b.name && a.textureId == b.textureId && a.textureSize == b.textureSize &&
               a.border == b.border;
    }
};

}  // namespace engine::ui
