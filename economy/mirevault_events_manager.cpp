/*
 * Counts play time in fixed steps and resets the advert pacing after an interstitial.
 * InterstitialWatched starts a routine that clears the pacing flags and counters, waits half a
 * second, and opens the no-ads offer unless the saved flag says it was shown. The banner loop is
 * independent of both and ends only when its routine is stopped.
 */
#include "economy/mirevault_events_manager.h"

#include "economy/ad_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "managers/ui_manager.h"

namespace tandrel::economy {

namespace {
constexpr float kPlayTimeStep = 5.0f;
constexpr double kBannerCloseSeconds = 0.5;
constexpr double kOfferDelay = 0.5;
}  // namespace

void MirevaultEventsManager::Awake() {
    currentTime = engine::PlayerPrefs::GetInt(kCurrentTimeKey, 0);
    totalWatchedRewardCount = engine::PlayerPrefs::GetInt(kWatchedRewardsKey, 0);
    // The pacing fields below are static and so shared by all instances; one whose registration is
    // refused must not reset them.
    if (!RegisterLongLived(this)) return;
    // A new run starts without pacing.
    isInterReady = false;
    totalLevelPassedForInter = 0;
}

void MirevaultEventsManager::Start() {
    _levelManager = managers::LevelManager::Instance();
    engine::tasks::StartRoutine(this, WaitAfterStart());
}

engine::tasks::Task MirevaultEventsManager::WaitAfterStart() {
    co_await engine::tasks::WaitSeconds(0.15);
}

void MirevaultEventsManager::FixedUpdate() {
    _counter += engine::Time::FixedDeltaTime();
    if (_counter < kPlayTimeStep) return;
    // What the crossing step had beyond the mark is dropped.
    _counter = 0.0f;
    // A counter of 5.01 adds 5 seconds and loses 0.01. Saving happens only at these marks, so
    // ending the run can lose just under 5 seconds of play time.
    currentTime += static_cast<int32_t>(kPlayTimeStep);
    engine::PlayerPrefs::SetInt(kCurrentTimeKey, currentTime);
}

void MirevaultEventsManager::InterstitialWatched() {
    engine::tasks::StartRoutine(this, InterstitialWatchedRoutine());
}

engine::tasks::Task MirevaultEventsManager::InterstitialWatchedRoutine() {
    isInterReady = false;
    isInterTimeReady = false;
    isInterLevelCountReady = false;
    // The old timer is stopped before its handle is replaced, since it could not be reached
    // through interTimer_ afterwards.
    engine::tasks::StopRoutine(interTimer_);
    interTimer_ = {};
    totalLevelPassedForInter = 0;
    currentTimeForDisplayInter = 0.0f;
    interTimer_ = engine::tasks::StartRoutine(this, StartInterTimer());
    co_await engine::tasks::WaitSeconds(kOfferDelay);
    // The flag lives in the saved preferences, so the offer opens once across runs, not once per
    // run.
    if (engine::PlayerPrefs::GetInt(kOfferShownKey, 0) != 0) co_return;
    if (managers::UIManager* ui = managers::UIManager::Instance()) ui->LoadView(enums::ViewType::NoAdsOffer);
    engine::PlayerPrefs::SetInt(kOfferShownKey, 1);
}

// The interstitial timer: the pacing decision by time is not made here.
engine::tasks::Task MirevaultEventsManager::StartInterTimer() {
    co_return;
}

engine::tasks::Task MirevaultEventsManager::StartBannerCloseRoutine() {
    for (;;) {
        AdManager::HideBanner();
        co_await engine::tasks::WaitSeconds(kBannerCloseSeconds);
    }
}

}  // namespace tandrel::economy
