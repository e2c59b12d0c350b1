// Ray: a half-line from an origin along a unit direction, for camera picks and physics queries.
#pragma once

#include "engine/math/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; one too short to normalise becomes the zero vector.
    Ray(const Vec3& origin_, const Vec3& direction_)
        : origin(origin_), direction(math::Normalized(direction_)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
