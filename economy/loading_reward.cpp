#include "economy/loading_reward.h"

#include "economy/ad_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"

namespace tandrel::economy {

void LoadingReward::Start() {
    _loadingRewardIconManager = LoadingRewardIconManager::Instance();
    if (LoadingRewardIconManager* registry = _loadingRewardIconManager.Get())
        registry->loadingRewards.emplace_back(this);
    started_ = true;
    StartLoop();
}

void LoadingReward::OnEnable() {
    // The first loop begins when the icon starts.
    if (started_) StartLoop();
}

void LoadingReward::OnDisable() {
    loop_.Stop();
}

void LoadingReward::StartLoop() {
    loop_.Stop();
    loop_ = engine::tasks::StartRoutine(this, IconCheckLoop());
}

engine::tasks::Task LoadingReward::IconCheckLoop() {
    for (;;) {
        UpdateIconImmediately();
        co_await engine::tasks::WaitSeconds(kCheckSeconds);
    }
}

void LoadingReward::UpdateIconImmediately() {
    // Ready whenever a rewarded video counts as available, the closed gate included: an icon
    // that waited for the gate to open would spin for ever.
    if (AdManager::IsRewardedAvailable()) {
        UpdateIcon(rewardIcon, isInGameSprite);
        StopIconRotation();
    } else {
        UpdateIcon(loadingIcon, !isInGameSprite);
        StartIconRotation();
    }
}

void LoadingReward::UpdateIcon(engine::render::Icon icon, bool showMultiplier) {
    if (engine::ui::Label* label = image.Get()) {
        const std::string text = engine::render::IconText(icon);
        if (label->text() != text) label->SetText(text);
    }
    if (engine::GameObject* multiplier = multiplierParentButton.Get()) multiplier->SetActive(showMultiplier);
}

void LoadingReward::StopIconRotation() {
    engine::tween::KillTweensOf(&transform());
    spinning_ = false;
    transform().SetEulerAngles({0, 0, isRotateOnZ ? 30.0f : 0.0f});
}

void LoadingReward::StartIconRotation() {
    engine::tween::KillTweensOf(&transform());
    spinning_ = true;
    // Restarted at each check from the angle reached, so the turn goes on smoothly.
    engine::tween::LocalRotateTo(transform(), {0, 0, 360}, kTurnSeconds,
                                 engine::tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void LoadingRewardIconManager::UpdateLoadingRewards() {
    for (auto it = loadingRewards.begin(); it != loadingRewards.end();) {
        LoadingReward* icon = it->Get();
        if (!icon) {
            it = loadingRewards.erase(it);
            continue;
        }
        if (icon->gameObject().activeSelf()) icon->UpdateIconImmediately();
        ++it;
    }
}

}  // namespace tandrel::economy
