// A progress bar toward the next feature: "{0} / {1}", a fill and the feature's picture. Its
// step animation adds one to the count, fills toward the new share and punches the panel.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace tandrel::ui {

class FeatureUnlockPanel : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Label> barText;
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Image> featureToBeUnlockedImage;
    float fillDuration = 0.4f;
    float scalePunchAmount = 0.1f;
    float scalePunchDuration = 0.3f;

    void SetData(int32_t barValue, int32_t totalBarValue, const engine::ui::Sprite& featureSprite);
    void PlayAnimation();
    // The share filled, 0 to 1; 0 for a total that is not above 0.
    float GetBarFillAmount() const;
    int32_t BarValue() const { return barValue_; }

    bool WantsUpdates() const override { return false; }

private:
    void SetText();
    void SetFillAmount();
    void IncreaseBarCountAndSetText();

    int32_t barValue_ = 0;
    int32_t totalBarValue_ = 0;
    engine::tween::Sequence sequence_;
};

}  // namespace tandrel::ui
