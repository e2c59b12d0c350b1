/*
 * Queues host events and replays them in the Input phase into the pointer and key state that the
 * getters read. Apply stops at the first event it must hold back and leaves it, with everything
 * behind it, queued in order for the next frame.
 */
#include "engine/core/input.h"

namespace engine {

Input& Input::Current() {
    return World::Current().Service<Input>();
}

void Input::PushPointerMove(Vec2 position) {
    queue_.push_back({EventKind::Move, position, KeyCode::None});
}
void Input::PushPointerDown(Vec2 position) {
    queue_.push_back({EventKind::Down, position, KeyCode::None});
}
void Input::PushPointerUp(Vec2 position) {
    queue_.push_back({EventKind::Up, position, KeyCode::None});
}
void Input::PushKey(KeyCode key, bool down) {
    // Count as an index would be one past the end of the key bitsets, where test and set throw.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    queue_.push_back({down ? EventKind::KeyDown : EventKind::KeyUp, {}, key});
}

void Input::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Apply();
}

void Input::Apply() {
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    down_.reset();
    up_.reset();
    // A second change of the same button waits for the next frame, so every press and every
    // release is seen by one whole frame.
    bool pointerChanged = false;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keyChanged;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        if (e.kind == EventKind::Move) {
            pointer_.position = e.position;
        } else if (e.kind == EventKind::Down || e.kind == EventKind::Up) {
            bool down = e.kind == EventKind::Down;
            // A Down while already pressed, or an Up while released, sets no flag but still moves
            // the pointer below.
            if (down != pointer_.pressed) {
                // Leaves before pop_front, so the event stays at the front. Down, Up, Down
                // arriving together take three frames, one change in each.
                if (pointerChanged) break;
                pointerChanged = true;
                pointer_.pressed = down;
                (down ? pointer_.pressedThisFrame : pointer_.releasedThisFrame) = true;
            }
            pointer_.position = e.position;
        } else {
            std::size_t k = Index(e.key);
            bool down = e.kind == EventKind::KeyDown;
            if (down != held_.test(k)) {
                // Tracked per key, so A and B can both go down in one frame, while a second change
                // of A ends the frame's input for every later event, pointer moves included.
                if (keyChanged.test(k)) break;
                keyChanged.set(k);
                held_.set(k, down);
                (down ? down_ : up_).set(k);
            }
        }
        queue_.pop_front();
    }
}

}  // namespace engine
