/*
 * Holds a count and a total and draws them as text and as a fill. SetData applies new values at
 * once, while PlayAnimation moves one step forward through a sequence. The stored count changes
 * during that sequence, not when it is started.
 */
#include "ui/helpers/feature_unlock_panel.h"

#include <algorithm>
#include <string>

#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"

namespace tandrel::ui {

void FeatureUnlockPanel::SetData(int32_t barValue, int32_t totalBarValue,
                                 const engine::ui::Sprite& featureSprite) {
    barValue_ = barValue;
    totalBarValue_ = totalBarValue;
    if (engine::ui::Image* image = featureToBeUnlockedImage.Get()) image->SetSprite(featureSprite);
    SetText();
    SetFillAmount();
}

float FeatureUnlockPanel::GetBarFillAmount() const {
    if (totalBarValue_ <= 0) return 0.0f;
    // 3 of 5 gives 0.6, and a count beyond the total stays at 1.
    return std::clamp(static_cast<float>(barValue_) / static_cast<float>(totalBarValue_), 0.0f, 1.0f);
}

void FeatureUnlockPanel::SetText() {
    if (engine::ui::Label* text = barText.Get())
        text->SetText(std::to_string(barValue_) + " / " + std::to_string(totalBarValue_));
}

void FeatureUnlockPanel::SetFillAmount() {
    if (engine::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(GetBarFillAmount());
}

void FeatureUnlockPanel::IncreaseBarCountAndSetText() {
    ++barValue_;
    SetText();
}

void FeatureUnlockPanel::PlayAnimation() {
    // Ends a running step before building the next, so two sequences do not drive the same fill
    // and scale.
    if (sequence_.IsActive()) sequence_.Kill(true);
    sequence_ = engine::tween::NewSequence();
    sequence_.AppendInterval(0.1f);
    // The count rises when this callback runs, after the 0.1 s interval, so the share computed
    // below has to use barValue_ + 1: from 2 of 5 the fill heads for 0.6.
    sequence_.AppendCallback([this] { IncreaseBarCountAndSetText(); });
    // The share the count reaches after its step.
    const float end = totalBarValue_ > 0
                          ? std::clamp(static_cast<float>(barValue_ + 1) / totalBarValue_, 0.0f, 1.0f)
                          : 0.0f;
    if (engine::ui::Image* fill = fillImage.Get())
        sequence_.Append(engine::ui::FillAmountTo(*fill, end, fillDuration));
    // Joined rather than appended, so the punch plays alongside the fill.
    sequence_.Join(
        engine::tween::PunchScale(transform(), engine::Vec3(scalePunchAmount), scalePunchDuration, 10, 1.0f));
    sequence_.SetLink(this);
}

}  // namespace tandrel::ui
