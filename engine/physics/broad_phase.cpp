/*
 * Keeps boxes under integer ids in entries_ and copies them into the grid cells their x and z
 * extents cover. Add takes a free id and hands over to Update, which either moves the box between
 * cells or, when it falls outside the grid, only sets rebuild_. The next Query then calls Rebuild,
 * which lays a new grid and lists the live entries afresh. An entry's stored cell range must match
 * the cells that hold it, since Unlist finds the copies by it.
 */
#include "engine/physics/broad_phase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assert.h"

namespace engine::physics::detail {

namespace {
// A board cell's size: a unit box fills one grid cell when the lines fall on its faces.
constexpr float kCellSize = 1.0f;
constexpr float kMaxCells = 16384.0f;

// The offset of the grid lines (a fraction of a cell) that the fewest boxes straddle along
// one axis, of a few evenly spaced candidates.
template <class Lo, class Hi>
float BestOffset(const std::vector<Lo>& los, const std::vector<Hi>& his, float cell) {
    constexpr int kTries = 8;
    float best = 0.0f;
    std::size_t bestCount = ~std::size_t{0};
    for (int k = 0; k < kTries; ++k) {
        // Unit boxes centred on whole numbers span about -0.499 to 0.499 once shrunk: offset 0
        // splits them, 0.5 (k = 4) does not.
        float offset = cell * static_cast<float>(k) / kTries;
        std::size_t count = 0;
        for (std::size_t i = 0; i < los.size(); ++i)
            count += std::floor((los[i] - offset) / cell) != std::floor((his[i] - offset) / cell);
        if (count < bestCount) {
            bestCount = count;
            best = offset;
        }
    }
    return best;
}
}  // namespace

int BroadPhase::Add(const Vec3& min, const Vec3& max) {
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[static_cast<std::size_t>(id)];
    // A reused entry must lose its old range and stamp; the empty range makes Update list the box
    // rather than refresh copies.
    e = Entry{};
    e.live = true;
    e.min = min;
    e.max = max;
    // The first box replaces bounds left by removed ones, which Update could only grow.
    if (live_ == 0) {
        allMin_ = min;
        allMax_ = max;
    }
    ++live_;
    Update(id, min, max);
    return id;
}

void BroadPhase::Update(int id, const Vec3& min, const Vec3& max) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    ENGINE_ASSERT(e.live, "BroadPhase::Update on a removed box");
    e.min = min;
    e.max = max;
    allMin_ = glm::min(allMin_, min);
    allMax_ = glm::max(allMax_, max);
    // The coming Rebuild reads the box from the entry, so the cells can stay stale until then.
    if (rebuild_) return;
    if (!Inside(min, max)) {
        rebuild_ = true;
        return;
    }
    if (ListedRange(min, max) == Range{e.x0, e.z0, e.x1, e.z1}) {
        // Same cells: refresh the copies they hold.
        for (int z = e.z0; z <= e.z1; ++z) {
            for (int x = e.x0; x <= e.x1; ++x) {
                for (Slot& slot : cells_[static_cast<std::size_t>(z * nx_ + x)]) {
                    if (slot.id != id) continue;
                    slot.min = min;
                    slot.max = max;
                }
            }
        }
        return;
    }
    // Unlist must come first: List overwrites the range that says where the old copies are.
    Unlist(id);
    List(id);
}

void BroadPhase::Remove(int id) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    ENGINE_ASSERT(e.live, "BroadPhase::Remove on a removed box");
    // Works with a rebuild pending too: the entry still holds the range it was last listed with,
    // empty if it never was.
    Unlist(id);
    e.live = false;
    free_.push_back(id);
    --live_;
}

bool BroadPhase::AllBounds(Vec3& min, Vec3& max) const {
    if (live_ == 0) return false;
    min = allMin_;
    max = allMax_;
    return true;
}

