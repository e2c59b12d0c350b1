// Input: the one pointer (mouse or single touch) and the keyboard, as the host reports them.
// Hosts push raw events at any time; the frame's input stage applies them, at most one press or
// release per frame, so a press and a release that arrive together are seen in two frames.
#pragma once

#include <bitset>
#include <deque>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

// The pointer as one frame sees it. Positions are screen pixels, origin bottom-left, y up.
struct PointerState {
    Vec2 position{0, 0};
    bool pressed = false;            // held down now
    bool pressedThisFrame = false;   // went down in this frame
    bool releasedThisFrame = false;  // went up in this frame
};

class Input final : public WorldService {
public:
    explicit Input(World&) {}

    // The current world's input (created on first use).
    static Input& Current();

    // Host side: raw events in arrival order.
    void PushPointerMove(Vec2 position);
    void PushPointerDown(Vec2 position);
    void PushPointerUp(Vec2 position);
    void PushKey(KeyCode key, bool down);

    // Game side.
    const PointerState& Pointer() const { return pointer_; }
    bool GetKey(KeyCode key) const { return held_.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return down_.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return up_.test(Index(key)); }

    // Only one pointer exists either way; the flag records what the game asked for.
    bool multiTouchEnabled = true;

    void OnPhase(FramePhase phase) override;

private:
    enum class EventKind { Move, Down, Up, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vec2 position;
        KeyCode key;
    };
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    void Apply();

    std::deque<Event> queue_;
    PointerState pointer_;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held_, down_, up_;
};

}  // namespace engine
