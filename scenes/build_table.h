// The game's build table: build index -> scene builder (0 boot, 1 loading, 2.. levels).
#pragma once

#include <vector>

#include "engine/core/world.h"

namespace scenes {

std::vector<engine::SceneEntry> BuildTable();

}  // namespace scenes
