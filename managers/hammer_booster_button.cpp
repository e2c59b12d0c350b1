/*
 * Connects the hammer's button to the BoosterManager singleton, which supplies the unlock flag and
 * is told of each use. A tap enters at ClickEvent, may be refused there, and otherwise goes on to
 * UseOrOfferPurchase with its free flag.
 */
#include "managers/hammer_booster_button.h"

#include "engine/tasks/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"

namespace tandrel {

using managers::BoosterManager;

void HammerBoosterButton::Start() {
    CopyStartLook();
    AttachClickListener();
    _gameManager = managers::GameManager::Instance();
}

bool HammerBoosterButton::IsLockedForLook() const {
    // Without a manager the button counts as locked, so UpdateCountText leaves the count alone.
    const BoosterManager* manager = BoosterManager::Instance();
    return !manager || !manager->isHammerBoosterUnlocked;
}

void HammerBoosterButton::ClickEvent(bool isFree_, bool passControlState) {
    // passControlState skips the refusal check; a refused tap leaves isFree as it was.
    if (!passControlState && IsTapRefused()) return;
    // Stored before the call below, so code run by the use already sees this tap's flag.
    isFree = isFree_;
    UseOrOfferPurchase(isFree_);
}

void HammerBoosterButton::Use(bool) {
    if (BoosterManager* manager = BoosterManager::Instance()) manager->HammerBoosterUsed();
}

void HammerBoosterButton::ShowUnlocked(BoosterManager&) {
    UpdateCountText();
}

void HammerBoosterButton::UpdateCountText() {
    if (IsLockedForLook()) return;
    SetShown(countParent, true);
    BoosterButton::UpdateCountText();
}

void HammerBoosterButton::PlayCanNotUsableTextAnimation() {
    engine::GameObject* text = canNotUsableText.Get();
    if (!text) return;
    text->SetActive(true);
    engine::Transform& t = text->transform();
    // A pop still running would go on writing the scale that is reset here.
    engine::tween::KillTweensOf(&t);
    t.SetLocalScale({0, 0, 0});
    engine::tween::NewSequence()
        .Append(engine::tween::ScaleTo(t, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBack))
        .AppendInterval(2.0f)
        .Append(engine::tween::ScaleTo(t, 0.0f, 0.5f).SetEase(engine::tween::Ease::InBack))
        .SetTarget(&t)
        .SetLink(text);
}

}  // namespace tandrel
