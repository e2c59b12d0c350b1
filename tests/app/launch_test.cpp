// The whole launch, as a player gets it: the runner from scene 0 on a device with no saved
// data reaches the first level through the loading screen; a win there moves the saved
// counters on; the next run starts at the second level, which the menu's level path shows as
// the one to play.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/engine.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "managers/game_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "support/press_play.h"
#include "support/temp_dir.h"
#include "ui/views/level_complete_view.h"

namespace {

struct Summary {
    int status;
    std::string out;
};

Summary RunGame(const std::filesystem::path& data, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    auto o = app::ParseRunnerArgs(args, error);
    EXPECT_TRUE(o) << error;
    std::ostringstream out, err;
    int status = o ? app::RunHeadless(*o, out, err) : -1;
    EXPECT_EQ(err.str(), "");
    return {status, out.str()};
}

TEST(Launch, TheFirstRunReachesLevelOneAndAWinStartsTheNextRunAtLevelTwo) {
    const testing_support::ScratchDir rootScratch("launch_first_run");
    const auto root = rootScratch.path();
    const auto data = root / "no" / "folder" / "yet";

    Summary first = RunGame(data, {"--seconds", "3"});
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.out.find(R"("scene":2,"sceneName":"Level 1")"), std::string::npos) << first.out;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.dat"));

    // The same device plays level 1 and wins it.
    engine::SetDataFolder(data);
    {
        engine::World world;
        world.SetBuildTable(scenes::BuildTable());
        world.LoadSceneImmediate(0);
        world.RunFor(3.0);
        ASSERT_EQ(world.ActiveScene().buildIndex, 2);
        // The game opens at the menu over the level; its play button goes to the level.
        ASSERT_TRUE(testing_support::PressPlayOnMenu());
        tandrel::managers::GameManager::Instance()->CompleteLevel();
        world.RunFor(3.0);
        // The win screen's continue: the coins fly home, then level 2 loads.
        auto* screen = tandrel::managers::UIManager::Instance()->GetView<tandrel::ui::LevelCompleteView>(
            tandrel::enums::ViewType::LevelComplete);
        ASSERT_NE(screen, nullptr);
        screen->continueButton.Get()->onClick.Invoke();
        world.RunFor(4.0);
        EXPECT_EQ(world.ActiveScene().buildIndex, 3);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("current_level_number"), 2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("fake_level_number"), 2);
        world.Quit();
    }
    engine::SetDataFolder({});

    Summary second = RunGame(data, {"--seconds", "3"});
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.out.find(R"("scene":3,"sceneName":"Level 2")"), std::string::npos) << second.out;
}

// The same, played as a player would: from scene 0 through the loading screen and the menu's
// play button, level 1 won by a script of drags (the solver's plan).
TEST(Launch, AScriptedWinOnTheFirstRunSavesLevelTwoAndTheNextRunStartsThere) {
    const testing_support::ScratchDir rootScratch("launch_scripted_win");
    const auto root = rootScratch.path();
    const auto data = root / "data";
    const std::string script = std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/win_level_01.txt";

    Summary first = RunGame(data, {"--scene", "0", "--script", script});
    EXPECT_EQ(first.status, 0);
    // The run closes once the game has answered the win: by then it has loaded level 2.
    EXPECT_NE(first.out.find(R"("scene":3,"sceneName":"Level 2","result":"won")"), std::string::npos)
        << first.out;

    ASSERT_TRUE(std::filesystem::exists(data / "prefs.dat"));
    {
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(data / "prefs.dat");
        EXPECT_EQ(store.GetInt("current_level_number"), 2);
        EXPECT_EQ(store.GetInt("fake_level_number"), 2);
    }

    // The menu over level 2 shows it as the level to play, level 1 below it and the next five
    // above.
    const std::string menu = rootScratch.Write("menu.txt",
                                               "wait-for view_opened MenuHome 30\n"
                                               "wait 0.5\n"
                                               "expect text:LevelText0 7\n"
                                               "expect text:LevelText4 3\n"
                                               "expect text:LevelText5 2\n"
                                               "expect text:LevelText6 1\n");
    Summary second = RunGame(data, {"--script", menu, "--seconds", "5"});
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find(R"("scene":3,"sceneName":"Level 2")"), std::string::npos) << second.out;
}

}  // namespace
