// The loading screen as the game starts: boot scene, loading scene with the game canvas, and
// the level it asks for; the slider, the shader warm-up on a device's first start with its
// preference and log lines, and the moment the level is asked for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/render/shader_warm_up.h"
#include "game_support/game_test_world.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "ui/views/loading_view.h"

namespace tandrel::ui {
namespace {

using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;
using Config = std::map<std::string, std::string>;

constexpr double kFrame = GameTestWorld::kFrame;
// Timed steps happen only on frame boundaries, so one may come up to a frame off its exact time.
// The small extra term covers rounding in the summed clock.
constexpr double kSlack = kFrame + 1e-6;

// One call to prepare a shader program, as recorded by the hook that `Start` installs.
struct Warm {
    std::string program;
    double time;
    bool saved;  // the preference was 1 and on disk at that moment
};

// A launch of the game from scene 0 on the test's data folder, stopped just before the
// loading view opens (the frame in which the registry starts).
struct Launch {
    GameTestWorld w;
    std::vector<std::pair<int, double>> loads;  // build index, time
    std::vector<Warm> warms;
    engine::Connection loadConnection;
    double openTime = 0.0;
    std::size_t logStart = 0;  // log lines of earlier launches are not this launch's

    // The work is in `Start`, which `Relaunch` shares. GoogleTest's fatal assertions need a
    // function returning void and cannot be used directly in a constructor.
    explicit Launch(const Config& config = {}) { Start(config); }

