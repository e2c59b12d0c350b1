// Ray queries against the level scene: from a screen position through the main camera, or
// from a point along a direction. They return a point, a normal, a component found on the hit
// object, or a list of components. The drag controller uses the ground point under the
// finger, the bus under the finger and the board cell below a bus cell; the rest of the family
// serves tools and tests.
//
// A hit carries T when the object of the hit collider has a T itself. Every-hit queries walk
// the hits in the order the physics engine returns them (nearest first).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tandrel::game {

namespace detail {
// |v| < max(0.000001 |v|, 8 x the smallest positive subnormal float): zero for the queries.
inline bool IsApproximatelyZero(float v) {
    return std::fabs(v) < std::max(0.000001f * std::fabs(v), 8.0f * 1.4e-45f);
}

// The camera ray through the pixel (x, y); with no camera, a ray that hits nothing.
engine::Ray CameraRay(const engine::render::Camera* camera, const engine::Vec3& screenPosition);
// The closest hit within `layer`, unlimited in length.
inline bool Closest(const engine::Ray& ray, int layer, engine::physics::RaycastHit& hit) {
    return engine::physics::Physics::Raycast(ray, hit, engine::physics::kInfinity, layer) && hit.collider;
}
// The T on the hit collider's own object, or none.
template <class T>
T* Carried(const engine::physics::RaycastHit& hit) {
    engine::physics::Collider* c = hit.collider.Get();
    return c ? c->gameObject().template GetComponent<T>() : nullptr;
}
template <class T>
T* FirstCarried(const std::vector<engine::physics::RaycastHit>& hits) {
    for (const auto& hit : hits)
        if (T* t = Carried<T>(hit)) return t;
    return nullptr;
}
// The hit buffer of the non-allocating queries: emptied, filled by the query, then walked over
// the hits written.
using HitBuffer = std::array<engine::physics::RaycastHit, 5>;
template <class T>
T* FirstCarriedInBuffer(const engine::Ray& ray, int layer, HitBuffer& buffer) {
    buffer.fill(engine::physics::RaycastHit{});
    int n = engine::physics::Physics::RaycastNonAlloc(ray, buffer, engine::physics::kInfinity, layer);
    for (int i = 0; i < n; ++i)
        if (T* t = Carried<T>(buffer[static_cast<std::size_t>(i)])) return t;
    return nullptr;
}
template <class T>
std::vector<T*> AllCarried(const std::vector<engine::physics::RaycastHit>& hits) {
    std::vector<T*> out;
    for (const auto& hit : hits)
        if (T* t = Carried<T>(hit)) out.push_back(t);
    return out;
}
}  // namespace detail

class RaycastOperations {
public:
    explicit RaycastOperations(engine::render::Camera* mainCamera) : _mainCamera(mainCamera) {}

    // Where the camera ray through the screen position meets the plane through `inPosition`
    // with normal `inNormal`; none when the ray runs parallel to it or meets it behind the camera.
    std::optional<engine::Vec3> GetRaycastPlanePoint(const engine::Vec3& screenPosition,
                                                     const engine::Vec3& inNormal,
                                                     const engine::Vec3& inPosition) const;

    // Closest hit of the camera ray, default layers: its point / normal (zero without a hit).
    engine::Vec3 GetHitPoint(const engine::Vec3& screenPosition) const;
    engine::Vec3 GetSurfaceNormal(const engine::Vec3& screenPosition) const;
    // Closest hit from `center` along `direction`, default layers: its point (zero without one).
    engine::Vec3 GetHitPointByDirectionFromPosition(const engine::Vec3& center,
                                                    const engine::Vec3& direction) const;

    // Every hit of the camera ray: the point / normal of the last one that carries T.
    template <class T>
    engine::Vec3 GetHitPoint(const engine::Vec3& screenPosition) const {
        engine::Vec3 point(0.0f);
        for (const auto& hit : engine::physics::Physics::RaycastAll(CameraRay(screenPosition)))
            if (detail::Carried<T>(hit)) point = hit.point;
        return point;
    }
    template <class T>
    engine::Vec3 GetSurfaceNormal(const engine::Vec3& screenPosition) const {
        engine::Vec3 normal(0.0f);
        for (const auto& hit : engine::physics::Physics::RaycastAll(CameraRay(screenPosition)))
            if (detail::Carried<T>(hit)) normal = hit.normal;
        return normal;
    }

