// A line of match targets: board objects that wait at a spawn point, one of which stands at a
// waiting point and moves on to a match point while the next one takes its place. Belongs to
// its scene.
#pragma once

#include <vector>

#include "data/enum_holder.h"
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/easing.h"
#include "game/base_placeable.h"

namespace tandrel::managers {

class MatchTargetManager : public engine::Behaviour, public engine::SingleInstance<MatchTargetManager> {
public:
    // Authored.
    engine::Ref<engine::Transform> spawnPosition;
    engine::Ref<engine::Transform> waitPosition;
    engine::Ref<engine::Transform> matchPosition;
    float matchTargetMovementDuration = 1.0f;  // seconds, both moves
    engine::tween::Ease matchTargetMovementEase = engine::tween::kDefaultEase;
    engine::Vec3 positionOffset{0, 0, 0};  // added to the waiting point for the next target

    engine::Ref<BasePlaceable> activeTarget;
    engine::Ref<BasePlaceable> nextTarget;
    // The remaining targets, the active one first.
    std::vector<engine::Ref<BasePlaceable>> matchTargetsList;
    // Every game colour but None.
    std::vector<enum_holder::GameColor> colors;

    // Takes a copy of the list, puts every target at the spawn point and the first at the
    // waiting point; the first is active, the second next.
    void Init(const std::vector<engine::Ref<BasePlaceable>>& matchTargetsList);
    BasePlaceable* GetActiveTarget() const { return activeTarget.Get(); }

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct MatchTargetManagerTestAccess;

    // Drops the first target: the next becomes active and the new second entry next (none when
    // fewer than two are left).
    void UpdateActiveTarget();
    // The active target to the match point and the next to the waiting point, together; ends
    // with the second move.
    engine::tasks::Task MoveTargets();
};

}  // namespace tandrel::managers
