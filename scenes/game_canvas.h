// The game canvas: one persistent canvas that holds every view and the view registry, authored
// as one template. The loading scene makes it; a level scene started by itself makes it through
// its debug manager when no registry exists yet.
#pragma once

#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/views/view_object.h"

namespace scenes {

// Sorting order of the game canvas; views sort above it by their own orders.
inline constexpr int kGameCanvasSortingOrder = 10;

// The game canvas with its views and the registry.
const engine::ObjectTemplate& GameCanvasTemplate();

}  // namespace scenes
