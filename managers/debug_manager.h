// Lets a level scene be started by itself during development: when no level progression is
// registered, it creates the long-lived managers from their template.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace tandrel::managers {

class DebugManager : public engine::Behaviour {
public:
    // Object template of the long-lived managers: builds one copy of them.
    std::function<void()> donDestroyOnLoadManagers;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::managers
