// The animation driver of a single passenger: cross-fades the figure's controller to the state
// named like a HumanAnimationType, once per change of type.
#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "game/human_animation_type.h"

namespace tandrel::game {

class HumanAnimator : public engine::Behaviour {
public:
    HumanAnimator();

    // Authored with the figure: its animation controller.
    void SetAnimator(engine::Ref<engine::anim::Animator> animator) { _animator = std::move(animator); }

    HumanAnimationType AnimationType() const { return _animationType; }

    // The current type becomes Idle (no animation is played).
    void Initialize();
    // Lets go of the controller.
    void Dispose();
    // Cross-fades over `transitionDur` seconds to the type's state, unless it is the current type.
    void ChangeAnimationState(HumanAnimationType animationType, float transitionDur);
    // The same; then the playback speed keeps its size and is negative when `reverse`.
    void ChangeAnimationState(HumanAnimationType animationType, float transitionDur, bool reverse);
    // Cross-fades to the state with that hash; the current type stays as it is.
    void TriggerAnimationState(int state, float transitionDur);

    bool WantsUpdates() const override { return false; }

private:
    void DisableAnimator();

    // State hash by type value.
    std::array<int, 7> _animDict{};
    engine::Ref<engine::anim::Animator> _animator;
    HumanAnimationType _animationType = HumanAnimationType::Run;
};

}  // namespace tandrel::game
