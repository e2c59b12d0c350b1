// A tile of the road around the board.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace tandrel {

class OuterWay : public engine::Behaviour {
public:
    engine::Int2 gridIndex{0, 0};

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
