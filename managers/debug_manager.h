// Lets a level scene be started by itself during development: it creates the long-lived
// managers and the game canvas from their templates when they are missing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace tandrel::managers {

class DebugManager : public engine::Behaviour {
public:
    // Template of the long-lived managers.
    const engine::ObjectTemplate* donDestroyOnLoadManagers = nullptr;
    // Template of the game's UI canvas.
    const engine::ObjectTemplate* gameCanvas = nullptr;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
