// The level's goal counter: progress toward a goal amount that the remote configuration can
// switch on, with a logical count and a visual count advanced separately (the visual one
// completes the goal). Belongs to its level scene; no board rule advances it yet.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace tandrel::managers {

class GoalManager : public engine::Behaviour, public engine::SingleInstance<GoalManager> {
public:
    // Authored: use goalOverride instead of the remote value.
    bool isGoalOverride = false;
    int32_t goalOverride = 0;
    // Authored for a progress bar.
    float updateSliderDuration = 0.0f;
    engine::tween::Ease updateSliderEase = engine::tween::kDefaultEase;

    bool isLogicallyCompleted = false;
    bool isVisuallyCompleted = false;
    int32_t targetGoalAmount = 0;
    int32_t currentLogicalGoalAmount = 0;
    int32_t currentVisualGoalAmount = 0;
    bool isPunching = false;
    engine::tween::Tween sliderTween;

    // Raised when the visual count reaches the goal.
    engine::Event<> OnLevelComplete;
    engine::Event<int32_t> OnGoalIncreasedVisual;
    engine::Event<int32_t> OnGoalIncreasedLogic;

    bool IsLogicallyCompleted() const { return isLogicallyCompleted; }
    bool IsVisuallyCompleted() const { return isVisuallyCompleted; }
    int32_t GetCurrentLogicalGoalAmount() const { return currentLogicalGoalAmount; }
    int32_t GetCurrentVisualGoalAmount() const { return currentVisualGoalAmount; }
    int32_t GetTargetGoalAmount() const { return targetGoalAmount; }

    void IncreaseGoalAmountLogically(int32_t amount);
    void IncreaseGoalAmountVisually(int32_t amount);

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