    // Puts the build table, the configuration and both recorders in place before scene 0 loads, so
    // nothing in the launch goes unseen. It returns with the loading scene active and its view not
    // yet open, leaving the caller room to set batches or preferences.
    void Start(const Config& config) {
        loads.clear();
        warms.clear();
        logStart = w.log().Entries().size();
        w.world().SetBuildTable(scenes::BuildTable());
        for (const auto& [key, value] : config) economy::RemoteConfig::GetInstance().variables[key] = value;
        // Stands in for the real shader preparation: it notes the call and returns true, so the
        // program counts as prepared.
        engine::render::ShaderWarmUp::Current().prepareProgram = [this](const std::string& program) {
            // A value of 1 alone may exist only in memory. With no unsaved changes left as well,
            // it has reached the disk.
            auto& store = engine::World::Current().Service<engine::PreferenceStore>();
            warms.push_back(
                {program, engine::Time::CurrentTime(),
                 PlayerPrefs::GetInt(LoadingView::kShaderWarmUpKey) == 1 && !store.HasUnsavedChanges()});
            return true;
        };
        loadConnection = w.world().sceneLoaded.Connect([this](const engine::Scene& s) {
            loads.emplace_back(s.buildIndex, engine::Time::CurrentTime());
        });
        w.world().LoadSceneImmediate(0);
        w.Step();  // the boot scene's managers start; the loading scene comes at the frame's end
        ASSERT_EQ(w.world().ActiveScene().buildIndex, 1);
        // The view opens in the next frame, one frame after the current time. `RunUntil(0.0)`
        // therefore runs exactly that one step, and the times in the tests count from it.
        openTime = w.world().GetTime().time + kFrame;
    }
    void Relaunch(const Config& config = {}) {
        // The old connection is dropped before the world is relaunched, so it records nothing in
        // between; `Start` then makes a new one.
        loadConnection.Reset();
        w.Relaunch();
        Start(config);
    }
    // Looked up afresh on each call, so no pointer is kept across a relaunch. The loading scene
    // must have been loaded.
    LoadingView* View() { return engine::GameObject::Find("LoadingView")->GetComponent<LoadingView>(); }
    // Replaces the batches that came with the scene by `count` batches of one program each: 2
    // gives "p1" and "p2". Call it right after a launch, before the view opens and starts on its
    // list.
    void SetBatches(int count) {
        View()->shaderVariantCollections.clear();
        for (int i = 1; i <= count; ++i)
            View()->shaderVariantCollections.push_back(
                {"Batch" + std::to_string(i), {"p" + std::to_string(i)}});
    }
    // Runs until `seconds` after the loading view opened.
    void RunUntil(double seconds) {
        while (w.world().GetTime().time + kFrame <= openTime + seconds + 1e-9) w.Step();
    }
    float Slider() { return View()->progressSlider->value(); }
    // Build indices 0 and 1 are the boot and loading scenes, so 2 and above are levels. A start
    // that loads 0, 1 and 2 counts as 1.
    int LevelLoads() const {
        int n = 0;
        for (const auto& l : loads) n += l.first >= 2;
        return n;
    }
    // Time of the first level load, or -1 if there was none, which is far enough from any expected
    // time to fail the comparison.
    double LevelLoadTime() const {
        for (const auto& l : loads)
            if (l.first >= 2) return l.second;
        return -1.0;
    }
    // Picks this launch's warm-up lines in order: those with "Shader Warm Up" anywhere in them,
    // and the two timing lines by how they begin.
    std::vector<std::string> WarmUpLines() const {
        std::vector<std::string> out;
        const auto& entries = w.log().Entries();
        for (std::size_t i = logStart; i < entries.size(); ++i)
            if (const auto& e = entries[i]; e.text.find("Shader Warm Up") != std::string::npos ||
                                            e.text.find("Loading Time") == 0 ||
                                            e.text.find("Time Per Collection") == 0)
                out.push_back(e.text);
        return out;
    }
};

TEST(LoadingView, ALaterStartFillsTheSliderAndLoadsTheLevelAtTheDelay) {
    struct Case {
        const char* delay;  // nullptr: the default
        double seconds;
    };
    const Case cases[] = {{nullptr, 1.5}, {"0.5", 0.5}, {"3", 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay ? c.delay : "default");
        Config config;
        if (c.delay) config["loadingSceneDelayTime"] = c.delay;
        Launch l(config);
        // Marks the device as warmed by an earlier start. It still takes effect here because the
        // view opens only in the next frame.
        PlayerPrefs::SetInt(LoadingView::kShaderWarmUpKey, 1);
        l.RunUntil(0.0);
        EXPECT_TRUE(l.View()->IsOpen());
        EXPECT_TRUE(l.View()->canvas->enabled());
        l.RunUntil(c.seconds / 2);
        EXPECT_GT(l.Slider(), 0.0f);
        EXPECT_LT(l.Slider(), 1.0f);
        EXPECT_EQ(l.LevelLoads(), 0);
        // Runs two seconds past the delay so that a second, late request for the level would be
        // counted too.
        l.RunUntil(c.seconds + 2.0);
        EXPECT_EQ(l.LevelLoads(), 1) << "the level is asked for exactly once";
        EXPECT_NEAR(l.LevelLoadTime(), l.openTime + c.seconds, kSlack);
        EXPECT_EQ(l.w.world().ActiveScene().buildIndex, 2);
        EXPECT_EQ(l.Slider(), 1.0f);
        EXPECT_FALSE(l.View()->IsOpen());
        EXPECT_FALSE(l.View()->canvas->enabled());
        EXPECT_TRUE(l.warms.empty());
        EXPECT_TRUE(l.WarmUpLines().empty());
    }
}

TEST(LoadingView, TheFirstStartWarmsEachBatchOverTheDelayThenLoads) {
    Launch l;
    l.SetBatches(3);
    // Chosen to lie between the slider's end at 1.5 seconds and the level load at 2.0.
    l.RunUntil(1.6);
    // The slider is full and its end did nothing: the warm-up still waits.
    EXPECT_EQ(l.Slider(), 1.0f);
    EXPECT_TRUE(l.View()->IsOpen());
    EXPECT_EQ(l.LevelLoads(), 0);
    l.RunUntil(4.0);

    ASSERT_EQ(l.warms.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.warms[i].program, "p" + std::to_string(i + 1));
        // The default delay of 1.5 seconds shared by three batches gives 0.5 each, so they start
        // at 0, 0.5 and 1.0 after opening.
        EXPECT_NEAR(l.warms[i].time, l.openTime + 0.5 * i, kSlack) << "batch " << i + 1;
        EXPECT_TRUE(l.warms[i].saved) << "the preference is on disk before batch " << i + 1;
    }
    EXPECT_EQ(engine::render::ShaderWarmUp::Current().PreparedCount(), 3);
    EXPECT_EQ(l.LevelLoads(), 1);
    // Half a second later than on a start without warm-up, so a load set off by the slider's end
    // at 1.5 would fail here.
    EXPECT_NEAR(l.LevelLoadTime(), l.openTime + 2.0, kSlack);
    EXPECT_FALSE(l.View()->IsOpen());

