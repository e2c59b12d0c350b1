// Rigid bodies: a body moves its object under gravity and the forces it is given, once per
// frame in the physics phase (before Start and Update), with the frame's scaled time. A
// kinematic body is held still and moved only by code. Bodies do not push each other:
// touching bodies report collision events, nothing more. Rotation is not simulated.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::physics {

namespace detail {
class PhysicsWorld;
}

enum class ForceMode : std::uint32_t {
    Force = 0,    // a push spread over the next physics step (mass times acceleration)
    Impulse = 1,  // a kick that changes the velocity at once by force / mass
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic() const { return isKinematic_; }
    // Making a body kinematic stops it (its velocity becomes zero).
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    float mass() const { return mass_; }
    // Masses below 1e-7 are raised to it.
    void SetMass(float value);
    const Vec3& velocity() const { return velocity_; }
    void SetVelocity(const Vec3& v) { velocity_ = v; }

    // Does nothing to a kinematic body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    friend class detail::PhysicsWorld;
    detail::PhysicsWorld* world_ = nullptr;
    Vec3 velocity_{0.0f};
    Vec3 force_{0.0f};  // gathered until the next step
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace engine::physics
