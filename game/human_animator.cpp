/*
 * Turns animation types into controller state hashes and remembers the last type, so repeated
 * requests do not restart a fade.
 */
#include "game/human_animator.h"

#include <cmath>

namespace tandrel::game {

HumanAnimator::HumanAnimator() {
    // The order must match the values of HumanAnimationType, because the type is used as the
    // index: ClimbUp = 2 picks the third name.
    static constexpr const char* names[] = {"Run",      "Idle",       "ClimbUp", "ClimbDown",
                                            "ClimbEnd", "ClimbStart", "Victory"};
    for (std::size_t i = 0; i < _animDict.size(); ++i)
        _animDict[i] = engine::anim::Animator::StringToHash(names[i]);
}

void HumanAnimator::Initialize() {
    _animationType = HumanAnimationType::Idle;
}

void HumanAnimator::Dispose() {
    _animator.Reset();
}

void HumanAnimator::DisableAnimator() {
    if (_animator) _animator->SetEnabled(false);
}

void HumanAnimator::ChangeAnimationState(HumanAnimationType animationType, float transitionDur) {
    if (animationType == _animationType) return;
    _animationType = animationType;
    if (_animator)
        _animator->CrossFadeInFixedTime(_animDict[static_cast<std::size_t>(animationType)], transitionDur);
}

void HumanAnimator::ChangeAnimationState(HumanAnimationType animationType, float transitionDur,
                                         bool reverse) {
    ChangeAnimationState(animationType, transitionDur);
    if (!_animator) return;
    // Taking the size first makes repeated calls harmless: reversing at speed -1 gives -1 again,
    // not 1. The speed is set even when the type did not change.
    const float speed = std::fabs(_animator->speed());
    _animator->SetSpeed(reverse ? -speed : speed);
}

void HumanAnimator::TriggerAnimationState(int state, float transitionDur) {
    if (_animator) _animator->CrossFadeInFixedTime(state, transitionDur);
}

}  // namespace tandrel::game
