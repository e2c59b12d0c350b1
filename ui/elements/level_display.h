// One bubble of the main menu's level path: the level's number on a disc that tells the levels
// passed (blue), the level to play (blue, glowing) and the levels ahead (grey); a hard level is
// red and wears a badge. A level of 0 or less leaves the bubble blank.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

class LevelDisplay : public engine::Behaviour {
public:
    // A picture an image takes: its sprite and its colour.
    struct Look {
        std::string sprite = "circle";
        engine::Color color = engine::Color::White();
    };

    engine::Ref<engine::ui::Image> displayImage;
    engine::Ref<engine::ui::Image> glowImage;
    engine::Ref<engine::ui::Label> levelText;
    engine::Ref<engine::ui::RectTransform> levelTextRectTransform;
    Look redSprite, blueSprite, graySprite, redPassiveSprite;
    // The glows; a glow takes the sprite and the colour but keeps its own alpha.
    Look redSpriteGlow, greenSpriteGlow, blueSpriteGlow;
    engine::Ref<engine::GameObject> hardLevelText;
    float glowFadeDuration = 0.8f;
    engine::tween::Ease glowFadeInEase = engine::tween::Ease::InOutSine;
    engine::tween::Ease glowFadeOutEase = engine::tween::Ease::InOutSine;
    engine::tween::Sequence glowAnimationSequence;

    // Shows `level` as seen from the displayed level.
    void Refresh(int32_t level, bool isHardLevel);
    // The glow pulses without end (a running pulse is not stopped first).
    void StartGlowAnimation();
    // Stops the pulse and fades the glow out.
    void StopGlowAnimation();

    bool WantsUpdates() const override { return false; }

private:
    void Show(const Look& look);
    void TakeGlow(const Look& look);
};

}  // namespace tandrel::ui
