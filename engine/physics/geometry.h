// Shapes the physics queries work with: world bounds, planes, and (internal) oriented boxes
// with their ray, sweep and overlap tests.
#pragma once

#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine::physics {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size

    Bounds() = default;
    Bounds(const Vec3& center_, const Vec3& size) : center(center_), extents(size * 0.5f) {}

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

// A plane: the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The plane through `inPoint` facing `inNormal` (normalised; too short a normal gives zero).
    Plane(const Vec3& inNormal, const Vec3& inPoint);

    // Distance along the ray to the plane. False when the ray runs parallel to it (enter = 0)
    // or meets it behind its origin (enter = that negative distance).
    bool Raycast(const Ray& ray, float& enter) const;
};

namespace detail {

// A box with its own orientation: centre, three unit axes and the half size along each.
struct Obb {
    Vec3 center{0.0f};
    Vec3 axis[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 half{0.0f};
};

Obb MakeObb(const Vec3& center, const Vec3& halfExtents, const Quat& orientation);
Bounds BoundsOf(const Obb& box);

// The result of a ray or sweep test: distance along the (unit) direction and the surface
// normal there. A test that starts inside the box reports distance 0 and the reversed
// direction as normal.
struct Contact {
    float distance = 0.0f;
    Vec3 normal{0.0f};
};

// Precision: every test is exact up to single-precision rounding. A box moving along a line
// is tested against an oriented box on the separating axes of the two boxes (three face
// axes of each and the nine edge-pair cross products), so turned boxes of any angle give
// their true first-contact distance, not a padded one. Touching is not overlapping: boxes
// that share only a face neither overlap nor stop a cast that slides along that face.

// Ray from `origin` along the unit `direction`; a ray that grazes a face counts as a hit.
bool RayBox(const Vec3& origin, const Vec3& direction, const Obb& box, float maxDistance, Contact& out);
// Box `moving` swept along the unit `direction` against `box`: first contact within maxDistance.
bool SweepBox(const Obb& moving, const Vec3& direction, const Obb& box, float maxDistance, Contact& out);
// The same for boxes whose axes are the world axes (the board's quarter turns), given
// their world bounds: far cheaper, the same result.
bool SweepBounds(const Bounds& moving, const Vec3& direction, const Bounds& box, float maxDistance,
                 Contact& out);
// True when the box's axes are the world axes, in some order and direction.
bool WorldAligned(const Obb& box);
// True when the two boxes share some volume (touching faces do not count).
bool BoxesOverlap(const Obb& a, const Obb& b);
// The same for two world bounds.
inline bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    Vec3 gap = glm::abs(b.center - a.center) - (a.extents + b.extents);
    return gap.x < 0.0f && gap.y < 0.0f && gap.z < 0.0f;
}
// The point of `box` (surface or inside) nearest to `p`.
Vec3 ClosestPoint(const Obb& box, const Vec3& p);

}  // namespace detail
}  // namespace engine::physics
