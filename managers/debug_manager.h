// Lets a level scene be started by itself during development: when no level progression is
// registered, it creates the long-lived managers from their template.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace tandrel::managers {

class DebugManager : public engine::Behaviour {
public:
    // Template of the long-lived managers.
    const engine::ObjectTemplate* donDestroyOnLoadManagers = nullptr;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
