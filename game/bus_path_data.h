// One point of a single passenger's walk inside a bus, in the walker's parent space; a point
// whose direction is Up or Down is on a ladder.
#pragma once

#include "data/enums.h"
#include "engine/math/math.h"

namespace tandrel::game {

class BusPathData {
public:
    BusPathData(engine::Vec3 position, enums::Direction direction)
        : _position(position), _direction(direction) {}

    const engine::Vec3& Position() const { return _position; }
    enums::Direction Direction() const { return _direction; }

private:
    engine::Vec3 _position;
    enums::Direction _direction;
};

}  // namespace tandrel::game
