// One cell of a level description: whether it belongs to the board, and what stands on it.
#pragma once

#include <memory>

#include "engine/math/math.h"
#include "game/base_placeable_data.h"

namespace tandrel::game {

class GridCellData {
public:
    bool isActive = true;
    engine::Int2 index{0, 0};
    // None when the cell holds nothing.
    std::shared_ptr<BasePlaceableData> basePlaceableData;
};

}  // namespace tandrel::game
