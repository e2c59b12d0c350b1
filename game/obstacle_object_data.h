// An obstacle on a cell.
#pragma once

#include "game/single_object_data.h"

namespace tandrel::game {

class ObstacleObjectData : public SingleObjectData {
public:
    ObstacleObjectData() = default;
};

}  // namespace tandrel::game
