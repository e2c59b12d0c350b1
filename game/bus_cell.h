// One cell of a bus: its id within the bus, its index in the bus's own cell frame (x column,
// y row, Up is +y; only differences between a bus's indexes count) and its box collider.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace tandrel::game {

class BusCell {
public:
    BusCell() = default;
    BusCell(int32_t id, engine::Int2 index, engine::physics::BoxCollider* collider)
        : _id(id), _index(index), _collider(collider) {}

    // Ids of the bus's cells in the order of the ordered walk that starts here.
    std::vector<int32_t> _pathList;
    int32_t _id = 0;
    engine::Int2 _index{0, 0};
    engine::Ref<engine::physics::BoxCollider> _collider;

    const std::vector<int32_t>& PathList() const { return _pathList; }
    void SetPathList(std::vector<int32_t> value) { _pathList = std::move(value); }
    int32_t Id() const { return _id; }
    engine::Int2 Index() const { return _index; }
    void SetIndex(engine::Int2 value) { _index = value; }
    engine::physics::BoxCollider* Collider() const { return _collider.Get(); }
};

}  // namespace tandrel::game
