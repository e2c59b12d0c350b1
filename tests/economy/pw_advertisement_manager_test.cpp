// The advert client: one per run, found or made on demand, and never ready.
#include <gtest/gtest.h>

#include "economy/pw_advertisement_manager.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

using tandrel::testing::GameTestWorld;

TEST(PWAdvertisementManager, InstanceFindsTheAuthoredClientOrMakesOneThatOutlivesScenes) {
    {
        // The inner block destroys this world before the next one is built, so the second half
        // starts without the authored client.
        GameTestWorld w;
        auto* authored = w.Add<PWAdvertisementManager>("Adverts");
        EXPECT_EQ(PWAdvertisementManager::Instance(), authored);
    }
    GameTestWorld w;
    // Two empty scenes are enough here: scene 0 is current when the client is made, and loading
    // scene 1 then replaces it.
    w.world().SetBuildTable({{"A", [] {}}, {"B", [] {}}});
    w.world().LoadSceneImmediate(0);
    PWAdvertisementManager* made = PWAdvertisementManager::Instance();
    ASSERT_NE(made, nullptr);
    engine::SceneManager::LoadScene(1);
    w.Step();
    EXPECT_EQ(PWAdvertisementManager::Instance(), made);
    // Equal addresses alone say nothing about the object's state, so the reference's own truth
    // test is checked as well.
    EXPECT_TRUE(engine::Ref<PWAdvertisementManager>(made));
}

TEST(PWAdvertisementManager, MediationNeverFinishesSoNothingIsEverReady) {
    GameTestWorld w;
    auto* ads = PWAdvertisementManager::Instance();
    ads->loadBanner(true);
    ads->showBanner();
    // A second of game time passes first, so a start-up that finished late would be noticed.
    w.RunFor(1.0);
    EXPECT_FALSE(ads->IsMediationInitialized());
    EXPECT_FALSE(ads->isRewardedVideoAvailable());
    EXPECT_FALSE(ads->isInterstitialReady);
}

}  // namespace
}  // namespace tandrel::economy
