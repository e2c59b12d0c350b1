// The loss screen: it opens when the game announces a failed level, names the reason in one
// line, plays the sad emoji and offers a retry that loads the same level again. A restart from
// the HUD does not open it.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/tween/easing.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "managers/level_fail_type.h"
#include "ui/elements/emoji_animation.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class LevelFailView : public BaseView {
public:
    // Authored.
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> headerHolder;
    engine::Ref<EmojiAnimation> emojiAnimation;
    engine::Ref<engine::ui::RectTransform> emojiAnimationRectTransform;
    engine::Ref<engine::ui::Label> levelFailText;
    engine::Ref<engine::ui::Button> retryButton;
    float levelFailTextStartYPosition = -60;

    float backgroundFadeInDuration = 0.25f;
    engine::tween::Ease backgroundFadeInEase = engine::tween::Ease::OutQuad;
    float levelFailTextFadeInDuration = 0.2f;
    engine::tween::Ease levelFailTextFadeInEase = engine::tween::Ease::OutQuad;
    float levelFailTextMoveDuration = 0.25f;
    engine::tween::Ease levelFailTextMoveEase = engine::tween::Ease::OutBack;
    float headerHolderScaleUpDuration = 0.3f;
    engine::tween::Ease headerHolderScaleUpEase = engine::tween::Ease::OutBack;
    float emojiPanelDelay = 0.05f;
    float emojiPanelScaleUpDuration = 0.35f;
    engine::tween::Ease emojiPanelScaleUpEase = engine::tween::Ease::OutBack;
    float retryButtonDelay = 0.25f;
    float retryButtonScaleUpDuration = 0.3f;
    engine::tween::Ease retryButtonScaleUpEase = engine::tween::Ease::OutBack;

    // Resting values, saved when the view starts.
    float defaultBackgroundAlpha = 1;
    float defaultLevelFailTextAlpha = 1;
    float defaultLevelFailTextYPosition = 0;
    float defaultHeaderHolderScale = 1;
    float defaultEmojiPanelScale = 1;
    float defaultRetryButtonScale = 1;

    // The reason shown for a fail type.
    static std::string TextFor(managers::LevelFailType type);
    std::string GetLevelFailTypeText() const;

    void Open() override;
    void Close() override;
    void OnSceneLoaded() override {}

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void OnRetryButtonClicked();

    engine::Connection failedConnection_;
    engine::Connection retryConnection_;
};

}  // namespace tandrel::ui
