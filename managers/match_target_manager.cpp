/*
 * Holds the level's match targets as a queue and slides the front two into place. Init fills the
 * queue and sets the starting positions, and the routine begun by Start moves the targets; it ends
 * at once if no active target is set by then. The active and next targets mirror entries 0 and 1
 * of the list.
 */
#include "managers/match_target_manager.h"

#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/shortcuts.h"

namespace tandrel::managers {

namespace {

// An index past the end gives an empty reference, so short lists need no special case.
engine::Ref<BasePlaceable> EntryAt(const std::vector<engine::Ref<BasePlaceable>>& list, std::size_t i) {
    return i < list.size() ? list[i] : engine::Ref<BasePlaceable>();
}

}  // namespace

void MatchTargetManager::Awake() {
    RegisterSceneLocal(this);
}

void MatchTargetManager::Start() {
    // Nobody waits for it; it runs once.
    engine::tasks::StartRoutine(this, MoveTargets());
}

void MatchTargetManager::Init(const std::vector<engine::Ref<BasePlaceable>>& targets) {
    matchTargetsList = targets;
    if (spawnPosition)
        for (const auto& target : matchTargetsList)
            if (target) target->transform().SetPosition(spawnPosition->position());
    activeTarget = EntryAt(matchTargetsList, 0);
    nextTarget = EntryAt(matchTargetsList, 1);
    // Comes after the loop that puts all targets at the spawn point, so only the active one starts
    // from the waiting place.
    if (activeTarget && waitPosition) activeTarget->transform().SetPosition(waitPosition->position());
    colors.clear();
    for (int c = static_cast<int>(enum_holder::GameColor::Black);
         c <= static_cast<int>(enum_holder::GameColor::Yellow); ++c)
        colors.push_back(static_cast<enum_holder::GameColor>(c));
}

void MatchTargetManager::UpdateActiveTarget() {
    if (!matchTargetsList.empty()) matchTargetsList.erase(matchTargetsList.begin());
    activeTarget = nextTarget;
    // The erase has shifted the list: from A, B, C it leaves B, C, so B becomes active and entry 1
    // is C.
    nextTarget = EntryAt(matchTargetsList, 1);
}

engine::tasks::Task MatchTargetManager::MoveTargets() {
    BasePlaceable* active = activeTarget.Get();
    if (!active) co_return;
    engine::tween::Tween last;
    if (matchPosition)
        last =
            engine::tween::MoveTo(active->transform(), matchPosition->position(), matchTargetMovementDuration)
                .SetEase(matchTargetMovementEase);
    if (BasePlaceable* next = nextTarget.Get(); next && waitPosition)
        last = engine::tween::MoveTo(next->transform(), waitPosition->position() + positionOffset,
                                     matchTargetMovementDuration)
                   .SetEase(matchTargetMovementEase);
    // Both moves last equally long, so waiting for the one started last covers both.
    co_await engine::tasks::WaitTween(last);
}

}  // namespace tandrel::managers