void BroadPhase::Rebuild() {
    rebuild_ = false;
    std::vector<float> lx, hx, lz, hz;
    bool first = true;
    for (const Entry& e : entries_) {
        if (!e.live) continue;
        allMin_ = first ? e.min : glm::min(allMin_, e.min);
        allMax_ = first ? e.max : glm::max(allMax_, e.max);
        first = false;
        lx.push_back(e.min.x + kGridSlack);
        // Same shrinking as ListedRange, so BestOffset counts the splits that listing would cause;
        // max keeps boxes thinner than two slacks from turning inside out.
        hx.push_back(std::max(e.min.x + kGridSlack, e.max.x - kGridSlack));
        lz.push_back(e.min.z + kGridSlack);
        hz.push_back(std::max(e.min.z + kGridSlack, e.max.z - kGridSlack));
    }
    // Room around the boxes, so things that move a little stay inside.
    float spanX = allMax_.x - allMin_.x, spanZ = allMax_.z - allMin_.z;
    float marginX = std::max(4.0f * kCellSize, 0.25f * spanX);
    float marginZ = std::max(4.0f * kCellSize, 0.25f * spanZ);
    float width = spanX + 2.0f * marginX, depth = spanZ + 2.0f * marginZ;
    // Keeps the cell count near kMaxCells: an area of 256 by 256, margins included, gives
    // sqrt(65536 / 16384) = 2, so cells grow to 2 units.
    cellSize_ = std::max(kCellSize, std::sqrt(width * depth / kMaxCells));
    invCell_ = 1.0f / cellSize_;
    float offsetX = BestOffset(lx, hx, cellSize_), offsetZ = BestOffset(lz, hz, cellSize_);
    // Rounds down to a grid line of the chosen offset, so the margin is kept in full on the low
    // side.
    originX_ = (std::floor((allMin_.x - marginX - offsetX) * invCell_)) * cellSize_ + offsetX;
    originZ_ = (std::floor((allMin_.z - marginZ - offsetZ) * invCell_)) * cellSize_ + offsetZ;
    nx_ = std::max(1, static_cast<int>(std::ceil((allMax_.x + marginX - originX_) * invCell_)));
    nz_ = std::max(1, static_cast<int>(std::ceil((allMax_.z + marginZ - originZ_) * invCell_)));
    for (auto& c : cells_) c.clear();
    cells_.resize(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        e.x1 = e.z1 = -1;
        e.x0 = e.z0 = 0;
        if (e.live) List(static_cast<int>(i));
    }
}

BroadPhase::Range BroadPhase::ListedRange(const Vec3& min, const Vec3& max) const {
    // With lines at 0 and 1, a box from 0 to 1 is looked up at 0.001 and 0.999 and gets one cell.
    float lx = min.x + kGridSlack, lz = min.z + kGridSlack;
    return Range{CellX(lx), CellZ(lz), CellX(std::max(lx, max.x - kGridSlack)),
                 CellZ(std::max(lz, max.z - kGridSlack))};
}

void BroadPhase::List(int id) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    Range r = ListedRange(e.min, e.max);
    e.x0 = r.x0;
    e.x1 = r.x1;
    e.z0 = r.z0;
    e.z1 = r.z1;
    for (int z = e.z0; z <= e.z1; ++z)
        for (int x = e.x0; x <= e.x1; ++x)
            cells_[static_cast<std::size_t>(z * nx_ + x)].push_back(Slot{e.min, e.max, id});
}

void BroadPhase::Unlist(int id) {
    Entry& e = entries_[static_cast<std::size_t>(id)];
    for (int z = e.z0; z <= e.z1; ++z) {
        for (int x = e.x0; x <= e.x1; ++x) {
            auto& cell = cells_[static_cast<std::size_t>(z * nx_ + x)];
            auto it = std::find_if(cell.begin(), cell.end(), [id](const Slot& s) { return s.id == id; });
            ENGINE_ASSERT(it != cell.end(), "broad phase cell out of sync");
            *it = cell.back();
            // The last slot has filled the gap, so nothing shifts; order within a cell carries no
            // meaning.
            cell.pop_back();
        }
    }
    e.x1 = e.z1 = -1;
    e.x0 = e.z0 = 0;
}

bool BroadPhase::Inside(const Vec3& min, const Vec3& max) const {
    return nx_ > 0 && min.x >= originX_ && min.z >= originZ_ &&
           max.x <= originX_ + static_cast<float>(nx_) * cellSize_ &&
           max.z <= originZ_ + static_cast<float>(nz_) * cellSize_;
}

int BroadPhase::CellX(float x) const {
    float c = std::floor((x - originX_) * invCell_);
    // Outside the grid (or not a number): the border cell.
    if (!(c > 0.0f)) return 0;
    // Compared as floats before the cast, which is undefined for values an int cannot hold.
    return c >= static_cast<float>(nx_ - 1) ? nx_ - 1 : static_cast<int>(c);
}

int BroadPhase::CellZ(float z) const {
    float c = std::floor((z - originZ_) * invCell_);
    if (!(c > 0.0f)) return 0;
    return c >= static_cast<float>(nz_ - 1) ? nz_ - 1 : static_cast<int>(c);
}

std::uint32_t BroadPhase::NextStamp() {
    // When the counter wraps to 0 the old stamps are wiped, or an entry stamped long ago could
    // pass for visited and be skipped.
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

}  // namespace engine::physics::detail
