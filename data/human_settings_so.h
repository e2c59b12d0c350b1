// Data asset with the walking speeds of single passengers.
#pragma once

namespace tandrel::data {

class HumanSettingsSO {
public:
    HumanSettingsSO() = default;
    HumanSettingsSO(float ladderSpeed, float movementSpeed, float rotationSpeed)
        : _ladderSpeed(ladderSpeed), _movementSpeed(movementSpeed), _rotationSpeed(rotationSpeed) {}

    // Units per second on a ladder point.
    float LadderSpeed() const { return _ladderSpeed; }
    // Units per second elsewhere.
    float MovementSpeed() const { return _movementSpeed; }
    // Share of the remaining turn per second.
    float RotationSpeed() const { return _rotationSpeed; }

private:
    float _ladderSpeed = 3.0f;
    float _movementSpeed = 5.0f;
    float _rotationSpeed = 5.0f;
};

}  // namespace tandrel::data
