// One object on a cell: a bus cell, or the base of the obstacle, locked, hidden and wall kinds.
#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "game/base_placeable_data.h"

namespace tandrel::game {

class SingleObjectData : public BasePlaceableData {
public:
    SingleObjectData() = default;
    explicit SingleObjectData(engine::Int2 index) : gridIndex(index) {}

    bool isMain = false;
    std::int32_t iceCount = 0;
    engine::Int2 gridIndex{0, 0};
    enums::BusShape busShape = enums::BusShape::LDefault;
    enums::ColorEnum colorEnum = enums::ColorEnum::None;
    bool hasKey = false;
    bool hasLock = false;
    enums::ColorEnum keyColor = enums::ColorEnum::None;
    enums::ColorEnum lockColor = enums::ColorEnum::None;
};

}  // namespace tandrel::game
