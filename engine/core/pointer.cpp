#include "engine/core/pointer.h"

namespace engine {

void PointerInput::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    while (!queue_.empty()) {
        Sample s = queue_.front();
        queue_.pop_front();
        position_ = s.position;
        if (s.kind == Kind::Press && !pressed_) {
            pressed_ = true;
            pressedThisFrame_ = true;
            // The rest waits for the next frame, so a release queued behind it is seen apart.
            return;
        }
        if (s.kind == Kind::Release && pressed_) {
            pressed_ = false;
            releasedThisFrame_ = true;
            return;
        }
    }
}

}  // namespace engine
