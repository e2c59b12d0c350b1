// Rewarded-advert icons: ready whenever a rewarded video counts as available (the closed gate
// included, so no icon spins for ever), spinning only while the client has none, refreshed
// by their registry, which drops destroyed icons.
#include <gtest/gtest.h>

#include "economy/ad_manager.h"
#include "economy/loading_reward.h"
#include "economy/pw_advertisement_manager.h"
#include "engine/ui/rect_transform.h"
#include "game_support/fake_adverts.h"
#include "game_support/game_test_world.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "ui/views/out_of_lives_view.h"

namespace tandrel::economy {
namespace {

using engine::render::Icon;
using engine::render::IconText;
using tandrel::testing::GameTestWorld;

using tandrel::testing::FakeAdverts;

// A world with the advert client, the gate and, if wanted, the registry. The gate starts closed; a
// test opens it with AdsSdkInitializedEvent, and from then on the client's rewardedReady decides
// what the icons show.
struct Icons {
    GameTestWorld w;
    FakeAdverts* client = nullptr;
    AdManager* gate = nullptr;
    LoadingRewardIconManager* registry = nullptr;

    explicit Icons(bool withRegistry = true) {
        client = w.Add<FakeAdverts>("Adverts");
        gate = w.Add<AdManager>("AdManager");
        if (withRegistry) registry = w.Add<LoadingRewardIconManager>("LoadingRewardIconManager");
    }
    LoadingReward* Add(bool isInGameSprite = false, bool isRotateOnZ = false) {
        engine::GameObject* go = engine::ui::CreateUiObject("RewardedIcon");
        auto* label = go->AddComponent<engine::ui::Label>();
        // The fields are filled in after the component has been added, so nothing it does while
        // being added can see them. Tests therefore let time pass before they look at a new icon.
        auto* icon = go->AddComponent<LoadingReward>();
        icon->image = label;
        icon->isInGameSprite = isInGameSprite;
        icon->isRotateOnZ = isRotateOnZ;
        icon->multiplierParentButton = engine::ui::CreateUiObject("Multiplier");
        return icon;
    }
    static bool Shows(LoadingReward* icon, Icon picture) { return icon->image->text() == IconText(picture); }
    static float Angle(LoadingReward* icon) { return icon->transform().localEulerAngles().z; }
};

TEST(LoadingReward, ShowsTheReadyLookWhileTheClosedGateCountsVideosAsAvailable) {
    for (bool inGame : {true, false}) {
        Icons s;
        LoadingReward* icon = s.Add(inGame, true);
        // Four seconds is longer than a full turn of three, so a spin that had started would have
        // had time to go round.
        s.w.RunFor(4.0);
        EXPECT_TRUE(Icons::Shows(icon, icon->rewardIcon)) << inGame;
        EXPECT_FALSE(icon->IsSpinning()) << "no spinning for ever";
        EXPECT_NEAR(Icons::Angle(icon), 30.0f, 0.01f) << "at rest, tilted";
        // Only the in-game variant shows its multiplier button in the ready look.
        EXPECT_EQ(icon->multiplierParentButton->activeSelf(), inGame);
    }
}

TEST(LoadingReward, SpinsOneTurnInThreeSecondsWhileTheClientHasNoneAndStopsWhenOneIsReady) {
    Icons s;
    // Opens the gate while the client has no video, which is the one combination that makes an
    // icon spin.
    s.gate->AdsSdkInitializedEvent();
    LoadingReward* icon = s.Add(true);
    s.w.Step();
    EXPECT_TRUE(Icons::Shows(icon, icon->loadingIcon));
    EXPECT_TRUE(icon->IsSpinning());
    EXPECT_FALSE(icon->multiplierParentButton->activeSelf());
    // A turn takes 3 s, which is 120 degrees a second, so 0.75 s gives 90. The tolerance of 8
    // degrees is about 0.07 s and absorbs the frame stepped before.
    s.w.RunFor(0.75);
    // A quarter turn, carried on across the checks that restart the spin.
    float angle = Icons::Angle(icon);
    // The angle may come back signed: -270 is the same position as 90.
    if (angle < 0) angle += 360;
    EXPECT_NEAR(angle, 90.0f, 8.0f);
    s.client->rewardedReady = true;
    // Long enough to reach the icon's next periodic check, which is what notices the new video.
    s.w.RunFor(0.3);
    EXPECT_TRUE(Icons::Shows(icon, icon->rewardIcon)) << "at the next check";
    EXPECT_FALSE(icon->IsSpinning());
    // Without isRotateOnZ the icon rests upright, not at the 30 degrees of the tilted variant.
    EXPECT_NEAR(Icons::Angle(icon), 0.0f, 0.01f);
    EXPECT_TRUE(icon->multiplierParentButton->activeSelf());
}

TEST(LoadingReward, AnIconEnabledAgainShowsTheStateOfThatMoment) {
    Icons s;
    s.gate->AdsSdkInitializedEvent();
    LoadingReward* icon = s.Add();
    s.w.Step();
    icon->gameObject().SetActive(false);
    s.client->rewardedReady = true;
    s.w.RunFor(1.0);
    EXPECT_TRUE(Icons::Shows(icon, icon->loadingIcon)) << "a disabled icon keeps its look";
    icon->gameObject().SetActive(true);
    // No frame runs after enabling, so the look has to be refreshed by the enabling itself and not
    // by the next check.
    EXPECT_TRUE(Icons::Shows(icon, icon->rewardIcon));
}

TEST(LoadingRewardIconManager, RegistersIconsAndDropsDestroyedOnesWhenWalked) {
    {
        Icons s;
        LoadingReward* icons[] = {s.Add(), s.Add(), s.Add()};
        s.w.Step();
        ASSERT_EQ(s.registry->loadingRewards.size(), 3u);
        // The two destroyed icons are neighbours at the front of the list, so a walk that skipped
        // an entry after removing one would leave two behind instead of one.
        engine::Destroy(&icons[0]->gameObject());
        engine::Destroy(&icons[1]->gameObject());
        s.w.Step();
        // Opening the gate changes the look that is due from ready to loading. The surviving icon
        // can then only show loading if the walk refreshed it, as no frame follows.
        s.gate->AdsSdkInitializedEvent();
        s.registry->UpdateLoadingRewards();
        EXPECT_EQ(s.registry->loadingRewards.size(), 1u);
        EXPECT_TRUE(Icons::Shows(icons[2], icons[2]->loadingIcon)) << "refreshed at once";
    }
    // The block above has ended its world by now, so no registry from it can serve this icon.
    Icons none(false);
    LoadingReward* alone = none.Add();
    none.w.RunFor(0.3);
    EXPECT_TRUE(Icons::Shows(alone, alone->rewardIcon)) << "an icon without a registry runs by itself";
}

TEST(LoadingReward, TheOutOfLivesRewardedButtonShowsTheReadyLook) {
    GameTestWorld w;
    // Uses the real scenes instead of the fixture, so the button is tested as the game wires it
    // up.
    w.world().SetBuildTable(scenes::BuildTable());
    w.world().LoadSceneImmediate(0);
    w.RunFor(3.0);
    auto* view = managers::UIManager::Instance()->GetView<ui::OutOfLivesView>(enums::ViewType::OutOfLives);
    ASSERT_NE(view, nullptr);
    // The view is found before it is shown; loading it is what brings its icon to life.
    managers::UIManager::Instance()->LoadView(enums::ViewType::OutOfLives);
    w.RunFor(1.0);
    auto* icon = view->rewardedButton->GetComponentInChildren<LoadingReward>();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(LoadingRewardIconManager::Instance(), nullptr) << "the level's registry";
    EXPECT_TRUE(Icons::Shows(icon, icon->rewardIcon));
    EXPECT_FALSE(icon->IsSpinning());
}

}  // namespace
}  // namespace tandrel::economy
