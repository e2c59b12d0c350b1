/*
 * Forwards six physics callbacks, each to its own event through one shared helper, passing the
 * argument on by reference and keeping nothing.
 */
#include "game/collider_event_wrapper.h"

namespace tandrel::game {

namespace {

// A is deduced as const for collision records and non-const for trigger colliders, so one template
// fits both kinds of event. Without listeners nothing is invoked.
template <class E, class A>
void Raise(const E& event, A& argument) {
    if (event.HasListeners()) event.Invoke(argument);
}

}  // namespace

void ColliderEventWrapper::OnTriggerEnter(engine::physics::Collider& other) {
    Raise(OnColliderTriggerEnter, other);
}
void ColliderEventWrapper::OnTriggerStay(engine::physics::Collider& other) {
    Raise(OnColliderTriggerStay, other);
}
void ColliderEventWrapper::OnTriggerExit(engine::physics::Collider& other) {
    Raise(OnColliderTriggerExit, other);
}
void ColliderEventWrapper::OnCollisionEnter(const engine::physics::Collision& collision) {
    Raise(OnColliderCollisionEnter, collision);
}
void ColliderEventWrapper::OnCollisionStay(const engine::physics::Collision& collision) {
    Raise(OnColliderCollisionStay, collision);
}
void ColliderEventWrapper::OnCollisionExit(const engine::physics::Collision& collision) {
    Raise(OnColliderCollisionExit, collision);
}

}  // namespace tandrel::game
