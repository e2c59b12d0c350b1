// The kinds of single haptic the game asks for.
#pragma once

#include <cstdint>

namespace tandrel::managers {

enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Failure = 2,
    LightImpact = 3,
    MediumImpact = 4,
    HeavyImpact = 5,
    RigidImpact = 6,
    SoftImpact = 7,
};

const char* ToString(HapticType type);

}  // namespace tandrel::managers
