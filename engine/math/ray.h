// A half-line in world space: where a camera ray through a screen point starts and where it goes.
#pragma once

#include "engine/math/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length when built by a camera

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
