// A queue of passenger groups beside the match area. It shows one group per slot, the front
// group first, and keeps the rest of its colours in reserve. When the board asks, its ready
// front group walks to a parked bus of its colour; the groups behind move up one slot and a
// new group slides in at the back. Once its colours are used up, every departure asks the
// board whether the level is won.
#pragma once

#include <cstdint>
#include <vector>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tasks/task.h"
#include "game/human_group.h"

namespace tandrel::game {
class GridManager;
class StackedObjectData;
}  // namespace tandrel::game

namespace tandrel {

class TargetQueue : public engine::Behaviour {
public:
    // The slots in use, chosen when the queue starts; element 0 is the back, the last the front.
    std::vector<engine::Ref<engine::GameObject>> objectPositions;
    std::vector<engine::Ref<engine::GameObject>> objectPositionsLinear;
    std::vector<engine::Ref<engine::GameObject>> objectPositionsCurled;
    // Colours still to spawn, the next one first.
    std::vector<enums::ColorEnum> targetColors;
    // The groups standing in the queue, index 0 at the front.
    std::vector<engine::Ref<HumanGroup>> humanGroups;
    // The front group while it stands ready to leave; none while the queue moves up or is empty.
    engine::Ref<HumanGroup> myHumanGroup;
    // The queue's position in the board's queue list.
    int32_t index = 0;
    // Seconds of one step forward, and of a new group's slide into the back slot.
    float moveTime = 0.0f;
    engine::Ref<game::GridManager> _gridManager;

    // Sends the ready front group to a parked bus of its colour, if one can take it.
    void TryToMoveBuses();
    // The queue's index and its colours from a level description's stack.
    void Init(const game::StackedObjectData& stackedObjectData, int index);

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void SpawnHumanGroupsOnStart();
    engine::tasks::Task CheckNextHuman(engine::Ref<HumanGroup> triggerHumanGroup);
    HumanGroup* SpawnGroup(const engine::GameObject& slot);
    engine::Vec3 SlotPosition(std::size_t slot) const;
};

}  // namespace tandrel
