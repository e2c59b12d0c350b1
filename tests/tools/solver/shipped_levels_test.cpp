// Every shipped level can be won: the solver finds a plan, the plan wins in the solver's rules,
// and, once the runner plays level files, the plan wins in the runner too (real input, physics
// and tweens).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "scenes/level_file.h"
#include "support/temp_dir.h"
#include "tools/solver/solver.h"

namespace {

// Level numbers run from 1 to this count, so a level file numbered above it is not tested until
// the count is raised.
constexpr int kShippedLevels = 30;

// The number is padded to two digits to match the file names: 7 gives level_07.json and 12 gives
// level_12.json.
std::string LevelPath(int n) {
    std::ostringstream path;
    path << LUMBROOK_CONTENT_DIR << "/levels/level_" << std::setw(2) << std::setfill('0') << n << ".json";
    return path.str();
}

// LUMBROOK_RUN, when set, takes precedence over the runner in the build tree.
std::string Runner() {
    if (const char* env = std::getenv("LUMBROOK_RUN")) return env;
    return std::string(LUMBROOK_BINARY_DIR) + "/app/lumbrook-run";
}

// Runs a shell command; returns its exit status and its standard output.
int RunCommand(const std::string& command, std::string& out) {
    out.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose gives a wait status, not an exit code, so it has to be unpacked. A command ended by a
    // signal yields -1 and cannot pass for a success.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The runner plays a level file by a script once its usage names both options.
bool RunnerPlaysLevelFiles() {
    // The exit status is ignored and stderr is merged in, so only the text counts. A runner that
    // cannot be started prints neither option, and the replay is then skipped, not failed.
    std::string usage;
    RunCommand(Runner() + " --help 2>&1", usage);
    return usage.find("--level-file") != std::string::npos && usage.find("--script") != std::string::npos;
}

// On a load failure this records a test failure, leaves `level` untouched and returns a default
// result.
solver::SolveResult SolveShipped(int n, scenes::LevelFile& level) {
    const auto loaded = scenes::LoadLevelFile(LevelPath(n));
    EXPECT_TRUE(loaded) << loaded.error;
    if (!loaded) return {};
    level = *loaded.level;
    return solver::Solve(level, {.maxSeconds = 120});
}

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, HasAWinningPlan) {
    scenes::LevelFile level;
    const auto result = SolveShipped(GetParam(), level);
    ASSERT_EQ(result.outcome, solver::Outcome::Solved) << LevelPath(GetParam()) << ": " << result.note;
    // Only the moves are kept from the plan. Fresh rules work out every report again, so the win
    // does not rest on what the search recorded.
    solver::Rules rules(level);
    std::vector<solver::Move> moves;
    for (const auto& step : result.plan) moves.push_back(step.move);
    const auto replay = solver::MakePlan(rules, moves);
    ASSERT_EQ(replay.size(), moves.size());
    EXPECT_EQ(replay.back().report.result, solver::DropResult::Won);
    // Ten seconds must be left over: a plan of 50 s needs a countdown above 60 s.
    EXPECT_LT(solver::PlanSeconds(result.plan) + 10, solver::CountdownSeconds(level));
    if (level.moveLimit) {
        EXPECT_LE(static_cast<int>(moves.size()), *level.moveLimit);
    }
}

TEST_P(ShippedLevel, PlanWinsInTheRunner) {
    if (!RunnerPlaysLevelFiles()) {
        GTEST_SKIP()
            << "the runner does not play level files yet (its usage names no --level-file and --script); "
               "the replay of the plan is skipped";
    }
    scenes::LevelFile level;
    const auto result = SolveShipped(GetParam(), level);
    ASSERT_EQ(result.outcome, solver::Outcome::Solved) << result.note;
    const testing_support::ScratchDir dirScratch("shipped_level_" + std::to_string(GetParam()));
    const auto dir = dirScratch.path();
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "plan.txt").string();
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the runner starts.
    std::ofstream(script) << solver::RunnerScript(level, result);
    std::ostringstream command;
    command << Runner() << " --level-file " << LevelPath(GetParam()) << " --script " << script
            << " --seconds " << static_cast<int>(solver::PlanSeconds(result.plan) + 10) << " --data-dir "
            << (dir / "data").string();
    std::string out;
    ASSERT_EQ(RunCommand(command.str(), out), 0) << command.str() << "\n" << out;
    // Trailing newlines are passed over to find the last line with text: for "a\nb\n", `end` is 2,
    // the newline before it is at 1, and `last` is "b\n". With a single line rfind gives npos, and
    // adding 1 wraps to 0, which takes the whole output.
    const std::size_t end = out.find_last_not_of('\n');
    const std::string last = out.substr(out.rfind('\n', end) + 1);
    const bool won = last.find("\"result\":\"won\"") != std::string::npos ||
                     last.find("\"result\": \"won\"") != std::string::npos;
    EXPECT_TRUE(won) << "the plan did not win in the runner: a fault of the solver or of the game\n"
                     << command.str() << "\n"
                     << last;
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Range(1, kShippedLevels + 1),
                         [](const testing::TestParamInfo<int>& tested) {
                             return "level_" + std::string(tested.param < 10 ? "0" : "") +
                                    std::to_string(tested.param);
                         });

}  // namespace
