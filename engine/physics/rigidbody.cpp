/*
 * Enters a body in the current physics world on enable, withdraws it on disable or destruction,
 * and turns pushes into velocity or pending force.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine::physics {

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    if (value) {
        velocity_ = Vec3(0.0f);
        force_ = Vec3(0.0f);
    }
}

void Rigidbody::SetMass(float value) {
    // The floor keeps the division in AddForce away from zero: a mass of 0 or -2 becomes 1e-7.
    mass_ = std::max(value, 1e-7f);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    if (mode == ForceMode::Impulse) {
        velocity_ += force / mass_;
    } else {
        force_ += force;
    }
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorld::Current().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

}  // namespace engine::physics
