// A state of a single passenger's state machine: entered, updated by its owner, and left.
#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace tandrel::game {

class Human;
class HumanStateHandler;

class HumanState {
public:
    HumanState(Human* human, HumanStateHandler* stateHandler);
    virtual ~HumanState() = default;
    HumanState(const HumanState&) = delete;
    HumanState& operator=(const HumanState&) = delete;

    virtual void OnStateEnter() = 0;
    virtual void OnStateUpdate() = 0;
    virtual void OnStateExit() = 0;

protected:
    engine::Ref<Human> human;
    engine::Ref<engine::Transform> transform;
    // The machine that owns this state.
    HumanStateHandler* stateHandler;
};

}  // namespace tandrel::game
