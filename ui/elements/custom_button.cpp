/*
 * Adds scale animations and a haptic to the engine's button. Press and release share one tween
 * slot and the breathing loop has another; since both drive the same transform's scale,
 * isLoopPlaying keeps the first from starting while the second runs.
 */
#include "ui/elements/custom_button.h"

#include "engine/tween/shortcuts.h"
#include "managers/haptic_manager.h"

namespace tandrel::ui {

using engine::tween::Ease;

void CustomButton::OnPointerDown(engine::ui::PointerEventData& e) {
    if (!IsInteractable()) return;
    Button::OnPointerDown(e);
    PlayOnPointerDownAnimation();
    if (auto* haptics = managers::HapticManager::Instance())
        haptics->TriggerHaptic(managers::HapticType::SoftImpact);
}

void CustomButton::OnPointerUp(engine::ui::PointerEventData& e) {
    if (!IsInteractable()) return;
    Button::OnPointerUp(e);
    PlayOnPointerUpAnimation();
}

void CustomButton::PlayOnPointerDownAnimation() {
    PlayPointerAnimation(pointerDownScale, pointerDownDuration, pointerDownEase);
}

void CustomButton::PlayOnPointerUpAnimation() {
    PlayPointerAnimation(pointerUpScale, pointerUpDuration, pointerUpEase);
}

void CustomButton::PlayPointerAnimation(float scale, float duration, Ease ease) {
    if (isLoopPlaying) return;
    // A quick release replaces the press tween midway, and the new one starts from the scale
    // reached so far.
    pointerTween.Kill();
    pointerTween = engine::tween::ScaleTo(transform(), scale, duration).SetEase(ease);
}

void CustomButton::PlayLoopAnimation() {
    // Stopped here because the flag only blocks new pointer animations, not one already running.
    pointerTween.Kill();
    loopTween.Kill();
    isLoopPlaying = true;
    // Minus one repeats without end, and Yoyo runs every second pass backwards, so the scale
    // swings between its starting value and loopScale.
    loopTween = engine::tween::ScaleTo(transform(), loopScale, loopDuration)
                    .SetEase(loopEase)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void CustomButton::StopLoopAnimation() {
    loopTween.Kill();
    isLoopPlaying = false;
}

}  // namespace tandrel::ui
