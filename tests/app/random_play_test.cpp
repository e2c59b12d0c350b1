// Random play over every shipped level through the runner's scripted pointer: seeded random
// drags, taps and waits, with the board invariants checked after every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/play_script.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/prefs/data_folder.h"
#include "game/grid_manager.h"
#include "game_support/board_invariants.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "support/temp_dir.h"

namespace {

constexpr int kLevels = 30;
constexpr int kRunsPerLevel = 10;
constexpr double kDt = 1.0 / 30.0;
constexpr int kFramesPerRun = 240;  // 8 s of play

// Whether a booster introduction covers the board.
bool IntroductionOpen() {
    auto* ui = tandrel::managers::UIManager::Instance();
    const auto* view = ui ? ui->GetView(tandrel::enums::ViewType::BoosterUnlock) : nullptr;
    return view && view->IsOpen();
}

// A drag of a bus on the board (most of the time), a tap on any cell, or a short wait; a
// booster introduction is closed first, as a player closes it.
app::PlayCommand RandomCommand(std::mt19937& random) {
    app::PlayCommand c;
    if (IntroductionOpen()) {
        c.kind = app::PlayCommand::Kind::Press;
        c.name = "BoosterUnlockContinueButton";
        return c;
    }
    std::vector<engine::Int2> taken;
    engine::Int2 size{1, 1};
    if (auto* grid = tandrel::game::GridManager::Instance()) {
        size = glm::max(grid->GridSize(), engine::Int2(1, 1));
        for (const auto& cell : grid->GridList())
            if (cell && cell->IsOccupied()) taken.push_back(cell->gridIndex);
    }
    const int roll = std::uniform_int_distribution<int>(0, 19)(random);
    if (roll == 0 || taken.empty()) {
        c.kind = app::PlayCommand::Kind::Wait;
        c.seconds = std::uniform_real_distribution<double>(0.2, 1.0)(random);
        return c;
    }
    if (roll == 1) {
        c.kind = app::PlayCommand::Kind::Tap;
        c.from = {std::uniform_int_distribution<int>(0, size.x - 1)(random),
                  std::uniform_int_distribution<int>(0, size.y - 1)(random)};
        return c;
    }
    c.kind = app::PlayCommand::Kind::Drag;
    c.from = taken[std::uniform_int_distribution<std::size_t>(0, taken.size() - 1)(random)];
    const bool alongX = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    const int reach = alongX ? size.x : size.y;
    int step = std::uniform_int_distribution<int>(1, reach)(random);
    if (std::uniform_int_distribution<int>(0, 1)(random)) step = -step;
    c.to = c.from;
    (alongX ? c.to.x : c.to.y) += step;
    c.to = glm::clamp(c.to, engine::Int2(-1, -1), engine::Int2(64, 64));
    c.seconds = std::max(0.2, 0.15 * std::abs(step));
    return c;
}

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, BoardInvariantsHoldEveryFrame) {
    const int level = GetParam();
    const auto data = testing_support::UniqueTempDir("random_play_" + std::to_string(level));
    engine::Log::SetConsoleEnabled(false);
    for (int run = 1; run <= kRunsPerLevel; ++run) {
        SCOPED_TRACE("level " + std::to_string(level) + ", run " + std::to_string(run));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::SetDataFolder(data);
        engine::Random::Seed(static_cast<std::uint64_t>(run));
        std::mt19937 moves(static_cast<std::uint32_t>(level * 1000 + run));

        engine::World world;
        world.SetBuildTable(scenes::BuildTable());
        tandrel::testing::BoardInvariants invariants(world);
        // At its place in the list: its own countdown and tutorial, and the booster
        // introductions of the levels that unlock one.
        tandrel::managers::LevelManager::PlayByItself(
            tandrel::managers::LevelManager::SingleLevel{level, level + 1});
        world.LoadSceneImmediate(level + 1);
        std::optional<app::ScriptPlayer> player;
        for (int frame = 0; frame < kFramesPerRun && invariants.Faults().empty(); ++frame) {
            if (!player || player->Done())
                player.emplace(std::vector<app::PlayCommand>{RandomCommand(moves)});
            player->BeforeFrame(kDt);
            world.StepBy(kDt);
            invariants.CheckFrame();
        }
        world.Quit();
        tandrel::managers::LevelManager::PlayByItself(std::nullopt);
        for (const std::string& fault : invariants.Faults()) ADD_FAILURE() << fault;
    }
    engine::SetDataFolder({});
    engine::Log::SetConsoleEnabled(true);
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                             return "level_" + std::to_string(level.param);
                         });

}  // namespace
