// Level progression end to end: the long-lived managers as the boot scene authors them, the
// placeholder level scenes, real completions through the game state, the saved counters and
// the analytics reports.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "economy/remote_config.h"
#include "engine/core/pointer.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/build_table.h"

namespace tandrel::managers {
namespace {

using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;

using Config = std::map<std::string, std::string>;

// The three saved progress numbers. An empty value means that the key is not in the preferences at
// all, which the tests keep apart from a stored 0: a fresh install that wins its first level must
// end as {2, 2, {}}, with no looped flag written.
struct Counters {
    std::optional<int32_t> fake, current, looped;
};

// Comparing these texts makes a failed check show all three numbers at once; {2, 2, {}} reads
// "fake 2 position 2 looped -".
std::string Describe(const Counters& c) {
    auto s = [](std::optional<int32_t> v) { return v ? std::to_string(*v) : std::string("-"); };
    return "fake " + s(c.fake) + " position " + s(c.current) + " looped " + s(c.looped);
}

// A game started from a given remote configuration and given saved counters. A test usually calls
// Load, then Win, then compares Saved with what it expects. The managers and the preferences are
// reached through static access, so two of these should not be alive at the same time.
struct Progression {
    GameTestWorld w;
    GameManager* game = nullptr;
    LevelManager* levels = nullptr;
    int sceneLoads = 0;
    engine::Connection sceneConnection;

