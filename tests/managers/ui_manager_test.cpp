// The view registry: registration by type, the loading view opened only when the registry
// starts in the loading scene, the scene-loaded call on level scenes, and missing or doubled
// views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"
#include "managers/ui_manager.h"

namespace tandrel::managers {
namespace {

using enums::ViewType;
using tandrel::testing::GameTestWorld;
using tandrel::testing::ProbeCanvas;
using tandrel::testing::ProbeView;

// A world with five empty scenes (0 boot, 1 loading, 2.. levels) started in `startScene`.
struct Scenes {
    GameTestWorld w;
    // The build table goes in before the load because the start scene is chosen by its index in
    // it. Tests build their canvas after this constructor, so the registry comes up with
    // startScene already loaded.
    explicit Scenes(int startScene) {
        std::vector<engine::SceneEntry> table;
        for (int i = 0; i < 5; ++i) table.push_back({"Scene " + std::to_string(i), nullptr});
        w.world().SetBuildTable(std::move(table));
        w.world().LoadSceneImmediate(startScene);
    }
    // The step after the load lets a frame pass, so callers can read the views' counters straight
    // away.
    void Load(int index) {
        w.world().LoadScene(index);
        w.Step();
    }
};

TEST(UIManager, OnSceneLoadedReachesEveryViewOnceOnLevelScenesOnly) {
    Scenes s(0);
    ProbeCanvas c = ProbeCanvas::Build(ViewType::Gameplay, ViewType::Menu, ViewType::LevelFail);
    s.w.Step();
    // Menu is opened before the loads so that the loop covers one open view and two closed ones;
    // all three must count the same.
    c.registry->LoadView(ViewType::Menu);
    struct Case {
        int scene;
        int calls;  // per view, so far
    };
    // The counts are running totals, since the probes are never reset. Scenes 2 and up add one and
    // scenes 0 and 1 add none: 2 and 4 bring the total to 2, 1 leaves it there, 2 and 3 bring it
    // to 4, and 0 changes nothing.
    const Case cases[] = {{1, 0}, {0, 0}, {2, 1}, {4, 2}, {1, 2}, {2, 3}, {3, 4}, {0, 4}};
    for (const auto& k : cases) {
        s.Load(k.scene);
        for (auto type : {ViewType::Gameplay, ViewType::Menu, ViewType::LevelFail})
            EXPECT_EQ(c.View(type)->sceneLoads, k.calls)
                << enums::ToString(type) << " after scene " << k.scene;
    }
    EXPECT_TRUE(c.View(ViewType::Menu)->IsOpen());
    EXPECT_FALSE(c.View(ViewType::Gameplay)->IsOpen()) << "the call does not open a view";
}

TEST(UIManager, OpensTheLoadingViewOnlyWhenItStartsInTheLoadingScene) {
    {
        Scenes s(1);
        ProbeCanvas c = ProbeCanvas::Build(ViewType::Loading, ViewType::Gameplay);
        s.w.Step();
        EXPECT_TRUE(c.View(ViewType::Loading)->IsOpen());
        // One refresh shows that the view was opened exactly once.
        EXPECT_EQ(c.View(ViewType::Loading)->refreshes, 1);
        EXPECT_FALSE(c.View(ViewType::Gameplay)->IsOpen());
    }
    {
        // The choice is made once, at the registry's start. Started in scene 0, it must leave the
        // loading view shut even when scene 1 is loaded afterwards.
        Scenes s(0);
        ProbeCanvas c = ProbeCanvas::Build(ViewType::Loading);
        s.w.Step();
        EXPECT_FALSE(c.View(ViewType::Loading)->IsOpen());
        s.Load(1);
        s.Load(2);
        EXPECT_FALSE(c.View(ViewType::Loading)->IsOpen()) << "a later load of scene 1 opens nothing";
        EXPECT_EQ(c.View(ViewType::Loading)->refreshes, 0);
    }
}

TEST(UIManager, AMissingViewIsLoggedAndGivesNone) {
    // Started in the loading scene with no loading view: logged, and the game goes on.
    Scenes s(1);
    ProbeCanvas c = ProbeCanvas::Build(ViewType::Gameplay);
    s.w.Step();
    EXPECT_TRUE(s.w.log().Contains(engine::LogLevel::Error, "View not found: Loading"));

    struct Case {
        ViewType type;
        const char* line;
    };
    // The last case casts in a value that has no name, so its message carries the number instead.
    const Case cases[] = {
        {ViewType::NoAdsOffer, "View not found: NoAdsOffer"},
        {ViewType::OutOfLives, "View not found: OutOfLives"},
        {static_cast<ViewType>(42), "View not found: 42"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(c.registry->LoadView(k.type), nullptr);
        EXPECT_EQ(c.registry->GetView(k.type), nullptr);
        EXPECT_TRUE(s.w.log().Contains(engine::LogLevel::Error, k.line)) << k.line;
    }
    // A level load after the failed lookups shows that they did not disturb the registry: the one
    // real view is still called once and stays closed.
    s.Load(2);
    EXPECT_EQ(c.View(ViewType::Gameplay)->sceneLoads, 1);
    EXPECT_FALSE(c.View(ViewType::Gameplay)->IsOpen());
}

TEST(UIManager, ASecondViewOfATypeIsRefusedAndSkipsItsOwnStartUp) {
    Scenes s(0);
    ProbeCanvas c = ProbeCanvas::Build(ViewType::Gameplay, ViewType::Gameplay);
    s.w.Step();
    // Both views share a type, so asking by type could not tell them apart. They are fetched from
    // the root, and the first in the list is expected to win the registration.
    auto views = c.root->GetComponentsInChildren<ProbeView>(true);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(views[0]->startedOwnSteps);
    EXPECT_FALSE(views[1]->startedOwnSteps);
    EXPECT_EQ(c.registry->GetView(ViewType::Gameplay), views[0]);
    EXPECT_TRUE(s.w.log().Contains(engine::LogLevel::Error, "cannot register as Gameplay"));
    // The scene-loaded call goes by registration, so the refused view hears nothing although it is
    // still on the canvas.
    s.Load(2);
    EXPECT_EQ(views[0]->sceneLoads, 1);
    EXPECT_EQ(views[1]->sceneLoads, 0);
}

TEST(UIManager, ASecondRegistryTakesItsCanvasAwayAndTheFirstKeepsItsViews) {
    Scenes s(0);
    ProbeCanvas first = ProbeCanvas::Build(ViewType::Gameplay);
    s.w.Step();
    ProbeCanvas copy = ProbeCanvas::Build(ViewType::Gameplay, ViewType::Menu);
    // The Ref can still be asked about the canvas once it is destroyed, which a raw pointer could
    // not.
    engine::Ref<engine::GameObject> copyRoot = copy.root;
    s.w.Step();
    EXPECT_TRUE(copyRoot.IsNone());
    EXPECT_EQ(UIManager::Instance(), first.registry);
    EXPECT_EQ(first.registry->GetView(ViewType::Gameplay), first.View(ViewType::Gameplay));
    EXPECT_EQ(first.registry->GetView(ViewType::Menu), nullptr) << "the copy's views never registered";
    // Two Gameplay views in one registry would log this refusal, as in the test above. Its absence
    // shows that the copy's views did not even try to register.
    EXPECT_FALSE(s.w.log().Contains("cannot register"));
}

TEST(UIManager, TheRegistryAndItsViewsSurviveSceneLoads) {
    Scenes s(1);
    ProbeCanvas c = ProbeCanvas::Build(ViewType::Gameplay);
    // Held as a Ref, a view destroyed by a scene load would show as none. The last check then
    // compares addresses, so a rebuilt view would not pass for the original.
    engine::Ref<ProbeView> view = c.View(ViewType::Gameplay);
    s.w.Step();
    s.Load(2);
    s.Load(3);
    EXPECT_EQ(UIManager::Instance(), c.registry);
    ASSERT_FALSE(view.IsNone());
    EXPECT_EQ(c.registry->GetView(ViewType::Gameplay), view.Get());
}

}  // namespace
}  // namespace tandrel::managers
