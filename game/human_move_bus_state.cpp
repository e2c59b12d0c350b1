/*
 * Walks a figure point by point along a path in its parent's local space, running on flat
 * stretches and climbing on ladder points. UpdateState supplies the path, entering the state
 * starts it from the first point, and each update moves the figure and advances the index on
 * arrival. Before a climb, per-frame handling pauses until a short turn is done. Reaching the last
 * point switches to the idle state.
 */
#include "game/human_move_bus_state.h"

#include "engine/core/time.h"
#include "engine/tween/shortcuts.h"
#include "game/human.h"
#include "game/human_idle_state.h"
#include "game/human_state_handler.h"

namespace tandrel::game {

namespace {

bool IsLadderPoint(const BusPathData& point) {
    return point.Direction() == enums::Direction::Up || point.Direction() == enums::Direction::Down;
}

// Turns the figure's world rotation over 0.05 s to look along `forward`.
engine::tween::Tween TurnToFace(engine::Transform& transform, const engine::Vec3& forward) {
    return engine::tween::RotateTo(transform, engine::math::ToEuler(engine::math::LookRotation(forward)),
                                   0.05f);
}

}  // namespace

HumanMoveBusState::HumanMoveBusState(Human* owner, HumanStateHandler* handler,
                                     std::shared_ptr<const data::HumanSettingsSO> humanSettingsSO)
    : HumanState(owner, handler), _humanSettingsSO(std::move(humanSettingsSO)) {}

// Leaves the path index alone; OnStateEnter resets it, so the path should be handed over before
// the state is entered.
void HumanMoveBusState::UpdateState(engine::Ref<Bus> bus, std::shared_ptr<BusSlot> slot,
                                    std::vector<BusPathData> pathDataList) {
    _bus = std::move(bus);
    _slot = std::move(slot);
    _pathDataList = std::move(pathDataList);
}

void HumanMoveBusState::OnStateEnter() {
    _currentPathIndex = 0;
    if (!human) return;
    human->SetEnabled(true);
    if (human->Animator()) human->Animator()->ChangeAnimationState(HumanAnimationType::Run, 0.02f);
}

void HumanMoveBusState::OnStateUpdate() {
    engine::Transform* t = transform.Get();
    // Nothing to walk: no path was handed over, or it is used up.
    if (!t || _currentPathIndex < 0 || _currentPathIndex >= static_cast<int>(_pathDataList.size())) return;
    const BusPathData& point = _pathDataList[static_cast<std::size_t>(_currentPathIndex)];
    const engine::Vec3 local = t->localPosition();
    // Points from the target back to the figure with height left out, which is why the look
    // direction below is its negative.
    const engine::Vec3 flat = engine::math::Normalized(
        engine::Vec3(local.x - point.Position().x, 0.0f, local.z - point.Position().z));

    const bool ladder = IsLadderPoint(point);
    engine::Quat wanted;
    if (ladder)
        wanted = engine::math::LookRotation(engine::Vec3(0, 0, 1));
    else if (glm::dot(flat, flat) < 1e-10f)
        wanted = t->rotation();
    else
        wanted = engine::math::LookRotation(-flat);

    const float dt = engine::Time::DeltaTime();
    static const data::HumanSettingsSO defaults;
    const data::HumanSettingsSO& settings = _humanSettingsSO ? *_humanSettingsSO : defaults;
    const float speed = ladder ? settings.LadderSpeed() : settings.MovementSpeed();
    // The step is capped at the point itself, so a long frame cannot overshoot: at speed 3 and
    // 0.02 s the figure moves at most 0.06.
    const engine::Vec3 next = engine::math::MoveTowards(local, point.Position(), speed * dt);
    // The clamp does the same for turning: a rotation speed of 10 over 0.2 s gives 2, which
    // becomes 1, a completed turn.
    const engine::Quat turned =
        engine::math::Nlerp(t->localRotation(), wanted, engine::math::Clamp01(settings.RotationSpeed() * dt));
    t->SetLocalPosition(next);
    t->SetLocalRotation(turned);

    // At most one point is passed per frame, however close together the points lie.
    if (glm::distance(next, point.Position()) >= DistanceThreshold) return;
    ++_currentPathIndex;
    if (_currentPathIndex >= static_cast<int>(_pathDataList.size())) {
        stateHandler->ChangeState(typeid(HumanIdleState));
    } else if (!IsLadderPoint(_pathDataList[static_cast<std::size_t>(_currentPathIndex)])) {
        // Back on flat ground, the next ladder needs its own turn and climb animation again.
        _isLadderMovementActive = false;
        if (human && human->Animator())
            human->Animator()->ChangeAnimationState(HumanAnimationType::Run, 0.03f);
    } else {
        ReturnAndStartClimbingAnimation();
    }
}

void HumanMoveBusState::ReturnAndStartClimbingAnimation() {
    // On the second and later points of one ladder the flag is already set, so the climb goes on
    // without another turn.
    if (_isLadderMovementActive || !human) return;
    _isLadderMovementActive = true;
    // Holds the walk still during the turn; the completion callback switches it on again.
    human->SetEnabled(false);
    const bool down =
        _pathDataList[static_cast<std::size_t>(_currentPathIndex)].Direction() == enums::Direction::Down;
    engine::Ref<Human> walker = human;
    // Climbing starts once the figure faces the ladder.
    TurnToFace(walker->transform(), engine::Vec3(0, 0, 1)).OnComplete([walker, down] {
        if (!walker) return;
        if (walker->Animator())
            walker->Animator()->ChangeAnimationState(
                down ? HumanAnimationType::ClimbDown : HumanAnimationType::ClimbUp, 0.05f);
        walker->SetEnabled(true);
    });
}

void HumanMoveBusState::OnStateExit() {
    // Leaving the state is what marks the seat as reached. The figure then turns to face negative
    // z.
    if (_slot) _slot->SetIsArrived(true);
    if (transform) TurnToFace(*transform, engine::Vec3(0, 0, -1));
}

}  // namespace tandrel::game
