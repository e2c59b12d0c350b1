// The countdown, move-limit and goal managers of a level scene, as authored with each level:
// the remote configuration's values unless the level sets its own; and the lives' managers.
#pragma once

#include <cstdint>
#include <optional>

namespace scenes {

struct LevelLimitOverrides {
    std::optional<int32_t> countdownSeconds;
    std::optional<int32_t> moveCount;
    std::optional<int32_t> goal;
};

// Adds the TimeManager, MoveManager and GoalManager objects to the scene being built.
void BuildLevelLimitManagers(const LevelLimitOverrides& overrides = {});

// Adds the lives' DateMaster and HeartTimeManager to the scene being built: every scene the
// player can be in has them, so hearts come back while the game runs.
void BuildLivesManagers();

}  // namespace scenes
