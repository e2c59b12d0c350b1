// Physics queries for game code: rays, box casts and overlap boxes against the colliders of
// the current world, with the hit and collision records and the world's settings. When
// contact events and bodies run: see physics_world.h; how exact box casts are: geometry.h.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Ref<Collider> collider;  // none in an unused entry
    Vec3 point{0.0f};        // where the ray or box first touches the collider
    Vec3 normal{0.0f};       // the collider's surface normal there
    float distance = 0.0f;   // along the query's direction

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// What a collision event tells each side about the other.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // its body, or none

    GameObject* gameObject() const;
    Transform* transform() const;
};

// Every query sees only enabled colliders of active objects on the layers of its mask
// (kDefaultRaycastLayers when none is given), and trigger colliders only when its
// QueryTriggerInteraction says so (by default they are left out). Hits come sorted by
// distance, nearest first; equal distances keep the colliders' creation order. A query that
// starts inside a collider reports it at distance 0, with the reversed direction as normal
// and the query's origin as point. A zero direction hits nothing. Lengths are unlimited
// unless a maximum distance is given.
class Physics {
public:
    // The closest hit of a ray.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit of a ray, in a new array.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits of a ray, as many as fit, into the caller's buffer; returns how many.
    // Entries past that count are left as they were.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A box (centre, half extents, orientation) moved along `direction`: the nearest hits, as
    // many as fit, each with the distance the box travels before it touches that collider.
    static int BoxCastNonAlloc(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                               std::span<RaycastHit> results, const Quat& orientation = Quat(1, 0, 0, 0),
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider that shares volume with the box, in creation order, into `results`
    // (cleared first); returns how many.
    static int OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Ref<Collider>>& results,
                          const Quat& orientation = Quat(1, 0, 0, 0), int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Acceleration of every body that uses gravity (default 9.81 downwards).
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default false).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

}  // namespace engine::physics
