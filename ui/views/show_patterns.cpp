/*
 * Records, resets and plays two tween animations, each through the same three calls.
 * RecordTargets() reads values from the laid-out objects, Refresh() writes the values a show
 * begins from, and Play() builds a sequence of tweens. For the entrance, RecordTargets() must come
 * before Refresh(), which overwrites the very values it reads: recorded afterwards, the panel's
 * goal would be its start scale, 0.6 by default. Parts whose reference yields null are skipped.
 */
#include "ui/views/show_patterns.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"

namespace tandrel::ui {

namespace {

// Reads x alone, so a part is taken to be scaled evenly on its axes. Callers pass the field they
// assign to as `otherwise`, so an empty reference leaves that field as it was.
float ScaleXOf(const engine::Ref<engine::ui::RectTransform>& rt, float otherwise) {
    const engine::ui::RectTransform* r = rt.Get();
    return r ? r->transform().localScale().x : otherwise;
}

void SetUniformScale(const engine::Ref<engine::ui::RectTransform>& rt, float s) {
    if (engine::ui::RectTransform* r = rt.Get()) r->transform().SetLocalScale(engine::Vec3(s));
}

}  // namespace

void PopUpEntrance::RecordTargets() {
    if (const engine::ui::Image* bg = background.Get()) targetBackgroundAlpha = bg->alpha();
    targetPanelScale = ScaleXOf(mainPanel, targetPanelScale);
    targetHeaderHolderScaleX = ScaleXOf(header, targetHeaderHolderScaleX);
    targetCloseButtonScale = ScaleXOf(closeButton, targetCloseButtonScale);
    for (ActionButton& b : actionButtons) b.targetScale = ScaleXOf(b.rect, b.targetScale);
}

void PopUpEntrance::Refresh() {
    if (engine::ui::Image* bg = background.Get()) bg->SetAlpha(startBackgroundAlpha);
    SetUniformScale(mainPanel, startPanelScale);
    // Only x is set; y and z are read back and kept, so the header unfolds sideways at its own
    // height.
    if (engine::ui::RectTransform* h = header.Get()) {
        engine::Vec3 s = h->transform().localScale();
        s.x = startHeaderHolderScaleX;
        h->transform().SetLocalScale(s);
    }
    SetUniformScale(closeButton, startCloseButtonScale);
    for (ActionButton& b : actionButtons) SetUniformScale(b.rect, b.startScale);
}

engine::tween::Sequence PopUpEntrance::Play(const engine::Object* owner) {
    using engine::tween::ScaleTo;
    engine::tween::Sequence seq = engine::tween::NewSequence();
    if (engine::ui::Image* bg = background.Get())
        seq.Append(engine::ui::FadeTo(*bg, targetBackgroundAlpha, backgroundFadeInDuration)
                       .SetEase(backgroundFadeInEase));
    if (engine::ui::RectTransform* p = mainPanel.Get())
        seq.Join(ScaleTo(p->transform(), targetPanelScale, panelScaleUpDuration).SetEase(panelScaleUpEase));
    seq.SetDelay(midDelay);
    if (engine::ui::RectTransform* h = header.Get())
        seq.Append(
            engine::tween::ScaleX(h->transform(), targetHeaderHolderScaleX, headerHolderScaleUpDuration)
                .SetEase(headerHolderScaleUpEase));
    // The close button opens the last step; each action button joins it.
    bool stepOpen = false;
    // The first tween to arrive is appended and opens the step; later ones join it. With no close
    // button and two action buttons, the first button appends and the second joins, so the step
    // doesn't depend on the close button being set.
    auto add = [&](const engine::tween::Tween& t) {
        if (stepOpen) {
            seq.Join(t);
        } else {
            seq.Append(t);
            stepOpen = true;
        }
    };
    if (engine::ui::RectTransform* c = closeButton.Get())
        add(ScaleTo(c->transform(), targetCloseButtonScale, closeButtonScaleUpDuration)
                .SetEase(closeButtonScaleUpEase));
    for (ActionButton& b : actionButtons)
        if (engine::ui::RectTransform* r = b.rect.Get())
            add(ScaleTo(r->transform(), b.targetScale, b.duration).SetEase(b.ease));
    seq.SetLink(owner);
    return seq;
}

void ContentPop::RecordTargets() {
    startContentContainerScale = ScaleXOf(contentContainer, startContentContainerScale);
}

void ContentPop::Refresh() {
    SetUniformScale(contentContainer, startContentContainerScale);
}

engine::tween::Sequence ContentPop::Play(const engine::Object* owner) {
    engine::tween::Sequence seq = engine::tween::NewSequence();
    if (engine::ui::RectTransform* c = contentContainer.Get()) {
        // The peak is an absolute scale, not a factor: by default 1.0 swells to 1.05 and returns,
        // but a container recorded at 2.0 would shrink to 1.05 first.
        seq.Append(engine::tween::ScaleTo(c->transform(), targetContentContainerUpScale,
                                          contentContainerScaleUpDuration)
                       .SetEase(contentContainerScaleUpEase));
        seq.Append(engine::tween::ScaleTo(c->transform(), startContentContainerScale,
                                          contentContainerScaleDownDuration)
                       .SetEase(contentContainerScaleDownEase));
    }
    seq.SetLink(owner);
    return seq;
}

}  // namespace tandrel::ui
