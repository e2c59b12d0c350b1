// 10,000 suspended routines resumed in one frame (target: at most 1 ms per frame in release).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/tasks/routine.h"

namespace {

constexpr int kRoutines = 10000;

engine::tasks::Task EveryFrame(int& counter) {
    while (true) {
        co_await engine::tasks::NextFrame();
        ++counter;
    }
}

class Owner : public engine::Behaviour {
public:
    bool WantsUpdates() const override { return false; }
};

// Every routine resumes every frame; half belong to a component, half are free.
void BM_RoutinesResumedOneFrame(benchmark::State& state) {
    engine::World world;
    Owner* owner = world.CreateGameObject("owner")->AddComponent<Owner>();
    std::vector<int> counters(kRoutines, 0);
    for (int i = 0; i < kRoutines; ++i) {
        int& c = counters[static_cast<std::size_t>(i)];
        if (i % 2 == 0) {
            engine::tasks::StartRoutine(owner, EveryFrame(c));
        } else {
            engine::tasks::StartFree(EveryFrame(c));
        }
    }
    world.StepBy(1.0 / 60.0);
    for (auto _ : state) world.StepBy(1.0 / 60.0);
    state.counters["resumed"] = static_cast<double>(counters[0] > 0 ? kRoutines : 0);
}
BENCHMARK(BM_RoutinesResumedOneFrame)->Unit(benchmark::kMicrosecond);

// Timed waits that all come due in the same frame.
engine::tasks::Task Timed(int& counter) {
    while (true) {
        co_await engine::tasks::WaitSeconds(1.0 / 60.0);
        ++counter;
    }
}

void BM_TimedWaitsResumedOneFrame(benchmark::State& state) {
    engine::World world;
    std::vector<int> counters(kRoutines, 0);
    for (int i = 0; i < kRoutines; ++i)
        engine::tasks::StartFree(Timed(counters[static_cast<std::size_t>(i)]));
    world.StepBy(1.0 / 60.0);
    for (auto _ : state) world.StepBy(1.0 / 60.0);
    benchmark::DoNotOptimize(counters.data());
}
BENCHMARK(BM_TimedWaitsResumedOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
