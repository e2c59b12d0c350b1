/*
 * Binds a state to its passenger, that passenger's transform and the owning machine.
 */
#include "game/human_state.h"

#include "game/human.h"

namespace tandrel::game {

HumanState::HumanState(Human* humanOwner, HumanStateHandler* handler)
    : human(humanOwner), transform(&humanOwner->transform()), stateHandler(handler) {}

}  // namespace tandrel::game
