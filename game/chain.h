// A chain wrapped round a locked bus: held still on a hinge until its lock opens, then let
// fall, shrunk and hidden.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tasks/task.h"

namespace tandrel::game {

class Chain : public engine::Behaviour {
public:
    // The chain has been opened.
    bool _destroyed = false;
    // Strength of the push backwards when it opens.
    float m_force = 0.0f;
    engine::Ref<engine::physics::Rigidbody> m_mainRigidbody;
    engine::Ref<engine::physics::HingeJoint> m_mainHingeJoint;
    std::vector<engine::Ref<engine::physics::HingeJoint>> m_jointList;
    // The links.
    std::vector<engine::Ref<engine::physics::Rigidbody>> m_rigidbodyList;

    // Lets the chain fall (once), as a routine of its own.
    void Open();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task OpenRoutine();
    void SetBodiesKinematic(bool value);
};

}  // namespace tandrel::game
