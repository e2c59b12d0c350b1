// The play state of the running game: the current and previous state and why the level was
// lost. The only place where a level is won, lost or restarted; it says so through three
// notifications. Long-lived.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"
#include "managers/game_state.h"
#include "managers/level_fail_type.h"

namespace tandrel::managers {

class GameManager : public engine::Behaviour, public engine::SingleInstance<GameManager> {
public:
    GameState previousGameState = GameState::Gameplay;
    GameState currentGameState = GameState::Gameplay;
    // The last fail type; a completed level leaves it as it was.
    LevelFailType currentLevelFailType = LevelFailType::None;

    // Raised one second after a win.
    engine::Event<> OnLevelCompleted;
    engine::Event<> OnLevelFailed;
    // A restart raises only this one.
    engine::Event<> OnLevelRestarted;

    GameState PreviousGameState() const { return previousGameState; }
    GameState CurrentGameState() const { return currentGameState; }
    LevelFailType CurrentLevelFailType() const { return currentLevelFailType; }

    // No check, no notification.
    void ChangeGameState(GameState gameState);
    // Swaps the current and the previous state.
    void ChangeGameStateToPrevious();
    // These three act only during Gameplay.
    // The state changes at once; OnLevelCompleted follows 1 s of game time later.
    void CompleteLevel();
    void FailLevel(LevelFailType failType);
    void RestartLevel();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task CompleteLevelRoutine();
    void SetState(GameState to);
    static void LaunchHaptic(int amount);
};

}  // namespace tandrel::managers
