/*
 * Gives each haptic kind its enumerator's name as text, which HapticManager puts into its "haptic"
 * trace entries.
 */
#include "managers/haptic_type.h"

namespace tandrel::managers {

const char* ToString(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value cast from outside the enumerators; the switch has no default, so
    // compilers can warn about an unhandled kind.
    return "Unknown";
}

}  // namespace tandrel::managers
