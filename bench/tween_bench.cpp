// 10,000 running tweens advanced by one frame (target: at most 1 ms per frame in release).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kTweens = 10000;

// Each object's transform moves back and forth without end.
void BM_TransformTweensOneFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = world.CreateGameObject("mover")->transform();
        engine::tween::MoveTo(t, engine::Vec3(1, 2, 3), 1.0f + (i % 7) * 0.1f)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    world.StepBy(1.0 / 60.0);
    for (auto _ : state) world.StepBy(1.0 / 60.0);
    state.counters["tweens"] =
        static_cast<double>(world.Service<engine::tween::TweenManager>().ActiveCount());
}
BENCHMARK(BM_TransformTweensOneFrame)->Unit(benchmark::kMicrosecond);

// Plain float properties: the cost of the tween machinery itself.
void BM_FloatTweensOneFrame(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        engine::tween::FloatTo([v] { return *v; }, [v](const float& x) { *v = x; }, 10.0f, 2.0f)
            .SetEase(engine::tween::Ease::InOutSine)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    }
    world.StepBy(1.0 / 60.0);
    for (auto _ : state) world.StepBy(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
