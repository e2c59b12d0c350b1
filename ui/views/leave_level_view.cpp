/*
 * Runs the confirmation for leaving a level as one chain: a button press enters Confirm, which
 * reports the choice and starts the "-1" flight; the flight's landing takes the heart, and its
 * completion decides between reloading the level and offering hearts. Two flags carry the state
 * between these steps: one blocks a second confirmation while the first runs, the other tells the
 * quit handler whether the heart is still owed. Close kills the flight, which breaks the chain
 * before any step not yet reached.
 */
#include "ui/views/leave_level_view.h"

#include <string>

#include "economy/currency_manager.h"
#include "economy/mirevault.h"
#include "economy/params.h"
#include "engine/core/log.h"
#include "managers/booster_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/menu_view.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

constexpr const char* kHeartKey = "heartCurrency";

// Without a wallet the count is 0, which OnAnimationComplete treats as having no hearts left.
int32_t Hearts() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(kHeartKey) : 0;
}

// A heart is taken only while there is one: the count never goes below 0.
void TakeHeart() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    if (wallet && wallet->GetCurrencyAmount(kHeartKey) > 0) wallet->AddCurrency(kHeartKey, -1);
}

}  // namespace

void LeaveLevelView::Start() {
    if (!Register()) return;
    if (engine::ui::RectTransform* close = entrance.closeButton.Get())
        if (auto* b = close->gameObject().GetComponent<UIButton>())
            closeConnection_ = b->onClick.Connect([this] {
                LightHaptic();
                Close();
            });
    entrance.RecordTargets();
    // The flight moves and alters the icon itself, so its authored look is kept here and Refresh
    // can put it back for the next showing.
    if (engine::ui::Label* icon = minusOneIcon.Get()) {
        startMinusOneIconLocalPosition = engine::ui::GetRect(icon->gameObject())->anchoredPosition();
        startMinusOneIconAlpha = icon->color().a;
        startMinusOneIconScale = icon->transform().localScale().x;
    }
    // Connects the button and sets its label from the stored choice, so a target set before Start
    // is kept.
    SetLeaveButtonTarget(isLeaveToHome_);
}

void LeaveLevelView::OnDestroy() {
    closeConnection_.Reset();
    leaveConnection_.Reset();
}

void LeaveLevelView::Open() {
    // Close kills the flight but leaves this flag set, and Confirm would then ignore the button in
    // the next showing. It is cleared only from closed, so calling Open again during a flight does
    // not let a second confirmation in.
    if (!isOpen) isPlayingMinusOneSequence = false;
    BaseView::Open();
}

void LeaveLevelView::Close() {
    BaseView::Close();
    if (minusOneSequence.IsActive()) minusOneSequence.Kill(false);
}

void LeaveLevelView::SetLeaveButtonTarget(bool isLeaveToHome) {
    isLeaveToHome_ = isLeaveToHome;
    // Dropped before the new handler is connected; otherwise one press would run both the old and
    // the new choice.
    leaveConnection_.Reset();
    if (UIButton* b = leaveButton.Get())
        leaveConnection_ = b->onClick.Connect([this, isLeaveToHome] {
            if (isLeaveToHome) {
                OnHomeButton();
            } else {
                OnRestartButton();
            }
        });
    if (engine::ui::Label* label = leaveButtonText.Get()) label->SetText(isLeaveToHome ? "Leave" : "Restart");
}

void LeaveLevelView::Refresh() {
    entrance.Refresh();
    if (engine::ui::Label* icon = minusOneIcon.Get()) {
        engine::ui::GetRect(icon->gameObject())->SetAnchoredPosition(startMinusOneIconLocalPosition);
        icon->SetAlpha(startMinusOneIconAlpha);
        icon->transform().SetLocalScale(engine::Vec3(startMinusOneIconScale));
    }
}

void LeaveLevelView::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

void LeaveLevelView::OnHomeButton() {
    Confirm(true);
}

void LeaveLevelView::OnRestartButton() {
    Confirm(false);
}

void LeaveLevelView::Confirm(bool isLeaveToHome) {
    // A second tap during the flight is ignored, so one confirmation reports one event and takes
    // at most one heart.
    if (isPlayingMinusOneSequence) return;
    managers::LevelManager* levels = managers::LevelManager::Instance();
    managers::BoosterManager* boosters = managers::BoosterManager::Instance();
    economy::Params params = economy::Params::New();
    // The parameter carries the current level number, while the event itself is filed under the
    // number from FakeLevelNumber, the one also used by the HUD label.
    params.Set("original_level_id", std::to_string(levels ? levels->CurrentLevelNumber() : 0));
    params.Set("reason", isLeaveToHome ? "home_button_tapped" : "restart_button_tapped");
    params.Set("booster_used", boosters && boosters->isAnyBoosterUsed ? "true" : "false");
    economy::Mirevault::Event(isLeaveToHome ? "level_home" : "level_refresh",
                              levels ? levels->FakeLevelNumber() : 0, params);
    isPlayingMinusOneSequence = true;
    isDecreasedHeart = false;
    // Kept apart from the button's target, so calling SetLeaveButtonTarget during the flight does
    // not change where this confirmation leads.
    isConfirmingLeaveToHome_ = isLeaveToHome;

    // Taking the heart and finishing are separate callbacks. Between them the heart is already
    // paid, and the flag keeps OnApplicationQuit from taking a second one.
    minusOneSequence = minusOneFlight.Play(minusOneIcon.Get(), *engine::ui::GetRect(gameObject()), [this] {
        TakeHeart();
        isDecreasedHeart = true;
    });
    minusOneSequence.OnComplete([this] { OnAnimationComplete(); });
    minusOneSequence.SetLink(this);
}

void LeaveLevelView::OnAnimationComplete() {
    isPlayingMinusOneSequence = false;
    managers::UIManager* registry = managers::UIManager::Instance();
    // Counted after the heart was taken: from 2 hearts 1 remains and the level loads again, from 1
    // none remains and the out-of-lives pop-up opens. Starting from 0 takes nothing and ends in
    // the same pop-up.
    if (Hearts() > 0) {
        if (registry)
            if (BaseView* settings = registry->GetView(enums::ViewType::SettingsInGame)) settings->Close();
        Close();
        // Both play the level again from its start; leaving home lays the menu over it, so the
        // player comes back to it with the play button.
        if (isConfirmingLeaveToHome_ && registry)
            if (MenuView* menu = registry->GetView<MenuView>(enums::ViewType::Menu))
                menu->OpenOnNextLevelLoad();
        if (managers::LevelManager* levels = managers::LevelManager::Instance()) levels->LoadCurrentLevel();
        return;
    }
    // No heart left to play with: both pop-ups stay, and the player is offered hearts.
    if (registry) registry->LoadView(enums::ViewType::OutOfLives);
}

void LeaveLevelView::OnApplicationQuit() {
    // Applies only between the confirmation and the landing. Before it nothing was agreed to, and
    // after it the heart is already gone.
    if (isOpen && isPlayingMinusOneSequence && !isDecreasedHeart && Hearts() > 0) {
        engine::Log::Info("Leave Level View Application Quit, Reducing Heart Currency");
        TakeHeart();
    }
}

}  // namespace tandrel::ui
