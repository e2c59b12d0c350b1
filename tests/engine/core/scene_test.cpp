// Scene table and deferred scene loading: order of unload, build, notification and Start.
#include <gtest/gtest.h>

#include "probe.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Ref;
using engine::Scene;

namespace {

// Three scenes, each building one object "<scene>.obj" that carries a probe.
class SceneLoad : public testing::Test {
protected:
    SceneLoad() {
        std::vector<engine::SceneEntry> table;
        for (const char* name : {"Boot", "Loading", "Level1"}) {
            // The name is captured by value because the builder runs long after the loop variable
            // is gone; the pointer stays good since it refers to a string literal.
            table.push_back({name, [this, name] { tw.MakeWith<Probe>(std::string(name) + ".obj", &j); }});
        }
        tw.world().SetBuildTable(std::move(table));
        // The notification writes into the same journal as the probes, so one list shows its place
        // among their lifecycle calls.
        conn = tw.world().sceneLoaded.Connect(
            [this](Scene s) { j.push_back("loaded " + std::to_string(s.buildIndex) + " " + s.name); });
    }

    // Probes keep a pointer to this journal. Members are destroyed in reverse order, so declaring
    // it before the world makes it outlive every probe the world still holds at the end of a test.
    Journal j;
    TestWorld tw;
    engine::Connection conn;
};

}  // namespace

TEST_F(SceneLoad, LoadIsDeferredAndRunsUnloadBuildNotifyThenStart) {
    // Outside a frame the load is finished when the call returns: Awake, OnEnable and the
    // notification are already in the journal without a step, while Start waits for the next
    // frame.
    tw.world().LoadSceneImmediate(0);
    EXPECT_EQ(Take(j), (Journal{"Boot.obj.Awake", "Boot.obj.OnEnable", "loaded 0 Boot"}));
    // This step uses up Boot's Start and first Update, so the lines compared later come from the
    // loading frame alone.
    tw.Step();
    j.clear();

    GameObject* boot = tw.world().Find("Boot.obj");
    ASSERT_NE(boot, nullptr);
    // The request comes from the middle of a frame. LateUpdate of the old object still follows it,
    // which shows that the load is put off to the end of the frame.
    boot->GetComponent<Probe>()->onUpdate = [](Probe&) { engine::SceneManager::LoadScene(2); };
    tw.Step();
    // The frame finishes first; then the old scene goes, the new one is built and announced.
    EXPECT_EQ(Take(j),
              (Journal{"Boot.obj.Update", "Boot.obj.LateUpdate", "Boot.obj.OnDisable", "Boot.obj.OnDestroy",
                       "Level1.obj.Awake", "Level1.obj.OnEnable", "loaded 2 Level1"}));
    EXPECT_EQ(tw.world().Find("Boot.obj"), nullptr);
    EXPECT_EQ(tw.world().ActiveScene().buildIndex, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level1");

    // The new object takes no part in the frame that loaded it; its Start and first Update come
    // together in the next one.
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"Level1.obj.Start", "Level1.obj.Update", "Level1.obj.LateUpdate"}));
}

TEST_F(SceneLoad, ActiveSceneIsTheNewOneDuringItsBuildAndNotification) {
    Journal seen;
    // This replaces the fixture's table. An entry with a null builder is a valid scene that
    // creates nothing.
    tw.world().SetBuildTable(
        {{"Boot", nullptr},
         {"Menu", [&] { seen.push_back("build sees " + engine::SceneManager::GetActiveScene().name); }}});
    // The fixture's own listener is still connected and writes to j; this one writes to a separate
    // list, so the comparison holds just the two lines of interest.
    auto c = tw.world().sceneLoaded.Connect([&](Scene s) {
        seen.push_back("notified " + s.name + ", active " + engine::SceneManager::GetActiveScene().name);
    });
    tw.world().LoadScene("Menu");
    tw.Step();
    EXPECT_EQ(seen, (Journal{"build sees Menu", "notified Menu, active Menu"}));
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 2);
}

