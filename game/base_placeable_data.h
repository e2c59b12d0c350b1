// Root of the object kinds that a cell of a level description (or a queue column) holds.
// Objects are held by shared pointer: a loaded description may share one object between places.
#pragma once

#include "data/enums.h"

namespace tandrel::game {

class BasePlaceableData {
public:
    virtual ~BasePlaceableData() = default;

    enums::Direction direction = enums::Direction::None;
    enums::ObjectType objectType = enums::ObjectType::None;
};

}  // namespace tandrel::game
