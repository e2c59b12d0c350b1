/*
 * Forwards a pulse to the current world's motor and drops it when the world, the service or the
 * motor is absent.
 */
#include "engine/core/haptics.h"

namespace engine {

void Haptics::Pulse(int milliseconds) {
    if (!World::HasCurrent()) return;
    auto* haptics = World::Current().FindService<Haptics>();
    if (haptics && haptics->motor_) haptics->motor_(milliseconds);
}

}  // namespace engine
