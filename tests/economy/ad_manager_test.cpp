// The advert gate and its pacing: closed for the whole run with the client here (no banner,
// interstitials answered at once, rewarded videos available), and, behind a client that
// reports ready, the pacing, the ad-removal check, one dismissal handler per wait and the
// no-ads offer opened once after the first interstitial.
#include <gtest/gtest.h>

#include <vector>

#include "economy/ad_manager.h"
#include "economy/iap_manager.h"
#include "economy/mirevault_events_manager.h"
#include "economy/pw_advertisement_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/fake_adverts.h"
#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"

namespace tandrel::economy {
namespace {

using tandrel::testing::GameTestWorld;

using tandrel::testing::FakeAdverts;

// A world with the advert gate, its pacing and a fake client, where every answer given to a caller
// is recorded. The world is declared first, so it is destroyed after the canvas and the answers.
struct Gate {
    GameTestWorld w;
    FakeAdverts* client = nullptr;
    AdManager* gate = nullptr;
    MirevaultEventsManager* pacing = nullptr;
    testing::ProbeCanvas canvas;
    std::vector<PWRewardedAdResult> answers;

    Gate() {
        client = w.Add<FakeAdverts>("Adverts");
        gate = w.Add<AdManager>("AdManager");
        pacing = w.Add<MirevaultEventsManager>("MirevaultEventsManager");
        canvas = testing::ProbeCanvas::Build(enums::ViewType::NoAdsOffer);
        UserPurchasesManager::IsBoughtRemoveAds = false;
        w.Step();
    }
    // The ad-removal flag is static and outlives the fixture, so it is cleared on both ends;
    // otherwise the test that sets it would change the ones after it.
    ~Gate() { UserPurchasesManager::IsBoughtRemoveAds = false; }
    AdManager::AdCallback Answer() {
        // The callback keeps a pointer to this fixture, so it must not be called after the fixture
        // is gone.
        return [this](PWRewardedAdResult r) { answers.push_back(r); };
    }
    // Opens the gate as a ready client would and sets the static pacing flag directly, so no test
    // has to play through the real wait. With false, the gate is open but the pacing still holds
    // adverts back.
    void OpenWithInterstitial(bool paced) {
        gate->AdsSdkInitializedEvent();
        client->isInterstitialReady = true;
        MirevaultEventsManager::isInterReady = paced;
    }
    // Counts refreshes of the probe view, which stand for openings of the offer.
    int Offers() { return canvas.View(enums::ViewType::NoAdsOffer)->refreshes; }
};

// Comparing the whole list also catches a caller answered twice.
const std::vector<PWRewardedAdResult> kFinished{PWRewardedAdResult::Finished};

TEST(AdManager, ClosedGateAnswersAtOnceAndCountsRewardedVideosAsAvailable) {
    Gate g;
    g.client->isInterstitialReady = true;
    AdManager::LoadBanner();
    AdManager::ShowBanner();
    AdManager::HideBanner();
    AdManager::DisplayInterstitial("level_end", g.Answer());
    EXPECT_EQ(g.answers, kFinished) << "before returning";
    EXPECT_EQ(g.client->bannerCalls, 0);
    EXPECT_TRUE(AdManager::IsRewardedAvailable());
    EXPECT_TRUE(AdManager::IsInterstitialAvailable());
    // With the gate closed, the pacing's reasons are not even logged, unlike in the next test.
    EXPECT_FALSE(g.w.log().Contains("inter not ready"));
    g.w.RunFor(3.0);
    EXPECT_FALSE(AdManager::isSdkInitialized) << "no client here reports ready";
    EXPECT_EQ(g.Offers(), 0);
}

TEST(AdManager, OpenGateWithoutPacingLogsWhyAndAnswersAtOnce) {
    Gate g;
    g.OpenWithInterstitial(false);
    AdManager::DisplayInterstitial("level_end", g.Answer());
    EXPECT_EQ(g.answers, kFinished);
    for (const char* line : {"inter not readyFalse", "inter level count False", "inter time 0",
                             "is count ready False", "is time ready False"})
        EXPECT_TRUE(g.w.log().Contains(line)) << line;
    // Once the gate is open the answer follows the client's flag; the closed gate said true
    // without asking it.
    EXPECT_FALSE(AdManager::IsRewardedAvailable()) << "the client has none loaded";
    g.client->rewardedReady = true;
    EXPECT_TRUE(AdManager::IsRewardedAvailable());
}

TEST(AdManager, AdRemovalOwnedAnswersAtOnceAndWaitsForNothing) {
    Gate g;
    g.OpenWithInterstitial(true);
    UserPurchasesManager::IsBoughtRemoveAds = true;
    AdManager::DisplayInterstitial("level_end", g.Answer());
    EXPECT_EQ(g.answers, kFinished);
    // A handler left on this static event would answer the caller a second time when some later
    // advert closes.
    EXPECT_EQ(PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.ListenerCount(), 0u);
}

TEST(AdManager, OneHandlerWaitsForTheInterstitialAndLeavesWhenItCloses) {
    Gate g;
    g.OpenWithInterstitial(true);
    AdManager::DisplayInterstitial("level_end", g.Answer());
    EXPECT_TRUE(g.answers.empty()) << "answered when the advert closes";
    // A second caller waits for the same advert.
    AdManager::WatchInterstitial(g.Answer());
    // Two callers are waiting but share one handler, so one dismissal answers both: the first
    // Invoke brings the answers to 2 and removes the handler, and the second finds nobody and
    // leaves them at 2.
    EXPECT_EQ(PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.ListenerCount(), 1u);
    PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.Invoke();
    EXPECT_EQ(g.answers.size(), 2u) << "each waiting caller once";
    EXPECT_EQ(PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.ListenerCount(), 0u);
    PWAdvertisementManager::OnPellworthAdsInterstitialDismissedEvent.Invoke();
    EXPECT_EQ(g.answers.size(), 2u);
    EXPECT_FALSE(MirevaultEventsManager::isInterReady) << "the pacing starts again";
}

TEST(MirevaultEventsManager, TheNoAdsOfferOpensHalfASecondAfterTheFirstInterstitialOnly) {
    Gate g;
    g.OpenWithInterstitial(true);
    AdManager::DisplayInterstitial("level_end", nullptr);
    g.w.RunFor(0.4);
    // The checks at 0.4 and 0.6 seconds bracket the half second. The test raises no dismissal
    // itself, so the delay runs from the display call.
    EXPECT_EQ(g.Offers(), 0);
    g.w.RunFor(0.2);
    EXPECT_EQ(g.Offers(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MirevaultEventsManager::kOfferShownKey), 1);
    g.canvas.View(enums::ViewType::NoAdsOffer)->Close();
    // The view is closed and the pacing opened again, so neither of them can explain why the count
    // stays at 1.
    MirevaultEventsManager::isInterReady = true;
    AdManager::DisplayInterstitial("level_end", nullptr);
    g.w.RunFor(1.0);
    EXPECT_EQ(g.Offers(), 1) << "not again";
}

TEST(MirevaultEventsManager, CountsPlayTimeInStepsOfFiveSeconds) {
    Gate g;
    g.w.RunFor(12.0);
    // After 12 seconds only the full steps at 5 and 10 have counted; the 2 seconds left over
    // appear neither in the field nor in the stored value.
    EXPECT_EQ(g.pacing->currentTime, 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MirevaultEventsManager::kCurrentTimeKey), 10);
}

}  // namespace
}  // namespace tandrel::economy
