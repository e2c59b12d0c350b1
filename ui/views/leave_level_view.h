// Asks before a level is left, to home or by a restart, because leaving costs a heart. On
// confirmation the "-1" flies to the hearts, the heart is taken when it lands, and while hearts
// remain both this pop-up and the settings under it close and the level starts again, under the
// main menu when the player left home. With no heart left both stay open and the out-of-lives
// pop-up comes up. It leaves the game state and the input-block counter alone.
#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class LeaveLevelView : public BaseView {
public:
    PopUpEntrance entrance;
    engine::Ref<UIButton> leaveButton;
    engine::Ref<engine::ui::Label> leaveButtonText;
    engine::Ref<engine::ui::Label> minusOneIcon;

    // The "-1" flight to the hearts.
    HeartFlight minusOneFlight;

    // Recorded when the view starts.
    engine::Vec2 startMinusOneIconLocalPosition{0};
    float startMinusOneIconAlpha = 1.0f;
    float startMinusOneIconScale = 1.0f;

    bool isPlayingMinusOneSequence = false;
    // The heart of the running confirmation has been taken.
    bool isDecreasedHeart = false;
    engine::tween::Sequence minusOneSequence;

    // From closed, a confirmation cut short by an earlier Close no longer holds the button.
    void Open() override;
    // Stops a running confirmation where it is; its heart is not taken.
    void Close() override;
    // true: leave to home (label "Leave"); false: restart (label "Restart").
    void SetLeaveButtonTarget(bool isLeaveToHome);
    bool IsLeaveToHome() const { return isLeaveToHome_; }
    void OnHomeButton();
    void OnRestartButton();

    void Start() override;
    void OnDestroy() override;
    // A confirmation cut short by quitting still costs its heart.
    void OnApplicationQuit() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void Confirm(bool isLeaveToHome);
    void OnAnimationComplete();

    bool isLeaveToHome_ = true;
    // What the running confirmation leaves to.
    bool isConfirmingLeaveToHome_ = false;
    engine::Connection closeConnection_;
    engine::Connection leaveConnection_;
};

}  // namespace tandrel::ui
