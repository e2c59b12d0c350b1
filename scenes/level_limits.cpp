/*
 * Creates one game object per manager and turns each optional limit of the level into a flag and a
 * plain number on its component.
 */
#include "scenes/level_limits.h"

#include "economy/date_master.h"
#include "economy/heart_time_manager.h"
#include "engine/core/game_object.h"
#include "managers/goal_manager.h"
#include "managers/move_manager.h"
#include "managers/time_manager.h"

namespace scenes {

using namespace tandrel;

void BuildLevelLimitManagers(const LevelLimitOverrides& overrides) {
    auto* time = engine::CreateGameObject("TimeManager")->AddComponent<managers::TimeManager>();
    // The flag tells an authored 0 from no value: an empty optional gives false and 0, a countdown
    // of 0 gives true and 0.
    time->isCountdownOverride = overrides.countdownSeconds.has_value();
    time->countdownOverride = overrides.countdownSeconds.value_or(0);

    auto* moves = engine::CreateGameObject("MoveManager")->AddComponent<managers::MoveManager>();
    moves->isMoveCountOverride = overrides.moveCount.has_value();
    moves->moveCountOverride = overrides.moveCount.value_or(0);

    auto* goal = engine::CreateGameObject("GoalManager")->AddComponent<managers::GoalManager>();
    goal->isGoalOverride = overrides.goal.has_value();
    goal->goalOverride = overrides.goal.value_or(0);
    goal->updateSliderDuration = 0.3f;
    // A caller of this function must not call BuildLivesManagers as well, or both objects are
    // created twice.
    BuildLivesManagers();
}

void BuildLivesManagers() {
    engine::CreateGameObject("DateMaster")->AddComponent<DateMaster>();
    engine::CreateGameObject("HeartTimeManager")->AddComponent<HeartTimeManager>();
}

}  // namespace scenes
