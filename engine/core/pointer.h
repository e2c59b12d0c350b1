// The game's one pointer: the primary mouse button, or the single touch the host maps onto
// it. Hosts queue what they saw; the Input phase of each frame applies the queue, at most one
// press or release per frame, so a press and a release seen together reach the game in two
// frames. Positions are screen pixels, y up, z = 0.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

class PointerInput final : public WorldService {
public:
    explicit PointerInput(World&) {}

    // Host side.
    void MoveTo(Vec2 pixels) { queue_.push_back({Kind::Move, pixels}); }
    void Press(Vec2 pixels) { queue_.push_back({Kind::Press, pixels}); }
    void Release(Vec2 pixels) { queue_.push_back({Kind::Release, pixels}); }

    // Game side: the state of the current frame.
    Vec3 Position() const { return {position_.x, position_.y, 0.0f}; }
    bool Pressed() const { return pressed_; }
    bool PressedThisFrame() const { return pressedThisFrame_; }
    bool ReleasedThisFrame() const { return releasedThisFrame_; }

    // Filled in by the UI layer: whether a UI element lies under a screen position. Without
    // it nothing counts as UI.
    std::function<bool(const Vec3&)> overUiTest;
    bool IsOverUi(const Vec3& position) const { return overUiTest && overUiTest(position); }

    // Whether more than one touch may drive input (the game switches it off at start-up).
    bool multiTouchEnabled = true;

    void OnPhase(FramePhase phase) override;

private:
    enum class Kind { Move, Press, Release };
    struct Sample {
        Kind kind;
        Vec2 position;
    };
    std::deque<Sample> queue_;
    Vec2 position_{0.0f, 0.0f};
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

// Static face of the current world's pointer, for game code.
class Pointer {
public:
    static Vec3 Position() { return Get().Position(); }
    static bool Pressed() { return Get().Pressed(); }
    static bool PressedThisFrame() { return Get().PressedThisFrame(); }
    static bool ReleasedThisFrame() { return Get().ReleasedThisFrame(); }
    static bool IsOverUi(const Vec3& position) { return Get().IsOverUi(position); }
    static void SetMultiTouchEnabled(bool enabled) { Get().multiTouchEnabled = enabled; }
    static bool MultiTouchEnabled() { return Get().multiTouchEnabled; }
    static PointerInput& Get() { return World::Current().Service<PointerInput>(); }
};

}  // namespace engine
