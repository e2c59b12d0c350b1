// A button that shrinks when pressed and springs back when released, with a soft haptic on
// every press, and that can breathe (an endless scale pulse) to draw the eye. Press and
// release animations are skipped while it breathes.
#pragma once

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace tandrel::ui {

class CustomButton : public engine::ui::Button {
public:
    float pointerDownScale = 0.9f;
    float pointerDownDuration = 0.25f;
    engine::tween::Ease pointerDownEase = engine::tween::Ease::OutBack;
    float pointerUpScale = 1.0f;
    float pointerUpDuration = 0.25f;
    engine::tween::Ease pointerUpEase = engine::tween::Ease::OutBack;
    float loopScale = 0.95f;
    float loopDuration = 0.8f;
    engine::tween::Ease loopEase = engine::tween::Ease::InOutSine;
    bool isLoopPlaying = false;
    // The running press or release animation, and the breathing loop.
    engine::tween::Tween pointerTween;
    engine::tween::Tween loopTween;

    // Only while interactable: the standard handling, the animation, and (on press) the haptic.
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

    // Each stops the running press or release animation first; neither plays while breathing.
    void PlayOnPointerDownAnimation();
    void PlayOnPointerUpAnimation();
    // Starts the breathing loop; it runs until StopLoopAnimation.
    void PlayLoopAnimation();
    // Stops the breathing loop; the scale stays where it was.
    void StopLoopAnimation();

private:
    void PlayPointerAnimation(float scale, float duration, engine::tween::Ease ease);
};

}  // namespace tandrel::ui
