// The second copy of the ray queries (see game/raycast_operations.h): the same results, but it
// keeps the last ray it built and the hit of three of its closest-hit queries, its direction
// queries cast from a scene object's position, and it never writes to the log. Nothing in the
// game creates one.
#pragma once

#include <optional>
#include <vector>

#include "game/raycast_operations.h"

namespace tandrel::game::utilities {

// Answers ray queries by recording the ray in _cacheRay and then, for most of them, handing the
// same arguments to a short-lived game::RaycastOperations made from the same camera. The queries
// that must keep a hit or use the member buffer, and one that casts from an object within a layer,
// call the game::detail helpers or the physics directly. The two caches are shared by the whole
// object and overwritten in place, so read CacheRay and CacheHit before the next query runs.
class RaycastOperations {
public:
    explicit RaycastOperations(engine::render::Camera* mainCamera) : _mainCamera(mainCamera) {}

    // The ray the last query built.
    const engine::Ray& CacheRay() const { return _cacheRay; }
    // The hit of the last GetObjectOfType (layer), GetObjectOfTypeByRaycastingWithDirection
    // (layer) or GetObjectOfTypeByRaycastingWithDirectionParent.
    const engine::physics::RaycastHit& CacheHit() const { return _cacheHit; }

    std::optional<engine::Vec3> GetRaycastPlanePoint(const engine::Vec3& screenPosition,
                                                     const engine::Vec3& inNormal,
                                                     const engine::Vec3& inPosition) {
        // This call is made for its side effect on CacheRay. The forwarded query takes the screen
        // position, not the ray, so both must get the same position for the kept ray to match the
        // answer.
        CameraRay(screenPosition);
        return First().GetRaycastPlanePoint(screenPosition, inNormal, inPosition);
    }
    engine::Vec3 GetHitPoint(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().GetHitPoint(screenPosition);
    }
    engine::Vec3 GetSurfaceNormal(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().GetSurfaceNormal(screenPosition);
    }
    engine::Vec3 GetHitPointByDirectionFromPosition(const engine::Vec3& center,
                                                    const engine::Vec3& direction) {
        RayFrom(center, direction);
        return First().GetHitPointByDirectionFromPosition(center, direction);
    }
    template <class T>
    engine::Vec3 GetHitPoint(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetHitPoint<T>(screenPosition);
    }
    template <class T>
    engine::Vec3 GetSurfaceNormal(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetSurfaceNormal<T>(screenPosition);
    }

