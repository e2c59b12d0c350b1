// A gate at the board's edge. After every drop it opens a check window of 0.2 s in which the
// buses touching its detection area are checked for leaving. The window is here; the checks
// and the exit come with the gates.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/tasks/task.h"

namespace tandrel::game {

class Entrance : public engine::Behaviour {
public:
    // The detection area, a trigger.
    engine::Ref<engine::physics::BoxCollider> detectCollider;
    // True while the check window is open.
    bool _isCheckCollision = false;

    // Opens the check window; returns at once.
    void CheckExit();

    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task CheckExitRoutine();
};

}  // namespace tandrel::game
