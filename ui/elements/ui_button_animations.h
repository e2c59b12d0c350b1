// Scale animations for a UI element: press, release, pointer enter and exit, and an endless
// breathing loop, each driven by one shared configuration record.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"

namespace tandrel::ui {

class UIButtonAnimations : public engine::Behaviour {
public:
    // One animation's settings: its duration in seconds, its easing and the scale it goes to.
    struct AnimationConfig {
        float speed = 0.0f;
        engine::tween::Ease ease = engine::tween::Ease::Linear;
        engine::Vec3 targetScale{1.0f};
        friend bool operator==(const AnimationConfig&, const AnimationConfig&) = default;
    };
    struct ScaleLoopAnimationConfig : AnimationConfig {};
    struct PointerDownAnimationConfig : AnimationConfig {};
    struct PointerUpAnimationConfig : AnimationConfig {};
    struct PointerEnterAnimationConfig : AnimationConfig {};
    struct PointerExitAnimationConfig : AnimationConfig {};

    static inline const ScaleLoopAnimationConfig ScaleLoopConfig{
        {0.8f, engine::tween::Ease::InOutSine, engine::Vec3(0.95f)}};
    static inline const PointerDownAnimationConfig PointerDownConfig{
        {0.25f, engine::tween::Ease::OutBack, engine::Vec3(0.9f)}};
    static inline const PointerUpAnimationConfig PointerUpConfig{
        {0.25f, engine::tween::Ease::OutBack, engine::Vec3(1.0f)}};
    static inline const PointerEnterAnimationConfig PointerEnterConfig{
        {0.15f, engine::tween::Ease::OutBack, engine::Vec3(0.95f)}};
    static inline const PointerExitAnimationConfig PointerExitConfig{
        {0.15f, engine::tween::Ease::OutBack, engine::Vec3(1.0f)}};

    // Each starts a scale tween to its record's scale; an earlier one is not stopped.
    void PlayOnPointerDownAnimation() { ScaleBy(PointerDownConfig); }
    void PlayOnPointerUpAnimation() { ScaleBy(PointerUpConfig); }
    void PlayOnPointerEnterAnimation() { ScaleBy(PointerEnterConfig); }
    void PlayOnPointerExitAnimation() { ScaleBy(PointerExitConfig); }
    // Starts the breathing loop, replacing a running one.
    void PlayLoopAnimation();
    void StopLoopAnimation() { loopSequence_.Kill(); }

    bool WantsUpdates() const override { return false; }

private:
    engine::tween::Tween ScaleBy(const AnimationConfig& config);

    engine::tween::Sequence loopSequence_;
};

}  // namespace tandrel::ui
