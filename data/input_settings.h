// Data asset with the click thresholds of pointer input: a press is a click only when it is
// released within the duration and no farther than the distance from where it went down.
#pragma once

namespace tandrel::data {

class InputSettings {
public:
    InputSettings() = default;
    InputSettings(float clickDurationTreshold, float clickDistanceTreshold)
        : _clickDurationTreshold(clickDurationTreshold), _clickDistanceTreshold(clickDistanceTreshold) {}

    // Seconds.
    float ClickDurationTreshold() const { return _clickDurationTreshold; }
    // Screen pixels, over x and y.
    float ClickDistanceTreshold() const { return _clickDistanceTreshold; }

private:
    float _clickDurationTreshold = 0.25f;
    float _clickDistanceTreshold = 20.0f;
};

}  // namespace tandrel::data
