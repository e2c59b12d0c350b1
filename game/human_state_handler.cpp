/*
 * Runs one passenger's states, owning each in a list while a plain pointer marks the current one.
 * Both change methods call OnStateExit on the old state before OnStateEnter on the new, so the two
 * never overlap. The pointer is already switched when OnStateEnter runs.
 */
#include "game/human_state_handler.h"

#include <typeinfo>

#include "game/human_idle_state.h"
#include "game/human_move_bus_state.h"

namespace tandrel::game {

namespace {

bool IsOfType(const HumanState* state, std::type_index type) {
    return state && std::type_index(typeid(*state)) == type;
}

}  // namespace

HumanStateHandler::HumanStateHandler(Human* human,
                                     std::shared_ptr<const data::HumanSettingsSO> humanSlideDataSO) {
    // Both states get `this` while the handler is still being constructed, so they must not call
    // back into it from their constructors.
    _stateList.push_back(std::make_unique<HumanIdleState>(human, this));
    _stateList.push_back(std::make_unique<HumanMoveBusState>(human, this, std::move(humanSlideDataSO)));
    // Runs the idle state's OnStateEnter inside this constructor; it has to follow the push_backs,
    // since GetState searches the list.
    ChangeState(typeid(HumanIdleState));
}

HumanState* HumanStateHandler::GetState(std::type_index stateType) const {
    for (const auto& state : _stateList)
        if (IsOfType(state.get(), stateType)) return state.get();
    return nullptr;
}

void HumanStateHandler::ChangeState(std::type_index stateType) {
    if (!_active || IsOfType(_currentState, stateType)) return;
    if (_currentState) _currentState->OnStateExit();
    _currentState = GetState(stateType);
    if (_currentState) _currentState->OnStateEnter();
}

void HumanStateHandler::ChangeStateHard(std::type_index stateType) {
    if (!_currentState) return;
    if (!IsOfType(_currentState, stateType)) {
        _currentState->OnStateExit();
        _currentState = GetState(stateType);
    }
    if (_currentState) _currentState->OnStateEnter();
}

void HumanStateHandler::UpdateState() {
    if (_currentState) _currentState->OnStateUpdate();
}

}  // namespace tandrel::game
