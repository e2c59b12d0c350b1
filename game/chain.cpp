/*
 * Holds the bodies kinematic from Awake until Open, whose routine frees and pushes them, freezes
 * them after half a second, shrinks them and deactivates the object.
 */
#include "game/chain.h"

#include "engine/core/game_object.h"
#include "engine/tasks/routine.h"
#include "engine/tween/shortcuts.h"

namespace tandrel::game {

void Chain::Awake() {
    SetBodiesKinematic(true);
}

void Chain::SetBodiesKinematic(bool value) {
    if (auto* main = m_mainRigidbody.Get()) main->SetIsKinematic(value);
    for (auto& link : m_rigidbodyList)
        if (auto* body = link.Get()) body->SetIsKinematic(value);
}

void Chain::Open() {
    engine::tasks::StartRoutine(this, OpenRoutine());
}

engine::tasks::Task Chain::OpenRoutine() {
    // Set before the first wait, the flag makes any later Open end here.
    if (_destroyed) co_return;
    _destroyed = true;
    if (auto* hinge = m_mainHingeJoint.Get()) engine::Destroy(hinge);
    SetBodiesKinematic(false);
    if (auto* main = m_mainRigidbody.Get())
        main->AddForce(-transform().forward() * m_force, engine::physics::ForceMode::Impulse);
    co_await engine::tasks::WaitRealMilliseconds(500);
    // Kinematic again, the bodies are no longer moved by physics while the tweens scale them.
    SetBodiesKinematic(true);
    if (auto* main = m_mainRigidbody.Get()) engine::tween::ScaleTo(main->transform(), 0.0f, 0.2f);
    for (auto& link : m_rigidbodyList)
        if (auto* body = link.Get()) engine::tween::ScaleTo(body->transform(), 0.0f, 0.2f);
    // Leaves 50 ms beyond the 0.2 s shrink.
    co_await engine::tasks::WaitRealMilliseconds(250);
    gameObject().SetActive(false);
}

}  // namespace tandrel::game
