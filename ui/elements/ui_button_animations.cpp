#include "ui/elements/ui_button_animations.h"

#include "engine/tween/shortcuts.h"

namespace tandrel::ui {

engine::tween::Tween UIButtonAnimations::ScaleBy(const AnimationConfig& config) {
    return engine::tween::ScaleTo(transform(), config.targetScale, config.speed).SetEase(config.ease);
}

void UIButtonAnimations::PlayLoopAnimation() {
    // A loop left running here could no longer be stopped.
    loopSequence_.Kill();
    loopSequence_ = engine::tween::NewSequence();
    loopSequence_.Append(ScaleBy(ScaleLoopConfig))
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetLink(&gameObject());
}

}  // namespace tandrel::ui
