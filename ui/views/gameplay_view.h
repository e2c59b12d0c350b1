// The in-level HUD: the level's number, the coins, the settings and restart buttons, and the
// countdown, moves and lives displays. It opens on every level scene (closing and reopening,
// so it refreshes and slides its elements in from outside the screen), puts the game in play
// and reports the level as started on the level's first touch.
#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/tasks/routine.h"
#include "engine/tween/easing.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/custom_button.h"
#include "ui/elements/move_count_holder.h"
#include "ui/elements/time_holder.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class GameplayView : public BaseView {
public:
    // How far each element starts outside its place when the view slides in.
    static constexpr float kSlideDistance = 600;

    engine::Ref<engine::ui::RectTransform> timeHolderRectTransform;
    engine::Ref<CustomButton> settingsButton;
    engine::Ref<engine::ui::RectTransform> settingsButtonRectTransform;
    engine::Ref<CustomButton> restartButton;
    engine::Ref<engine::ui::RectTransform> restartButtonRectTransform;
    engine::Ref<engine::ui::RectTransform> currentLevelHolder;
    engine::Ref<engine::ui::Label> currentLevelText;
    engine::Ref<CoinCurrencyHolder> coinCurrencyHolder;
    engine::Ref<engine::ui::RectTransform> coinCurrencyHolderRectTransform;
    // The displays of the level's own managers, told when a level has loaded.
    engine::Ref<TimeHolder> timeHolder;
    engine::Ref<MoveCountHolder> moveCountHolder;

    float timeHolderMoveDuration = 0.5f;
    engine::tween::Ease timeHolderMoveEase = engine::tween::Ease::OutBack;
    float settingsButtonMoveDuration = 0.45f;
    engine::tween::Ease settingsButtonMoveEase = engine::tween::Ease::OutBack;
    float restartButtonMoveDuration = 0.55f;
    engine::tween::Ease restartButtonMoveEase = engine::tween::Ease::OutBack;
    float coinCurrencyHolderMoveDuration = 0.45f;
    engine::tween::Ease coinCurrencyHolderMoveEase = engine::tween::Ease::OutBack;
    float currentLevelLabelMoveDuration = 0.55f;
    engine::tween::Ease currentLevelLabelMoveEase = engine::tween::Ease::OutBack;

    // Resting places, saved when the view starts.
    engine::Vec2 defaultTimeHolderPosition{0};
    engine::Vec2 defaultSettingsButtonPosition{0};
    engine::Vec2 defaultRestartButtonPosition{0};
    engine::Vec2 defaultCurrentLevelLabelPosition{0};
    engine::Vec2 defaultCoinCurrencyHolderPosition{0};

    // Closes and opens again, so the view refreshes and slides in for the new level.
    void OnSceneLoaded() override;
    // Also when already open: the game is put in play and the level-start wait begins again.
    void Open() override;
    void Close() override { BaseView::Close(); }

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    engine::tasks::Task WaitForLevelStartedEvent();

    engine::tasks::RoutineHandle levelStartedWait_;
    engine::Connection settingsConnection_;
    engine::Connection restartConnection_;
};

}  // namespace tandrel::ui
