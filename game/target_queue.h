// A queue of passenger groups beside the match area. Only what the board reads and calls is
// here so far; spawning, sending groups and moving up come with the queues.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/human_group.h"

namespace tandrel {

class TargetQueue : public engine::Behaviour {
public:
    // The groups standing in the queue, index 0 at the front.
    std::vector<engine::Ref<HumanGroup>> humanGroups;
    // The front group while it stands ready to leave; none while the queue moves up or is empty.
    engine::Ref<HumanGroup> myHumanGroup;
    // The queue's position in the board's queue list.
    int32_t index = 0;

    // Sends the ready front group to a parked bus of its colour, if one can take it.
    void TryToMoveBuses() {}

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
