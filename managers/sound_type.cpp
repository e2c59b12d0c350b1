/*
 * Gives each sound key a readable name, which SoundManager puts into its warnings.
 */
#include "managers/sound_type.h"

namespace tandrel::managers {

const char* ToString(SoundType type) {
    // There is no default case, so a compiler can warn when a new key lacks a name.
    switch (type) {
        case SoundType::Coin1:
            return "Coin1";
        case SoundType::Coin2:
            return "Coin2";
        case SoundType::LevelCompleted:
            return "LevelCompleted";
        case SoundType::LevelFailed:
            return "LevelFailed";
        case SoundType::SoundSetting:
            return "SoundSetting";
        case SoundType::BusHold:
            return "BusHold";
        case SoundType::BusRelease:
            return "BusRelease";
        case SoundType::BusRun:
            return "BusRun";
        case SoundType::StickmanSitGlissando:
            return "StickmanSitGlissando";
    }
    // Reached by a number cast to SoundType that matches no key.
    return "Unknown";
}

}  // namespace tandrel::managers
