// Hinge joint: holds its object's rigid body at an anchor, fixed in the world or on a
// connected body, until the joint is disabled or destroyed. The held body does not fall or
// drift; rotation about the hinge is not simulated.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine::physics {

class Rigidbody;

namespace detail {
class PhysicsWorld;
}

class HingeJoint final : public Component {
public:
    ~HingeJoint() override;

    // The body the anchor is held to; none holds it to a fixed point in the world.
    Ref<Rigidbody> connectedBody;
    // The held point, in the local frame of this object.
    Vec3 anchor{0.0f};
    // Where the anchor is held: in the connected body's local frame, or in the world when
    // there is none. With autoConfigureConnectedAnchor it is taken from the anchor at the
    // first physics pass and while the body is kinematic, so a body let go keeps its place.
    Vec3 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    friend class detail::PhysicsWorld;
    detail::PhysicsWorld* world_ = nullptr;
    int visit_ = 0;            // the pass that last placed this joint's body
    Vec3 heldAt_{0.0f};        // where the anchor was held last, in the world
    bool connected_ = false;   // connectedAnchor is in a connected body's frame
    bool configured_ = false;  // the first pass has seen it
};

}  // namespace engine::physics
