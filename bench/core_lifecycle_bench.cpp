// One frame of lifecycle dispatch (World::StepBy) for a scene of 2,000 objects carrying 5,000
// updating components. Target: at most 0.2 ms per frame in the release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"

namespace {

class Ticker final : public engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// Two levels, as scenes are authored: 200 roots with 9 children each; 2 or 3 components per object.
void BuildScene(engine::World& world, int objects, int components) {
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<std::size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        engine::Transform* parent =
            (i % 10 == 0) ? nullptr : &made[static_cast<std::size_t>(i - i % 10)]->transform();
        made.push_back(world.CreateGameObject("obj" + std::to_string(i), parent));
    }
    for (int c = 0; c < components; ++c) made[static_cast<std::size_t>(c % objects)]->AddComponent<Ticker>();
}

void BM_LifecycleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world(std::make_unique<engine::SteppedClock>());
    BuildScene(world, 2000, 5000);
    world.StepBy(1.0 / 60.0);  // Start calls happen in the first frame; measure the steady state
    for (auto _ : state) world.StepBy(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_LifecycleFrame)->Unit(benchmark::kMicrosecond);

// The same scene while every root moves each frame, so the children's cached placement goes
// stale and is read again.
class Mover final : public engine::Behaviour {
public:
    void Update() override {
        x += 0.01f;
        transform().SetLocalPosition(engine::Vec3(x, 0, 0));
    }
    float x = 0;
};

class Reader final : public engine::Behaviour {
public:
    void LateUpdate() override { sum += transform().position().x; }
    float sum = 0;
};

void BM_LifecycleFrameMovingRoots(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world(std::make_unique<engine::SteppedClock>());
    BuildScene(world, 2000, 5000 - 600);  // plus 200 movers and 400 readers
    for (auto& o : world.Objects()) {
        if (!o->transform().parent())
            o->AddComponent<Mover>();
        else if (o->transform().GetSiblingIndex() < 2)
            o->AddComponent<Reader>();
    }
    world.StepBy(1.0 / 60.0);
    for (auto _ : state) world.StepBy(1.0 / 60.0);
}
BENCHMARK(BM_LifecycleFrameMovingRoots)->Unit(benchmark::kMicrosecond);

}  // namespace
