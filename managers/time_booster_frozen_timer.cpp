/*
 * Runs a pausable countdown whose time left lives in remainedTime: BoosterUsed adds to it, Update
 * drains it and End zeroes it. Zero time, the game's events and a scene load all go through End,
 * where isTimerActive lets just the first of them in an activation do the work. The overlay enters
 * after a delay, grows, then moves over the level's timer. On the way out it shrinks, returns to
 * the saved position and deactivates its parent object.
 */
#include "managers/time_booster_frozen_timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/tween/shortcuts.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/time_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/base_view.h"

namespace tandrel {

using engine::tween::Ease;
using managers::GameState;

namespace {
// Seconds of slack, shared by the label's rounding and the refresh check in Update, so both take a
// sum such as 0.9995 as a whole second.
constexpr float kWholeSecondTolerance = 1e-3f;
}

std::string TimeBoosterFrozenTimer::FormatTime(float seconds) {
    // A frame's time can take it a little below 0; the label stops at 0:00. Sums of frame
    // times land a hair under whole seconds: 8.99999 still reads 0:09.
    const long whole = seconds > 0.0f ? static_cast<long>(std::floor(seconds + kWholeSecondTolerance)) : 0;
    char text[32];
    // 65.4 s gives a whole of 65, printed as 1:05.
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

engine::GameObject* TimeBoosterFrozenTimer::Parent() const {
    engine::Transform* parent = transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void TimeBoosterFrozenTimer::Start() {
    JoinNotifications();
}

// May run repeatedly: a live connection is left alone, and completedConnection_ stands for all
// three game events. With no game manager at Start, the next use tries again.
void TimeBoosterFrozenTimer::JoinNotifications() {
    if (!sceneLoadedConnection_.Connected())
        sceneLoadedConnection_ =
            engine::SceneManager::sceneLoaded().Connect([this](const engine::Scene&) { EndQuietly(); });
    if (completedConnection_.Connected()) return;
    managers::GameManager* game = managers::GameManager::Instance();
    if (!game) return;
    completedConnection_ = game->OnLevelCompleted.Connect([this] { OnTimeIsUp(); });
    restartedConnection_ = game->OnLevelRestarted.Connect([this] { OnTimeIsUp(); });
    failedConnection_ = game->OnLevelFailed.Connect([this] { EndQuietly(); });
}

engine::tasks::Task TimeBoosterFrozenTimer::BoosterUsed() {
    _startPos = transform().position();
    _boosterManager = managers::BoosterManager::Instance();
    _inputManager = managers::InputManager::Instance();
    _gameManager = managers::GameManager::Instance();
    // Joined at the first use, not when first shown: an end during the wait must be heard.
    JoinNotifications();
    used_ = true;
    isTimerActive = true;
    remainedTime += kSecondsPerUse;
    co_await engine::tasks::WaitSeconds(kShowDelay);
    // The overlay may have ended during the wait; showing it now would bring it up with its time
    // already cleared.
    if (!isTimerActive) co_return;
    if (engine::GameObject* parent = Parent()) parent->SetActive(true);
    engine::Transform& t = transform();
    engine::tween::KillTweensOf(&t);
    // The tween's callback looks the overlay up through a Ref, since the object may be gone when
    // the tween completes.
    engine::Ref<TimeBoosterFrozenTimer> self = this;
    engine::tween::ScaleTo(t, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([self] {
        TimeBoosterFrozenTimer* overlay = self.Get();
        if (!overlay) return;
        const engine::Transform* over = overlay->realTimeParent.Get();
        if (!over) return;
        engine::tween::MoveTo(overlay->transform(), over->position(), 0.5f).SetEase(Ease::OutBack);
    });
    // The first show pulses the label; a further use in the same activation finds the flag set and
    // just rewrites the text.
    SetTime(!timerLabelAnimationFlag);
}

void TimeBoosterFrozenTimer::Update() {
    if (!used_) return;
    const managers::BoosterManager* boosters = _boosterManager.Get();
    const managers::GameManager* game = _gameManager.Get();
    if (!boosters || !boosters->isTimeBoosterUsed || !game) return;
    const GameState state = game->CurrentGameState();
    // Any state but Gameplay and Menu, or blocked manual input, pauses the count with no time
    // lost, because both sums are left untouched.
    if (state != GameState::Gameplay && state != GameState::Menu) return;
    if (const managers::InputManager* input = _inputManager.Get();
        input && input->manualInputBlockCounter > 0)
        return;
    const auto dt = static_cast<float>(engine::Time::DeltaTime());
    remainedTime -= dt;
    _updateTime += dt;
    // The label refreshes about once a second, and at once when time runs out. Resetting
    // _updateTime drops the overshoot, which shifts the refresh pace but not remainedTime.
    if (_updateTime >= 1.0f - kWholeSecondTolerance || remainedTime <= 0.0f) {
        _updateTime = 0.0f;
        SetTime(true);
        if (remainedTime <= 0.0f) OnTimeIsUp();
    }
}

void TimeBoosterFrozenTimer::SetTime(bool willPlayAnimation) {
    const std::string text = FormatTime(remainedTime);
    engine::Trace::Emit("frozen_timer", {{"text", text}});
    if (engine::ui::Label* label = timerText.Get()) {
        label->SetText(text);
        if (willPlayAnimation) {
            engine::Transform& lt = label->transform();
            engine::tween::KillTweensOf(&lt, true);
            engine::tween::PunchScale(lt, {0.2f, 0.2f, 0.2f}, 0.3f, 6, 0.5f);
        }
    }
    if (willPlayAnimation) timerLabelAnimationFlag = true;
}

bool TimeBoosterFrozenTimer::End() {
    if (!isTimerActive) return false;
    engine::Trace::Emit("frozen_timer_ended");
    // Cleared before TimeBoosterTimeUp, so a call back into End from there would return false; a
    // BoosterUsed still waiting also sees it and stops.
    isTimerActive = false;
    timerLabelAnimationFlag = false;
    remainedTime = 0.0f;
    _updateTime = 0.0f;
    if (managers::BoosterManager* boosters = _boosterManager.Get()) boosters->TimeBoosterTimeUp();
    engine::Transform& t = transform();
    engine::tween::KillTweensOf(&t);
    engine::Ref<TimeBoosterFrozenTimer> self = this;
    const engine::Vec3 home = _startPos;
    engine::tween::ScaleTo(t, 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete([self, home] {
        TimeBoosterFrozenTimer* overlay = self.Get();
        if (!overlay) return;
        overlay->transform().SetPosition(home);
        if (engine::GameObject* parent = overlay->Parent()) parent->SetActive(false);
    });
    return true;
}

void TimeBoosterFrozenTimer::OnTimeIsUp() {
    if (!End()) return;
    const managers::TimeManager* time = managers::TimeManager::Instance();
    const managers::GameManager* game = managers::GameManager::Instance();
    managers::UIManager* ui = managers::UIManager::Instance();
    // The exact comparison works because TimeManager sets countdown to 0.0f itself on time-out.
    // With seconds left, the overlay just flies out.
    if (!time || time->countdown != 0.0f || !ui) return;
    if (game && game->CurrentGameState() == GameState::LevelComplete) return;
    const auto isOpen = [ui](enums::ViewType type) {
        const ui::BaseView* view = ui->GetView(type);
        return view && view->IsOpen();
    };
    if (isOpen(enums::ViewType::LeaveLevel) || isOpen(enums::ViewType::OutOfLives)) return;
    ui->LoadView(enums::ViewType::TimeIsUp);
}

void TimeBoosterFrozenTimer::EndQuietly() {
    End();
}

}  // namespace tandrel
