// A rectangular array addressed (x, y), x the column: the cells and counters of a level
// description. Out-of-range access is a programmer's mistake; Contains tells beforehand.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/assert.h"

namespace tandrel::game {

template <class T>
class RectArray {
public:
    RectArray() = default;
    RectArray(int width, int height, const T& fill = T())
        : width_(std::max(width, 0)),
          height_(std::max(height, 0)),
          items_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
        ENGINE_ASSERT(width >= 0 && height >= 0, "RectArray: negative size");
    }

    // Length of dimension 0 (columns) or 1 (rows).
    int GetLength(int dimension) const { return dimension == 0 ? width_ : height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    T& operator()(int x, int y) {
        ENGINE_ASSERT(Contains(x, y), "RectArray: index outside the array");
        return items_[Offset(x, y)];
    }
    const T& operator()(int x, int y) const {
        ENGINE_ASSERT(Contains(x, y), "RectArray: index outside the array");
        return items_[Offset(x, y)];
    }

private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> items_;
};

}  // namespace tandrel::game
