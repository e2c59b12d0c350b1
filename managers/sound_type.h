// The keys of the game's short sound effects.
#pragma once

#include <cstdint>

namespace tandrel::managers {

enum class SoundType : int32_t {
    Coin1 = 0,
    Coin2 = 1,
    LevelCompleted = 2,
    LevelFailed = 3,
    SoundSetting = 4,
    BusHold = 5,
    BusRelease = 6,
    BusRun = 7,
    StickmanSitGlissando = 8,
};

const char* ToString(SoundType type);

}  // namespace tandrel::managers
