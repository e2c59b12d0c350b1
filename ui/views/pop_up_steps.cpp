/*
 * Helpers without state of their own that the pop-ups call. Those that need a manager look it up
 * at each call, and the haptic and input steps do nothing when it is absent.
 */
#include "ui/views/pop_up_steps.h"

#include "economy/mirevault.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "managers/haptic_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"

namespace tandrel::ui {

void LightHaptic() {
    if (managers::HapticManager* haptics = managers::HapticManager::Instance())
        haptics->TriggerHaptic(managers::HapticType::LightImpact);
}

void MoveInputBlock(int by) {
    if (managers::InputManager* input = managers::InputManager::Instance())
        input->manualInputBlockCounter += by;
}

void ReportLevelEvent(const char* event, const economy::Params* params) {
    // Looked up at each report; without a level manager the event goes out with level 0.
    managers::LevelManager* levels = managers::LevelManager::Instance();
    const int32_t level = levels ? levels->FakeLevelNumber() : 0;
    if (params) {
        economy::Mirevault::Event(event, level, *params);
    } else {
        economy::Mirevault::Event(event, level);
    }
}

engine::tween::Sequence HeartFlight::Play(engine::ui::Label* label, const engine::ui::RectTransform& screen,
                                          std::function<void()> landed) const {
    engine::tween::Sequence s = engine::tween::NewSequence();
    if (label) {
        engine::ui::RectTransform* rect = engine::ui::GetRect(label->gameObject());
        // The label sits on the screen's centre; the corner is found for this screen's size.
        const engine::Vec2 size = screen.size();
        // Half the width to the left and half the height up is the corner: a 1080 x 1920 screen
        // gives (-540, 960), and the default offset (106, -106) makes the target (-434, 854).
        const engine::Vec2 target = engine::Vec2(-0.5f * size.x, 0.5f * size.y) + targetFromTopLeft;
        // The callback hangs on the move alone, so changing the scale or fade times does not shift
        // the moment of landing.
        s.Append(engine::ui::AnchorPosTo(*rect, target, moveDuration).SetEase(moveEase).OnComplete(landed));
        s.Join(engine::tween::ScaleTo(label->transform(), targetScale, scaleDownDuration)
                   .SetEase(scaleDownEase));
        s.Join(engine::ui::FadeTo(*label, 0.0f, fadeOutDuration).SetEase(fadeOutEase));
    } else {
        // The callback still runs, so a reward granted in it is not lost when the label is absent.
        s.AppendCallback(landed);
    }
    s.AppendInterval(endDelay);
    return s;
}

}  // namespace tandrel::ui
