// A bus's lock: while active the bus cannot be picked; the key of its colour opens it. The
// lock's first child is where an arriving key settles. Inactive when the bus is not locked.
#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/easing.h"

namespace tandrel::game {

class BusLock : public engine::Behaviour {
public:
    bool _isActive = false;
    enums::ColorEnum _color = enums::ColorEnum::None;
    engine::Ref<engine::render::MeshRenderer> _renderer;
    // The shackle, and its local z and local rotation (degrees) when open.
    engine::Ref<engine::Transform> _rotatablePart;
    float _rotatablePartOpenHeight = 0.0f;
    engine::Vec3 _rotatablePartOpenRot{0.0f};

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }
    enums::ColorEnum Color() const { return _color; }
    void SetColor(enums::ColorEnum value) { _color = value; }
    engine::render::MeshRenderer* Renderer() const { return _renderer.Get(); }
    void SetRenderer(engine::render::MeshRenderer* value) { _renderer = value; }

    // Moves the shackle to its open place and turn.
    void OpenLock(float duration, engine::tween::Ease ease);
    void ChangeMaterial(std::shared_ptr<engine::render::Material> material);

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::game
