/*
 * Entering turns per-frame handling off and switches to Idle with zero fade time.
 */
#include "game/human_idle_state.h"

#include "game/human.h"

namespace tandrel::game {

void HumanIdleState::OnStateEnter() {
    if (!human) return;
    human->SetEnabled(false);
    if (human->Animator()) human->Animator()->ChangeAnimationState(HumanAnimationType::Idle, 0.0f);
}

}  // namespace tandrel::game
