// The advert gate between the game and the publisher's advert client: nothing passes before the
// client has reported that it is ready; an interstitial then needs the pacing flag and no
// ad-removal purchase; a rewarded video counts as available while the client is not ready.
// No client here ever reports ready, so the gate stays closed for the whole run. Long-lived.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/pw_rewarded_ad_result.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel::economy {

class AdManager : public engine::Behaviour, public engine::SingleInstance<AdManager> {
public:
    using AdCallback = std::function<void(PWRewardedAdResult)>;

    // Set once the advert client has reported that it is ready.
    static inline bool isSdkInitialized = false;
    // Receives the outcome of each rewarded video.
    static inline AdCallback _rewardedAdCallback;

    // Banners pass only through an open gate.
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    // True while the gate is closed; otherwise whether the client has one loaded.
    static bool IsInterstitialAvailable();
    static bool IsRewardedAvailable();
    // Shows an interstitial when the gate, the pacing and ad ownership allow one; otherwise
    // answers Finished at once. `source` names the caller for reports.
    static void DisplayInterstitial(const std::string& source, AdCallback closeCallback);
    // Waits for the interstitial on screen to close and answers Finished then; tells the
    // pacing that one was watched.
    static void WatchInterstitial(AdCallback closeCallback);

    // The advert client's ready report: opens the gate. No client here makes it.
    void AdsSdkInitializedEvent();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void RewardedAdResultCallback(PWRewardedAdResult result);
    void OnInterstitialDismissed();

    // Callers waiting for the interstitial on screen to close, answered once each; the
    // dismissal handler is joined while any wait.
    std::vector<AdCallback> interstitialWaiters_;
    engine::Connection dismissedConnection_;
};

}  // namespace tandrel::economy
