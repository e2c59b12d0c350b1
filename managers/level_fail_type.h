// Why the current level was lost.
#pragma once

#include <cstdint>

namespace tandrel::managers {

enum class LevelFailType : int32_t {
    None = 0,
    Restart = 1,
    TimeOut = 2,
    NoSpaceLeft = 3,
    NoMovesLeft = 4,
    DeadEnd = 5,  // never raised
};

const char* ToString(LevelFailType type);

}  // namespace tandrel::managers
