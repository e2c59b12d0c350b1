// The icon on a rewarded-advert button: the reward picture while a rewarded video counts as
// available, otherwise a loading picture that spins. Each icon checks the advert gate four
// times a second while enabled; a scene-local registry collects the icons so that all can be
// refreshed at once.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/render/font_faces.h"
#include "engine/tasks/routine.h"
#include "engine/ui/label.h"

namespace tandrel::economy {

class LoadingRewardIconManager;

class LoadingReward : public engine::Behaviour {
public:
    // Authored. The picture is a glyph of the icon font on `image`.
    engine::Ref<engine::ui::Label> image;
    engine::render::Icon rewardIcon = engine::render::Icon::Play;
    engine::render::Icon loadingIcon = engine::render::Icon::Hourglass;
    // At rest the icon stands tilted 30 degrees instead of upright.
    bool isRotateOnZ = false;
    // Whether the ready look (true) or the loading look (false) shows `multiplierParentButton`.
    bool isInGameSprite = false;
    engine::Ref<engine::GameObject> multiplierParentButton;

    static constexpr float kTurnSeconds = 3.0f;
    static constexpr double kCheckSeconds = 0.25;

    // Shows the look the advert gate allows now.
    void UpdateIconImmediately();
    bool IsSpinning() const { return spinning_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    void UpdateIcon(engine::render::Icon icon, bool showMultiplier);
    void StartIconRotation();
    void StopIconRotation();
    void StartLoop();
    engine::tasks::Task IconCheckLoop();

    engine::Ref<LoadingRewardIconManager> _loadingRewardIconManager;
    engine::tasks::RoutineHandle loop_;
    bool started_ = false;
    bool spinning_ = false;
};

class LoadingRewardIconManager : public engine::Behaviour,
                                 public engine::SingleInstance<LoadingRewardIconManager> {
public:
    std::vector<engine::Ref<LoadingReward>> loadingRewards;

    // Refreshes every registered icon whose object is active; drops the destroyed ones.
    void UpdateLoadingRewards();

    void Awake() override { RegisterSceneLocal(this); }
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::economy
