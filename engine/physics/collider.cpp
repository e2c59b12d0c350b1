/*
 * Keeps a collider's registration in step with its life: enabling adds it to the current physics
 * world, disabling or destroying it removes it, and the shape setters report a move while world_
 * is set.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // A collider that changes kind starts afresh: its old contacts end without events.
    if (auto* w = world_) {
        w->RemoveCollider(this);
        w->AddCollider(this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>(true);
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Current().AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderMoved(this);
}

void BoxCollider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& s) {
    size_ = s;
    ShapeChanged();
}

detail::Obb BoxCollider::WorldBox() const {
    const Transform& t = transform();
    // The box takes half extents: size 1 under a scale of 4 gives 2.
    return detail::MakeObb(t.TransformPoint(center_), size_ * t.lossyScale() * 0.5f, t.rotation());
}

}  // namespace engine::physics
