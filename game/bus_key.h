// The key a bus may carry; when the bus leaves through a gate, the key flies to the locked bus
// of its colour (Bus::UnlockBus). Inactive when the bus carries none.
#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace tandrel::game {

class BusKey : public engine::Behaviour {
public:
    bool _isActive = false;
    enums::ColorEnum _color = enums::ColorEnum::None;
    engine::Ref<engine::render::MeshRenderer> _renderer;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }
    enums::ColorEnum Color() const { return _color; }
    void SetColor(enums::ColorEnum value) { _color = value; }
    void ChangeMaterial(std::shared_ptr<engine::render::Material> material);

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::game
