#include "managers/game_manager.h"

#include <utility>

#include "engine/core/trace.h"
#include "managers/haptic_manager.h"

namespace tandrel::managers {

void GameManager::Awake() {
    RegisterLongLived(this);
}

void GameManager::SetState(GameState to) {
    GameState from = currentGameState;
    previousGameState = from;
    currentGameState = to;
    engine::Trace::Emit(
        "game_state",
        {{"from", ToString(from)}, {"to", ToString(to)}, {"failType", ToString(currentLevelFailType)}});
}

void GameManager::ChangeGameState(GameState gameState) {
    SetState(gameState);
}

void GameManager::ChangeGameStateToPrevious() {
    SetState(previousGameState);
}

void GameManager::CompleteLevel() {
    engine::tasks::StartRoutine(this, CompleteLevelRoutine());
}

engine::tasks::Task GameManager::CompleteLevelRoutine() {
    if (currentGameState != GameState::Gameplay) co_return;
    // Inside the call, so a second end of the level in the same frame finds it over.
    SetState(GameState::LevelComplete);
    co_await engine::tasks::WaitSeconds(1.0);
    // Not tested again: a view that changed the state meanwhile does not hold this back.
    engine::Trace::Emit("game_notification", {{"name", "OnLevelCompleted"}});
    if (OnLevelCompleted.HasListeners()) OnLevelCompleted.Invoke();
    LaunchHaptic(3);
}

void GameManager::FailLevel(LevelFailType failType) {
    if (currentGameState != GameState::Gameplay) return;
    currentLevelFailType = failType;
    SetState(GameState::LevelFailed);
    engine::Trace::Emit("game_notification", {{"name", "OnLevelFailed"}});
    if (OnLevelFailed.HasListeners()) OnLevelFailed.Invoke();
    LaunchHaptic(2);
}

void GameManager::RestartLevel() {
    if (currentGameState != GameState::Gameplay) return;
    currentLevelFailType = LevelFailType::Restart;
    SetState(GameState::LevelFailed);
    engine::Trace::Emit("game_notification", {{"name", "OnLevelRestarted"}});
    if (OnLevelRestarted.HasListeners()) OnLevelRestarted.Invoke();
}

void GameManager::LaunchHaptic(int amount) {
    HapticManager* haptics = HapticManager::Instance();
    if (!haptics) return;
    // Owned by the haptic manager, so the series ends with it; nobody waits for it.
    engine::tasks::StartRoutine(haptics, haptics->PlayHaptic(amount, 50, HapticType::LightImpact));
}

}  // namespace tandrel::managers
