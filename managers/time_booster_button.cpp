/*
 * Adds a cooldown and an overlay to the usable booster button. A tap passes ClickEvent's checks
 * and goes to UseOrOfferPurchase; Use then starts the cooldown, asks the BoosterManager and, if
 * the use counted, starts the overlay.
 */
#include "managers/time_booster_button.h"

#include "engine/tasks/routine.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/time_booster_frozen_timer.h"

namespace tandrel {

using managers::BoosterManager;

void TimeBoosterButton::Start() {
    CopyStartLook();
    AttachClickListener();
    JoinLevelEnds([this] { SetButtonStateUsable(); }, true, true, false);
}

// With passControlState set, both the refusal check and the cooldown are skipped.
void TimeBoosterButton::ClickEvent(bool isFree, bool passControlState) {
    // A tap while the last use cools down would spend a second booster on the same moment.
    if (!passControlState && (IsTapRefused() || isTimeBoosterCooldownActive)) return;
    UseOrOfferPurchase(isFree);
}

void TimeBoosterButton::Use(bool isFree) {
    // Started before the manager answers, so a use it turns down holds off taps as well.
    engine::tasks::StartRoutine(this, StartTimeBoosterCooldown());
    BoosterManager* manager = BoosterManager::Instance();
    if (!manager || !manager->TimeBoosterUsed(isFree)) return;
    if (TimeBoosterFrozenTimer* overlay = timeBoosterFrozenTimer.Get())
        engine::tasks::StartRoutine(overlay, overlay->BoosterUsed());
}

engine::tasks::Task TimeBoosterButton::StartTimeBoosterCooldown() {
    isTimeBoosterCooldownActive = true;
    co_await engine::tasks::WaitSeconds(kCooldownSeconds);
    isTimeBoosterCooldownActive = false;
}

void TimeBoosterButton::ShowUnlocked(BoosterManager&) {
    ButtonUpdate();
}

void TimeBoosterButton::ButtonUpdate() {
    UpdateCountText();
    // While locked, countParent is left as it is.
    if (!_isLocked) SetShown(countParent, true);
    ShowCountOrPlus(!_isLocked);
}

void TimeBoosterButton::MoveCloneIcon() {
    if (engine::ui::Image* icon = cloneIcon.Get()) FlyCloneIcon(*icon);
}

}  // namespace tandrel
