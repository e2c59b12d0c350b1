// A square cell of the board: its index (column, row), its collider and what stands on it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "game/base_placeable.h"

namespace tandrel {

class GridBase : public engine::Behaviour {
public:
    engine::Int2 gridIndex{0, 0};
    // What stands on the cell, or none.
    engine::Ref<BasePlaceable> basePlacable;

    bool IsActive() const { return isActive; }
    engine::Int2 GridIndex() const { return gridIndex; }
    void SetGridIndex(engine::Int2 value) { gridIndex = value; }
    engine::physics::Collider* GridCollider() const { return gridCollider.Get(); }
    // Authored by the scene.
    void SetGridCollider(engine::physics::Collider* value) { gridCollider = value; }
    BasePlaceable* BasePlacable() const { return basePlacable.Get(); }
    void SetBasePlacable(BasePlaceable* value) { basePlacable = value; }

    bool WantsUpdates() const override { return false; }

protected:
    bool isActive = true;
    engine::Ref<engine::physics::Collider> gridCollider;
};

}  // namespace tandrel
