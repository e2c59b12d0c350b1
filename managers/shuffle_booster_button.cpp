/*
 * Fills in the shuffle's button steps, leaving the display to base class helpers and passing a use
 * on to the BoosterManager.
 */
#include "managers/shuffle_booster_button.h"

#include "managers/booster_manager.h"

namespace tandrel {

void ShuffleBoosterButton::Start() {
    StartWithHighlightStops();
}

void ShuffleBoosterButton::Use(bool isFree) {
    if (managers::BoosterManager* manager = managers::BoosterManager::Instance())
        manager->ShuffleBoosterUsed(isFree);
}

void ShuffleBoosterButton::ShowUnlocked(managers::BoosterManager& manager) {
    StopHighlightOnUse(manager);
    ButtonUpdate();
}

void ShuffleBoosterButton::ButtonUpdate() {
    ShowCountInParent(true);
}

// Without a cloneIcon nothing flies.
void ShuffleBoosterButton::MoveCloneIcon() {
    if (engine::ui::Image* icon = cloneIcon.Get()) FlyCloneIcon(*icon);
}

}  // namespace tandrel
