/*
 * Turns a play state into the fixed name that the game manager writes to its trace.
 */
#include "managers/game_state.h"

namespace tandrel::managers {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Gameplay:
            return "Gameplay";
        case GameState::Settings:
            return "Settings";
        case GameState::LevelComplete:
            return "LevelComplete";
        case GameState::LevelFailed:
            return "LevelFailed";
        case GameState::Menu:
            return "Menu";
    }
    // Reached only by a value outside the enumerators, such as 5 cast to GameState.
    return "Unknown";
}

}  // namespace tandrel::managers
