/*
 * Sets the goal amount when the level scene starts, then advances two separate counts toward it.
 * Each count is capped at the target and ignores further calls once it gets there.
 */
#include "managers/goal_manager.h"

#include "managers/level_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::managers {

void GoalManager::Awake() {
    RegisterSceneLocal(this);
}

void GoalManager::Start() {
    // With the switch off the target stays 0.
    if (!RemoteConfigService::IsGoalCountEnabled()) return;
    LevelManager* levels = LevelManager::Instance();
    // The override wins over the remote value; without a level manager the goal of index 0 is
    // taken.
    targetGoalAmount = isGoalOverride
                           ? goalOverride
                           : RemoteConfigService::LevelGoalCountAt(levels ? levels->CurrentLevelIndex() : 0);
}

void GoalManager::IncreaseGoalAmountLogically(int32_t amount) {
    if (isLogicallyCompleted) return;
    currentLogicalGoalAmount += amount;
    int32_t reported = amount;
    if (currentLogicalGoalAmount >= targetGoalAmount) {
        // With a target of 10, a count of 8 and an amount of 5, 13 is cut to 10 and listeners
        // receive 0.
        currentLogicalGoalAmount = targetGoalAmount;
        isLogicallyCompleted = true;
        reported = 0;
    }
    OnGoalIncreasedLogic.Invoke(reported);
}

void GoalManager::IncreaseGoalAmountVisually(int32_t amount) {
    if (isVisuallyCompleted) return;
    currentVisualGoalAmount += amount;
    int32_t reported = amount;
    if (currentVisualGoalAmount >= targetGoalAmount) {
        currentVisualGoalAmount = targetGoalAmount;
        isVisuallyCompleted = true;
        // Raised before OnGoalIncreasedVisual, with the count and flag already final.
        OnLevelComplete.Invoke();
        reported = targetGoalAmount - currentLogicalGoalAmount;
    }
    OnGoalIncreasedVisual.Invoke(reported);
}

}  // namespace tandrel::managers
