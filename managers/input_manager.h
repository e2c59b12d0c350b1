// Pointer input of a level: turns the one pointer into finger notifications with screen
// positions, tells clicks from drags by the thresholds of InputSettings, and counts the
// level's moves and the time since its first touch. It waits while the main menu is open.
// Belongs to its level scene.
#pragma once

#include <cstdint>
#include <memory>

#include "data/input_settings.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/math/math.h"

namespace tandrel::managers {

class InputManager : public engine::Behaviour, public engine::SingleInstance<InputManager> {
public:
    engine::Event<engine::Vec3> FingerUp;
    engine::Event<engine::Vec3> FingerDown;
    engine::Event<engine::Vec3> FingerUpdate;
    // The pointer's movement since the previous frame.
    engine::Event<engine::Vec3> FingerUpdateDelta;
    engine::Event<engine::Vec3> FingerClick;

    // Open pop-ups that hold the boosters still; readers act only while it is 0 or less.
    int32_t manualInputBlockCounter = 0;

    // Authored with the scene.
    void SetInputSettings(std::shared_ptr<const data::InputSettings> settings) {
        _inputSettings = std::move(settings);
    }

    float TotalTimeAfterFirstInput() const { return _totalTimeAfterFirstInput; }
    bool IsFirstClickedHappend() const { return _isFirstClickedHappend; }
    bool IsEnabled() const { return _isEnabled; }
    // Also switches the per-frame work on or off.
    void SetIsEnabled(bool value);
    int32_t MoveCount() const { return _moveCount; }
    void SetMoveCount(int32_t value) { _moveCount = value; }
    // Counts a move here (for the reports) and on the level's move limit.
    void IncreaseMoveCount();

    void StartClickTimer() { _isClickTimerEnabled = true; }
    void StopClickTimer() { _isClickTimerEnabled = false; }
    void ResetClickTimer() { _clickTimer = 0.0f; }
    void ResetClickTimerAsExceeded();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The main menu is open over the level.
    bool IsHeldByMenu() const;
    engine::Vec3 InputMousePosition() const;
    void UpdateClickTimer();
    bool IsClickThresholdsExceeded() const;
    void SendClickEventIfPossible();
    bool IsHoverUI() const;

    bool _isEnabled = false;
    bool _isClickTimerEnabled = false;
    int32_t _moveCount = 0;
    float _totalTimeAfterFirstInput = 0.0f;
    bool _isFirstClickedHappend = false;
    // A press that began while the menu was open, until its release.
    bool _isPressHeldByMenu = false;
    bool _isPreviousPositionCached = false;
    float _clickTimer = 0.0f;
    engine::Vec3 _fingerDownPosition{0.0f};
    engine::Vec3 _fingerUpPosition{0.0f};
    engine::Vec3 _mouseDelta{0.0f};
    engine::Vec3 _mousePosition{0.0f};
    engine::Vec3 _currentMousePosition{0.0f};
    engine::Vec3 _previousMousePosition{0.0f};
    std::shared_ptr<const data::InputSettings> _inputSettings;
};

}  // namespace tandrel::managers
