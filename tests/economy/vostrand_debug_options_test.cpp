// The game's debug options: the panel's entries and buttons, and what they do to a level.
#include "economy/vostrand_debug_options.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/remote_config.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/level_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/build_table.h"

namespace tandrel::economy {
namespace {

using engine::ui::DebugOption;
using engine::ui::DebugOptionsPanel;

// Starts the game's long-lived managers with the debug switch at a chosen text. The order in the
// constructor matters: the build table and the switch are in place before the managers are
// instantiated, so they find both when they start, and one frame then runs.
struct DebugWorld {
    testing::GameTestWorld w;
    explicit DebugWorld(const char* debugSwitch) {
        w.world().SetBuildTable(scenes::BuildTable());
        RemoteConfig::GetInstance().variables["isShowDebugMenu"] = debugSwitch;
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        w.Step();
    }
    // Asks the current panel again on each call and returns a copy of the option. An unknown name
    // fails the test without stopping it, and the caller goes on with a default-made option.
    DebugOption Option(const std::string& name) {
        for (DebugOption& o : DebugOptionsPanel::Current().AllOptions())
            if (o.name == name) return o;
        ADD_FAILURE() << "no option " << name;
        return {};
    }
};

TEST(VostrandDebugOptions, ItsPropertiesAreEntriesAndItsOperationsButtons) {
    VostrandDebugOptions options;
    struct Row {
        const char* name;
        DebugOption::Kind kind;
        bool readOnly;
    };
    const Row rows[] = {
        {"SelectedLevelIndex", DebugOption::Kind::WholeNumber, false},
        {"CurrentLevelIndex", DebugOption::Kind::Text, true},
        {"LoadLevel", DebugOption::Kind::Action, false},
        {"CompleteLevel", DebugOption::Kind::Action, false},
        {"FailLevel", DebugOption::Kind::Action, false},
    };
    std::vector<DebugOption> got = options.Options();
    // The rows are compared by position, so the order of the entries is part of the test. The size
    // is asserted first because the loop indexes rows by the entries it got.
    ASSERT_EQ(got.size(), std::size(rows));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, rows[i].name);
        EXPECT_EQ(got[i].kind, rows[i].kind) << rows[i].name;
        EXPECT_EQ(got[i].IsReadOnly(), rows[i].readOnly) << rows[i].name;
    }
    EXPECT_EQ(got[0].getNumber(), 1);
    // The entry must write through to the options object, not to a value of its own, so the result
    // is read from the object.
    got[0].setNumber(45);
    EXPECT_EQ(options.SelectedLevelIndex(), 45);
}

TEST(VostrandDebugOptions, TheDebugSwitchPutsThemInThePanel) {
    {
        // The panel is reached through a static call, so this world is closed before the second
        // one opens.
        DebugWorld off("false");
        EXPECT_FALSE(DebugOptionsPanel::Current().IsInitialized());
        EXPECT_TRUE(DebugOptionsPanel::Current().AllOptions().empty());
    }
    DebugWorld on("true");
    EXPECT_TRUE(DebugOptionsPanel::Current().IsInitialized());
    EXPECT_EQ(DebugOptionsPanel::Current().AllOptions().size(), 5u);
}

TEST(VostrandDebugOptions, AJumpToLevel45PlaysPosition15OfTheDefaultLoop) {
    DebugWorld d("true");
    d.Option("SelectedLevelIndex").setNumber(45);
    d.Option("LoadLevel").invoke();
    d.w.Step();
    auto* levels = managers::LevelManager::Instance();
    // Two numbers are kept apart: 45 is the level asked for, 15 the level that stands in for it.
    // The scene's build index is 16, one above the latter, and the panel's text shows 15 as well.
    EXPECT_EQ(levels->FakeLevelNumber(), 45);
    EXPECT_EQ(levels->CurrentLevelNumber(), 15);
    EXPECT_EQ(d.w.world().ActiveScene().buildIndex, 16);
    EXPECT_EQ(d.Option("CurrentLevelIndex").getText(), "15");
}

TEST(VostrandDebugOptions, WinAndLossButtonsEndThePlayedLevelOnly) {
    struct Case {
        const char* button;
        managers::GameState state;  // when the button is pressed
        const char* event;          // nullptr: none
        // The fail button in play is expected to log this error as well as end the level.
        bool unknownFailLogged;
    };
    const Case cases[] = {
        {"CompleteLevel", managers::GameState::Gameplay, "level_completed", false},
        {"FailLevel", managers::GameState::Gameplay, "level_failed", true},
        // A pop-up has the level paused: the buttons change nothing.
        {"FailLevel", managers::GameState::Settings, nullptr, false},
        {"CompleteLevel", managers::GameState::Settings, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in state " + std::to_string(static_cast<int>(c.state)));
        DebugWorld d("true");
        d.Option("SelectedLevelIndex").setNumber(3);
        d.Option("LoadLevel").invoke();
        d.w.Step();
        auto* game = managers::GameManager::Instance();
        game->ChangeGameState(c.state);
        d.Option(c.button).invoke();
        // Checked before any time passes: without an expected event, the press itself must leave
        // the state alone.
        if (!c.event) {
            EXPECT_EQ(game->CurrentGameState(), c.state);
        }
        // Two seconds give the end of the level time to be reported, and would also reveal a late
        // report after a press that should do nothing.
        d.w.RunFor(2.0);
        bool reported = false, anyEnd = false;
        for (const auto& e : d.w.Events()) {
            // The expected event must carry level 3, the one selected above, while anyEnd takes
            // either ending at any level. The null test comes first because the name is compared
            // only when an event is expected.
            reported = reported || (c.event && e.name == c.event && e.level == 3);
            anyEnd = anyEnd || e.name == "level_completed" || e.name == "level_failed";
        }
        EXPECT_EQ(reported, c.event != nullptr);
        EXPECT_EQ(anyEnd, c.event != nullptr);
        EXPECT_EQ(d.w.log().Contains(engine::LogLevel::Error, "Unknown level fail type"),
                  c.unknownFailLogged);
    }
}

}  // namespace
}  // namespace tandrel::economy
