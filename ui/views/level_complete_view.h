// The win screen: it opens when the game announces a completed level, counts up the level's
// coin reward, and its continue button sends a shower of coins to the HUD's coin display. The
// coins enter the wallet when the first coin arrives (or at quit, if that never happened), and
// the next level loads a second after the last one. Its feature panel counts the levels toward
// the next feature; when this level completes the count, the feature's pop-up comes first and
// the next level loads once it is closed.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/tasks/routine.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particles.h"
#include "ui/elements/custom_button.h"
#include "ui/elements/emoji_animation.h"
#include "ui/helpers/feature_unlock_panel.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class LevelCompleteView : public BaseView {
public:
    // Authored.
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> headerHolder;
    // The progress toward the next feature; hidden when no feature is ahead.
    engine::Ref<FeatureUnlockPanel> featureUnlockPanel;
    engine::Ref<EmojiAnimation> emojiAnimation;
    engine::Ref<engine::ui::RectTransform> emojiAnimationRectTransform;
    engine::Ref<engine::ui::RectTransform> youEarnedPanel;
    engine::Ref<engine::ui::Label> youEarnedPanelCoinText;
    engine::Ref<engine::ui::UiParticleSystem> coinParticleImage;
    engine::Ref<CustomButton> continueButton;
    engine::Ref<engine::ui::RectTransform> continueButtonRectTransform;

    float backgroundFadeInDuration = 0.25f;
    engine::tween::Ease backgroundFadeInEase = engine::tween::Ease::OutQuad;
    float headerHolderScaleUpDuration = 0.3f;
    engine::tween::Ease headerHolderScaleUpEase = engine::tween::Ease::OutBack;
    float emojiPanelScaleUpDuration = 0.35f;
    engine::tween::Ease emojiPanelScaleUpEase = engine::tween::Ease::OutBack;
    float youEarnedPanelDelay = 0.15f;
    float youEarnedPanelScaleUpDuration = 0.3f;
    engine::tween::Ease youEarnedPanelScaleUpEase = engine::tween::Ease::OutBack;
    float continueButtonDelay = 0.35f;
    float continueButtonScaleUpDuration = 0.3f;
    engine::tween::Ease continueButtonScaleUpEase = engine::tween::Ease::OutBack;
    float continueButtonScaleDownDuration = 0.2f;
    engine::tween::Ease continueButtonScaleDownEase = engine::tween::Ease::InBack;
    float youEarnedPanelScaleDownDuration = 0.25f;
    engine::tween::Ease youEarnedPanelScaleDownEase = engine::tween::Ease::InBack;
    float yourEarnedPanelScaleDownDelay = 0.15f;

    bool isScalingDownButtons = false;
    bool didGetCurrency = false;
    int32_t currentRewardAmount = 0;
    int32_t reward = 0;

    // Resting values, saved when the view starts.
    float defaultBackgroundAlpha = 1;
    float defaultHeaderHolderScale = 1;
    float defaultEmojiPanelScale = 1;
    float defaultYouEarnedPanelScale = 1;
    float defaultContinueButtonScale = 1;
    float defaultFeatureUnlockPanelScale = 1;

    engine::tween::Sequence scaleDownButtonsSequence;
    engine::tween::Sequence youEarnedPanelCoinSequence;
    engine::tween::Tween continueButtonScaleUpTween;

    void Open() override;
    void Close() override;
    // Notes the position of the level now played, which the feature panel counts from.
    void OnSceneLoaded() override;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void PlayYouEarnedPanelCoinIncreaseAnimation();
    void PlayYouEarnedPanelCoinDecreaseAnimation();
    void OnContinueButtonClicked();
    void ScaleDownButtons();
    void OnFirstParticleFinished();
    void OnLastParticleFinished();
    engine::tasks::Task PlayHapticContinuous();
    engine::tasks::Task LoadNextLevelAfterDelay();
    void ShowReward();
    // The reward into the wallet, once per opening.
    void AddReward(const char* when);
    // Fills the panel with the count before this level; false when no feature is ahead.
    bool FeedFeaturePanel();
    // The next level, or first the feature this level's completion unlocks.
    void GoOnToNextLevel();
    void LoadNextLevelAndClose();

    int32_t playedLevelIndex_ = -1;
    bool showsFeatureProgress_ = false;
    bool unlocksFeature_ = false;

    engine::Connection completedConnection_;
    engine::Connection continueConnection_;
    engine::Connection firstParticleConnection_;
    engine::Connection lastParticleConnection_;
    engine::Connection featureClosedConnection_;
};

}  // namespace tandrel::ui
