// A fixed block on the board; it stands in the way of a bus leaving through a gate that
// demands a free way.
#pragma once

#include <string>

#include "game/base_placeable.h"

namespace tandrel::game {

class Obstacle : public BasePlaceable {
public:
    std::string data;
};

}  // namespace tandrel::game
