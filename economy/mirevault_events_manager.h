// The advert pacing beside the gate: the interstitial flags, the play-time count (saved in
// steps of 5 seconds), the banner-hiding loop once adverts are removed, and the no-ads offer
// opened once, after the first interstitial. Long-lived.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"
#include "managers/level_manager.h"

namespace tandrel::economy {

class MirevaultEventsManager : public engine::Behaviour,
                               public engine::SingleInstance<MirevaultEventsManager> {
public:
    static constexpr const char* kCurrentTimeKey = "currentTime";
    static constexpr const char* kWatchedRewardsKey = "totalWatchedRewardCount";
    static constexpr const char* kOfferShownKey = "isRemoveAdsOfferShowed";

    // The pacing flag: an interstitial may be shown.
    static inline bool isInterReady = false;
    // Levels passed since the last interstitial.
    static inline int32_t totalLevelPassedForInter = 0;
    bool isInterTimeReady = false;
    bool isInterLevelCountReady = false;
    // Seconds counted towards the next interstitial.
    float currentTimeForDisplayInter = 0.0f;
    int32_t totalWatchedRewardCount = 0;
    // Play time in seconds, counted in steps of 5.
    int32_t currentTime = 0;

    // After an interstitial: the pacing starts again, and the first one opens the no-ads offer.
    void InterstitialWatched();
    // Hides the banner twice a second, without end; run by the ad-removal grant.
    engine::tasks::Task StartBannerCloseRoutine();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::tasks::Task InterstitialWatchedRoutine();
    engine::tasks::Task StartInterTimer();
    engine::tasks::Task WaitAfterStart();

    float _counter = 0.0f;
    engine::tasks::RoutineHandle interTimer_;
    engine::Ref<managers::LevelManager> _levelManager;
};

}  // namespace tandrel::economy
