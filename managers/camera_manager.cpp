/*
 * Plays the celebration effects when the game manager announces a won level. Start makes the
 * subscription and OnDestroy drops it, because the callback captures this component and must not
 * run once it is gone.
 */
#include "managers/camera_manager.h"

#include "managers/game_manager.h"

namespace tandrel::managers {

void CameraManager::Awake() {
    RegisterSceneLocal(this);
}

void CameraManager::Start() {
    // Without a game manager nothing is subscribed, and the effects play only when called
    // directly.
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // OnLevelCompleted comes 1 s after the win.
    levelCompleted_ = game->OnLevelCompleted.Connect([this] { PlayLevelCompleteParticles(); });
}

void CameraManager::OnDestroy() {
    // The game manager outlives the level scene.
    levelCompleted_.Reset();
}

void CameraManager::PlayLevelCompleteParticles() {
    for (const auto& effect : levelCompleteParticles)
        if (effect) effect->Play();
}

void CameraManager::StopLevelCompleteParticles() {
    for (const auto& effect : levelCompleteParticles)
        if (effect) effect->Stop();
}

}  // namespace tandrel::managers