    explicit Progression(const Config& config = {}, const Counters& saved = {}) {
        // The order matters: the build table, the configuration and the counters must be in place
        // before the managers are created, since they take their start values from them.
        w.world().SetBuildTable(scenes::BuildTable());
        auto& v = economy::RemoteConfig::GetInstance().variables;
        for (const auto& [key, value] : config) v[key] = value;
        // Only counters that were given are written, so an empty set really is a fresh install and
        // not one with zeros saved.
        if (saved.fake) PlayerPrefs::SetInt("fake_level_number", *saved.fake);
        if (saved.current) PlayerPrefs::SetInt("current_level_number", *saved.current);
        if (saved.looped) PlayerPrefs::SetInt("level_looped", *saved.looped);
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        sceneConnection = w.world().sceneLoaded.Connect([this](const engine::Scene&) { ++sceneLoads; });
        // The instances are fetched only after this step, when the managers have started.
        w.Step();
        game = GameManager::Instance();
        levels = LevelManager::Instance();
    }
    // With the default list, the level at position n has build index n + 1: position 1 is scene 2
    // and position 30 is scene 31.
    int Scene() { return w.world().ActiveScene().buildIndex; }
    // Loads the current level and returns its build index.
    int Load() {
        // The step after the request is needed before the active scene can be read as the new one.
        levels->LoadCurrentLevel();
        w.Step();
        return Scene();
    }
    // Plays the loaded level to a win: first touch, `moves` drops, `seconds` of play.
    void Win(int moves = 0, double seconds = 0.5) {
        // The level must be loaded before this runs. The press starts the input manager's clock,
        // and its frame already counts 1/60 s. The last second covers the wait between the
        // completion and the moment the counters are advanced and reported, so the results can be
        // checked as soon as this returns.
        game->ChangeGameState(GameState::Gameplay);
        engine::Input::Current().PushPointerDown({5, 5});
        w.Step();
        for (int i = 0; i < moves; ++i) InputManager::Instance()->IncreaseMoveCount();
        engine::Input::Current().PushPointerUp({5, 5});
        w.RunFor(seconds);
        game->CompleteLevel();
        w.RunFor(1.0);
    }
    Counters Saved() {
        Counters c;
        auto read = [](const char* key) -> std::optional<int32_t> {
            // The key is looked up first because GetInt returns a plain number, which could not
            // show that nothing was saved.
            if (!PlayerPrefs::HasKey(key)) return std::nullopt;
            return PlayerPrefs::GetInt(key);
        };
        c.fake = read("fake_level_number");
        c.current = read("current_level_number");
        c.looped = read("level_looped");
        return c;
    }
};

void ExpectSaved(Progression& p, const Counters& expected, const std::string& what) {
    Counters s = p.Saved();
    EXPECT_EQ(Describe(s), Describe(expected)) << what;
}

TEST(LevelManager, StartUpReadsTheConfigurationAndTheEngineSettings) {
    // Other tutorial levels are configured because level 1 is a tutorial by default, and the check
    // below needs it to be an ordinary level.
    Progression p(Config{{"tutorialLevels", "4,5"}});
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Pointer::MultiTouchEnabled());
    EXPECT_EQ(p.levels->FakeLevelNumber(), 1);
    EXPECT_EQ(p.levels->CurrentLevelNumber(), 1);
    EXPECT_EQ(p.levels->CurrentLevelIndex(), 0);
    EXPECT_FALSE(p.levels->IsCurrentLevelTutorial());
    EXPECT_EQ(p.Load(), 2);
}

TEST(LevelManager, TheDefaultThirtyLevelsAdvanceAndLoopPastTheTutorial) {
    struct Case {
        Counters saved;
        Counters after;
        int nextScene;
    };
    // The two numbers part at the first loop: after position 30 the displayed number goes on to 31
    // while the position returns to the start. With both at 59 and 30, a win gives 60 and again
    // position 2, so the tutorial at position 1 is passed over on each later loop as well.
    const Case cases[] = {
        {{}, {2, 2, {}}, 3},
        {{1, 1, {}}, {2, 2, {}}, 3},
        {{29, 29, 0}, {30, 30, 0}, 31},
        // Past the last level: back to position 1, whose level is a tutorial, so position 2.
        {{30, 30, 0}, {31, 2, 1}, 3},
        {{31, 2, 1}, {32, 3, 1}, 4},
        {{59, 30, 1}, {60, 2, 1}, 3},
    };
    for (const auto& c : cases) {
        const std::string what = "from " + Describe(c.saved);
        Progression p({}, c.saved);
        // Read before the win, because the reports must carry the number the player saw during the
        // level, while the win moves it on.
        const int reported = p.levels->FakeLevelNumber();
        p.Load();
        p.Win(3, 2.0);
        ExpectSaved(p, c.after, what);
        EXPECT_EQ(p.Load(), c.nextScene) << what;
        // The skip is logged just in the two rows that leave position 30. An empty looped value
        // compares unequal to 1, so the fresh install counts as not skipped.
        EXPECT_EQ(p.w.log().Contains("Tutorial level skipped after levels looped"),
                  c.after.current == 2 && c.after.looped == 1)
            << what;

        // The HUD reports the start on the first touch, then the win comes.
        const auto& events = p.w.Events();
        // An ASSERT, since both entries are indexed below. The second load has already happened
        // and must not have added a report, as nothing was touched in that level.
        ASSERT_EQ(events.size(), 2u) << what;
        EXPECT_EQ(events[0].name, "level_started") << what;
        EXPECT_EQ(events[0].level, reported) << what;
        const auto& won = events[1];
        EXPECT_EQ(won.name, "level_completed") << what;
        EXPECT_EQ(won.level, reported) << what;
        EXPECT_EQ(won.levelId, std::to_string(reported)) << what;
        // Time since the first touch, the one-second wait included; and the drops.
        EXPECT_NEAR(won.params->doubleVals.at("time"), 1.0 / 60.0 + 2.0 + 1.0, 1e-3) << what;
        EXPECT_EQ(won.params->intVals.at("used_move_count"), 3) << what;
    }
}

TEST(LevelManager, AfterALoopTutorialAndMarkedLevelsAreSkippedOnceEach) {
    const Config fiveLevels = {{"levels", "10,11,12,13,14"}, {"levelLoopStartLevel", "2"}};
    // Each case gets its own copy of the five-level setup, and a key in `extra` replaces the value
    // it had there.
    auto with = [&](Config extra) {
        Config c = fiveLevels;
        for (auto& [k, v] : extra) c[k] = v;
        return c;
    };
    struct Case {
        const char* what;
        Config config;
        Counters saved;
        Counters after;
        int nextScene;
        // Kept apart from `after` because loading can itself correct the position and save it.
        // Only the last case shows this.
        Counters afterLoad;
    };
    // The configured numbers are levels, not positions: position 2 holds level 11. In the first
    // case position 5 is won, 6 is past the list, and the loop start 2 is a tutorial. Position 3
    // holds the marked level 12, so play goes on at position 4, level 13, which is scene 14. In
    // the last case the skip from 2 ends at 3, past a list of two; the next load returns to 2 and
    // plays level 11 although it is a tutorial.
    const Case cases[] = {
        {"tutorial then marked level at the loop start: both skipped",
         with({{"tutorialLevels", "11"}, {"skipAfterLoopLevels", "12"}}),
         {5, 5, 0},
         {6, 4, 1},
         14,
         {6, 4, 1}},
        {"two tutorials in a row: only the first is skipped",
         with({{"tutorialLevels", "11,12"}}),
         {5, 5, 0},
         {6, 3, 1},
         13,
         {6, 3, 1}},
        {"the level after the skipped ones is played on the next pass too",
         with({{"tutorialLevels", "11"}, {"skipAfterLoopLevels", "12"}}),
         {10, 5, 1},
         {11, 4, 1},
         14,
         {11, 4, 1}},
        {"before any loop nothing is skipped",
         with({{"tutorialLevels", "12"}, {"skipAfterLoopLevels", "13"}}),
         {2, 2, 0},
         {3, 3, 0},
         13,
         {3, 3, 0}},
        {"a skip past the end: the next load goes to the loop start without skipping",
         {{"levels", "10,11"}, {"levelLoopStartLevel", "2"}, {"tutorialLevels", "11"}},
         {2, 2, 0},
         {3, 3, 1},
         12,
         {3, 2, 1}},
    };
    for (const auto& c : cases) {
        Progression p(c.config, c.saved);
        p.Load();
        p.Win();
        ExpectSaved(p, c.after, c.what);
        EXPECT_EQ(p.Load(), c.nextScene) << c.what;
        ExpectSaved(p, c.afterLoad, c.what);
    }
}

TEST(LevelManager, LoadingCorrectsThePositionForTheCurrentList) {
    struct Case {
        const char* what;
        Config config;
        Counters saved;
        int scene;  // -1: nothing loaded
        Counters after;
        // Null means that the log is not checked, not that it must be empty.
        const char* logged;
    };
    // Position 12 lies past these ten levels, so loading falls back to the loop start 3, whose
    // level is scene 4. The displayed number stays 12.
    Config tenLevels = {{"levels", "1,2,3,4,5,6,7,8,9,10"}, {"levelLoopStartLevel", "3"}};
    // Two kinds of repair show here. A position that is out of step is corrected and saved: 3
    // becomes 5 when the displayed level is 5 and nothing has looped. A level without a scene only
    // changes what is loaded: the saved position stays 2 while the level at position 1 is played.
    const Case cases[] = {
        {"fresh install", {}, {}, 2, {1, 1, {}}, nullptr},
        {"fresh install, other first level", {{"levels", "5,6,7"}}, {}, 6, {1, 1, {}}, nullptr},
        {"position behind the displayed level", {}, {5, 3, 0}, 6, {5, 5, 0}, nullptr},
        {"past the list once: the position stands", {}, {40, 7, 1}, 8, {40, 7, 1}, nullptr},
        {"list now shorter than the position: the loop start, flag untouched",
         tenLevels,
         {12, 12, {}},
         4,
         {12, 3, {}},
         nullptr},
        {"saved counters below 1 read as 1",
         {},
         {0, -3, {}},
         2,
         {1, 1, {}},
         "\"current_level_number\" is -3"},
        {"a level without a scene plays position 1",
         {{"levels", "2,50"}},
         {2, 2, {}},
         3,
         {2, 2, {}},
         "Level 50 at position 2 has no scene"},
        {"level 0 would be the loading scene",
         {{"levels", "2,0"}},
         {2, 2, {}},
         3,
         {2, 2, {}},
         "Level 0 at position 2 has no scene"},
        {"no playable level in the list: the default list",
         {{"levels", "50"}},
         {},
         2,
         {1, 1, {}},
         "names no level the game has"},
    };
    for (const auto& c : cases) {
        Progression p(c.config, c.saved);
        EXPECT_EQ(p.Load(), c.scene) << c.what;
        ExpectSaved(p, c.after, c.what);
        if (c.logged) {
            EXPECT_TRUE(p.w.log().Contains(c.logged)) << c.what;
        }
    }
}

TEST(LevelManager, TheDebugJumpMapsNumbersPastTheListIntoTheLoop) {
    struct Case {
        const char* loopStart;
        int requested;
        int position;
        int fake;
    };
    // Past 30 the position is the loop start plus (requested - 31) modulo the loop's length. From
    // start 11 the loop has 20 levels, so 50 gives 11 + 19 = 30 and 51 gives 11 again. From start
    // 1 it has 30, so 75 gives 1 + 14 = 15. Start 40 is cut to 30, which leaves a loop of one.
    // Requests below 1 become 1.
    const Case cases[] = {
        {"11", 5, 5, 5},
        {"11", 30, 30, 30},
        {"11", 31, 11, 31},
        {"11", 50, 30, 50},
        {"11", 51, 11, 51},
        {"11", 0, 1, 1},
        {"11", -4, 1, 1},
        {"1", 31, 1, 31},
        {"1", 75, 15, 75},
        // A one-level loop, also when the remote loop start lay past the list.
        {"30", 31, 30, 31},
        {"30", 45, 30, 45},
        {"40", 35, 30, 35},
    };
    for (const auto& c : cases) {
        const std::string what =
            "loop start " + std::string(c.loopStart) + ", jump to " + std::to_string(c.requested);
        // The looped flag is saved as 1 beforehand, so the check below can tell whether a jump
        // wrote to it.
        Progression p({{"levelLoopStartLevel", c.loopStart}}, {7, 7, 1});
        p.levels->LoadLevelByIndexForDebugPanel(c.requested);
        p.w.Step();
        EXPECT_EQ(p.Scene(), c.position + 1) << what;
        EXPECT_EQ(p.levels->CurrentLevelNumber(), c.position) << what;
        EXPECT_EQ(p.levels->FakeLevelNumber(), c.fake) << what;
        // The looped flag changes in memory only; no report for the level left.
        ExpectSaved(p, {c.fake, c.position, 1}, what);
        EXPECT_TRUE(p.w.Events().empty()) << what;
    }
}

TEST(LevelManager, TheDebugJumpIntoTheListClearsTheLoopInMemoryOnly) {
    // Two tutorials are configured so that the level after position 1 is one as well; whether it
    // is skipped shows what the manager holds in memory for the looped flag.
    const Config config = {{"tutorialLevels", "1,2"}};
    {
        // Looped: winning position 1 skips the tutorial at position 2.
        Progression p(config, {31, 1, 1});
        p.Load();
        p.Win();
        ExpectSaved(p, {32, 3, 1}, "looped");
    }
    // The same start as above, but the jump puts the displayed number back to 1 and clears the
    // flag in memory. The win therefore stops at the tutorial at position 2, while the saved flag
    // still reads 1.
    Progression p(config, {31, 1, 1});
    p.levels->LoadLevelByIndexForDebugPanel(1);
    p.w.Step();
    p.Win();
    ExpectSaved(p, {2, 2, 1}, "after the jump");
}

TEST(LevelManager, FailuresAreReportedWithTheirTypeAndChangeNothing) {
    struct Case {
        LevelFailType type;
        const char* text;  // nullptr: no parameters, and the error is logged
    };
    const Case cases[] = {
        {LevelFailType::TimeOut, "time_up"},   {LevelFailType::NoSpaceLeft, "no_space_left"},
        {LevelFailType::NoMovesLeft, nullptr}, {LevelFailType::None, nullptr},
        {LevelFailType::DeadEnd, nullptr},
    };
    for (const auto& c : cases) {
        const std::string what = ToString(c.type);
        Progression p({}, {4, 4, 0});
        p.Load();
        const int loads = p.sceneLoads;
        p.game->FailLevel(c.type);
        // As long as a win needs to move on, so a load or a saved change wrongly caused by the
        // failure would have time to appear.
        p.w.RunFor(1.0);
        EXPECT_EQ(p.sceneLoads, loads) << what;
        ExpectSaved(p, {4, 4, 0}, what);
        const auto& events = p.w.Events();
        // A single report: the level was never touched, so there is no start report before it.
        ASSERT_EQ(events.size(), 1u) << what;
        EXPECT_EQ(events[0].name, "level_failed") << what;
        EXPECT_EQ(events[0].level, 4) << what;
        if (c.text) {
            EXPECT_EQ(events[0].params->stringVals.at("fail_type"), c.text) << what;
        } else {
            EXPECT_FALSE(events[0].params.has_value()) << what;
        }
        // The error must be logged exactly for the types that have no text, and must be absent for
        // the other two.
        EXPECT_EQ(p.w.log().Contains(engine::LogLevel::Error, "Unknown level fail type"), c.text == nullptr)
            << what;
    }
}

TEST(LevelManager, ARestartIsReportedAsAFailureAndReloadsTheSameLevel) {
    Progression p({}, {6, 6, 0});
    EXPECT_EQ(p.Load(), 7);
    const int loads = p.sceneLoads;
    p.game->RestartLevel();
    p.w.Step();
    // The build index alone could not show a reload, since it is 7 before and after; the count of
    // loads does.
    EXPECT_EQ(p.sceneLoads, loads + 1);
    EXPECT_EQ(p.Scene(), 7);
    ExpectSaved(p, {6, 6, 0}, "restart");
    const auto& events = p.w.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_failed");
    EXPECT_EQ(events[0].params->stringVals.at("fail_type"), "restart_button_tapped");
}

TEST(LevelManager, ALevelSceneStartedByItselfBringsTheManagersOnce) {
    GameTestWorld w;
    w.world().SetBuildTable(scenes::BuildTable());
    // A level scene is opened directly, without the managers template that the other tests create
    // by hand, so the managers found below came with the scene.
    w.world().LoadSceneImmediate(5);
    w.Step();
    ASSERT_TRUE(LevelManager::HasInstance());
    ASSERT_TRUE(GameManager::HasInstance());
    LevelManager* first = LevelManager::Instance();
    // The next level scene finds them and makes no copies; they survive the load.
    engine::SceneManager::LoadScene(6);
    w.Step();
    w.Step();
    EXPECT_EQ(LevelManager::Instance(), first);
    // The objects are counted because Instance alone would not reveal a second manager living
    // beside the first.
    int managers = 0;
    for (auto& go : w.world().Objects()) managers += go->GetComponent<LevelManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    // One completion gives one report.
    GameManager::Instance()->CompleteLevel();
    // Slightly longer than the one-second wait before a completion is reported. Two listening
    // managers would give two reports.
    w.RunFor(1.1);
    EXPECT_EQ(w.Events().size(), 1u);
}

// Fails the level in its first Update.
struct FailOnFirstUpdate : engine::Behaviour {
    // Two frames are run, and without this flag the second would fail the level again and add a
    // report of its own.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        GameManager::Instance()->FailLevel(LevelFailType::TimeOut);
    }
};

TEST(LevelManager, ACopyOfTheManagersReportsNothingTwice) {
    Progression p;
    // The copy lives until the end of the frame; a failure during that frame is still
    // reported once.
    engine::Instantiate(scenes::LongLivedManagersTemplate());
    // Failing from an Update puts the failure inside the first frame, while the copy still exists.
    // Failing after a step would come too late to show a double report.
    p.w.Add<FailOnFirstUpdate>("Fails");
    p.w.Step();
    p.w.Step();
    EXPECT_EQ(p.w.Events().size(), 1u);
    EXPECT_EQ(LevelManager::Instance(), p.levels);
    int copies = 0;
    for (auto& go : p.w.world().Objects()) copies += go->GetComponent<LevelManager>() != nullptr;
    EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace tandrel::managers
