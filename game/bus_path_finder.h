// Walks the cells of one bus: an ordered walk that visits every cell, and a breadth-first path
// between two cells. Both try the neighbours right, left, up, down, in that order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "game/bus_cell.h"

namespace tandrel::game {

class Bus;

class BusPathFinder {
public:
    const std::array<engine::Int2, 4> DirectionArray{engine::Int2(1, 0), engine::Int2(-1, 0),
                                                     engine::Int2(0, 1), engine::Int2(0, -1)};

    // Every cell of `cellList` once, from `startCell` (an element of `cellList`); none when the
    // start is not in the list or the cells are not all connected.
    std::optional<std::vector<const BusCell*>> GetOrderedPath(const BusCell& startCell,
                                                              const std::vector<BusCell>& cellList) const;
    // The shortest path from `startCell` to `endCell` (cells of `bus`) through the cells whose
    // ids are in `cellIdList`; none when an end is not allowed or cannot be reached.
    std::optional<std::vector<const BusCell*>> GetPath(const Bus& bus, const std::vector<int32_t>& cellIdList,
                                                       const BusCell& startCell,
                                                       const BusCell& endCell) const;
};

}  // namespace tandrel::game
