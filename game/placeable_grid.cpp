/*
 * Records which bus covers a cell and with which of its own cells, and switches the cell's
 * collider and renderers together, leaving that record untouched.
 */
#include "game/placeable_grid.h"

#include "engine/core/game_object.h"
#include "game/bus.h"

namespace tandrel::game {

void PlaceableGrid::FillGrid(Bus* bus, engine::Int2 BusCellIndex) {
    basePlacable = bus;
    BusCellIndex_ = BusCellIndex;
}

void PlaceableGrid::SetActive(bool isActive_) {
    isActive = isActive_;
    if (auto* c = gridCollider.Get()) c->SetEnabled(isActive_);
    for (auto& r : meshRenderers)
        if (auto* renderer = r.Get()) renderer->gameObject().SetActive(isActive_);
}

}  // namespace tandrel::game
