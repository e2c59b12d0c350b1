/*
 * Presents the feature that the feature manager names as next and marks it unlocked when the view
 * closes. Start records the authored look, Refresh sets the opacity and scales to zero, and
 * PlayShowAnimation brings them back to the recorded values. The feature is not stored here:
 * Refresh and Close each ask the manager, so both must get the same answer for the feature shown
 * to be the one unlocked.
 */
#include "ui/views/feature_unlock_view.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/feature_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

FeatureUnlockData* NextFeature() {
    FeatureManager* features = FeatureManager::Instance();
    return features ? features->GetNextFeatureUnlockData() : nullptr;
}

}  // namespace

void FeatureUnlockView::Start() {
    if (!Register()) return;
    if (UIButton* b = closeButton.Get()) connections_.push_back(b->onClick.Connect([this] { Close(); }));
    // These values have to be read before the first Refresh, which sets them to zero; later they
    // would be recorded as zero and the view would never appear.
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) defaultCanvasGroupAlphaAmount = group->alpha();
    if (engine::ui::Image* image = featureImage.Get())
        defaultFeatureImageScale = image->transform().localScale();
    if (engine::ui::Image* shine = shineImage.Get()) defaultShineImageScale = shine->transform().localScale();
}

void FeatureUnlockView::OnDestroy() {
    connections_.clear();
}

void FeatureUnlockView::Open() {
    BaseView::Open();
    MoveInputBlock(+1);
}

void FeatureUnlockView::Close() {
    // Taken first, because the base Close clears isOpen. Without it, closing a view that is
    // already closed would unlock a feature that was never shown.
    const bool wasOpen = isOpen;
    BaseView::Close();
    if (wasOpen)
        if (FeatureUnlockData* feature = NextFeature()) feature->isUnlocked = true;
    MoveInputBlock(-1);
    if (shineImageRotateTween.IsActive()) shineImageRotateTween.Kill(false);
    // Comes last, so listeners find the view closed and the feature already marked.
    if (wasOpen) onClosed.Invoke();
}

void FeatureUnlockView::Refresh() {
    const FeatureUnlockData* feature = NextFeature();
    const std::string name = feature ? feature->name : "";
    // Both labels carry the same text and must change together; with no next feature they are
    // emptied.
    for (const auto& label : {featureNameTextParent, featureNameTextChild})
        if (engine::ui::Label* l = label.Get()) l->SetText(name);
    if (engine::ui::Image* image = featureImage.Get()) {
        if (feature) image->SetSprite(feature->featureSprite);
        image->transform().SetLocalScale(engine::Vec3(0));
    }
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
    if (engine::ui::Image* shine = shineImage.Get()) shine->transform().SetLocalScale(engine::Vec3(0));
}

void FeatureUnlockView::PlayShowAnimation() {
    showAnimationSequence = engine::tween::NewSequence();
    if (engine::ui::CanvasGroup* group = canvasGroup.Get())
        showAnimationSequence.Append(
            engine::ui::FadeTo(*group, defaultCanvasGroupAlphaAmount, canvasGroupFadeInDuration)
                .SetEase(canvasGroupFadeInEase));
    if (engine::ui::Image* image = featureImage.Get())
        showAnimationSequence.Append(
            engine::tween::ScaleTo(image->transform(), defaultFeatureImageScale, featureImageScaleUpDuration)
                .SetEase(featureImageScaleUpEase));
    engine::ui::Image* shine = shineImage.Get();
    // Joined to the picture's step, so both grow at the same time after the group has faded in.
    if (shine)
        showAnimationSequence.Join(
            engine::tween::ScaleTo(shine->transform(), defaultShineImageScale, shineImageScaleUpDuration)
                .SetEase(shineImageScaleUpEase));
    showAnimationSequence.SetLink(this);
    if (!shine) return;
    // A second endless turn on the same shine would add to the first, so the old one is stopped
    // before the new one starts.
    if (shineImageRotateTween.IsActive()) shineImageRotateTween.Kill(false);
    // A whole turn each loop; angle by angle, as the short way to a full turn is no turn at all.
    shineImageRotateTween =
        engine::tween::LocalRotateTo(shine->transform(), engine::Vec3(0, 0, -360), shineImageRotateDuration,
                                     engine::tween::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetEase(shineImageRotateEase)
            .SetLoops(-1, engine::tween::LoopType::Restart);
    // The loop has no end of its own, so it is tied to this view's lifetime.
    shineImageRotateTween.SetLink(this);
}

}  // namespace tandrel::ui
