// One entry of the wall tables: a wall type and the template of its piece.
#pragma once

#include "data/enum_holder.h"
#include "engine/core/object_template.h"

namespace tandrel::data {

// The engine's object template: instantiate it for a new copy of the authored object.
using ObjectTemplate = engine::ObjectTemplate;

struct WallPrefabData {
    enum_holder::WallType wallType = enum_holder::WallType::FourSidesEmpty;
    ObjectTemplate prefab;
};

}  // namespace tandrel::data
