// Passes the contact events of the object it sits on to six notifications, so that another
// object can hear a collider's contacts without being placed on it. Contacts and subscriptions
// all happen on the main thread; a listener may subscribe or unsubscribe during a dispatch
// (the notification dispatches over a snapshot of its listeners).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tandrel::game {

class ColliderEventWrapper : public engine::Behaviour {
public:
    // With the other collider.
    engine::Event<engine::physics::Collider&> OnColliderTriggerEnter;
    engine::Event<engine::physics::Collider&> OnColliderTriggerStay;
    engine::Event<engine::physics::Collider&> OnColliderTriggerExit;
    // With the collision record.
    engine::Event<const engine::physics::Collision&> OnColliderCollisionEnter;
    engine::Event<const engine::physics::Collision&> OnColliderCollisionStay;
    engine::Event<const engine::physics::Collision&> OnColliderCollisionExit;

    bool WantsUpdates() const override { return false; }

private:
    // Called by the physics pass.
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionStay(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;
};

}  // namespace tandrel::game
