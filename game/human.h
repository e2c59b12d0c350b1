// A single passenger figure of one colour that walks a path inside a bus to its seat, driven by
// its state machine. A second boarding design beside the passenger groups; no play path
// creates one.
#pragma once

#include <memory>
#include <vector>

#include "data/enums.h"
#include "data/human_settings_so.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "game/bus_path_data.h"
#include "game/bus_slot.h"
#include "game/human_animator.h"
#include "game/human_state_handler.h"

namespace tandrel::game {

class Bus;

class Human : public engine::Behaviour {
public:
    Human();
    ~Human() override;

    // Raised by OnMoved.
    engine::Event<Human*> HumanMoved;

    // Authored with the figure.
    void SetColorEnum(enums::ColorEnum color) { _colorEnum = color; }
    void SetDirection(enums::Direction direction) { _direction = direction; }
    void SetHumanSettingsSO(std::shared_ptr<const data::HumanSettingsSO> settings) {
        _humanSettingsSO = std::move(settings);
    }
    void SetAnimator(engine::Ref<HumanAnimator> animator) { _animator = std::move(animator); }
    void SetRenderer(engine::Ref<engine::render::MeshRenderer> renderer) { _renderer = std::move(renderer); }

    enums::ColorEnum ColorEnum() const { return _colorEnum; }
    enums::Direction Direction() const { return _direction; }
    HumanAnimator* Animator() const { return _animator.Get(); }
    engine::render::MeshRenderer* Renderer() const { return _renderer.Get(); }
    // None until Initialize.
    HumanStateHandler* StateHandler() const { return _stateHandler.get(); }

    // Per-frame handling off, renderer on, animation type Idle, and a new state machine.
    void Initialize();
    void ChangeMaterial(std::shared_ptr<engine::render::Material> material);
    // Hands bus, seat and path to the walk state, when there is a state machine.
    void UpdateMoveBusState(engine::Ref<Bus> bus, std::shared_ptr<BusSlot> slot,
                            std::vector<BusPathData> pathDataList);
    // Runs in a straight line to a world position over `duration`, then stands idle.
    void MoveForEntranceOrganization(float duration, engine::Vec3 targetPosition);
    void OnMoved();
    void ActivateOutlineIfPossible() {}
    // Lets the animator go of its controller.
    void Dispose();

private:
    std::unique_ptr<HumanStateHandler> _stateHandler;
    enums::ColorEnum _colorEnum = enums::ColorEnum::None;
    enums::Direction _direction = enums::Direction::None;
    std::shared_ptr<const data::HumanSettingsSO> _humanSettingsSO;
    engine::Ref<HumanAnimator> _animator;
    engine::Ref<engine::render::MeshRenderer> _renderer;
};

}  // namespace tandrel::game
