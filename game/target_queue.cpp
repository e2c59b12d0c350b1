/*
 * Spawns passenger groups from a pool into the queue's slots and moves the queue up whenever its
 * front group leaves. Slots and groups count in opposite directions: slot 0 is the back and group
 * 0 the front, so group i belongs at slot n - 1 - i. targetColors must be filled before Start,
 * which spawns from it at once. After a departure the next front group becomes ready when its step
 * ends, and the board is then asked to send groups off again.
 */
#include "game/target_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tasks/routine.h"
#include "engine/tween/shortcuts.h"
#include "game/grid_manager.h"
#include "game/stacked_object_data.h"
#include "managers/pool_manager.h"

namespace tandrel {

namespace tw = engine::tween;
using engine::Vec3;

namespace {
constexpr const char* kGroupPoolTag = "humanGroup";
// Groups face the player side of the queue as they come out of the pool.
const engine::Quat kTurnedAround = engine::math::Euler(0.0f, 180.0f, 0.0f);
}  // namespace

void TargetQueue::Init(const game::StackedObjectData& stackedObjectData, int queueIndex) {
    index = queueIndex;
    // Entries without a colour are dropped; the bottom of the stack is the first to spawn.
    for (const auto& entry : stackedObjectData.stackList)
        if (entry && entry->colorEnum != enums::ColorEnum::None) targetColors.push_back(entry->colorEnum);
}

void TargetQueue::Start() {
    _gridManager = game::GridManager::Instance();
    std::size_t queues = _gridManager ? _gridManager->targetQueues.size() : 1;
    // Index 0 is tested first, so a lone queue, which is also the last, keeps its curl unmirrored.
    if (index == 0) {
        objectPositions = objectPositionsCurled;
    } else if (static_cast<std::size_t>(index) + 1 == queues) {
        // The last of several queues shows its curl mirrored.
        for (const auto& ref : objectPositionsCurled)
            if (auto* slot = ref.Get()) {
                Vec3 p = slot->transform().localPosition();
                slot->transform().SetLocalPosition(Vec3(-p.x, p.y, p.z));
            }
        objectPositions = objectPositionsCurled;
    } else {
        objectPositions = objectPositionsLinear;
    }
    // Comes last because groups are placed at the chosen, already mirrored slots.
    SpawnHumanGroupsOnStart();
}

// A slot out of range or gone falls back to the queue's own position.
Vec3 TargetQueue::SlotPosition(std::size_t slot) const {
    const engine::GameObject* go = slot < objectPositions.size() ? objectPositions[slot].Get() : nullptr;
    return go ? go->transform().position() : transform().position();
}

// Uses up the next colour even when the pool gives no group, so the reserve still runs down.
// Callers make sure that targetColors is not empty, since front() needs an element.
HumanGroup* TargetQueue::SpawnGroup(const engine::GameObject& slot) {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* go =
        pools ? pools->GetPoolObject(kGroupPoolTag, slot.transform().position(), kTurnedAround, false, 1.0f)
              : nullptr;
    HumanGroup* group = go ? go->GetComponent<HumanGroup>() : nullptr;
    if (!group) {
        engine::Log::Error("TargetQueue on '" + gameObject().name() +
                           "': the pool \"humanGroup\" gave no passenger group; the colour is skipped");
        if (!targetColors.empty()) targetColors.erase(targetColors.begin());
        return nullptr;
    }
    group->SetHumanColor(targetColors.front());
    targetColors.erase(targetColors.begin());
    humanGroups.emplace_back(group);
    return group;
}

void TargetQueue::SpawnHumanGroupsOnStart() {
    std::size_t n = objectPositions.size();
    // Runs from the front slot to the back, because SpawnGroup appends and humanGroups must begin
    // with the front group. The test comes before the decrement, so the unsigned k stops after 0:
    // n = 3 gives 2, 1, 0.
    for (std::size_t k = n; k-- > 0;) {
        if (targetColors.empty()) continue;
        engine::GameObject* slot = objectPositions[k].Get();
        if (!slot) continue;
        HumanGroup* group = SpawnGroup(*slot);
        if (!group) continue;
        // The front group stands ready at once.
        if (!myHumanGroup) myHumanGroup = group;
        if (k + 1 < n) group->transform().LookAt(SlotPosition(k + 1));
    }
}

void TargetQueue::TryToMoveBuses() {
    HumanGroup* front = myHumanGroup.Get();
    if (front && front->TryToMoveToBus())
        engine::tasks::StartRoutine(this, CheckNextHuman(engine::Ref<HumanGroup>(front)));
}

engine::tasks::Task TargetQueue::CheckNextHuman(engine::Ref<HumanGroup> triggerHumanGroup) {
    auto it = std::find(humanGroups.begin(), humanGroups.end(), triggerHumanGroup);
    if (!triggerHumanGroup || it == humanGroups.end()) co_return;
    humanGroups.erase(it);
    // Stays empty until the next front group arrives, so TryToMoveBuses does nothing while the
    // queue moves up.
    myHumanGroup = nullptr;

    std::size_t n = objectPositions.size();
    // The tween callbacks may run after the queue is gone, so they hold a Ref and test it.
    engine::Ref<TargetQueue> self(this);
    for (std::size_t i = 0; i < humanGroups.size(); ++i) {
        HumanGroup* group = humanGroups[i].Get();
        if (!group || i >= n) continue;
        // A step or slide still under way would compete with the new one for the same transform.
        tw::KillTweensOf(&group->transform(), false);
        group->RunAnimation();
        // The departed group is already erased, so i is the new place: with 5 slots, group 0 heads
        // for slot 4 and group 1 for slot 3.
        Vec3 slot = SlotPosition(n - 1 - i);
        tw::LookAtTween(group->transform(), slot, moveTime).SetEase(tw::Ease::Linear);
        tw::MoveTo(group->transform(), slot, moveTime).SetEase(tw::Ease::Linear).OnComplete([self, i] {
            TargetQueue* queue = self.Get();
            if (!queue || i >= queue->humanGroups.size()) return;
            // Whichever group stands at this place of the queue when the step ends.
            HumanGroup* arrived = queue->humanGroups[i].Get();
            if (arrived) arrived->IdleAnimation();
            if (i == 0) {
                queue->myHumanGroup = arrived;
                if (auto* grid = queue->_gridManager.Get()) grid->MoveHumanGroupsToBuses();
            }
        });
    }

    if (targetColors.empty()) {
        // In the very call that sends off the queue's last group: the level may be won now.
        if (auto* grid = _gridManager.Get()) grid->CheckLevelCompleted();
        co_return;
    }
    engine::GameObject* back = n > 0 ? objectPositions[0].Get() : nullptr;
    HumanGroup* newcomer = back ? SpawnGroup(*back) : nullptr;
    engine::Ref<HumanGroup> newcomerRef(newcomer);
    // The newcomer joined humanGroups before this wait and may be gone after it, so it is reached
    // through its Ref from here on.
    co_await engine::tasks::EndOfFrame();
    if (!newcomerRef || !back) co_return;
    Vec3 backSlot = SlotPosition(0);
    // Starts one unit along world z from the back slot, which gives the slide its distance.
    newcomerRef->transform().SetPosition(backSlot + Vec3(0.0f, 0.0f, 1.0f));
    tw::MoveTo(newcomerRef->transform(), backSlot, moveTime);
    newcomerRef->transform().LookAt(SlotPosition(1));
}

}  // namespace tandrel
