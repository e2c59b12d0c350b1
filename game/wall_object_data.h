// A wall piece; with `isEntrance` it is a gate of colour `entranceColor`.
#pragma once

#include "game/single_object_data.h"

namespace tandrel::game {

class WallObjectData : public SingleObjectData {
public:
    explicit WallObjectData(engine::Int2 index) : SingleObjectData(index) {}

    bool isEntrance = false;
    enums::ColorEnum entranceColor = enums::ColorEnum::None;
};

}  // namespace tandrel::game