TEST_F(SceneLoad, SurvivingObjectsAndTheirChildrenAreKept) {
    tw.world().LoadSceneImmediate(0);
    auto* keeper = tw.MakeWith<Probe>("keeper", &j);
    GameObject* keptChild = tw.Make("keptChild", &keeper->gameObject());
    // The mark is set on the root and covers its tree, including objects parented into it
    // afterwards, as laterChild is below.
    engine::DontDestroyOnLoad(&keeper->gameObject());
    GameObject* later = tw.Make("laterChild");  // joins a surviving parent after the mark
    later->transform().SetParent(&keptChild->transform());
    // This child hangs under an object of the old scene, so it is destroyed together with its
    // parent. It is watched through a Ref because a raw pointer could not be tested once the
    // object is gone.
    GameObject* sceneChild = tw.Make("sceneChild", tw.world().Find("Boot.obj"));
    Ref<GameObject> sceneChildRef = sceneChild;
    tw.Step();
    j.clear();

    tw.world().LoadScene(1);
    tw.Step();
    // The keeper has its normal Update and LateUpdate but no OnDisable, OnDestroy or second Awake:
    // a load passes over it without touching its state.
    EXPECT_EQ(Take(j), (Journal{"Boot.obj.Update", "keeper.Update", "Boot.obj.LateUpdate",
                                "keeper.LateUpdate", "Boot.obj.OnDisable", "Boot.obj.OnDestroy",
                                "Loading.obj.Awake", "Loading.obj.OnEnable", "loaded 1 Loading"}));
    EXPECT_EQ(tw.world().Find("keeper"), &keeper->gameObject());
    EXPECT_EQ(tw.world().Find("laterChild"), later);
    // An object kept across loads reports the handle -1 instead of that of a loaded scene, and a
    // child that joined its tree later reports the same.
    EXPECT_EQ(keeper->gameObject().SceneHandle(), -1);
    EXPECT_EQ(later->SceneHandle(), -1);
    EXPECT_FALSE(sceneChildRef);

    // Marking a child is refused with a warning: only whole trees survive.
    engine::DontDestroyOnLoad(tw.Make("orphan", tw.world().Find("Loading.obj")));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "root"));
}

// Teardown runs in two passes over the old scene. With x and y the order is x.OnDisable,
// y.OnDisable, x.OnDestroy, y.OnDestroy, so y still exists when x is disabled and both are
// disabled before either OnDestroy runs.
TEST_F(SceneLoad, WholeOldSceneIsDisabledBeforeAnyOfItIsDestroyed) {
    tw.world().SetBuildTable({{"Two",
                               [this] {
                                   tw.MakeWith<Probe>("x", &j);
                                   tw.MakeWith<Probe>("y", &j);
                               }},
                              {"Empty", nullptr}});
    tw.world().LoadSceneImmediate(0);
    tw.Step();
    j.clear();
    tw.world().LoadScene(1);
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate", "x.OnDisable",
                                "y.OnDisable", "x.OnDestroy", "y.OnDestroy", "loaded 1 Empty"}));
    EXPECT_EQ(tw.world().ObjectCount(), 0u);
}

TEST_F(SceneLoad, ObjectsMadeWhileTheOldSceneIsTornDownGoWithIt) {
    tw.world().LoadSceneImmediate(0);
    // The object is created in the middle of the teardown, after the unload has begun. It has to
    // count as part of the old scene; otherwise it would still be found next to Level1.obj after
    // the load.
    tw.world().Find("Boot.obj")->GetComponent<Probe>()->onDestroy = [this](Probe&) { tw.Make("straggler"); };
    tw.world().LoadScene(2);
    tw.Step();
    EXPECT_EQ(tw.world().Find("straggler"), nullptr);
    EXPECT_NE(tw.world().Find("Level1.obj"), nullptr);
}

// Loading at once inside Update would destroy the object whose hook is running. The call is
// therefore turned into a deferred load with a warning, and LateUpdate still comes before the
// unload.
TEST_F(SceneLoad, ImmediateLoadDuringAFrameWaitsForTheFrameToEnd) {
    tw.world().LoadSceneImmediate(0);
    tw.world().Find("Boot.obj")->GetComponent<Probe>()->onUpdate = [](Probe&) {
        engine::World::Current().LoadSceneImmediate(1);
    };
    tw.Step();
    // The journal was not emptied after the first load, so this list starts with Boot's creation
    // and covers both loads.
    EXPECT_EQ(Take(j),
              (Journal{"Boot.obj.Awake", "Boot.obj.OnEnable", "loaded 0 Boot", "Boot.obj.Start",
                       "Boot.obj.Update", "Boot.obj.LateUpdate", "Boot.obj.OnDisable", "Boot.obj.OnDestroy",
                       "Loading.obj.Awake", "Loading.obj.OnEnable", "loaded 1 Loading"}));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "use LoadScene"));
}

