/*
 * Turns a fail reason into its enumerator's name. The switch has no default, so a value cast from
 * outside the enumerators drops through to "Unknown".
 */
#include "managers/level_fail_type.h"

namespace tandrel::managers {

const char* ToString(LevelFailType type) {
    switch (type) {
        case LevelFailType::None:
            return "None";
        case LevelFailType::Restart:
            return "Restart";
        case LevelFailType::TimeOut:
            return "TimeOut";
        case LevelFailType::NoSpaceLeft:
            return "NoSpaceLeft";
        case LevelFailType::NoMovesLeft:
            return "NoMovesLeft";
        case LevelFailType::DeadEnd:
            return "DeadEnd";
    }
    return "Unknown";
}

}  // namespace tandrel::managers
