// The game's face of the one pointer that Input keeps: the position as screen pixels (y up,
// z = 0), the frame's press and release, the single-touch switch, and the "is it over the UI"
// test, which the UI layer fills in (until then nothing counts as UI).
#pragma once

#include <functional>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

// Holds the over-UI test of a world.
class PointerUiTest final : public WorldService {
public:
    explicit PointerUiTest(World&) {}
    std::function<bool(const Vec3&)> test;
};

class Pointer {
public:
    static Vec3 Position() {
        const Vec2 p = State().position;
        return {p.x, p.y, 0.0f};
    }
    static bool Pressed() { return State().pressed; }
    static bool PressedThisFrame() { return State().pressedThisFrame; }
    static bool ReleasedThisFrame() { return State().releasedThisFrame; }

    // Whether a UI element lies under a screen position.
    static bool IsOverUi(const Vec3& position) {
        const auto& test = World::Current().Service<PointerUiTest>().test;
        return test && test(position);
    }
    static void SetOverUiTest(std::function<bool(const Vec3&)> test) {
        World::Current().Service<PointerUiTest>().test = std::move(test);
    }

    static void SetMultiTouchEnabled(bool enabled) { Input::Current().multiTouchEnabled = enabled; }
    static bool MultiTouchEnabled() { return Input::Current().multiTouchEnabled; }

private:
    static const PointerState& State() { return Input::Current().Pointer(); }
};

}  // namespace engine
