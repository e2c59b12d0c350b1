/*
 * Completes the level one real second after a win, with input switched off during the wait.
 */
#include "game/entrance_manager.h"

#include "engine/tasks/routine.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"

namespace tandrel::game {

engine::tasks::Task EntranceManager::WinGame() {
    using managers::GameManager;
    using managers::GameState;
    GameManager* game = GameManager::Instance();
    // A level that has already ended is left alone, input included.
    if (game && (game->CurrentGameState() == GameState::LevelComplete ||
                 game->CurrentGameState() == GameState::LevelFailed))
        co_return;
    if (auto* input = managers::InputManager::Instance()) input->SetIsEnabled(false);
    // The Ref can be tested after the wait, where a bare this might dangle.
    engine::Ref<EntranceManager> self(this);
    co_await engine::tasks::WaitRealMilliseconds(1000);
    // The scene may have been left meanwhile, or be on its way out this frame.
    if (!self || self->IsDestroyRequested() || self->gameObject().IsDestroyRequested()) co_return;
    // Looked up again, since the earlier pointer may be stale by now.
    if (GameManager* later = GameManager::Instance()) later->CompleteLevel();
}

}  // namespace tandrel::game
