/*
 * Forwards pulses of positive length to one process-wide callback, and ignores zero or negative
 * lengths.
 */
#include "engine/core/vibration.h"

namespace engine {

namespace {
Vibration::Motor& TheMotor() {
    static Vibration::Motor motor;
    return motor;
}
}  // namespace

void Vibration::SetMotor(Motor motor) {
    TheMotor() = std::move(motor);
}

void Vibration::Pulse(int milliseconds) {
    if (TheMotor() && milliseconds > 0) TheMotor()(milliseconds);
}

}  // namespace engine
