// A marker around the board's edge, authored with the board; play never reads it.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace tandrel::game {

class OuterGrid : public engine::Behaviour {
public:
    bool isEdge = false;
    engine::Int2 gridIndex{0, 0};

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::game
