// An advert client with mediation behind it, for the gate's tests: rewarded videos are ready
// when the test says so, and banner calls are counted.
#pragma once

#include "economy/pw_advertisement_manager.h"

namespace tandrel::testing {

class FakeAdverts : public economy::PWAdvertisementManager {
public:
    bool rewardedReady = false;
    int bannerCalls = 0;
    void loadBanner(bool) override { ++bannerCalls; }
    void showBanner() override { ++bannerCalls; }
    void hideBanner() override { ++bannerCalls; }
    bool isRewardedVideoAvailable() const override { return rewardedReady; }
};

}  // namespace tandrel::testing
