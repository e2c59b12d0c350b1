/*
 * Forwards each static query and setting to the PhysicsWorld of whichever world is current at the
 * call, so nothing is stored here and a change of world takes effect at once. The hit and
 * collision accessors go through their collider handle and give null when it is empty.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

using detail::PhysicsWorld;

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
// The body is looked up when asked for, not kept with the hit, so it may differ from the one at
// the time of the cast.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? &collider->transform() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // The direction need not have unit length: the world normalises it first, so hit.distance and
    // maxDistance are world lengths.
    return PhysicsWorld::Current().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    PhysicsWorld::Current().RaycastAll(ray, out, maxDistance, layerMask, triggers);
    return out;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastNonAlloc(ray, results, maxDistance, layerMask, triggers);
}

int Physics::BoxCastNonAlloc(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                             std::span<RaycastHit> results, const Quat& orientation, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().BoxCastNonAlloc(center, halfExtents, direction, results, orientation,
                                                   maxDistance, layerMask, triggers);
}

int Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Ref<Collider>>& results,
                        const Quat& orientation, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, results, layerMask, triggers);
}

Vec3 Physics::gravity() {
    return PhysicsWorld::Current().gravity;
}
void Physics::SetGravity(const Vec3& g) {
    // Used from the next simulation step on, and by the current world alone.
    PhysicsWorld::Current().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    // Read once at the start of each query; it matters only to those passing UseGlobal.
    PhysicsWorld::Current().queriesHitTriggers = value;
}

}  // namespace engine::physics
