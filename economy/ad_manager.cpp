/*
 * Decides whether an advert request reaches the advert client and carries results back to the
 * callers. DisplayInterstitial either answers at once or hands the callback to WatchInterstitial,
 * which queues it on the single instance until the client's dismissed event answers all waiters
 * together. Rewarded results take another path: AdsSdkInitializedEvent hooks the client's result
 * callback, which ends in one static callback.
 */
#include "economy/ad_manager.h"

#include "economy/iap_manager.h"
#include "economy/mirevault_events_manager.h"
#include "economy/pw_advertisement_manager.h"
#include "engine/core/log.h"
#include "engine/tasks/routine.h"

namespace tandrel::economy {

namespace {

const char* ResultName(PWRewardedAdResult result) {
    switch (result) {
        case PWRewardedAdResult::Failed:
            return "Failed";
        case PWRewardedAdResult::Skipped:
            return "Skipped";
        case PWRewardedAdResult::Finished:
            return "Finished";
    }
    // Reached only by a value with no case above.
    return "Unknown";
}

const char* Bool(bool b) {
    return b ? "True" : "False";
}

engine::tasks::Task WaitAfterStart() {
    co_await engine::tasks::WaitSeconds(2.0);
}

}  // namespace

void AdManager::Awake() {
    // An instance that does not register leaves the static state as it is.
    if (!RegisterLongLived(this)) return;
    // A new run starts with the gate closed.
    isSdkInitialized = false;
    // Static, so it outlives any instance; clearing it drops a callback set before this instance
    // woke.
    _rewardedAdCallback = nullptr;
}

void AdManager::Start() {
    engine::tasks::StartRoutine(this, WaitAfterStart());
}

void AdManager::LoadBanner() {
    if (!isSdkInitialized) return;
    PWAdvertisementManager::Instance()->loadBanner(true);
    ShowBanner();
}

void AdManager::ShowBanner() {
    if (isSdkInitialized) PWAdvertisementManager::Instance()->showBanner();
}

void AdManager::HideBanner() {
    if (isSdkInitialized) PWAdvertisementManager::Instance()->hideBanner();
}

bool AdManager::IsInterstitialAvailable() {
    if (!isSdkInitialized) return true;
    return PWAdvertisementManager::Instance()->isInterstitialReady;
}

bool AdManager::IsRewardedAvailable() {
    if (!isSdkInitialized) return true;
    return PWAdvertisementManager::Instance()->isRewardedVideoAvailable();
}

void AdManager::DisplayInterstitial(const std::string& /*source*/, AdCallback closeCallback) {
    // The flag is tested first because IsInterstitialAvailable also answers true while the gate is
    // closed.
    if (isSdkInitialized && IsInterstitialAvailable()) {
        if (!MirevaultEventsManager::isInterReady) {
            const MirevaultEventsManager* pacing = MirevaultEventsManager::Instance();
            const bool levelCount = pacing && pacing->isInterLevelCountReady;
            const bool time = pacing && pacing->isInterTimeReady;
            const float seconds = pacing ? pacing->currentTimeForDisplayInter : 0.0f;
            engine::Log::Info(std::string("inter not ready") + Bool(MirevaultEventsManager::isInterReady));
            engine::Log::Info(std::string("inter level count ") + Bool(levelCount));
            engine::Log::Info("inter time " + std::to_string(seconds));
            engine::Log::Info(std::string("is count ready ") + Bool(levelCount));
            engine::Log::Info(std::string("is time ready ") + Bool(time));
        } else if (!UserPurchasesManager::IsBoughtRemoveAds) {
            // The callback is moved away here, so the return must follow: falling through would
            // reach the immediate answer below with a moved-from callback.
            WatchInterstitial(std::move(closeCallback));
            return;
        }
    }
    // Refusals also answer Finished, so a caller waiting to continue needs no separate path for
    // "no advert shown".
    if (closeCallback) closeCallback(PWRewardedAdResult::Finished);
}

void AdManager::WatchInterstitial(AdCallback closeCallback) {
    if (AdManager* gate = Instance()) {
        // Empty callbacks are not queued, which lets the dismissal loop call every waiter without
        // a test.
        if (closeCallback) gate->interstitialWaiters_.push_back(std::move(closeCallback));
        // One handler however many wait; it leaves once the interstitial has closed.
        if (!gate->dismissedConnection_.Connected() && !gate->interstitialWaiters_.empty())
            gate->dismissedConnection_ =
                PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.Connect(
                    [gate] { gate->OnInterstitialDismissed(); });
    } else if (closeCallback) {
        engine::Log::Warning("WatchInterstitial: no advert gate to wait with");
    }
    // The pacing is told even when no callback was given.
    if (MirevaultEventsManager* pacing = MirevaultEventsManager::Instance()) pacing->InterstitialWatched();
}

void AdManager::OnInterstitialDismissed() {
    // The handler is released and the list emptied before any callback runs. A callback that asks
    // for another interstitial then joins a fresh list with a new handler, and is not answered by
    // this dismissal.
    dismissedConnection_.Reset();
    std::vector<AdCallback> waiters = std::move(interstitialWaiters_);
    interstitialWaiters_.clear();
    for (AdCallback& callback : waiters) callback(PWRewardedAdResult::Finished);
}

void AdManager::AdsSdkInitializedEvent() {
    isSdkInitialized = true;
    PWAdvertisementManager::Instance()->rewardedAdResultCallback =
        [ref = engine::Ref<AdManager>(this)](PWRewardedAdResult result) {
            if (AdManager* gate = ref.Get()) gate->RewardedAdResultCallback(result);
        };
}

void AdManager::RewardedAdResultCallback(PWRewardedAdResult result) {
    engine::Log::Info(std::string("Status:") + ResultName(result) + "Call back");
    // The callback is kept after the call, so it also receives later results until it is replaced.
    if (_rewardedAdCallback) _rewardedAdCallback(result);
}

}  // namespace tandrel::economy
