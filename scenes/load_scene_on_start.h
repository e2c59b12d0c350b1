// An authored helper: loads a scene by build index when it starts (the boot scene's way on to
// the loading scene once the long-lived managers exist).
#pragma once

#include "engine/core/component.h"

namespace scenes {

class LoadSceneOnStart : public engine::Behaviour {
public:
    int buildIndex = 1;

    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace scenes
