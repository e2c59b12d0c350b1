// The first scene: the long-lived managers, as authored in one template that level scenes
// started by themselves also use.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// Builds one copy of the long-lived managers; returns its root.
engine::GameObject* BuildLongLivedManagers();
void BuildBootScene();

}  // namespace scenes
