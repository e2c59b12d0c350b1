/*
 * Plays the two attention effects of a counter, a scale punch on its label and a red flash on its
 * images. Each effect has its own sequence, so they can overlap, while replaying one first kills
 * its earlier run.
 */
#include "ui/elements/counter_holder.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"

namespace tandrel::ui {

void CounterHolder::Start() {
    if (engine::ui::Label* label = CounterLabel()) initialScale = label->transform().localScale();
}

void CounterHolder::Show(bool shown) {
    gameObject().SetActive(shown);
}

void CounterHolder::PlayPunchScaleAnimation() {
    if (punchScaleSequence.IsActive()) punchScaleSequence.Kill(false);
    engine::ui::Label* label = CounterLabel();
    if (!label) return;
    engine::Transform& t = label->transform();
    punchScaleSequence = engine::tween::NewSequence();
    // Both targets come from the saved scale, not the current one, so a punch cut short doesn't
    // make the next one larger. From 1 the label goes to 1.18 and back to 1.
    punchScaleSequence.Append(engine::tween::ScaleTo(t, initialScale + engine::Vec3(0.18f), 0.25f));
    punchScaleSequence.Append(engine::tween::ScaleTo(t, initialScale, 0.25f));
    punchScaleSequence.SetLink(this);
}

void CounterHolder::PlayRedColorAnimation() {
    if (redColorSequence.IsActive()) redColorSequence.Kill(false);
    redColorSequence = engine::tween::NewSequence();
    for (const ImageColor& entry : imageColors)
        if (engine::ui::Image* image = entry.image.Get())
            redColorSequence.Join(
                engine::ui::ColorTo(*image, redColor, 0.25f).SetEase(engine::tween::Ease::OutQuint));
    // The first live image appends its way back, which opens a second step after the red one; the
    // others join that step. Empty references are skipped before the flag is cleared, so they
    // can't use up the append.
    bool first = true;
    for (const ImageColor& entry : imageColors) {
        engine::ui::Image* image = entry.image.Get();
        if (!image) continue;
        engine::tween::Tween back =
            engine::ui::ColorTo(*image, entry.color, 0.25f).SetEase(engine::tween::Ease::OutQuint);
        if (first) {
            redColorSequence.Append(back);
        } else {
            redColorSequence.Join(back);
        }
        first = false;
    }
    redColorSequence.SetLink(this);
}

}  // namespace tandrel::ui
