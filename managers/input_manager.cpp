/*
 * Polls the pointer once per frame and turns a press into FingerDown, each held frame into
 * FingerUpdate and FingerUpdateDelta, and a release into an optional FingerClick followed by
 * FingerUp. Whether a release is a click depends on state gathered over the whole press: the click
 * timer and the down and up positions.
 */
#include "managers/input_manager.h"

#include "managers/game_manager.h"
#include "managers/move_manager.h"

#include "engine/core/log.h"
#include "engine/core/pointer.h"
#include "engine/core/time.h"

namespace tandrel::managers {

void InputManager::Awake() {
    RegisterSceneLocal(this);
}

void InputManager::Start() {
    // IsClickThresholdsExceeded dereferences the settings without a check, so a default object
    // stands in when none were set.
    if (!_inputSettings) {
        engine::Log::Error("InputManager on '" + gameObject().name() +
                           "' has no InputSettings; the built-in click thresholds are used");
        _inputSettings = std::make_shared<data::InputSettings>();
    }
    SetIsEnabled(true);
}

void InputManager::SetIsEnabled(bool value) {
    _isEnabled = value;
    SetEnabled(value);
}

engine::Vec3 InputManager::InputMousePosition() const {
    return engine::Pointer::Position();
}

bool InputManager::IsHeldByMenu() const {
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentGameState() == GameState::Menu;
}

void InputManager::Update() {
    // The level waits under the main menu: no touch reaches the board or counts as the first
    // one, also the rest of a press that began on the menu (its play button).
    if (IsHeldByMenu()) {
        _isPressHeldByMenu = engine::Pointer::Pressed() || engine::Pointer::PressedThisFrame();
        return;
    }
    // The release that ends a menu press is swallowed as well, so it raises neither FingerClick
    // nor FingerUp. A new press in that same frame goes through.
    if (_isPressHeldByMenu) {
        if (!engine::Pointer::Pressed() || engine::Pointer::ReleasedThisFrame()) _isPressHeldByMenu = false;
        if (!engine::Pointer::PressedThisFrame()) return;
    }
    _mousePosition = InputMousePosition();
    if (engine::Pointer::PressedThisFrame()) {
        // The click timer is not reset here: the previous release set it to 0.
        _isClickTimerEnabled = true;
        _fingerDownPosition = _mousePosition;
        _fingerUpPosition = _mousePosition;
        _isFirstClickedHappend = true;
        FingerDown.Invoke(_fingerDownPosition);
    } else if (engine::Pointer::Pressed()) {
        // The old current position must be saved before it is overwritten. On the first held frame
        // the previous position is the pointer's own, so the delta is 0: after a drag that ended
        // at x = 500, a press at x = 100 does not report -400.
        _previousMousePosition = _currentMousePosition;
        if (!_isPreviousPositionCached) {
            _isPreviousPositionCached = true;
            _previousMousePosition = _mousePosition;
        }
        _currentMousePosition = _mousePosition;
        _mouseDelta = _currentMousePosition - _previousMousePosition;
        UpdateClickTimer();
        FingerUpdate.Invoke(_currentMousePosition);
        FingerUpdateDelta.Invoke(_mouseDelta);
    } else if (engine::Pointer::ReleasedThisFrame()) {
        _isClickTimerEnabled = false;
        _fingerUpPosition = _mousePosition;
        // Runs after the up position is set and before the timer is cleared, because the click
        // check reads both.
        SendClickEventIfPossible();
        _clickTimer = 0.0f;
        FingerUp.Invoke(_fingerUpPosition);
        _isPreviousPositionCached = false;
        _mouseDelta = engine::Vec3(0.0f);
    }
    if (_isFirstClickedHappend) _totalTimeAfterFirstInput += engine::Time::DeltaTime();
}

void InputManager::UpdateClickTimer() {
    if (!_isClickTimerEnabled) return;
    _clickTimer += engine::Time::DeltaTime();
    if (IsClickThresholdsExceeded()) ResetClickTimerAsExceeded();
}

void InputManager::ResetClickTimerAsExceeded() {
    _isClickTimerEnabled = false;
    // A negative timer marks the press as too long for a click; it holds until the release sets
    // the timer back to 0.
    _clickTimer = -1.0f;
}

bool InputManager::IsClickThresholdsExceeded() const {
    if (_clickTimer < 0.0f) return true;
    if (_clickTimer > _inputSettings->ClickDurationTreshold()) return true;
    // Both positions are equal while the finger is held, so the distance can rule out a click only
    // at the release.
    engine::Vec2 moved(_fingerUpPosition.x - _fingerDownPosition.x,
                       _fingerUpPosition.y - _fingerDownPosition.y);
    return glm::length(moved) > _inputSettings->ClickDistanceTreshold();
}

void InputManager::SendClickEventIfPossible() {
    if (!IsClickThresholdsExceeded() && !IsHoverUI()) FingerClick.Invoke(_fingerUpPosition);
}

bool InputManager::IsHoverUI() const {
    return engine::Pointer::IsOverUi(InputMousePosition());
}

void InputManager::IncreaseMoveCount() {
    ++_moveCount;
    if (MoveManager* moves = MoveManager::Instance()) moves->InputManagerOnly_PlayerMove();
}

}  // namespace tandrel::managers
