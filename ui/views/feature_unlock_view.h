// Shows the next feature as it unlocks: its name and picture, with a shine turning behind it.
// Closing marks the feature shown as unlocked, so the next opening shows the one after it.
// While open, play input is held.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class FeatureUnlockView : public BaseView {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> featureImage;
    engine::Ref<engine::ui::Label> featureNameTextParent;
    engine::Ref<engine::ui::Label> featureNameTextChild;
    engine::Ref<engine::ui::Image> shineImage;
    engine::Ref<UIButton> closeButton;

    float canvasGroupFadeInDuration = 0.25f;
    engine::tween::Ease canvasGroupFadeInEase = engine::tween::Ease::OutQuad;
    float featureImageScaleUpDuration = 0.35f;
    engine::tween::Ease featureImageScaleUpEase = engine::tween::Ease::OutBack;
    float shineImageScaleUpDuration = 0.35f;
    engine::tween::Ease shineImageScaleUpEase = engine::tween::Ease::OutBack;
    float shineImageRotateDuration = 6.0f;
    engine::tween::Ease shineImageRotateEase = engine::tween::Ease::Linear;

    // Recorded when the view starts.
    float defaultCanvasGroupAlphaAmount = 1.0f;
    engine::Vec3 defaultFeatureImageScale{1};
    engine::Vec3 defaultShineImageScale{1};

    engine::tween::Tween shineImageRotateTween;
    // Raised when the open pop-up closes, after the feature it showed is marked unlocked.
    engine::Event<> onClosed;

    // Both move the input-block counter on every call; only closing the open pop-up unlocks
    // the feature it showed.
    void Open() override;
    void Close() override;

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
