// The two show animations that several pop-ups share, built once. A view keeps one as a member,
// fills its authored fields in its builder, calls RecordTargets() when it starts, Refresh() from
// its Refresh() and stores Play() in showAnimationSequence from its PlayShowAnimation():
//     void MyPopUp::PlayShowAnimation() { showAnimationSequence = entrance.Play(this); }
// Pop-up entrance: the dimmed background fades in with the panel growing, then the header
// unfolds, then the close and action buttons pop up. Content pop: the content swells and settles.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace tandrel::ui {

struct PopUpEntrance {
    struct ActionButton {
        engine::Ref<engine::ui::RectTransform> rect;
        float startScale = 0.0f;
        float duration = 0.25f;
        engine::tween::Ease ease = engine::tween::Ease::OutBack;
        float targetScale = 1.0f;  // recorded
    };

    // Authored.
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::RectTransform> header;
    engine::Ref<engine::ui::RectTransform> closeButton;
    std::vector<ActionButton> actionButtons;
    float startBackgroundAlpha = 0.0f;
    float startPanelScale = 0.6f;
    float startHeaderHolderScaleX = 0.0f;
    float startCloseButtonScale = 0.0f;
    float backgroundFadeInDuration = 0.2f;
    engine::tween::Ease backgroundFadeInEase = engine::tween::Ease::OutQuad;
    float panelScaleUpDuration = 0.3f;
    engine::tween::Ease panelScaleUpEase = engine::tween::Ease::OutBack;
    float midDelay = 0.0f;
    float headerHolderScaleUpDuration = 0.2f;
    engine::tween::Ease headerHolderScaleUpEase = engine::tween::Ease::OutBack;
    float closeButtonScaleUpDuration = 0.2f;
    engine::tween::Ease closeButtonScaleUpEase = engine::tween::Ease::OutBack;

    // Recorded from the authored layout when the view starts.
    float targetBackgroundAlpha = 1.0f;
    float targetPanelScale = 1.0f;
    float targetHeaderHolderScaleX = 1.0f;
    float targetCloseButtonScale = 1.0f;

    void RecordTargets();
    // Puts every part at its start value.
    void Refresh();
    // Builds and starts the entrance; it dies with `owner`.
    engine::tween::Sequence Play(const engine::Object* owner);
};

struct ContentPop {
    // Authored.
    engine::Ref<engine::ui::RectTransform> contentContainer;
    float targetContentContainerUpScale = 1.05f;
    float contentContainerScaleUpDuration = 0.12f;
    engine::tween::Ease contentContainerScaleUpEase = engine::tween::Ease::OutQuad;
    float contentContainerScaleDownDuration = 0.12f;
    engine::tween::Ease contentContainerScaleDownEase = engine::tween::Ease::OutQuad;
    // Recorded when the view starts.
    float startContentContainerScale = 1.0f;

    void RecordTargets();
    void Refresh();
    engine::tween::Sequence Play(const engine::Object* owner);
};

}  // namespace tandrel::ui
