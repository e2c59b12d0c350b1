/*
 * Slides the HUD in around five saved resting positions: Start records them, Refresh shifts each
 * element off its place, and PlayShowAnimation tweens it back. A loaded scene updates the time and
 * move displays first and then goes through Close and Open; a level scene already running when the
 * HUD starts takes the same path from Start. Open also switches the game to Gameplay and restarts
 * one waiting routine, which reports the level start after the first click.
 */
#include "ui/views/gameplay_view.h"

#include <string>

#include "economy/mirevault.h"
#include "engine/ui/ui_tweens.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"

namespace tandrel::ui {

namespace {

// Gives 0 without a level manager; the label then reads "Level 0" and the start is reported for
// level 0.
int32_t ShownLevelNumber() {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    return levels ? levels->FakeLevelNumber() : 0;
}

engine::Vec2 PositionOf(const engine::Ref<engine::ui::RectTransform>& rt) {
    const engine::ui::RectTransform* r = rt.Get();
    return r ? r->anchoredPosition() : engine::Vec2(0);
}

// Adds to the present position, not the resting one. An element caught in mid-slide starts from
// another distance but still ends in place, because the slide's target is absolute.
void Push(const engine::Ref<engine::ui::RectTransform>& rt, engine::Vec2 by) {
    if (engine::ui::RectTransform* r = rt.Get()) r->SetAnchoredPosition(r->anchoredPosition() + by);
}

}  // namespace

void GameplayView::Start() {
    if (!Register()) return;
    if (CustomButton* b = settingsButton.Get())
        settingsConnection_ = b->onClick.Connect([] {
            if (managers::UIManager* registry = managers::UIManager::Instance())
                registry->LoadView(enums::ViewType::SettingsInGame);
        });
    if (CustomButton* b = restartButton.Get())
        restartConnection_ = b->onClick.Connect([] {
            if (managers::GameManager* game = managers::GameManager::Instance()) game->RestartLevel();
        });
    // Must be read before the first Open shifts the elements, or the shifted positions would be
    // kept as the resting ones.
    defaultTimeHolderPosition = PositionOf(timeHolderRectTransform);
    defaultSettingsButtonPosition = PositionOf(settingsButtonRectTransform);
    defaultRestartButtonPosition = PositionOf(restartButtonRectTransform);
    defaultCurrentLevelLabelPosition = PositionOf(currentLevelHolder);
    defaultCoinCurrencyHolderPosition = PositionOf(coinCurrencyHolderRectTransform);
    // A level scene started by itself made the canvas while it was being built, too late for
    // its scene-loaded notice: the HUD opens for it now.
    if (engine::SceneManager::GetActiveScene().buildIndex >= managers::UIManager::kFirstLevelBuildIndex)
        OnSceneLoaded();
}

void GameplayView::OnDestroy() {
    settingsConnection_.Reset();
    restartConnection_.Reset();
}

void GameplayView::OnSceneLoaded() {
    Close();
    // The level's countdown and move counter exist now, so the first texts are the level's own.
    if (TimeHolder* time = timeHolder.Get()) time->OnSceneLoaded();
    if (MoveCountHolder* moves = moveCountHolder.Get()) {
        moves->OnSceneLoaded();
        moves->FollowMoveManager();
    }
    Open();
}

void GameplayView::Open() {
    BaseView::Open();
    if (managers::GameManager* game = managers::GameManager::Instance())
        game->ChangeGameState(managers::GameState::Gameplay);
    // Without this stop a second Open would leave two waits running, and one first click would
    // report the level twice.
    engine::tasks::StopRoutine(levelStartedWait_);
    levelStartedWait_ = engine::tasks::StartRoutine(this, WaitForLevelStartedEvent());
}

void GameplayView::Refresh() {
    if (CoinCurrencyHolder* coins = coinCurrencyHolder.Get()) coins->IncreaseCoinWithoutAnimation();
    if (engine::ui::Label* label = currentLevelText.Get())
        label->SetText("Level " + std::to_string(ShownLevelNumber()));
    // A time holder resting at y = -80 is put at y = 520 and slides back down by 600. The two
    // buttons go out along negative x, the level label and the coins along positive x.
    Push(timeHolderRectTransform, {0, kSlideDistance});
    Push(settingsButtonRectTransform, {-kSlideDistance, 0});
    Push(restartButtonRectTransform, {-kSlideDistance, 0});
    Push(currentLevelHolder, {kSlideDistance, 0});
    Push(coinCurrencyHolderRectTransform, {kSlideDistance, 0});
}

void GameplayView::PlayShowAnimation() {
    showAnimationSequence = engine::tween::NewSequence();
    bool first = true;
    // The first element present is appended and the rest join it, so they all start together and
    // the sequence lasts as long as its longest slide: 0.55 s with the default durations. An unset
    // reference returns before the flag changes, leaving the next element to be the appended one.
    auto slide = [&](const engine::Ref<engine::ui::RectTransform>& rt, engine::Vec2 to, float duration,
                     engine::tween::Ease ease) {
        engine::ui::RectTransform* r = rt.Get();
        if (!r) return;
        engine::tween::Tween t = engine::ui::AnchorPosTo(*r, to, duration).SetEase(ease);
        if (first) {
            showAnimationSequence.Append(t);
        } else {
            showAnimationSequence.Join(t);
        }
        first = false;
    };
    slide(settingsButtonRectTransform, defaultSettingsButtonPosition, settingsButtonMoveDuration,
          settingsButtonMoveEase);
    slide(restartButtonRectTransform, defaultRestartButtonPosition, restartButtonMoveDuration,
          restartButtonMoveEase);
    slide(coinCurrencyHolderRectTransform, defaultCoinCurrencyHolderPosition, coinCurrencyHolderMoveDuration,
          coinCurrencyHolderMoveEase);
    slide(currentLevelHolder, defaultCurrentLevelLabelPosition, currentLevelLabelMoveDuration,
          currentLevelLabelMoveEase);
    slide(timeHolderRectTransform, defaultTimeHolderPosition, timeHolderMoveDuration, timeHolderMoveEase);
    showAnimationSequence.SetLink(this);
}

// Polls until an input manager exists and has seen a click. The level number is read after the
// wait, so the report carries the number valid at that moment.
engine::tasks::Task GameplayView::WaitForLevelStartedEvent() {
    co_await engine::tasks::WaitUntil([] {
        managers::InputManager* input = managers::InputManager::Instance();
        return input && input->IsFirstClickedHappend();
    });
    economy::Mirevault::LevelStarted(ShownLevelNumber());
}

}  // namespace tandrel::ui