    template <class T>
    T* GetObjectOfType(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        // The hit stays inside the forwarded query, so CacheHit is left as it was. The overload
        // with a layer does update it.
        return First().template GetObjectOfType<T>(screenPosition);
    }
    template <class T>
    T* GetObjectOfType(int layer, const engine::Vec3& screenPosition) {
        // CameraRay returns a reference to _cacheRay, so the ray that is cast and the ray that is
        // kept are one object.
        return KeptClosest<T>(CameraRay(screenPosition), layer);
    }
    template <class T>
    T* GetObjectOfTypeInChildren(int layer, const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetObjectOfTypeInChildren<T>(layer, screenPosition);
    }
    // Only with a layer in this copy.
    template <class T>
    T* GetObjectOfTypeInParent(int layer, const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetObjectOfTypeInParent<T>(layer, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAll(const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetObjectOfTypeWithinAll<T>(screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAll(int layer, const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetObjectOfTypeWithinAll<T>(layer, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAllNonAlloc(const engine::Vec3& screenPosition) {
        // No ray is built here because the overload with a layer builds it.
        return GetObjectOfTypeWithinAllNonAlloc<T>(engine::physics::kDefaultRaycastLayers, screenPosition);
    }
    template <class T>
    T* GetObjectOfTypeWithinAllNonAlloc(int layer, const engine::Vec3& screenPosition) {
        // The hits go into the member buffer, which is reused from call to call, instead of into a
        // list made for each query. CacheHit is not touched.
        return game::detail::FirstCarriedInBuffer<T>(CameraRay(screenPosition), layer, _cacheHitArray);
    }

    // From the object's position along `direction`: every hit, default layers, the first T.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirection(const engine::GameObject& gameObject,
                                                const engine::Vec3& direction) {
        // Read once, so that the kept ray and the forwarded query start from the same point. The
        // forwarded query takes an origin where this one takes an object.
        const engine::Vec3 origin = gameObject.transform().position();
        RayFrom(origin, direction);
        return First().template GetObjectOfTypeByRaycastingWithDirection<T>(origin, direction);
    }
    // From the object's position along `direction`: the closest hit within `layer`.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirection(int layer, const engine::GameObject& gameObject,
                                                const engine::Vec3& direction) {
        // Returns null both when nothing is hit and when the closest hit carries no T. An object
        // farther along the ray is not tried.
        return KeptClosest<T>(RayFrom(gameObject.transform().position(), direction), layer);
    }
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionParent(const engine::GameObject& gameObject,
                                                      const engine::Vec3& direction) {
        RayFrom(gameObject.transform().position(), direction);
        // The hit is written straight into _cacheHit, and the early return keeps the collider
        // below from being read after a miss.
        if (!game::detail::Closest(_cacheRay, engine::physics::kDefaultRaycastLayers, _cacheHit))
            return nullptr;
        // The search goes to the direct parent of the collider that was hit, not to the collider's
        // own object. A collider at the root of the scene has no parent, so the answer is null
        // even though CacheHit holds a hit.
        engine::Transform* parent = _cacheHit.collider->transform().parent();
        return parent ? parent->gameObject().template GetComponent<T>() : nullptr;
    }
    // From the object's position, every hit within `layer`: the first T, or none without a word.
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionWithinAll(int layer, const engine::GameObject& gameObject,
                                                         const engine::Vec3& direction) {
        // Cast here and not forwarded. The length is unlimited, so only `layer` restricts what can
        // be hit, and the list of hits is dropped once the first T is found.
        return game::detail::FirstCarried<T>(engine::physics::Physics::RaycastAll(
            RayFrom(gameObject.transform().position(), direction), engine::physics::kInfinity, layer));
    }
    template <class T>
    T* GetObjectOfTypeByRaycastingWithDirectionWithinAll(const engine::GameObject& gameObject,
                                                         const engine::Vec3& direction) {
        RayFrom(gameObject.transform().position(), direction);
        return First().template GetObjectOfTypeByRaycastingWithDirectionWithinAll<T>(gameObject, direction);
    }
    template <class T>
    T* GetObjectOfTypeFromTransform(int layer, const engine::Vec3& offset, const engine::Transform& transform,
                                    const engine::Vec3& direction) {
        // The offset is added to the position as it is, without the transform's rotation or scale:
        // a position of (1, 0, 0) and an offset of (0, 2, 0) start the ray at (1, 2, 0) however
        // the object is turned. The same sum must be used in GetObjectsOfTypeFromTransform.
        RayFrom(transform.position() + offset, direction);
        return First().template GetObjectOfTypeFromTransform<T>(layer, offset, transform, direction);
    }
    template <class T>
    std::vector<T*> GetObjectsOfTypeFromTransform(int layer, const engine::Vec3& offset,
                                                  const engine::Transform& transform,
                                                  const engine::Vec3& direction) {
        RayFrom(transform.position() + offset, direction);
        return First().template GetObjectsOfTypeFromTransform<T>(layer, offset, transform, direction);
    }
    template <class T>
    std::vector<T*> GetObjectsOfType(int layer, const engine::Vec3& screenPosition) {
        CameraRay(screenPosition);
        return First().template GetObjectsOfType<T>(layer, screenPosition);
    }

private:
    // Each query keeps the ray it casts.
    const engine::Ray& CameraRay(const engine::Vec3& screenPosition) {
        _cacheRay = game::detail::CameraRay(_mainCamera.Get(), screenPosition);
        return _cacheRay;
    }
    // The returned reference points at _cacheRay, so a caller that needs the ray beyond the next
    // query has to copy it.
    const engine::Ray& RayFrom(const engine::Vec3& origin, const engine::Vec3& direction) {
        _cacheRay = engine::Ray(origin, direction);
        return _cacheRay;
    }
    template <class T>
    T* KeptClosest(const engine::Ray& ray, int layer) {
        // Closest fills _cacheHit and tells whether anything was hit. The component is looked up
        // only after a hit, so a stale or empty collider is not read on a miss.
        return game::detail::Closest(ray, layer, _cacheHit) ? game::detail::Carried<T>(_cacheHit) : nullptr;
    }
    // The first copy answers every query whose result needs nothing kept.
    game::RaycastOperations First() const { return game::RaycastOperations(_mainCamera.Get()); }

    engine::Ref<engine::render::Camera> _mainCamera;
    engine::Ray _cacheRay;
    // Can be older than _cacheRay. After GetObjectOfType with a layer and then GetHitPoint, the
    // ray belongs to the second query and the hit still to the first.
    engine::physics::RaycastHit _cacheHit;
    // Scratch space for GetObjectOfTypeWithinAllNonAlloc. Its contents have no meaning between
    // queries.
    game::detail::HitBuffer _cacheHitArray{};
};

}  // namespace tandrel::game::utilities
