// Anything that occupies board cells: buses, obstacles, walls and plain board objects.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace tandrel {

class BasePlaceable : public engine::Behaviour {
public:
    engine::Int2 gridIndex{0, 0};

    engine::physics::Collider* Collider() const { return collider.Get(); }
    // Authored by the scene.
    void SetCollider(engine::physics::Collider* value) { collider = value; }

    bool WantsUpdates() const override { return false; }

protected:
    engine::Ref<engine::physics::Collider> collider;
};

}  // namespace tandrel
