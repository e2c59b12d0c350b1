// The state machine of a single passenger: an idle and a walk-to-seat state, looked up by
// their exact type. Its owner calls UpdateState each frame.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "data/human_settings_so.h"
#include "game/human_state.h"

namespace tandrel::game {

class HumanStateHandler {
public:
    // Makes the idle and the walk state, in that order, and enters idle.
    HumanStateHandler(Human* human, std::shared_ptr<const data::HumanSettingsSO> humanSlideDataSO);
    HumanStateHandler(const HumanStateHandler&) = delete;
    HumanStateHandler& operator=(const HumanStateHandler&) = delete;

    bool Active() const { return _active; }
    void SetActive(bool value) { _active = value; }
    // None after a change to a type that has no state.
    HumanState* CurrentState() const { return _currentState; }

    // Only while active, and only to a type other than the current state's: the current state
    // is left and the state of that type (none when there is none) entered.
    void ChangeState(std::type_index stateType);
    // Whatever the active flag, and only when there is a current state: leaves it when the type
    // differs, then enters the state of that type, also when it is the same one.
    void ChangeStateHard(std::type_index stateType);
    // The first state of exactly that type, or none.
    HumanState* GetState(std::type_index stateType) const;
    template <class T>
    T* GetState() const {
        return static_cast<T*>(GetState(typeid(T)));
    }
    // Updates the current state; nothing without one.
    void UpdateState();

private:
    bool _active = true;
    HumanState* _currentState = nullptr;
    std::vector<std::unique_ptr<HumanState>> _stateList;
};

}  // namespace tandrel::game
