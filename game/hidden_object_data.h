// An object whose colour stays hidden until it is uncovered.
#pragma once

#include "game/single_object_data.h"

namespace tandrel::game {

class HiddenObjectData : public SingleObjectData {
public:
    HiddenObjectData() = default;
};

}  // namespace tandrel::game
