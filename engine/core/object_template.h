// ObjectTemplate: a reusable object tree, as an editor would have saved it, and Instantiate,
// which makes a copy. A copy is built inside one creation batch, so its Awake and OnEnable
// calls come after the whole copy exists.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace engine {

struct ObjectTemplate {
    std::string name;
    // Local placement of a copy's root.
    Vec3 position{0.0f, 0.0f, 0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f, 1.0f, 1.0f};
    // Adds the components and children of one copy to its root (already named and placed).
    std::function<void(GameObject& root)> build;
};

// A copy under `parent` (or at the root), placed locally as the template says.
GameObject* Instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
// A copy at a world position and rotation, under `parent` (or at the root).
GameObject* Instantiate(const ObjectTemplate& t, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
