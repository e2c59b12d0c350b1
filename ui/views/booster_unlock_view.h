// The pop-up that introduces a booster that has just become unlocked: its picture in front of
// a turning shine, with its description. When the player closes it, the picture flies into
// the booster's button, which then invites the tap. It blocks the boosters while open.
#pragma once

#include "engine/core/event.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "managers/haptic_manager.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class BoosterUnlockView : public BaseView {
public:
    // Authored.
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> shineImage;
    engine::Ref<engine::ui::Image> boosterImage;
    // The rectangle the flight resizes (normally the booster image's own).
    engine::Ref<engine::ui::RectTransform> boosterImageRectTransform;
    engine::Ref<engine::ui::Label> boosterDescriptionText;
    engine::Ref<engine::ui::Button> closeButton;

    float startBackgroundAlphaAmount = 0.0f;
    float startShineImageScale = 0.0f;
    float startBoosterImageScale = 0.0f;

    float backgroundFadeInDuration = 0.25f;
    engine::tween::Ease backgroundFadeInEase = engine::tween::Ease::OutQuad;
    float shineImageScaleUpDuration = 0.4f;
    engine::tween::Ease shineImageScaleUpEase = engine::tween::Ease::OutBack;
    float boosterImageScaleUpDuration = 0.35f;
    engine::tween::Ease boosterImageScaleUpEase = engine::tween::Ease::OutBack;
    float shineImageRotateDuration = 6.0f;
    engine::tween::Ease shineImageRotateEase = engine::tween::Ease::Linear;

    // Recorded at start-up from the authored look.
    float targetBackgroundAlphaAmount = 1.0f;
    float targetShineImageScale = 1.0f;
    float targetBoosterImageScale = 1.0f;

    void Open() override;
    void Close() override;

protected:
    void Start() override;
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void PlayCloseAnimation();

    engine::tween::Tween shineImageRotateTween;
    // Where the booster image belongs inside the pop-up.
    engine::Ref<engine::ui::RectTransform> boosterImageDefaultParent;
    engine::Vec2 boosterImageDefaultSize{0, 0};
    engine::Vec3 boosterImageDefaultLocalPosition{0, 0, 0};
    engine::Ref<managers::HapticManager> hapticManager;
    engine::Connection closeConnection_;
};

}  // namespace tandrel::ui