TEST_F(SceneLoad, ReloadingTheSameSceneBuildsItAfresh) {
    tw.world().LoadSceneImmediate(2);
    // The new object has the same name, so a lookup by name cannot tell the two apart. The Ref
    // can: it turns empty when the first object is destroyed.
    Ref<GameObject> first = tw.world().Find("Level1.obj");
    tw.world().LoadScene(2);
    tw.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(tw.world().Find("Level1.obj"), nullptr);
    EXPECT_EQ(tw.world().ObjectCount(), 1u);
}

TEST_F(SceneLoad, TimeSinceLevelLoadRestartsAtEachLoad) {
    tw.world().LoadSceneImmediate(0);
    // Thirty default steps make 0.5 seconds, that is 1/60 of a second each.
    tw.Step(30);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.5, 1e-6);
    tw.world().LoadScene(1);
    // The load happens at the end of this step, after its time has been added, so the counter
    // reads zero straight afterwards. The six steps that follow bring it to 6/60 = 0.1.
    tw.Step();
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.0, 1e-6);
    tw.Step(6);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.1, 1e-6);
}

// One bad request and a piece of the error text it must log. The scene name is read only for rows
// with the index -1000.
struct BadLoad {
    const char* name;
    int index;  // -1000: load by the name below instead
    const char* sceneName;
    const char* logged;
};
// GoogleTest finds this overload by argument type and prints the case name in messages instead of
// the raw bytes of the struct.
void PrintTo(const BadLoad& c, std::ostream* os) {
    *os << c.name;
}

// SceneLoad already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SceneLoadBadInput : public SceneLoad, public testing::WithParamInterface<BadLoad> {};

TEST_P(SceneLoadBadInput, LogsAnErrorAndKeepsTheCurrentScene) {
    const BadLoad& c = GetParam();
    tw.world().LoadSceneImmediate(1);
    tw.Step();
    j.clear();
    if (c.index == -1000)
        engine::SceneManager::LoadScene(c.sceneName);
    else
        engine::SceneManager::LoadScene(c.index);
    // Two frames are run so that a load put off to the end of the first would show up in the
    // second.
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    EXPECT_EQ(tw.world().ActiveScene().buildIndex, 1);
    EXPECT_EQ(tw.world().ActiveScene().name, "Loading");
    EXPECT_NE(tw.world().Find("Loading.obj"), nullptr);
    // Two plain frames and nothing else: the refused request neither disables, rebuilds nor
    // announces the current scene.
    EXPECT_EQ(j, (Journal{"Loading.obj.Update", "Loading.obj.LateUpdate", "Loading.obj.Update",
                          "Loading.obj.LateUpdate"}));

    // A good request afterwards still works.
    engine::SceneManager::LoadScene(2);
    tw.Step();
    EXPECT_EQ(tw.world().ActiveScene().buildIndex, 2);
}

// The fixture's table has three entries, so the valid indices are 0 to 2. That makes -1 and 3 the
// nearest bad values on either side.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLoadBadInput,
                         testing::Values(BadLoad{"Negative", -1, "", "build index -1"},
                                         BadLoad{"PastTheEnd", 3, "", "build index 3"},
                                         BadLoad{"FarPastTheEnd", 1 << 30, "", "outside the build table"},
                                         BadLoad{"UnknownName", -1000, "Level9", "'Level9'"}),
                         [](const testing::TestParamInfo<BadLoad>& tested) {
                             // The name becomes part of the test's name, so each must be unique
                             // and made of letters, digits and underscores.
                             return std::string(tested.param.name);
                         });

// Here no scene is loaded beforehand, so there is none to fall back on: the error is logged and
// the active scene stays invalid.
TEST(SceneLoadImmediate, BadIndexAtStartUpLoadsNothing) {
    TestWorld tw;
    tw.world().SetBuildTable({{"Boot", nullptr}});
    tw.world().LoadSceneImmediate(5);
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "build index 5"));
    EXPECT_FALSE(tw.world().ActiveScene().IsValid());
}
