// The level configuration: list parsing, the defaults, and the guards that keep progression
// inside the level list.
#include <gtest/gtest.h>

#include "economy/remote_config.h"
#include "game_support/game_test_world.h"
#include "managers/remote_config_service.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using Ints = std::vector<int32_t>;
using Reals = std::vector<float>;

// Each text goes through both parsers, so a row shows where they part. A piece that does not read
// as the asked type is dropped for that type alone, and the rest keep their order. "90,45.5" gives
// the whole numbers {90}, so 45.5 is dropped, not cut to 45, while the reals keep both.
TEST(RemoteConfigService, ListsDropPiecesThatDoNotRead) {
    struct Case {
        const char* text;
        Ints whole;
        Reals real;
    };
    // The edge rows: spaces around a number are ignored, and an empty piece is no entry, not a
    // zero. "1e2" reads only as a real, and 2147483648 is one more than int32_t holds, so the
    // whole-number list drops it instead of wrapping. Only the comma separates, so "1;2" is a
    // single piece that neither parser reads.
    const Case cases[] = {
        {" 3, 1 ,2 ", {3, 1, 2}, {3, 1, 2}},
        {"1,,x,4", {1, 4}, {1, 4}},
        {"", {}, {}},
        {",", {}, {}},
        {"90,45.5", {90}, {90, 45.5f}},
        {"-2,+3", {-2, 3}, {-2, 3}},
        {"1e2,2147483648", {}, {100, 2147483648.0f}},
        {"1;2", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteConfigService::GetIntArrayFromString(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(RemoteConfigService::GetFloatArrayFromString(c.text), c.real) << '"' << c.text << '"';
    }
}

TEST(RemoteConfigService, DefaultStrings) {
    EXPECT_EQ(RemoteConfigService::CreateDefaultLevelsString(3), "1,2,3");
    // A count of 0 gives an empty string with no stray comma, which the parsers read back as an
    // empty list.
    EXPECT_EQ(RemoteConfigService::CreateDefaultLevelsString(0), "");
    EXPECT_EQ(RemoteConfigService::CreateDefaultString("600", 3), "600,600,600");
    EXPECT_EQ(RemoteConfigService::CreateDefaultString("600", 0), "");
}

TEST(RemoteConfigService, WithoutRemoteValuesEveryKeyHasItsDefault) {
    GameTestWorld w;
    RemoteConfigService::RefreshData();
    Ints oneToThirty;
    for (int i = 1; i <= 30; ++i) oneToThirty.push_back(i);
    EXPECT_TRUE(RemoteConfigService::IsTutorialOn());
    EXPECT_FALSE(RemoteConfigService::IsShowDebugMenu());
    EXPECT_FLOAT_EQ(RemoteConfigService::LoadingSceneDelayTime(), 1.5f);
    EXPECT_EQ(RemoteConfigService::LevelLoopStartLevel(), 1);
    EXPECT_EQ(RemoteConfigService::Levels(), oneToThirty);
    // The default makes level 1 a tutorial, so a test that needs level 1 to be an ordinary level
    // has to set "tutorialLevels" itself.
    EXPECT_EQ(RemoteConfigService::TutorialLevels(), Ints{1});
    EXPECT_TRUE(RemoteConfigService::SkipAfterLoopLevels().empty());
    EXPECT_TRUE(RemoteConfigService::IsTimerEnabled());
    EXPECT_EQ(RemoteConfigService::LevelTimers(), Reals(30, 600.0f));
    EXPECT_FALSE(RemoteConfigService::IsMoveCountEnabled());
    EXPECT_EQ(RemoteConfigService::LevelMoveCounts(), Ints(30, 100));
    EXPECT_FALSE(RemoteConfigService::IsGoalCountEnabled());
    EXPECT_EQ(RemoteConfigService::LevelGoalCounts(), Ints(30, 50));
    // The default per-level lists have 30 entries for 30 levels, so the check for lists that are
    // too short has nothing to report.
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error) + w.log().Count(engine::LogLevel::Warning), 0);
}

TEST(RemoteConfigService, RemoteValuesReplaceTheDefaults) {
    GameTestWorld w;
    auto& v = economy::RemoteConfig::GetInstance().variables;
    v["levels"] = "5, 6,7";
    // A key set to an empty string differs from an absent key: absent gives the default {1}, empty
    // gives no tutorial levels.
    v["tutorialLevels"] = "";
    v["skipAfterLoopLevels"] = "6";
    v["levelLoopStartLevel"] = "2";
    v["levelTimers"] = "90,45.5,30";
    // The default is true, so reading "FALSE" as false shows that upper case is understood; a
    // value that failed to read could not pass here.
    v["isTimerEnabled"] = "FALSE";
    v["loadingSceneDelayTime"] = "0.5";
    // Values go into the variables first and RefreshData comes after them; the getters are read
    // last.
    RemoteConfigService::RefreshData();
    // The parentheses keep the preprocessor from splitting the braced list at its commas. Ints{6}
    // below has no comma and needs none.
    EXPECT_EQ(RemoteConfigService::Levels(), (Ints{5, 6, 7}));
    // An empty tutorial list: no level is a tutorial.
    EXPECT_TRUE(RemoteConfigService::TutorialLevels().empty());
    EXPECT_EQ(RemoteConfigService::SkipAfterLoopLevels(), Ints{6});
    EXPECT_EQ(RemoteConfigService::LevelLoopStartLevel(), 2);
    EXPECT_EQ(RemoteConfigService::LevelTimers(), (Reals{90, 45.5f, 30}));
    EXPECT_FALSE(RemoteConfigService::IsTimerEnabled());
    EXPECT_FLOAT_EQ(RemoteConfigService::LoadingSceneDelayTime(), 0.5f);
}

