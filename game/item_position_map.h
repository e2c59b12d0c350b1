// Items stored at integer grid positions, one per position, with look-ups of the four
// neighbours. Items are compared with their own ==.
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/math/math.h"

namespace tandrel::game {

template <class T>
class ItemPositionMap {
public:
    // Row by row from the bottom, left to right within a row: the order TryGetPosition walks.
    struct RowMajorLess {
        bool operator()(const engine::Int2& a, const engine::Int2& b) const {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        }
    };

    std::map<engine::Int2, T, RowMajorLess> map;
    // Up, down, left, right: the order GetNeighbors lists them in.
    static inline const std::array<engine::Int2, 4> directions = {engine::Int2(0, 1), engine::Int2(0, -1),
                                                                  engine::Int2(-1, 0), engine::Int2(1, 0)};

    // Throws std::invalid_argument when the position is taken.
    void Add(T item, engine::Int2 position) {
        if (!map.emplace(position, std::move(item)).second) {
            throw std::invalid_argument("ItemPositionMap: position (" + std::to_string(position.x) + ", " +
                                        std::to_string(position.y) + ") already holds an item");
        }
    }

    void Remove(engine::Int2 position) { map.erase(position); }

    // Moves the item when the old position holds it and the new one is free; otherwise logs an
    // error and changes nothing.
    void UpdateItemPosition(const T& item, engine::Int2 oldPosition, engine::Int2 newPosition) {
        auto old = map.find(oldPosition);
        if (old == map.end() || !(old->second == item) || !IsPositionEmpty(newPosition)) {
            engine::Log::Error(
                "Update Item Position Map Failed. Possible mistakes:1- old position doesn't exist or contain "
                "the "
                "item. 2- new position is not empty.");
            return;
        }
        T moved = std::move(old->second);
        map.erase(old);
        map.emplace(newPosition, std::move(moved));
    }

    // False, with item set to T's default, when the position is empty.
    bool TryGetItem(engine::Int2 position, T& item) const {
        auto found = map.find(position);
        item = found != map.end() ? found->second : T();
        return found != map.end();
    }

    // The first position, in row-major order, that holds an item equal to `item`; false and
    // (0, 0) when none does.
    bool TryGetPosition(const T& item, engine::Int2& position) const {
        for (const auto& [at, stored] : map) {
            if (stored == item) {
                position = at;
                return true;
            }
        }
        position = {0, 0};
        return false;
    }

    bool IsPositionEmpty(engine::Int2 position) const { return map.find(position) == map.end(); }

    bool TryGetNeighbourItem(engine::Int2 position, engine::Int2 direction, T& item) const {
        return TryGetItem(position + direction, item);
    }

    // The items next to the position, in the order of `directions`, skipping empty places.
    std::vector<T> GetNeighbors(engine::Int2 position) const {
        std::vector<T> neighbours;
        for (const engine::Int2& direction : directions) {
            auto found = map.find(position + direction);
            if (found != map.end()) neighbours.push_back(found->second);
        }
        return neighbours;
    }
};

}  // namespace tandrel::game
