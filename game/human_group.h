// A group of passengers of one colour, standing in a queue until it walks to a parked bus.
// Only what the board reads is here so far; the walk and the seats come with the queues.
#pragma once

#include "engine/core/component.h"

namespace tandrel {

class HumanGroup : public engine::Behaviour {
public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