    // Closest hit of the camera ray: T carried by it, or none.
    template <class T>
    T* GetObjectOfType(const engine::Vec3& screenPosition) const {
        return GetObjectOfType<T>(engine::physics::kDefaultRaycastLayers, screenPosition);
    }
    template <class T>
    T* GetObjectOfType(int layer, const engine::Vec3& screenPosition) const {
        engine::physics::RaycastHit hit;
        return detail::Closest(CameraRay(screenPosition), layer, hit) ? detail::Carried<T>(hit) : nullptr;
    }
    // Closest hit of the camera ray: the first T on the hit object or its descendants.
    template <class T>
    T* GetObjectOfTypeInChildren(int layer, const engine::Vec3& screenPosition) const {
        engine::physics::RaycastHit hit;
        if (!detail::Closest(CameraRay(screenPosition), layer, hit)) return nullptr;
        return hit.collider->gameObject().template GetComponentInChildren<T>();
    }
    // Closest hit of the camera ray: the first T on the hit object or, failing that, its
    // nearest ancestor that has one.
    template <class T>
    T* GetObjectOfTypeInParent(const engine::Vec3& screenPosition) const {
        return GetObjectOfTypeInParent<T>(engine::physics::kDefaultRaycastLayers, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeInParent(int layer, const engine::Vec3& screenPosition) const {
        engine::physics::RaycastHit hit;
        if (!detail::Closest(CameraRay(screenPosition), layer, hit)) return nullptr;
        return hit.collider->gameObject().template GetComponentInParent<T>();
    }

    // Every hit of the camera ray: T of the first one that carries T.
    template <class T>
    T* GetObjectOfTypeWithinAll(const engine::Vec3& screenPosition) const {
        return GetObjectOfTypeWithinAll<T>(engine::physics::kDefaultRaycastLayers, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAll(int layer, const engine::Vec3& screenPosition) const {
        return detail::FirstCarried<T>(engine::physics::Physics::RaycastAll(
            CameraRay(screenPosition), engine::physics::kInfinity, layer));
    }
    // The same over at most 5 hits, written into the one reused buffer.
    template <class T>
    T* GetObjectOfTypeWithinAllNonAlloc(const engine::Vec3& screenPosition) {
        return GetObjectOfTypeWithinAllNonAlloc<T>(engine::physics::kDefaultRaycastLayers, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAllNonAlloc(int layer, const engine::Vec3& screenPosition) {
        return detail::FirstCarriedInBuffer<T>(CameraRay(screenPosition), layer, _cacheHitArray);
    }

    // From `origin` along `direction`: every hit, default layers, T of the first that carries T.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirection(const engine::Vec3& origin,
                                                const engine::Vec3& direction) const {
        return detail::FirstCarried<T>(engine::physics::Physics::RaycastAll(engine::Ray(origin, direction)));
    }
    // From `origin` along `direction`: the closest hit within `layer`, T carried by it or none.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirection(int layer, const engine::Vec3& origin,
                                                const engine::Vec3& direction) const {
        engine::physics::RaycastHit hit;
        return detail::Closest(engine::Ray(origin, direction), layer, hit) ? detail::Carried<T>(hit)
                                                                           : nullptr;
    }
    // From the object's position: the closest hit, default layers, T on the hit object's parent
    // only; none when that object has no parent.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionParent(const engine::GameObject& gameObject,
                                                      const engine::Vec3& direction) const {
        engine::physics::RaycastHit hit;
        if (!detail::Closest(engine::Ray(gameObject.transform().position(), direction),
                             engine::physics::kDefaultRaycastLayers, hit))
            return nullptr;
        engine::Transform* parent = hit.collider->transform().parent();
        return parent ? parent->gameObject().template GetComponent<T>() : nullptr;
    }
    // From `origin` along `direction`, every hit within `layer`: T of the first that carries T,
    // else none after the log line "No object found!".
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionWithinAll(int layer, const engine::Vec3& origin,
                                                         const engine::Vec3& direction) const {
        T* t = detail::FirstCarried<T>(engine::physics::Physics::RaycastAll(
            engine::Ray(origin, direction), engine::physics::kInfinity, layer));
        if (!t) engine::Log::Info("No object found!");
        return t;
    }
    // The same from an object's position on the default layers, without the log line.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionWithinAll(const engine::GameObject& gameObject,
                                                         const engine::Vec3& direction) const {
        return detail::FirstCarried<T>(
            engine::physics::Physics::RaycastAll(engine::Ray(gameObject.transform().position(), direction)));
    }
    // From the transform's position plus `offset`, every hit within `layer`: the first T / every T.
    template <class T>
    T* GetObjectOfTypeFromTransform(int layer, const engine::Vec3& offset, const engine::Transform& transform,
                                    const engine::Vec3& direction) const {
        return detail::FirstCarried<T>(engine::physics::Physics::RaycastAll(
            engine::Ray(transform.position() + offset, direction), engine::physics::kInfinity, layer));
    }
    template <class T>
    std::vector<T*> GetObjectsOfTypeFromTransform(int layer, const engine::Vec3& offset,
                                                  const engine::Transform& transform,
                                                  const engine::Vec3& direction) const {
        return detail::AllCarried<T>(engine::physics::Physics::RaycastAll(
            engine::Ray(transform.position() + offset, direction), engine::physics::kInfinity, layer));
    }
    // Every hit of the camera ray within `layer`: the T of each hit that carries one, in order.
    template <class T>
    std::vector<T*> GetObjectsOfType(int layer, const engine::Vec3& screenPosition) const {
        return detail::AllCarried<T>(engine::physics::Physics::RaycastAll(CameraRay(screenPosition),
                                                                          engine::physics::kInfinity, layer));
    }

private:
    engine::Ray CameraRay(const engine::Vec3& screenPosition) const {
        return detail::CameraRay(_mainCamera.Get(), screenPosition);
    }

    engine::Ref<engine::render::Camera> _mainCamera;
    detail::HitBuffer _cacheHitArray{};
};

}  // namespace tandrel::game
