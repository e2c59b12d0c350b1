/*
 * Draws one level bubble by comparing its number with the level manager's FakeLevelNumber. Refresh
 * works in layers: it clears what an earlier call left, picks the look for a passed, current or
 * coming level, then lets a hard level paint over that choice, so the order of the steps matters.
 * The glow is a separate image whose alpha is driven by an endless tween sequence, and changing
 * its picture leaves that alpha alone.
 */
#include "ui/elements/level_display.h"

#include "engine/ui/ui_tweens.h"
#include "managers/level_manager.h"

namespace tandrel::ui {

namespace {

int32_t DisplayedLevel() {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    // Without a level manager this is 0, so each level above 0 counts as still ahead.
    return levels ? levels->FakeLevelNumber() : 0;
}

}  // namespace

void LevelDisplay::Show(const Look& look) {
    if (engine::ui::Image* image = displayImage.Get()) {
        image->SetSprite(engine::ui::Sprite{.name = look.sprite});
        image->SetColor(look.color);
    }
}

void LevelDisplay::TakeGlow(const Look& look) {
    if (engine::ui::Image* glow = glowImage.Get()) {
        // The alpha is read before SetColor and put back after it, because the look's colour would
        // otherwise overwrite the value the pulse is driving.
        const float alpha = glow->alpha();
        glow->SetSprite(engine::ui::Sprite{.name = look.sprite});
        glow->SetColor(look.color);
        glow->SetAlpha(alpha);
    }
}

void LevelDisplay::Refresh(int32_t level, bool isHardLevel) {
    // The shift and the badge of an earlier hard level are undone before the early return, so they
    // are cleared for a blank bubble too.
    if (engine::ui::RectTransform* text = levelTextRectTransform.Get()) text->SetAnchoredPosition({0, 0});
    if (engine::GameObject* badge = hardLevelText.Get()) badge->SetActive(false);
    if (level <= 0) {
        // A glow that runs keeps running: only a bubble that shows a level stops it.
        // The disc goes with everything on it.
        if (engine::ui::Image* image = displayImage.Get()) image->gameObject().SetActive(false);
        if (engine::ui::Label* text = levelText.Get()) text->SetText("");
        return;
    }
    if (engine::ui::Image* image = displayImage.Get()) image->gameObject().SetActive(true);
    if (engine::ui::Label* text = levelText.Get()) text->SetText(std::to_string(level));
    if (glowAnimationSequence.IsActive()) glowAnimationSequence.Kill(false);
    // Comes after the pulse is killed, so the glow can't stay half lit on a level that doesn't
    // pulse.
    if (engine::ui::Image* glow = glowImage.Get()) glow->SetAlpha(0.0f);

    const int32_t displayed = DisplayedLevel();
    // With 12 as the displayed level, 12 is blue and pulses, 11 is plain blue and 13 is grey.
    if (level == displayed) {
        Show(blueSprite);
        TakeGlow(blueSpriteGlow);
        StartGlowAnimation();
    } else if (level < displayed) {
        Show(blueSprite);
    } else {
        Show(graySprite);
    }
    // Replaces the look chosen above. Hard levels passed and hard levels ahead share the passive
    // red, and a pulse just started for the displayed level carries on with the red glow.
    if (isHardLevel) {
        Show(level == displayed ? redSprite : redPassiveSprite);
        TakeGlow(redSpriteGlow);
        if (engine::GameObject* badge = hardLevelText.Get()) badge->SetActive(true);
        if (engine::ui::RectTransform* text = levelTextRectTransform.Get())
            text->SetAnchoredPosition({0, -12});
    }
}

void LevelDisplay::StartGlowAnimation() {
    engine::ui::Image* glow = glowImage.Get();
    if (!glow) return;
    // The handle is overwritten here, which is why Refresh kills a running pulse before it calls
    // this.
    glowAnimationSequence = engine::tween::NewSequence();
    // One pulse takes 0.8 + 0.8 = 1.6 seconds by default and ends at alpha 0, where the next
    // begins.
    glowAnimationSequence.Append(engine::ui::FadeTo(*glow, 1.0f, glowFadeDuration).SetEase(glowFadeInEase));
    glowAnimationSequence.Append(engine::ui::FadeTo(*glow, 0.0f, glowFadeDuration).SetEase(glowFadeOutEase));
    glowAnimationSequence.SetLoops(-1);
    glowAnimationSequence.SetLink(this);
}

void LevelDisplay::StopGlowAnimation() {
    // The pulse goes first, so that it and the fade below don't both drive the alpha.
    if (glowAnimationSequence.IsActive()) glowAnimationSequence.Kill(false);
    if (engine::ui::Image* glow = glowImage.Get())
        engine::ui::FadeTo(*glow, 0.0f, glowFadeDuration).SetEase(glowFadeOutEase).SetLink(this);
}

}  // namespace tandrel::ui
