// Small scene helpers for the physics tests: a world on a stepped clock and boxes placed in it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"

namespace physics_test {

using namespace engine;
using namespace engine::physics;

struct PhysicsTest : ::testing::Test {
    World world;

    // A box collider on a new object at `position`, turned by `yaw` degrees about y.
    BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f),
                     float yaw = 0.0f, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(position);
        go->transform().SetRotation(math::Euler(0.0f, yaw, 0.0f));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    BoxCollider* Trigger(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
        BoxCollider* box = Box(name, position, size);
        box->SetIsTrigger(true);
        return box;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.StepBy(1.0 / 60.0);
    }
};

}  // namespace physics_test
