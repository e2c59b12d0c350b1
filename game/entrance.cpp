#include "game/entrance.h"

#include "engine/tasks/routine.h"

namespace tandrel::game {

void Entrance::CheckExit() {
    engine::tasks::StartRoutine(this, CheckExitRoutine());
}

engine::tasks::Task Entrance::CheckExitRoutine() {
    if (auto* area = detectCollider.Get()) area->SetEnabled(false);
    co_await engine::tasks::EndOfFrame();
    _isCheckCollision = true;
    // Re-enabled, the area reports every collider already inside it as entering.
    if (auto* area = detectCollider.Get()) area->SetEnabled(true);
    co_await engine::tasks::WaitSeconds(0.2);
    _isCheckCollision = false;
}

}  // namespace tandrel::game