    // The stepped clock stands still inside a frame, so each warm-up takes 0 real seconds.
    const std::vector<std::string> expected = {
        "Shader Warm Up Started For 3 Collections", "Loading Time: 1.5 seconds",
        "Time Per Collection: 0.5 seconds",         "Shader Warm Up Finished: 0 seconds: 1",
        "Shader Warm Up Finished: 0 seconds: 2",    "Shader Warm Up Finished: 0 seconds: 3",
    };
    std::vector<std::string> lines = l.WarmUpLines();
    // The extra line is the closing total. Its figure is not fixed by this test, so only its
    // beginning and its unit are checked.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(lines.back().rfind("All Shader Warm Up Finished: ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(" seconds"), std::string::npos);
}

TEST(LoadingView, TheWarmUpHappensOnTheFirstStartOnly) {
    Launch l;
    l.SetBatches(2);
    // With two batches the second is due at 0.75 seconds, so at 0.1 only the first has run and the
    // warm-up is cut off midway.
    l.RunUntil(0.1);
    // Closed during the warm-up: the flag is already saved.
    l.Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt(LoadingView::kShaderWarmUpKey), 1);
    // The relaunched scene has a new view, so the batches are set again. With work waiting, only
    // the saved flag can explain that nothing is warmed.
    l.SetBatches(2);
    l.RunUntil(3.0);
    EXPECT_TRUE(l.warms.empty());
    EXPECT_TRUE(l.WarmUpLines().empty());
    EXPECT_NEAR(l.LevelLoadTime(), l.openTime + 1.5, kSlack);
}

TEST(LoadingView, NoBatchesCountAsWarmedAndLeaveThePreferenceUnwritten) {
    Launch l;
    l.SetBatches(0);
    l.RunUntil(3.0);
    // With nothing to warm the flag stays unset, so a later start that does have batches can still
    // warm them.
    EXPECT_FALSE(PlayerPrefs::HasKey(LoadingView::kShaderWarmUpKey));
    EXPECT_TRUE(l.WarmUpLines().empty());
    EXPECT_NEAR(l.LevelLoadTime(), l.openTime + 1.5, kSlack);
}

TEST(LoadingView, ADelayOfZeroOrLessLoadsAtOnce) {
    struct Case {
        const char* delay;
        int batches;
        bool warmedBefore;
    };
    // A negative delay must behave like 0 with no batches and with batches still to warm; the last
    // case adds a device that was warmed before.
    const Case cases[] = {
        {"0", 0, false}, {"-2", 0, false}, {"0", 2, false}, {"-2", 2, false}, {"-2", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("delay ") + c.delay + ", batches " + std::to_string(c.batches) +
                     (c.warmedBefore ? ", warmed before" : ""));
        Launch l(Config{{"loadingSceneDelayTime", c.delay}});
        l.SetBatches(c.batches);
        if (c.warmedBefore) PlayerPrefs::SetInt(LoadingView::kShaderWarmUpKey, 1);
        l.RunUntil(0.0);
        EXPECT_EQ(l.LevelLoads(), 1);
        // The tolerance is far below one frame, unlike `kSlack` elsewhere, so a load even one
        // frame late fails.
        EXPECT_NEAR(l.LevelLoadTime(), l.openTime, 1e-9) << "in the frame the view opened";
        EXPECT_FALSE(l.View()->IsOpen());
        EXPECT_EQ(l.Slider(), 1.0f);
        // With no delay to spread them over, all batches are warmed in the opening frame: two
        // batches give 2 calls, or 0 if the flag was already set.
        EXPECT_EQ(l.warms.size(),
                  c.batches > 0 && !c.warmedBefore ? static_cast<std::size_t>(c.batches) : 0u);
        l.RunUntil(2.0);
        EXPECT_EQ(l.LevelLoads(), 1);
    }
}

}  // namespace
}  // namespace tandrel::ui
