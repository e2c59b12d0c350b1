// CPU time of one game frame (everything World::Step runs: input, physics, routines, tweens,
// animators, views), headless. Level30Played: the largest shipped level played to its win by
// its script; LargestLevelIdle: the largest level the format allows (12 x 12, 40 buses, 200
// passenger groups) standing for 10 s after it has settled. The Time column is the median frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "bench/level_world.h"

namespace {

namespace fs = std::filesystem;

// Counts only the CPU time of the calling thread: waiting and work done on other threads do not
// show in it.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sorts the caller's vector in place. With no frames, as after a skipped run, no counters are set.
void Report(benchmark::State& state, std::vector<double>& frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    // For an even count this is the upper of the two middle frames: index 5 of 10.
    double median = frames[frames.size() / 2];
    double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_us"] = median * 1e6;
    state.counters["mean_us"] = mean * 1e6;
    // Stays inside the vector for any non-empty run: 10 frames give index 9, a single frame index
    // 0.
    state.counters["p90_us"] = frames[frames.size() * 9 / 10] * 1e6;
}

constexpr double kDt = 1.0 / 60.0;

void Level30Played(benchmark::State& state) {
    std::string error;
    auto commands = app::LoadPlayScript((bench::BenchFolder() / "level_30.play").string(), error);
    if (!commands) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Gathers the frames of all iterations for the counters, while each iteration reports only its
    // own median as its time.
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        bench::LevelWorld lw(bench::ShippedLevel(30));
        if (!lw.error.empty()) {
            state.SkipWithError(lw.error.c_str());
            break;
        }
        app::ScriptPlayer player(*commands);
        app::PlayWatch watch;
        std::vector<double> frames;
        state.ResumeTiming();
        long decidedAt = -1;
        // Gives up after 36000 frames, 600 s of game time, so a script that never decides the
        // level still ends.
        for (long i = 0; i < 60 * 600; ++i) {
            if (decidedAt < 0 && watch.Decided()) decidedAt = i;
            // 90 frames are the 1.5 s that RunHeadless also plays on after the result.
            if (decidedAt >= 0 && i >= decidedAt + 90 && player.Done()) break;
            // The script's input is part of the measured frame; the watch's own work below is not.
            double t0 = ThreadSeconds();
            player.BeforeFrame(kDt);
            lw.world->StepBy(kDt);
            frames.push_back(ThreadSeconds() - t0);
            watch.AfterFrame();
        }
        state.PauseTiming();
        // A run that was lost or cut short is a different load, so its times are thrown away and
        // the benchmark reports an error.
        if (watch.SummaryFields().find("\"won\"") == std::string::npos) {
            state.SkipWithError(("the script did not win level 30: " + watch.SummaryFields()).c_str());
            break;
        }
        std::sort(frames.begin(), frames.end());
        // With manual time the library averages what it is given here, so the Time column is the
        // mean of the five medians.
        state.SetIterationTime(frames[frames.size() / 2]);
        all.insert(all.end(), frames.begin(), frames.end());
        state.ResumeTiming();
    }
    Report(state, all);
}
BENCHMARK(Level30Played)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

void LargestLevelIdle(benchmark::State& state) {
    // One folder and one level file serve all the iterations. An error only breaks the loop, so
    // the removal below is still reached.
    fs::path folder = bench::ScratchFolder("level");
    fs::path level = bench::WriteLargestLevel(folder);
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        bench::LevelWorld lw(level);
        if (!lw.error.empty()) {
            state.SkipWithError(lw.error.c_str());
            break;
        }
        // Two seconds of game time are played unmeasured, so that loading and settling stay out of
        // the figures.
        for (int i = 0; i < 120; ++i) lw.world->StepBy(kDt);
        std::vector<double> frames;
        state.ResumeTiming();
        // 600 frames are 10 s of game time, which makes 3000 frames over the five iterations.
        for (int i = 0; i < 600; ++i) {
            double t0 = ThreadSeconds();
            lw.world->StepBy(kDt);
            frames.push_back(ThreadSeconds() - t0);
        }
        state.PauseTiming();
        std::sort(frames.begin(), frames.end());
        state.SetIterationTime(frames[frames.size() / 2]);
        all.insert(all.end(), frames.begin(), frames.end());
        state.ResumeTiming();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    Report(state, all);
}
BENCHMARK(LargestLevelIdle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
