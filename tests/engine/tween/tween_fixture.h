// A stepped world at 60 frames a second with one object to animate, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween.h"

namespace engine::tween::testing {

constexpr double kDt = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
protected:
    World world;
    GameObject* object = world.CreateGameObject("animated");
    Transform& transform = object->transform();
    float value = 0.0f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.StepBy(kDt);
    }
    Tween Value(float end, float duration) {
        return FloatTo([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }
    std::size_t Running() { return world.Service<TweenManager>().ActiveCount(); }
};

}  // namespace engine::tween::testing
