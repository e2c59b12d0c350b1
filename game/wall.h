// A wall piece on the board; it only stands there.
#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "game/base_placeable.h"

namespace tandrel::game {

class Wall : public BasePlaceable {
public:
    engine::Ref<engine::render::MeshRenderer> renderer;
};

}  // namespace tandrel::game
