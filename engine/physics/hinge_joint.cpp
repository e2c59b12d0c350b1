/*
 * Registers a joint with the current world on enable and takes it out again on disable or
 * destruction.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"

namespace engine::physics {

HingeJoint::~HingeJoint() {
    if (world_) world_->RemoveJoint(this);
}

void HingeJoint::OnEnable() {
    detail::PhysicsWorld::Current().AddJoint(this);
}

void HingeJoint::OnDisable() {
    if (world_) world_->RemoveJoint(this);
}

}  // namespace engine::physics
