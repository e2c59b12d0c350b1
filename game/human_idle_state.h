// A single passenger standing still: no per-frame work, the Idle animation.
#pragma once

#include "game/human_state.h"

namespace tandrel::game {

class HumanIdleState final : public HumanState {
public:
    using HumanState::HumanState;

    void OnStateEnter() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace tandrel::game
