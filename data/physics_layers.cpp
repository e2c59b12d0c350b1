/*
 * Registers the names of layers 8 and 9 with the engine's layer masks.
 */
#include "data/physics_layers.h"

#include "engine/physics/layers.h"

namespace tandrel::data {

void PhysicsLayers::Register() {
    engine::physics::LayerMask::SetLayerName(Bus, "Bus");
    engine::physics::LayerMask::SetLayerName(Grid, "Grid");
}

}  // namespace tandrel::data
