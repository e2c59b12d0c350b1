// TestWorld: a fresh engine World on a stepped clock with a recorded log, for tests.
// Create one per test; it becomes the current world until it goes away.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"

class TestWorld {
public:
    TestWorld() : world_(std::make_unique<engine::SteppedClock>()) {}

    engine::World& world() { return world_; }
    engine::LogRecorder& log() { return log_; }
    const engine::TimeState& time() { return world_.GetTime(); }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) world_.StepBy(dt);
    }

    // An empty object, optionally under a parent.
    engine::GameObject* Make(std::string name, engine::Transform* parent = nullptr) {
        return world_.CreateGameObject(std::move(name), parent);
    }
    engine::GameObject* Make(std::string name, engine::GameObject* parent) {
        return Make(std::move(name), parent ? &parent->transform() : nullptr);
    }

    // A new object named `name` carrying one component T (built from `args`); returns the component.
    template <class T, class... A>
    T* MakeWith(std::string name, A&&... args) {
        return Make(std::move(name))->AddComponent<T>(std::forward<A>(args)...);
    }

private:
    engine::LogRecorder log_;
    engine::World world_;
};
