// A tab of the main menu's tab row: a tap opens its page, closing the pop-ups the menu may have
// over it; the selected tab's icon grows and rises with the highlight sliding under it and shows
// its label. A locked or already selected tab only bounces its icon. A Lock tab never
// registers with the menu.
#pragma once

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/tasks/routine.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"

namespace tandrel::ui {

class MenuView;

class MenuViewTab : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::ui::Label> icon;
    engine::Ref<engine::ui::Label> text;
    bool isLocked = false;
    enums::MenuViewType menuViewType = enums::MenuViewType::Home;

    float targetIconScale = 1.25f;
    float targetIconYPosition = 24;
    float targetTextYPosition = -40;  // authored, not read
    float selectedTabBackgroundMoveDuration = 0.25f;
    engine::tween::Ease selectedTabBackgroundMoveEase = engine::tween::Ease::OutCubic;
    float delay1 = 0.0f;
    float iconScaleUpDuration = 0.2f;
    engine::tween::Ease iconScaleUpEase = engine::tween::Ease::OutBack;
    float iconMoveDuration = 0.2f;
    engine::tween::Ease iconMoveEase = engine::tween::Ease::OutQuad;
    float textMoveDuration = 0.2f;                                    // authored, not read
    engine::tween::Ease textMoveEase = engine::tween::Ease::OutQuad;  // authored, not read
    float iconScaleDownDuration = 0.15f;
    engine::tween::Ease iconScaleDownEase = engine::tween::Ease::OutQuad;

    float invalidAnimationIconUpScaleModifier = 1.15f;
    float invalidAnimationIconScaleUpDuration = 0.08f;
    engine::tween::Ease invalidAnimationIconScaleUpEase = engine::tween::Ease::OutQuad;
    float invalidAnimationIconScaleDownDuration = 0.12f;
    engine::tween::Ease invalidAnimationIconScaleDownEase = engine::tween::Ease::OutBack;

    // Recorded one frame after the tab starts.
    float startIconScale = 1.0f;
    float startIconYPosition = 0.0f;

    bool isOpen = false;
    engine::Ref<MenuView> menuView;
    engine::tween::Sequence tabSelectAnimationSequence;
    engine::tween::Sequence tabDeselectAnimationSequence;
    engine::tween::Sequence invalidAnimationSequence;

    bool IsLocked() const { return isLocked; }
    enums::MenuViewType MenuViewType() const { return menuViewType; }
    bool IsOpen() const { return isOpen; }

    void PlayTabSelectAnimation();
    void PlayTabDeselectAnimation();
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task StartRoutine();
    void PlayInvalidAnimation();
};

}  // namespace tandrel::ui
