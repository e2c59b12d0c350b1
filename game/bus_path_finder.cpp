/*
 * Searches a bus's cells by index, treating two cells as neighbours when their indices differ by
 * an entry of DirectionArray. GetOrderedPath tours all cells and may jump after a dead end, while
 * GetPath moves from neighbour to neighbour. Both return pointers to the caller's cells, which
 * stay valid only while those cells are neither moved nor destroyed.
 */
#include "game/bus_path_finder.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "game/bus.h"

namespace tandrel::game {

std::optional<std::vector<const BusCell*>> BusPathFinder::GetOrderedPath(
    const BusCell& startCell, const std::vector<BusCell>& cellList) const {
    std::vector<const BusCell*> remaining;
    remaining.reserve(cellList.size());
    for (const BusCell& c : cellList) remaining.push_back(&c);
    // Matched by address, so a copy of a cell is not found even if its id and index are equal.
    auto startIt = std::find(remaining.begin(), remaining.end(), &startCell);
    if (startIt == remaining.end()) return std::nullopt;
    remaining.erase(startIt);

    std::vector<const BusCell*> walk{&startCell};
    // The remaining neighbour of `cell` in direction order, or none.
    auto neighbourOf = [&](const BusCell* cell) -> std::vector<const BusCell*>::iterator {
        for (engine::Int2 d : DirectionArray) {
            auto it = std::find_if(remaining.begin(), remaining.end(),
                                   [&](const BusCell* c) { return c->Index() == cell->Index() + d; });
            if (it != remaining.end()) return it;
        }
        return remaining.end();
    };
    const BusCell* current = &startCell;
    while (!remaining.empty()) {
        auto next = neighbourOf(current);
        if (next == remaining.end()) {
            // Dead end: carry on from the first cell of the walk that still has a neighbour.
            const BusCell* resume = nullptr;
            // Example: cells (0,0), (1,0), (2,0) and (1,1), starting at (0,0), run right to (2,0)
            // and stop. The scan finds (1,0) first, so (1,1) follows (2,0) in the walk without
            // touching it.
            for (const BusCell* c : walk) {
                next = neighbourOf(c);
                if (next != remaining.end()) {
                    resume = c;
                    break;
                }
            }
            if (!resume) return std::nullopt;
            current = resume;
        }
        walk.push_back(*next);
        current = *next;
        // Erased last, because this invalidates the iterator that the two lines above read.
        remaining.erase(next);
    }
    return walk;
}

std::optional<std::vector<const BusCell*>> BusPathFinder::GetPath(const Bus& bus,
                                                                  const std::vector<int32_t>& cellIdList,
                                                                  const BusCell& startCell,
                                                                  const BusCell& endCell) const {
    auto allowed = [&](int32_t id) {
        return std::find(cellIdList.begin(), cellIdList.end(), id) != cellIdList.end();
    };
    if (!allowed(startCell.Id()) || !allowed(endCell.Id())) return std::nullopt;
    const std::vector<BusCell>& cells = bus.CellList();
    std::deque<const BusCell*> queue{&startCell};
    // Doubles as the visited set; the start maps to itself so that it is not queued again.
    std::unordered_map<const BusCell*, const BusCell*> from{{&startCell, &startCell}};
    while (!queue.empty()) {
        const BusCell* cell = queue.front();
        queue.pop_front();
        // Cells leave the queue in order of distance, so the first arrival is a shortest path. If
        // start and end are the same cell, the path holds just that cell.
        if (cell == &endCell) {
            std::vector<const BusCell*> path;
            for (const BusCell* c = cell; c != &startCell; c = from[c]) path.push_back(c);
            path.push_back(&startCell);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (engine::Int2 d : DirectionArray) {
            auto it = std::find_if(cells.begin(), cells.end(),
                                   [&](const BusCell& c) { return c.Index() == cell->Index() + d; });
            if (it == cells.end()) continue;
            const BusCell* n = &*it;
            if (!allowed(n->Id()) || from.count(n)) continue;
            // Recorded on queuing, so a cell reachable two ways is queued once and keeps its
            // earliest link.
            from[n] = cell;
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

}  // namespace tandrel::game
