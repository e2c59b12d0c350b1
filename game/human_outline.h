// The outline switch of a single passenger: sets the outline width of the figure's own
// material.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace tandrel::game {

class HumanOutline {
public:
    // Authored.
    float _outlineWidth = 350.0f;

    void Initialize(engine::Ref<engine::render::MeshRenderer> renderer) { _renderer = std::move(renderer); }
    void Dispose() { _renderer.Reset(); }
    // "_OutlineSize" of the renderer's own material to the outline width.
    void ActivateOutline();
    // "_OutlineSize" to 0.
    void DeactivateOutline();

private:
    void SetOutlineSize(float size);

    engine::Ref<engine::render::MeshRenderer> _renderer;
};

}  // namespace tandrel::game
