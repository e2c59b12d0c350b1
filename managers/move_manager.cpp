/*
 * Awake sets the level's budget, from the authored override or from the remote entry of the
 * current level; each reported move then counts up, and where the limit applies also takes one
 * from the budget and fails the level at 0.
 */
#include "managers/move_manager.h"

#include "managers/game_manager.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::managers {

void MoveManager::Awake() {
    // The copy about to go still takes its value.
    RegisterSceneLocal(this);
    LevelManager* levels = LevelManager::Instance();
    // Set whether or not the move limit is on.
    remainingMoveCount =
        isMoveCountOverride ? moveCountOverride
                            : RemoteConfigService::LevelMoveCountAt(levels ? levels->CurrentLevelIndex() : 0);
}

void MoveManager::InputManagerOnly_PlayerMove() {
    currentMoveCount += 1;
    OnPlayerMoved.Invoke();
    LevelManager* levels = LevelManager::Instance();
    // Without a LevelManager the level does not count as a tutorial.
    if (!RemoteConfigService::IsMoveCountEnabled() || (levels && levels->IsCurrentLevelTutorial())) return;
    remainingMoveCount -= 1;
    if (remainingMoveCount <= 0) {
        // A move reported with 0 left would give -1, so the count is held at 0.
        remainingMoveCount = 0;
        GameManager* game = GameManager::Instance();
        if (game && game->CurrentGameState() != GameState::LevelComplete &&
            game->CurrentGameState() != GameState::LevelFailed)
            game->FailLevel(LevelFailType::NoMovesLeft);
    }
    OnMoveCountDecreased.Invoke();
}

}  // namespace tandrel::managers