TEST(RemoteConfigService, PerLevelListsShorterThanTheLevelsGiveTheDefaultsPastTheirEnd) {
    GameTestWorld w;
    auto& v = economy::RemoteConfig::GetInstance().variables;
    // Forty levels against the default timer list of 30 entries: index 29 is the last one listed
    // and 39 lies past the end. Both give 600, so it is the warning checked at the end that shows
    // the lengths were compared.
    v["levels"] = RemoteConfigService::CreateDefaultLevelsString(40);
    v["levelMoveCounts"] = "7,8";
    v["levelGoalCounts"] = "";
    RemoteConfigService::RefreshData();
    EXPECT_FLOAT_EQ(RemoteConfigService::LevelTimerAt(29), 600.0f);
    EXPECT_FLOAT_EQ(RemoteConfigService::LevelTimerAt(39), 600.0f);
    // The index counts from 0: in "7,8" index 1 is 8, and index 2 is past the end and gives the
    // default of 100.
    EXPECT_EQ(RemoteConfigService::LevelMoveCountAt(1), 8);
    EXPECT_EQ(RemoteConfigService::LevelMoveCountAt(2), 100);
    EXPECT_EQ(RemoteConfigService::LevelGoalCountAt(0), 50);
    // A negative index gives the default as well, instead of reading before the start of the list.
    EXPECT_EQ(RemoteConfigService::LevelGoalCountAt(-1), 50);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Warning, "\"levelTimers\" has 30 entries for 40 levels"));
}

TEST(RemoteConfigService, AnEmptyLevelListOrALoopStartOutsideItIsCorrected) {
    struct Case {
        const char* levels;
        const char* loopStart;
        Ints expectedLevels;
        int32_t expectedLoopStart;
    };
    Ints oneToThirty;
    for (int i = 1; i <= 30; ++i) oneToThirty.push_back(i);
    // The loop start is a position in the list counted from 1, not a level number. With "4,5,6"
    // the range is 1 to 3, so "4" becomes 3 even though level 4 is listed, and "0" and "-5" become
    // 1. With an empty list the range is that of the default list, so "3" stays 3.
    const Case cases[] = {
        {"", "1", oneToThirty, 1},     {"x,,", "3", oneToThirty, 3}, {"4,5,6", "0", {4, 5, 6}, 1},
        {"4,5,6", "-5", {4, 5, 6}, 1}, {"4,5,6", "4", {4, 5, 6}, 3}, {"4,5,6", "3", {4, 5, 6}, 3},
    };
    for (const auto& c : cases) {
        // A new world for each row gives each its own log, so the errors of one row do not count
        // in the next.
        GameTestWorld w;
        auto& v = economy::RemoteConfig::GetInstance().variables;
        v["levels"] = c.levels;
        v["levelLoopStartLevel"] = c.loopStart;
        RemoteConfigService::RefreshData();
        EXPECT_EQ(RemoteConfigService::Levels(), c.expectedLevels) << c.levels << " / " << c.loopStart;
        EXPECT_EQ(RemoteConfigService::LevelLoopStartLevel(), c.expectedLoopStart)
            << c.levels << " / " << c.loopStart;
        // No row configures 30 levels itself, so a size of 30 marks the fallback list; otherwise
        // the start must differ from what was given. "x,," with "3" is corrected by the first
        // test, "4,5,6" with "4" by the second, and "4,5,6" with "3" by neither, so that row must
        // log no error.
        bool corrected =
            c.expectedLevels.size() == 30 || std::string(c.loopStart) != std::to_string(c.expectedLoopStart);
        EXPECT_EQ(w.log().Count(engine::LogLevel::Error) > 0, corrected) << c.levels << " / " << c.loopStart;
    }
}

TEST(RemoteConfigService, ALevelListWithoutAPlayableLevelFallsBackToTheDefaultList) {
    struct Case {
        const char* levels;
        Ints expected;
    };
    Ints oneToThirty;
    for (int i = 1; i <= 30; ++i) oneToThirty.push_back(i);
    // With 30 levels in the build table, 31 is the first number past the end. One playable level
    // is enough to keep a list, and the list is then kept whole: "31,4" stays {31, 4}, with 31 not
    // filtered out.
    const Case cases[] = {{"31", oneToThirty}, {"0,-1,999", oneToThirty}, {"31,4", {31, 4}}};
    for (const auto& c : cases) {
        GameTestWorld w;
        // Boot, loading and the 30 levels, as the game's build table has them.
        w.world().SetBuildTable(std::vector<engine::SceneEntry>(32, engine::SceneEntry{"scene", [] {}}));
        economy::RemoteConfig::GetInstance().variables["levels"] = c.levels;
        RemoteConfigService::RefreshData();
        EXPECT_EQ(RemoteConfigService::Levels(), c.expected) << c.levels;
        // The error belongs to the fallback alone; a list that is kept, even with an unplayable
        // entry in it, must not log it.
        EXPECT_EQ(w.log().Contains(engine::LogLevel::Error, "names no level the game has"),
                  c.expected == oneToThirty)
            << c.levels;
    }
}

}  // namespace
}  // namespace tandrel::managers
