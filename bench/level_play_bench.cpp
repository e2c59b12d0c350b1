// The largest shipped level (most cells, buses and passenger groups) played to its win by its
// script, headless, through the runner: simulated frames per second of real time. Each frame
// carries the whole game and engine (input, physics, routines, tweens, views). The script is
// bench/<level file name>.play; a run that does not end in a win is an error.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/core/log.h"
#include "scenes/level_file.h"

namespace {

namespace fs = std::filesystem;

struct Largest {
    fs::path level;
    std::size_t size = 0;
};

Largest FindLargestLevel() {
    Largest best;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(LUMBROOK_CONTENT_DIR) / "levels", ec)) {
        if (entry.path().extension() != ".json") continue;
        scenes::LevelLoadResult loaded = scenes::LoadLevelFile(entry.path().string());
        if (!loaded) continue;
        const scenes::LevelFile& l = *loaded.level;
        std::size_t size = static_cast<std::size_t>(l.columns * l.rows) + l.buses.size();
        for (const auto& q : l.queues) size += q.colors.size();
        if (size > best.size || (size == best.size && entry.path() > best.level)) best = {entry.path(), size};
    }
    return best;
}

void BM_PlayLargestLevel(benchmark::State& state) {
    Largest largest = FindLargestLevel();
    if (largest.level.empty()) {
        state.SkipWithError("no level files in content/levels");
        return;
    }
    fs::path script =
        fs::path(LUMBROOK_CONTENT_DIR).parent_path() / "bench" / (largest.level.stem().string() + ".play");
    if (!fs::is_regular_file(script)) {
        state.SkipWithError(("no script for the largest level: " + script.string()).c_str());
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "lumbrook-bench-XXXXXX").string();
    fs::path data = mkdtemp(pattern.data());
    engine::Log::SetConsoleEnabled(false);

    std::string error;
    auto options = app::ParseRunnerArgs(
        {"--level-file", largest.level.string(), "--script", script.string(), "--data-dir", data.string()},
        error);
    if (!options) {
        state.SkipWithError(error.c_str());
        return;
    }
    long frames = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        int status = app::RunHeadless(*options, out, err);
        auto summary = nlohmann::json::parse(out.str(), nullptr, false);
        if (status != 0 || summary.is_discarded() || summary.value("result", "") != "won") {
            state.SkipWithError(
                ("the script did not win " + largest.level.filename().string() + ": " + out.str() + err.str())
                    .c_str());
            break;
        }
        frames += summary.value("frames", 0L);
        // A fresh start for every run: the win moved the saved level counters on.
        fs::remove_all(data);
        fs::create_directories(data);
    }
    engine::Log::SetConsoleEnabled(true);
    state.SetLabel(largest.level.filename().string());
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_PlayLargestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
