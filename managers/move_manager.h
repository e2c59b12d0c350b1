// The level's move budget: counts the player's moves and, when the move limit of the remote
// configuration is on, loses the level with NoMovesLeft once the budget is used up. Belongs to
// its level scene; nothing in play reports moves to it yet.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel::managers {

class MoveManager : public engine::Behaviour, public engine::SingleInstance<MoveManager> {
public:
    // Authored: use moveCountOverride instead of the remote value.
    bool isMoveCountOverride = false;
    int32_t moveCountOverride = 0;
    // Moves left; the HUD reads it directly.
    int32_t remainingMoveCount = 0;
    // Moves made.
    int32_t currentMoveCount = 0;

    engine::Event<> OnPlayerMoved;
    // Raised after the budget went down (after a failure it caused, so listeners see 0).
    engine::Event<> OnMoveCountDecreased;

    int32_t GetRemainingMoveCount() const { return remainingMoveCount; }
    int32_t GetCurrentMoveCount() const { return currentMoveCount; }

    // Counts one move and applies the move limit.
    void InputManagerOnly_PlayerMove();

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
