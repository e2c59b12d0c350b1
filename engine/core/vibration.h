// The device's vibration motor, where the host has one (the browser's navigator.vibrate).
// Without a motor a pulse does nothing.
#pragma once

#include <functional>

namespace engine {

class Vibration {
public:
    using Motor = std::function<void(int milliseconds)>;
    static void SetMotor(Motor motor);
    static void Pulse(int milliseconds);
};

}  // namespace engine
