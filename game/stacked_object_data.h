// A stack of single objects on one cell, or one passenger-queue column (bottom first).
#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "game/base_placeable_data.h"
#include "game/single_object_data.h"

namespace tandrel::game {

class StackedObjectData : public BasePlaceableData {
public:
    StackedObjectData() = default;
    explicit StackedObjectData(engine::Int2 index) : gridIndex(index) {}

    engine::Int2 gridIndex{0, 0};
    // Bottom first; new entries go on the end.
    std::vector<std::shared_ptr<SingleObjectData>> stackList;
};

}  // namespace tandrel::game
