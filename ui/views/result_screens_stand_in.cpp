#include "ui/views/result_screens_stand_in.h"

#include "engine/core/log.h"
#include "managers/game_manager.h"
#include "managers/level_manager.h"

namespace tandrel::ui {

using managers::GameManager;

void ResultScreensStandIn::Start() {
    GameManager* game = GameManager::Instance();
    if (!game) {
        engine::Log::Error("ResultScreensStandIn: no GameManager; levels do not follow each other");
        return;
    }
    // A won level moves the counters on before OnLevelCompleted, a lost one leaves them: in
    // both cases the current level is the one to play next.
    connections_.push_back(game->OnLevelCompleted.Connect([this] { OnLevelEnded(); }));
    connections_.push_back(game->OnLevelFailed.Connect([this] { OnLevelEnded(); }));
}

void ResultScreensStandIn::OnDestroy() {
    connections_.clear();
}

void ResultScreensStandIn::OnLevelEnded() {
    // A level played by itself ends where it ends.
    if (managers::LevelManager::IsPlayingByItself()) return;
    engine::tasks::StartRoutine(this, LoadCurrentLevelNextFrame());
}

engine::tasks::Task ResultScreensStandIn::LoadCurrentLevelNextFrame() {
    co_await engine::tasks::NextFrame();
    if (managers::LevelManager* levels = managers::LevelManager::Instance()) levels->LoadCurrentLevel();
}

}  // namespace tandrel::ui
