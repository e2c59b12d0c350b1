/*
 * Keeps a label in step with the move manager's remaining count. Scene loading decides visibility
 * alone, while FollowMoveManager subscribes to the decrease event and writes the first number. The
 * count is read from the manager at each use and never stored here.
 */
#include "ui/elements/move_count_holder.h"

#include <string>

#include "engine/core/trace.h"
#include "managers/level_manager.h"
#include "managers/move_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::ui {

void MoveCountHolder::OnSceneLoaded() {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    const bool tutorial = levels && levels->IsCurrentLevelTutorial();
    Show(managers::RemoteConfigService::IsMoveCountEnabled() && !tutorial);
}

void MoveCountHolder::FollowMoveManager() {
    // Drops the old subscription first, so with no manager present the holder is left following
    // nothing.
    moveConnection_.Reset();
    if (managers::MoveManager* moves = managers::MoveManager::Instance())
        moveConnection_ = moves->OnMoveCountDecreased.Connect([this] { OnMoveCountDecreased(); });
    ShowCount();
}

void MoveCountHolder::ShowCount() {
    managers::MoveManager* moves = managers::MoveManager::Instance();
    if (engine::ui::Label* label = moveCountText.Get())
        label->SetText(std::to_string(moves ? moves->remainingMoveCount : 0));
}

void MoveCountHolder::OnMoveCountDecreased() {
    ShowCount();
    PlayPunchScaleAnimation();
    managers::MoveManager* moves = managers::MoveManager::Instance();
    // Five itself counts: 6 left gives just the punch, 5 adds the flash and the trace.
    if (moves && moves->remainingMoveCount <= 5) {
        PlayRedColorAnimation();
        engine::Trace::Emit("red_flash",
                            {{"holder", "MoveCountHolder"}, {"value", moves->remainingMoveCount}});
    }
}

}  // namespace tandrel::ui
