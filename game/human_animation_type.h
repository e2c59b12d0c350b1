// The animation states of a single passenger; each names the controller state it plays.
#pragma once

#include <cstdint>

namespace tandrel::game {

enum class HumanAnimationType : std::int32_t {
    Run = 0,
    Idle = 1,
    ClimbUp = 2,
    ClimbDown = 3,
    ClimbEnd = 4,
    ClimbStart = 5,
    Victory = 6,
};

}  // namespace tandrel::game
