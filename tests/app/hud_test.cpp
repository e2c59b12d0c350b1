// The HUD in play, through the runner from a fresh start (play pressed on the menu): what it shows when a
// level opens, the countdown and moves it follows (with their red flashes), the level-start report on the
// first touch, and the restart button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/press_play.h"
#include "support/runner_run.h"

namespace {

using testing_support::PlayRun;
using testing_support::ScratchDir;

// Levels 4, 5 and 6 in that order (no tutorial first), 31 s each, and a limit of 6 moves.
constexpr const char* kConfig =
    R"({"levels": "4,5,6", "levelTimers": "31,31,31", "isMoveCountEnabled": "true", "levelMoveCounts": "6,6,6"})";

PlayRun RunFromStart(const std::string& script) {
    ScratchDir folder;
    return testing_support::RunRunner({"--remote-config", folder.Write("rc.json", kConfig), "--script",
                                       folder.Write("script.txt", testing_support::kPressPlay + script),
                                       "--data-dir", folder.Path("data")});
}

std::vector<int> Flashes(const PlayRun& run, const std::string& holder) {
    std::vector<int> values;
    for (const auto& e : run.Of("red_flash"))
        if (e.value("holder", "") == holder) values.push_back(e.value("value", -1));
    return values;
}

TEST(Hud, ShowsTheLevelCoinsAndHeartsAndFollowsTheCountdownAndTheMoves) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened Gameplay
wait 1                                  # the elements slide in
expect text:CurrentLevelText Level 1
expect text:CoinText 0
expect text:HeartAmountText 5
expect text:HeartTimeText MAX
expect text:TimeText 00:31
expect text:MoveCountText 6
drag 2 5 4 5 0.8                        # the first touch, and a move
wait-for red_flash holder=TimeHolder value=30 1
expect text:TimeText 00:30
wait 0.1
expect text:MoveCountText 5
wait-for red_flash holder=TimeHolder value=20 11
expect text:TimeText 00:20
wait 0.5
expect text:TimeText 00:20
wait 0.5
expect text:TimeText 00:19
wait-for level_failed 25
)");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.summary["failType"], "TimeOut");
    // Red at 30 and 20 and from 10 down, never between.
    std::vector<int> expected = {30, 20};
    for (int s = 10; s >= 0; --s) expected.push_back(s);
    EXPECT_EQ(Flashes(run, "TimeHolder"), expected);
    EXPECT_EQ(Flashes(run, "MoveCountHolder"), std::vector<int>{5});
    // The start is reported once, on the first touch, with the level number shown.
    std::vector<nlohmann::json> starts;
    for (const auto& e : run.Of("analytics"))
        if (e.value("name", "") == "level_started") starts.push_back(e);
    ASSERT_EQ(starts.size(), 1u) << run.text;
    EXPECT_EQ(starts[0]["level"], 1);
    const auto opened = run.Of("view_opened");
    ASSERT_GE(opened.size(), 2u);
    ASSERT_EQ(opened[1]["view"], "Gameplay");
    EXPECT_GT(starts[0]["time"].get<double>(), opened[1]["time"].get<double>() + 1.0)
        << "not before the first touch";
}

TEST(Hud, TheRestartButtonPlaysTheLevelAgain) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened Gameplay
wait 1
press RestartButton
wait-for scene_loaded index=5 3
wait 1
expect text:TimeText 00:31
expect text:CurrentLevelText Level 1
expect scene 5
)");
    ASSERT_EQ(run.status, 0) << run.text;
    bool restarted = false;
    for (const auto& e : run.Of("game_notification")) restarted |= e.value("name", "") == "OnLevelRestarted";
    EXPECT_TRUE(restarted);
    int levelLoads = 0;
    for (const auto& e : run.Of("scene_loaded")) levelLoads += e.value("index", -1) == 5;
    EXPECT_EQ(levelLoads, 2) << "loaded once, and once more for the restart";
}

}  // namespace
