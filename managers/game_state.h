// The play state of the running game.
#pragma once

#include <cstdint>

namespace tandrel::managers {

enum class GameState : int32_t {
    Gameplay = 0,
    Settings = 1,
    LevelComplete = 2,
    LevelFailed = 3,
    Menu = 4,
};

const char* ToString(GameState state);

}  // namespace tandrel::managers
