// Haptics: the device's vibration motor, where the host has one (a phone's browser). The host
// gives its motor; without one (the desktop, the runner) a pulse does nothing.
#pragma once

#include <functional>

#include "engine/core/world.h"

namespace engine {

class Haptics final : public WorldService {
public:
    using Motor = std::function<void(int milliseconds)>;
    explicit Haptics(World&) {}

    void SetMotor(Motor motor) { motor_ = std::move(motor); }
    bool HasMotor() const { return static_cast<bool>(motor_); }
    // One pulse of `milliseconds` on the current world's motor, if it has one.
    static void Pulse(int milliseconds);

private:
    Motor motor_;
};

}  // namespace engine
