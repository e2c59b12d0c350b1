/*
 * Ties a passenger figure's renderer, animator and state machine together. Initialize has to run
 * before UpdateMoveBusState, which otherwise drops its data, while the straight entrance run is a
 * plain tween that bypasses the state machine.
 */
#include "game/human.h"

#include "engine/tween/shortcuts.h"
#include "game/human_move_bus_state.h"

namespace tandrel::game {

Human::Human() = default;
Human::~Human() = default;

void Human::Initialize() {
    SetEnabled(false);
    if (_renderer) _renderer->SetEnabled(true);
    if (_animator) _animator->Initialize();
    _stateHandler = std::make_unique<HumanStateHandler>(this, _humanSettingsSO);
}

void Human::ChangeMaterial(std::shared_ptr<engine::render::Material> material) {
    if (_renderer) _renderer->SetSharedMaterial(std::move(material));
}

// Only stores the data in the walk state and does not enter it. Entering restarts the path at its
// first point.
void Human::UpdateMoveBusState(engine::Ref<Bus> bus, std::shared_ptr<BusSlot> slot,
                               std::vector<BusPathData> pathDataList) {
    if (!_stateHandler) return;
    if (auto* walk = _stateHandler->GetState<HumanMoveBusState>())
        walk->UpdateState(std::move(bus), std::move(slot), std::move(pathDataList));
}

void Human::MoveForEntranceOrganization(float duration, engine::Vec3 targetPosition) {
    if (_animator) _animator->ChangeAnimationState(HumanAnimationType::Run, 0.02f);
    // The callback holds its own reference and tests it, since the animator may be gone when the
    // run ends.
    engine::Ref<HumanAnimator> animator = _animator;
    // Nobody waits for the walk; it dies with the figure.
    engine::tween::MoveTo(transform(), targetPosition, duration)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([animator] {
            if (animator) animator->ChangeAnimationState(HumanAnimationType::Idle, 0.02f);
        });
}

void Human::OnMoved() {
    HumanMoved.Invoke(this);
}

void Human::Dispose() {
    if (_animator) _animator->Dispose();
}

}  // namespace tandrel::game
