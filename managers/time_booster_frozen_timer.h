// The frozen timer: when the time booster is used, a small timer flies over the level's timer
// and counts ten seconds down (another use adds ten more) while play runs, with frost at the
// screen's edges; at 0 it ends the time booster and flies out. It is a display: the level's
// countdown keeps running under it. It ends too when the level is won, lost or restarted, and
// when another scene loads, so it never carries into the next level.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/tasks/routine.h"
#include "engine/ui/label.h"

namespace tandrel {

namespace managers {
class BoosterManager;
class GameManager;
class InputManager;
}  // namespace managers

class TimeBoosterFrozenTimer : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Label> timerText;
    // Seconds left.
    float remainedTime = 0.0f;
    // What the overlay settles over (the level's timer on the gameplay screen).
    engine::Ref<engine::Transform> realTimeParent;
    // From a use until the overlay ends.
    bool isTimerActive = false;
    // The label's pulse has played in this activation.
    bool timerLabelAnimationFlag = false;

    static constexpr float kSecondsPerUse = 10.0f;
    static constexpr double kShowDelay = 1.5;

    // Starts the overlay, or adds ten seconds to a running one.
    engine::tasks::Task BoosterUsed();

    // Minutes and seconds of what remains, never below 0:00 ("0:10", "0:09").
    static std::string FormatTime(float seconds);

    void Start() override;
    void Update() override;

private:
    void JoinNotifications();
    void SetTime(bool willPlayAnimation);
    // The time has run out, the level was won or restarted: ends the overlay and, when the
    // level's countdown stands at 0, opens the time-up pop-up.
    void OnTimeIsUp();
    // Ends the overlay without any pop-up (the level was lost, another scene loaded).
    void EndQuietly();
    // Ends the time booster and flies out; false when the overlay was not running.
    bool End();
    engine::GameObject* Parent() const;

    float _updateTime = 0.0f;
    engine::Ref<managers::BoosterManager> _boosterManager;
    engine::Ref<managers::GameManager> _gameManager;
    engine::Ref<managers::InputManager> _inputManager;
    engine::Vec3 _startPos{0.0f};
    bool used_ = false;
    engine::Connection completedConnection_;
    engine::Connection restartedConnection_;
    engine::Connection failedConnection_;
    engine::Connection sceneLoadedConnection_;
};

}  // namespace tandrel
