// The solver on every shipped level: each must be solved within 2 s and 500 MB. One benchmark per
// level, and one that solves them all and reports the slowest.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "scenes/level_file.h"
#include "tools/solver/solver.h"

namespace {

// Compared with the slowest single solve, not the sum over the levels; exactly 2.0 s still passes.
constexpr double kSecondsLimit = 2.0;
constexpr double kMegabytesLimit = 500.0;

// Directory order is unspecified, so the paths are sorted to keep the registration order and the
// choice between equal times repeatable. A folder that cannot be opened sets the error code and
// gives an empty list.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> paths;
    const std::filesystem::path dir = std::filesystem::path(LUMBROOK_CONTENT_DIR) / "levels";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".json") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The high-water mark of the whole process: it never falls, and it includes whatever ran earlier
// in the same process. A reading of 512000 kilobytes gives 500 MB.
double PeakProcessMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The level is loaded once, before the timed loop, so the time covers the solver alone. The result
// is declared outside the loop because the outcome check and the counters read the last
// iteration's result.
void SolveLevel(benchmark::State& state, const std::string& path) {
    const auto loaded = scenes::LoadLevelFile(path);
    if (!loaded) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    solver::SolveResult result;
    for (auto _ : state) {
        result = solver::Solve(*loaded.level);
        benchmark::DoNotOptimize(result.states);
    }
    if (result.outcome != solver::Outcome::Solved) state.SkipWithError(result.note.c_str());
    state.counters["moves"] = static_cast<double>(result.plan.size());
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["search_MB"] = static_cast<double>(result.peakBytes) / (1024.0 * 1024.0);
}

// Loading happens inside the timed loop here, so each solve is timed with its own clock and only
// that time is held to the limit. The first level that fails to load or to solve ends the run.
void SolveAllLevels(benchmark::State& state) {
    const auto paths = ShippedLevels();
    double slowest = 0;
    std::string slowestLevel;
    double largest = 0;
    for (auto _ : state) {
        for (const auto& path : paths) {
            const auto loaded = scenes::LoadLevelFile(path);
            if (!loaded) {
                state.SkipWithError(loaded.error.c_str());
                return;
            }
            const auto started = std::chrono::steady_clock::now();
            const auto result = solver::Solve(*loaded.level);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (result.outcome != solver::Outcome::Solved) {
                state.SkipWithError((path + ": " + result.note).c_str());
                return;
            }
            // Strictly greater, so of two equal times the level earlier in path order keeps the
            // label.
            if (seconds > slowest) {
                slowest = seconds;
                slowestLevel = std::filesystem::path(path).stem().string();
            }
            largest = std::max(largest, static_cast<double>(result.peakBytes) / (1024.0 * 1024.0));
        }
    }
    state.counters["levels"] = static_cast<double>(paths.size());
    state.counters["slowest_s"] = slowest;
    state.counters["largest_search_MB"] = largest;
    state.counters["process_peak_MB"] = PeakProcessMegabytes();
    state.SetLabel("slowest: " + slowestLevel);
    if (slowest > kSecondsLimit || PeakProcessMegabytes() > kMegabytesLimit) {
        std::ostringstream why;
        why << "over the limit: " << slowestLevel << " took " << slowest << " s, peak "
            << PeakProcessMegabytes() << " MB";
        state.SkipWithError(why.str().c_str());
    }
}

// The levels are known only at run time, so the initializer of this constant registers them before
// main starts; a file a.json becomes Solve/a.
const int kRegistered = [] {
    for (const auto& path : ShippedLevels())
        benchmark::RegisterBenchmark(("Solve/" + std::filesystem::path(path).stem().string()).c_str(),
                                     SolveLevel, path)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SolveAllLevels", SolveAllLevels)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return 0;
}();

}  // namespace
