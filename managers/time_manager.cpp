#include "managers/time_manager.h"

#include "engine/core/time.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::managers {

namespace {
bool IsGameplay() {
    GameManager* game = GameManager::Instance();
    return game && game->CurrentGameState() == GameState::Gameplay;
}

bool IsFirstClickedHappend() {
    InputManager* input = InputManager::Instance();
    return input && input->IsFirstClickedHappend();
}

// 0-based position of the level being played in the remote level list.
int CurrentLevelIndex() {
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->CurrentLevelIndex() : 0;
}

bool IsCurrentLevelTutorial() {
    LevelManager* levels = LevelManager::Instance();
    return levels && levels->IsCurrentLevelTutorial();
}
}  // namespace

void TimeManager::Awake() {
    // The copy about to go still takes its value.
    RegisterSceneLocal(this);
    countdown = isCountdownOverride ? static_cast<float>(countdownOverride)
                                    : RemoteConfigService::LevelTimerAt(CurrentLevelIndex());
    // A start of 0 or less means the level has no time limit.
    timerEnabled_ = RemoteConfigService::IsTimerEnabled() && !IsCurrentLevelTutorial() && countdown > 0.0f;
}

void TimeManager::Start() {
    if (timerEnabled_) engine::tasks::StartRoutine(this, StartPassingTimeForCountdown());
}

engine::tasks::Task TimeManager::StartPassingTimeForCountdown() {
    using engine::tasks::WaitSeconds;
    using engine::tasks::WaitUntil;
    isCountingDown = true;
    co_await WaitUntil([] { return IsFirstClickedHappend(); });
    while (isCountingDown) {
        co_await WaitSeconds(1.0);
        // A second that was running when a pop-up opened is not lost: it ends when play resumes.
        if (!IsGameplay()) co_await WaitUntil([] { return IsGameplay(); });
        if (!isCountingDown) break;
        countdown -= 1.0f;
        // Fails at 0 or less: a start value that is not a whole number never lands on 0 exactly
        // and would otherwise count on below it for good.
        bool timeOut = countdown <= 0.0f;
        if (timeOut) countdown = 0.0f;
        OnCountDownUpdated.Invoke();
        if (timeOut) {
            if (GameManager* game = GameManager::Instance()) game->FailLevel(LevelFailType::TimeOut);
            co_return;
        }
    }
}

void TimeManager::Update() {
    if (IsGameplay() && IsFirstClickedHappend()) passedTime += engine::Time::DeltaTime();
}

void TimeManager::OnDisable() {
    // A routine still waiting ends at its next step without touching the countdown.
    isCountingDown = false;
}

}  // namespace tandrel::managers
