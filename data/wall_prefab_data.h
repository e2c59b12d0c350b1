// One entry of the wall tables: a wall type and the template of its piece.
#pragma once

#include <functional>

#include "data/enum_holder.h"
#include "engine/core/game_object.h"

namespace tandrel::data {

// An object template: builds one new copy of an authored object under `parent` (none: at the
// scene's root) and returns it.
using ObjectTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

struct WallPrefabData {
    enum_holder::WallType wallType = enum_holder::WallType::FourSidesEmpty;
    ObjectTemplate prefab;
};

}  // namespace tandrel::data
