// Colliders: the shapes that queries hit and that meet in trigger and collision events.
// A collider takes part while it is enabled and its object is active in the hierarchy;
// disabling it (or deactivating or destroying its object) drops its contacts at once,
// without exit events.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/geometry.h"

namespace engine::physics {

class Rigidbody;

namespace detail {
class PhysicsWorld;
}

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports enter, stay and exit of other colliders and is left out of queries
    // unless they ask for triggers.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // The world-space box around the collider, from its transform as it is now.
    Bounds bounds() const { return detail::BoundsOf(WorldBox()); }
    // The rigid body on this object or its nearest ancestor that has one, or null.
    Rigidbody* attachedRigidbody() const;

    // The collider's shape in world space.
    virtual detail::Obb WorldBox() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

protected:
    // Call after a change of shape, so queries see it at once.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    detail::PhysicsWorld* world_ = nullptr;  // where it is registered, while it is
    int proxy_ = -1;
    std::uint32_t registration_ = 0;  // counts registrations; stale contacts compare it
    bool isTrigger_ = false;
};

// A box: `center` and `size` in the object's local frame, turned and scaled with its
// transform (lossy scale: a parent's non-uniform scale under a rotation is not sheared).
class BoxCollider final : public Collider {
public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& s);

    detail::Obb WorldBox() const override;

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace engine::physics
