/*
 * Answers the ray queries that need no component type. The plane query is plain arithmetic and
 * never asks the physics engine; the others take the closest hit on the default layers. A missed
 * point query returns zero, which looks the same as a hit at the world origin.
 */
#include "game/raycast_operations.h"

namespace tandrel::game {

engine::Ray detail::CameraRay(const engine::render::Camera* camera, const engine::Vec3& screenPosition) {
    // A zero direction hits nothing.
    if (!camera) return engine::Ray(engine::Vec3(0.0f), engine::Vec3(0.0f));
    return camera->ScreenPointToRay(engine::Vec3(screenPosition.x, screenPosition.y, 0.0f));
}

std::optional<engine::Vec3> RaycastOperations::GetRaycastPlanePoint(const engine::Vec3& screenPosition,
                                                                    const engine::Vec3& inNormal,
                                                                    const engine::Vec3& inPosition) const {
    engine::Vec3 n = engine::math::Normalized(inNormal);
    engine::Ray ray = CameraRay(screenPosition);
    float v = glm::dot(n, ray.direction);
    // v is zero for a ray along the plane and for the zero direction used without a camera; both
    // must leave before the division by v.
    if (detail::IsApproximatelyZero(v)) return std::nullopt;
    // Solves dot(origin + t * direction, n) = dot(inPosition, n) for t. From height 10 straight
    // down onto a plane at height 0 with an upward normal, v is -1 and t is (0 - 10) / -1 = 10.
    float t = (glm::dot(inPosition, n) - glm::dot(ray.origin, n)) / v;
    if (t > 0.0f) return ray.origin + t * ray.direction;
    return std::nullopt;
}

engine::Vec3 RaycastOperations::GetHitPoint(const engine::Vec3& screenPosition) const {
    engine::physics::RaycastHit hit;
    return detail::Closest(CameraRay(screenPosition), engine::physics::kDefaultRaycastLayers, hit)
               ? hit.point
               : engine::Vec3(0.0f);
}

engine::Vec3 RaycastOperations::GetSurfaceNormal(const engine::Vec3& screenPosition) const {
    engine::physics::RaycastHit hit;
    return detail::Closest(CameraRay(screenPosition), engine::physics::kDefaultRaycastLayers, hit)
               ? hit.normal
               : engine::Vec3(0.0f);
}

engine::Vec3 RaycastOperations::GetHitPointByDirectionFromPosition(const engine::Vec3& center,
                                                                   const engine::Vec3& direction) const {
    engine::physics::RaycastHit hit;
    return detail::Closest(engine::Ray(center, direction), engine::physics::kDefaultRaycastLayers, hit)
               ? hit.point
               : engine::Vec3(0.0f);
}

}  // namespace tandrel::game
