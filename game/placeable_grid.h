// A board cell that a bus may cover; it remembers which of the bus's own cells stands on it.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/grid_base.h"

namespace tandrel::game {

class Bus;

class PlaceableGrid : public GridBase {
public:
    // Index, in the covering bus's own cell frame, of the bus cell on this cell.
    engine::Int2 BusCellIndex_{0, 0};
    std::vector<engine::Ref<engine::render::MeshRenderer>> meshRenderers;

    engine::Int2 BusCellIndex() const { return BusCellIndex_; }
    // Something stands on the cell (a destroyed occupant counts as none).
    bool IsOccupied() const { return basePlacable.Get() != nullptr; }
    void FillGrid(Bus* bus, engine::Int2 BusCellIndex);
    // Switches the cell's collider and the objects of its renderers.
    void SetActive(bool isActive);
};

}  // namespace tandrel::game
