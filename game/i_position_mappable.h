// Something that knows its own cell on a grid.
#pragma once

#include "engine/math/math.h"

namespace tandrel::game {

class IPositionMappable {
public:
    virtual ~IPositionMappable() = default;
    virtual engine::Int2 GetGridPosition() const = 0;
};

}  // namespace tandrel::game
