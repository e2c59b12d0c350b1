// Start-up and memory of the game as a player runs it, each run a fresh process.
// ColdStartToLevelFrame: the desktop game (it needs a display: run under xvfb-run) from launch
// to the first frame of the first level on screen, with the loading screen's delay set to 0 in
// a fresh data folder; peak_rss_mb is that process's peak resident size, GL driver included.
// HeadlessPeakRss: the peak resident size of the headless runner playing level 30 to its win and
// standing on the largest level: the game's own memory, with no GL driver in the process.
// HeadlessRunnerStart: the runner's own start and exit.
// LUMBROOK_GAME_BINARY and LUMBROOK_RUN_BINARY name other builds of the two programs to measure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/level_world.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Binary(const char* variable, const char* built) {
    const char* v = std::getenv(variable);
    return v && *v ? v : built;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output
};

Child Spawn(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    c.out = pipeFds[0];
    return c;
}

// Reads the child's output until a line holds `marker` (true) or the output ends (false).
bool WaitForLine(int fd, const std::string& marker) {
    std::string seen;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, static_cast<std::size_t>(n));
        if (seen.find(marker) != std::string::npos) return true;
    }
}

// Waits for the child; its peak resident size in MB, or -1 when it failed.
double Finish(Child& c) {
    char buf[4096];
    while (read(c.out, buf, sizeof buf) > 0) {
    }
    close(c.out);
    int status = 0;
    rusage usage{};
    if (wait4(c.pid, &status, 0, &usage) != c.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ColdStartToLevelFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    std::string game = Binary("LUMBROOK_GAME_BINARY", LUMBROOK_GAME);
    double rss = 0;
    for (auto _ : state) {
        fs::path data = bench::ScratchFolder("start");
        std::ofstream(data / "remote_config.json") << R"({"loadingSceneDelayTime": "0"})";
        auto t0 = std::chrono::steady_clock::now();
        Child c = Spawn({game, "--data-dir", data.string(), "--quit-after-level-frame"});
        bool shown = c.pid > 0 && WaitForLine(c.out, "first_level_frame");
        auto t1 = std::chrono::steady_clock::now();
        double peak = c.pid > 0 ? Finish(c) : -1;
        fs::remove_all(data);
        if (!shown || peak < 0) {
            state.SkipWithError(("the game did not show a level frame: " + game).c_str());
            break;
        }
        rss = std::max(rss, peak);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["peak_rss_mb"] = rss;
}
BENCHMARK(ColdStartToLevelFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The headless runner from launch to exit on one frame of the boot scene.
void HeadlessRunnerStart(benchmark::State& state) {
    std::string runner = Binary("LUMBROOK_RUN_BINARY", LUMBROOK_RUNNER);
    fs::path data = bench::ScratchFolder("runner");
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Child c = Spawn({runner, "--data-dir", data.string(), "--scene", "0"});
        double peak = c.pid > 0 ? Finish(c) : -1;
        auto t1 = std::chrono::steady_clock::now();
        if (peak < 0) {
            state.SkipWithError(("the runner failed: " + runner).c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(HeadlessRunnerStart)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void HeadlessPeakRss(benchmark::State& state) {
    std::string runner = Binary("LUMBROOK_RUN_BINARY", LUMBROOK_RUNNER);
    fs::path folder = bench::ScratchFolder("rss");
    fs::path largest = bench::WriteLargestLevel(folder);
    double level30 = 0, big = 0;
    for (auto _ : state) {
        fs::path data = folder / "data";
        fs::remove_all(data);
        Child a =
            Spawn({runner, "--data-dir", data.string(), "--level-file", bench::ShippedLevel(30).string(),
                   "--script", (bench::BenchFolder() / "level_30.play").string()});
        double pa = a.pid > 0 ? Finish(a) : -1;
        fs::remove_all(data);
        Child b =
            Spawn({runner, "--data-dir", data.string(), "--level-file", largest.string(), "--seconds", "10"});
        double pb = b.pid > 0 ? Finish(b) : -1;
        if (pa < 0 || pb < 0) {
            state.SkipWithError(("the runner failed: " + runner).c_str());
            break;
        }
        level30 = std::max(level30, pa);
        big = std::max(big, pb);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    state.counters["level30_peak_rss_mb"] = level30;
    state.counters["largest_peak_rss_mb"] = big;
}
BENCHMARK(HeadlessPeakRss)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
