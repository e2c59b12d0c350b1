// Lets a level scene be started by itself during development: it creates the long-lived
// managers and the game canvas from their templates when they are missing.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace tandrel::managers {

class DebugManager : public engine::Behaviour {
public:
    // Object template of the long-lived managers: builds one copy of them.
    std::function<void()> donDestroyOnLoadManagers;
    // Object template of the game's UI canvas: builds one copy of it.
    std::function<void()> gameCanvas;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
