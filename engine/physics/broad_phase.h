// Broad phase of the physics queries: a uniform grid over the ground plane (x, z) whose cells
// list the boxes that touch them, so a query tests only the boxes near its path. Levels lie
// flat on the ground, so height is left to the box test. The grid grows to take in boxes that
// move out of it (rebuilt before the next query), and its lines are laid where the fewest
// boxes straddle them, so a board's unit cells sit one to a grid cell.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine::physics::detail {

class BroadPhase {
public:
    // Adds a box; the id stays valid until it is removed (ids are reused afterwards).
    int Add(const Vec3& min, const Vec3& max);
    void Update(int id, const Vec3& min, const Vec3& max);
    void Remove(int id);

    // Calls f(id) once for every box that touches [min, max]. f must not add, update or
    // remove boxes.
    template <class F>
    void Query(const Vec3& min, const Vec3& max, F&& f);

    // The box around every entry: exact after a rebuild, grown by later moves. False when
    // there is no entry.
    bool AllBounds(Vec3& min, Vec3& max) const;
    int Count() const { return live_; }

private:
    // A cell keeps a copy of each box it lists, so a query reads the cell's boxes in a row.
    struct Slot {
        Vec3 min, max;
        int id;
    };
    struct Entry {
        Vec3 min{0.0f};
        Vec3 max{0.0f};
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells it is listed in (none when x1 < x0)
        std::uint32_t stamp = 0;
        bool live = false;
    };
    struct Range {
        int x0, z0, x1, z1;
        friend bool operator==(const Range&, const Range&) = default;
    };

    void Rebuild();
    void List(int id);
    void Unlist(int id);
    bool Inside(const Vec3& min, const Vec3& max) const;
    // The cells a box is listed in: a box is listed by its extent less a slack and a query
    // looks at its extent plus that slack, so a box that only reaches a grid line stays in
    // one cell and is still found by every query it touches.
    Range ListedRange(const Vec3& min, const Vec3& max) const;
    int CellX(float x) const;
    int CellZ(float z) const;
    std::uint32_t NextStamp();

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<std::vector<Slot>> cells_;
    int live_ = 0;
    float originX_ = 0.0f, originZ_ = 0.0f;
    float cellSize_ = 1.0f, invCell_ = 1.0f;
    int nx_ = 0, nz_ = 0;
    Vec3 allMin_{0.0f}, allMax_{0.0f};
    std::uint32_t stamp_ = 0;
    bool rebuild_ = false;
};

// How far inside its extent a box is listed (and how far beyond its extent a query looks).
inline constexpr float kGridSlack = 1e-3f;

template <class F>
void BroadPhase::Query(const Vec3& min, const Vec3& max, F&& f) {
    if (live_ == 0) return;
    if (rebuild_) Rebuild();
    std::uint32_t stamp = NextStamp();
    int x0 = CellX(min.x - kGridSlack), x1 = CellX(max.x + kGridSlack);
    int z0 = CellZ(min.z - kGridSlack), z1 = CellZ(max.z + kGridSlack);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            for (const Slot& slot : cells_[static_cast<std::size_t>(z * nx_ + x)]) {
                // Without branches: most boxes of a cell fail one test or another at random.
                bool touches = (slot.min.x <= max.x) & (slot.max.x >= min.x) & (slot.min.y <= max.y) &
                               (slot.max.y >= min.y) & (slot.min.z <= max.z) & (slot.max.z >= min.z);
                if (!touches) continue;
                Entry& e = entries_[static_cast<std::size_t>(slot.id)];
                if (e.stamp == stamp) continue;
                e.stamp = stamp;
                f(slot.id);
            }
        }
    }
}

}  // namespace engine::physics::detail
