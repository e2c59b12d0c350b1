/*
 * Passes each use of the button on to the booster manager and plays a glow behind it. ShowUnlocked
 * ends in ButtonUpdate, which shows the count, while Highlight runs on its own tween sequence.
 */
#include "managers/vacuum_booster_button.h"

#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "managers/booster_manager.h"

namespace tandrel {

void VacuumBoosterButton::Start() {
    StartWithHighlightStops();
}

void VacuumBoosterButton::Use(bool isFree) {
    // Without a manager instance the use is dropped quietly.
    if (managers::BoosterManager* manager = managers::BoosterManager::Instance())
        manager->VacuumBoosterUsed(isFree);
}

void VacuumBoosterButton::ShowUnlocked(managers::BoosterManager& manager) {
    StopHighlightOnUse(manager);
    ButtonUpdate();
}

void VacuumBoosterButton::ButtonUpdate() {
    ShowCountInParent(true);
}

void VacuumBoosterButton::Highlight() {
    engine::GameObject* glow = highlightBG.Get();
    if (!glow) return;
    glow->transform().SetParent(transform().parent(), true);
    glow->transform().SetAsFirstSibling();
    glow->SetActive(true);
    engine::Transform& t = glow->transform();
    // Ends a Highlight that is still running, whose sequence has this transform as its target;
    // otherwise its last callback would hide the glow partway through the new pulses.
    engine::tween::KillTweensOf(&t);
    engine::Ref<engine::GameObject> glowRef = glow;
    auto pulses = engine::tween::NewSequence();
    for (int i = 0; i < 3; ++i)
        pulses.Append(engine::tween::ScaleTo(t, 1.1f, 0.75f)).Append(engine::tween::ScaleTo(t, 1.0f, 0.75f));
    pulses
        .AppendCallback([glowRef] {
            if (engine::GameObject* g = glowRef.Get()) g->SetActive(false);
        })
        .SetTarget(&t)
        .SetLink(glow);
}

}  // namespace tandrel
