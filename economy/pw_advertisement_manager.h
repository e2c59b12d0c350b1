// The publisher's advert client. There is no advert mediation behind it: it never finishes
// initialising, so it loads and shows no banner, and no interstitial or rewarded video is
// ever ready.
#pragma once

#include <functional>

#include "economy/pw_rewarded_ad_result.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace tandrel::economy {

class PWAdvertisementManager : public engine::Behaviour {
public:
    // The one client: the live one among the loaded objects, else a new object carrying one
    // (kept across scene loads).
    static PWAdvertisementManager* Instance();

    // Raised each time an interstitial closes.
    static inline engine::Event<> OnPellworthAdsInterstitialDismissedEvent;

    // Called with the outcome of each rewarded video.
    std::function<void(PWRewardedAdResult)> rewardedAdResultCallback;
    // True while an interstitial is loaded.
    bool isInterstitialReady = false;

    // Banners load and show only once mediation is ready, which it never is here. A client
    // with mediation behind it overrides these.
    virtual void loadBanner(bool) {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual bool isRewardedVideoAvailable() const { return false; }
    bool IsMediationInitialized() const { return false; }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<PWAdvertisementManager> instance_;
};

}  // namespace tandrel::economy
