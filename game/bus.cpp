/*
 * Gives a bus its set-up, touch feedback and state changes on the board. Awake prepares colliders
 * and symbols from the authored fields; Start fetches the managers, so hold and release are silent
 * before it. Holding, snapping, shaking and punching work on the bus's own transform, which is why
 * an earlier tween may have to stop first. Ice and lock state is also listed in GridManager, and
 * the two must change together. The unlock routine runs on the bus with the key but changes the
 * locked one.
 */
#include "game/bus.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/shortcuts.h"
#include "game/chain.h"
#include "game/grid_manager.h"
#include "managers/haptic_manager.h"
#include "managers/sound_manager.h"

namespace tandrel::game {

namespace tw = engine::tween;
using engine::Vec3;
using enums::Direction;

void Bus::Awake() {
    _movable = true;
    SetCellsColliderSize();
    SetupDirectionSymbol();
}

void Bus::Start() {
    _soundManager = managers::SoundManager::Instance();
    _hapticManager = managers::HapticManager::Instance();
    // The cells keep their world place. Directly under the bus they follow its own transform and
    // not the tilt of rotationParent.
    if (auto* cells = _cellParent.Get()) cells->SetParent(&transform(), true);
}

void Bus::SetCellsColliderSize() {
    for (BusCell& cell : _cellList)
        if (auto* c = cell.Collider()) c->SetSize(Vec3(_cellColliderSize));
}

void Bus::SetupDirectionSymbol() {
    auto show = [](const engine::Ref<engine::GameObject>& symbol, bool value) {
        if (auto* go = symbol.Get()) go->SetActive(value);
    };
    // An active lock outranks the direction: both symbols stay hidden until UnlockTheLock shows
    // the right one.
    BusLock* lock = busLock.Get();
    if (lock && lock->IsActive()) {
        show(_directionSymbolHorizontal, false);
        show(_directionSymbolVertical, false);
        return;
    }
    switch (_direction) {
        case Direction::Left:
        case Direction::Right:
            show(_directionSymbolHorizontal, true);
            show(_directionSymbolVertical, false);
            break;
        case Direction::Down:
            // The horizontal symbol keeps whatever the scene gave it.
            show(_directionSymbolVertical, true);
            break;
        case Direction::Up:
        case Direction::None:
            show(_directionSymbolHorizontal, false);
            show(_directionSymbolVertical, false);
            break;
    }
}

void Bus::SetCellCollidersEnabled(bool enabled) {
    for (BusCell& cell : _cellList)
        if (auto* c = cell.Collider()) c->SetEnabled(enabled);
}

void Bus::OnFingerDown() {
    if (auto* sound = _soundManager.Get()) sound->PlaySound(managers::SoundType::BusHold, 1.0f);
    // Stopped before the raise, or a running Move would keep pulling the height back to 0 while
    // the bus is held.
    tw::KillTweensOf(&transform(), false);
    SetCellCollidersEnabled(false);
    transform().Translate(Vec3(0.0f, kHoldRaise, 0.0f));
}

void Bus::OnFingerUp() {
    if (auto* sound = _soundManager.Get()) sound->PlaySound(managers::SoundType::BusRelease, 1.0f);
    SetCellCollidersEnabled(true);
    // Relative, like the raise, so each release must match one hold: from 0 to 0.05 and back to 0.
    transform().Translate(Vec3(0.0f, -kHoldRaise, 0.0f));
}

void Bus::Move(const Vec3& delta) {
    engine::Transform& t = transform();
    // Targets are fixed from the position at the call: at x 2.3 a delta of -0.3 ends at 2.0. The
    // height in delta is ignored, since y goes to 0.
    Vec3 p = t.position();
    tw::MoveX(t, p.x + delta.x, 0.1f).SetEase(tw::Ease::InOutSine);
    tw::MoveY(t, 0.0f, 0.1f).SetEase(tw::Ease::InOutSine);
    tw::MoveZ(t, p.z + delta.z, 0.1f).SetEase(tw::Ease::InOutSine);
}

void Bus::UnassignFromGrids() {
    if (GridManager* grid = GridManager::Instance()) {
        // A bus that drove into these cells while this one was leaving keeps them.
        for (engine::Int2 index : occupiedGrids) {
            PlaceableGrid* cell = grid->GetGridByIndex(index);
            if (cell && cell->basePlacable == this) cell->basePlacable = nullptr;
        }
    }
    occupiedGrids.clear();
}

void Bus::ShakeBusOnWrongClick() {
    // Its kill callback puts the bus back where that shake began.
    if (_shakeTween.IsActive()) _shakeTween.Kill(false);
    // Read only after the old shake is killed; a position taken in mid-shake would become the new
    // resting place and the bus would creep.
    Vec3 rest = transform().position();
    engine::Ref<Bus> self(this);
    _shakeTween = tw::ShakePosition(transform(), 0.2f, 0.05f, 20, 90.0f, true);
    _shakeTween.OnKill([self, rest] {
        if (Bus* bus = self.Get()) bus->transform().SetPosition(rest);
    });
}

void Bus::PunchScale() {
    // The second tween is stored in _punchTween too, so this test covers both halves, 0.13 s
    // together.
    if (_punchTween.IsActive() && _punchTween.IsPlaying()) return;
    transform().SetLocalScale(Vec3(0.875f));
    engine::Ref<Bus> self(this);
    // The scale is already 0.875, so this tween just holds it for 0.065 s before the return to
    // 0.8.
    _punchTween = tw::ScaleTo(transform(), 0.875f, 0.065f);
    _punchTween.OnComplete([self] {
        if (Bus* bus = self.Get()) bus->_punchTween = tw::ScaleTo(bus->transform(), 0.8f, 0.065f);
    });
}

void Bus::AddMovingHumanGroup(engine::GameObject* humanGroup) {
    engine::Ref<engine::GameObject> ref(humanGroup);
    // Kept free of duplicates, because RemoveMovingHumanGroup erases a single entry.
    if (std::find(movingHumanGroups.begin(), movingHumanGroups.end(), ref) == movingHumanGroups.end())
        movingHumanGroups.push_back(ref);
}

void Bus::RemoveMovingHumanGroup(engine::GameObject* humanGroup) {
    auto it = std::find(movingHumanGroups.begin(), movingHumanGroups.end(),
                        engine::Ref<engine::GameObject>(humanGroup));
    if (it != movingHumanGroups.end()) movingHumanGroups.erase(it);
}

void Bus::DecreaseIceAmount() {
    // Going from 3 to 2 updates the label and plays iceParticle; going from 1 to 0 plays the final
    // effect, hides the ice and takes the bus off the grid's iced list.
    --iceCount;
    if (auto* label = iceCountText.Get()) {
        label->text = std::to_string(iceCount);
        engine::Ref<engine::render::WorldText> labelRef(label);
        tw::ScaleTo(label->transform(), 1.1f, 0.2f).OnComplete([labelRef] {
            if (auto* l = labelRef.Get()) tw::ScaleTo(l->transform(), 1.0f, 0.15f);
        });
    }
    if (iceCount > 0) {
        if (auto* effect = iceParticle.Get()) effect->Play();
        return;
    }
    if (auto* effect = iceParticleFinal.Get()) {
        // Out from under the ice visuals, so it stays visible when they are hidden.
        effect->transform().SetParent(&transform(), true);
        effect->Play();
    }
    if (auto* ice = iceParent.Get()) ice->SetActive(false);
    if (GridManager* grid = GridManager::Instance()) grid->RemoveIcedBus(this);
}

void Bus::SetIce(int count) {
    if (auto* ice = iceParent.Get()) ice->SetActive(true);
    iceCount = count;
    // Keeps the starting count, since iceCount falls with each DecreaseIceAmount.
    iceCountOnStart = count;
    if (auto* label = iceCountText.Get()) label->text = std::to_string(count);
    if (GridManager* grid = GridManager::Instance()) grid->AddIcedBus(this);
}

void Bus::ChangeMaterial(const data::BusMaterialData& materialData) {
    if (auto* r = _renderer.Get()) r->SetSharedMaterial(materialData.Material());
}

void Bus::ChangeActivityOfSeats(bool value) {
    for (auto& seat : humanGroupTargetPositions)
        if (auto* go = seat.Get()) go->SetActive(value);
}

void Bus::UnlockBus() {
    engine::tasks::StartRoutine(this, UnlockBusRoutine());
}

engine::tasks::Task Bus::UnlockBusRoutine() {
    BusKey* key = busKey.Get();
    if (!key || !key->IsActive()) co_return;
    // Spent at once, so a second call does nothing.
    key->SetIsActive(false);
    GridManager* grid = GridManager::Instance();
    Bus* targetBus = grid ? grid->GetLockedBus(key->Color()) : nullptr;
    if (!targetBus || !targetBus->busLock) co_return;
    engine::Ref<Bus> target(targetBus);
    engine::Ref<BusLock> lock(targetBus->busLock);
    engine::Ref<BusKey> keyRef(key);
    // The lock reads as inactive from here, but the grid's locked list and the direction symbols
    // wait until the key has arrived and turned.
    lock->SetIsActive(false);

    engine::Transform& keyT = key->transform();
    engine::Transform& lockT = lock->transform();
    // A tenth of a second per unit of distance, held between 0.3 and 0.6 s: 2 units give 0.3, 4
    // give 0.4 and 10 give 0.6.
    float flight = std::clamp(glm::distance(keyT.position(), lockT.position()) * 0.1f, 0.3f, 0.6f);
    tw::ScaleTo(keyT, lockT.localScale() + Vec3(0.6f), 0.2f).SetEase(tw::Ease::InOutSine);
    engine::Transform* settle = &lockT;
    if (lockT.childCount() > 0) {
        settle = lockT.GetChild(0);
    } else {
        engine::Log::Error("BusLock on '" + lock->gameObject().name() +
                           "' has no child to settle the key at; the key settles on the lock itself");
    }
    keyT.SetParent(settle, true);
    tw::LocalRotateTo(keyT, Vec3(0.0f, 90.0f, 90.0f), 0.2f).SetEase(tw::Ease::InOutSine);
    // The end point is local to settle, so the key still lands at the lock if that bus moves
    // during the flight.
    tw::Tween jump = tw::LocalJumpTo(keyT, Vec3(0.0f, 0.3f, 0.0f), 5.0f, 1, flight);
    jump.SetEase(tw::Ease::InOutSine);
    co_await engine::tasks::WaitTween(jump);
    // Objects can be destroyed during a wait, so the Refs are tested again after each one before
    // they are used.
    if (!keyRef || !lock || !target) co_return;

    // A pivot at the key's own position: turning it turns the key in place, whatever local
    // rotation the key arrived with.
    engine::GameObject* keyParent = engine::CreateGameObject("keyParent");
    keyParent->transform().SetPosition(keyRef->transform().position());
    keyRef->transform().SetParent(&keyParent->transform(), true);
    engine::Ref<engine::GameObject> keyParentRef(keyParent);
    co_await engine::tasks::WaitRealMilliseconds(200);
    if (!keyRef || !lock || !target || !keyParentRef) co_return;

    lock->OpenLock(0.3f, tw::Ease::InOutSine);
    tw::Tween turn = tw::RotateTo(keyParentRef->transform(), Vec3(0.0f, 90.0f, 0.0f), 0.3f);
    turn.SetEase(tw::Ease::InOutSine);
    co_await engine::tasks::WaitTween(turn);
    if (!keyRef || !lock || !target) co_return;

    for (Chain* chain : target->gameObject().GetComponentsInChildren<Chain>()) chain->Open();
    target->UnlockTheLock();
    tw::PunchScale(target->transform(), Vec3(0.2f), 0.2f, 10, 1.0f);
    tw::ScaleTo(keyRef->transform(), 0.0f, 0.2f).SetEase(tw::Ease::InBack);
    if (auto* body = lock->Renderer()) tw::ScaleTo(body->transform(), 0.0f, 0.2f).SetEase(tw::Ease::InBack);
    // A bus that has left through a gate meanwhile stays out of the finger's reach.
    if (!target->HasExitedGameArea()) target->_movable = true;
}

void Bus::UnlockTheLock() {
    if (GridManager* grid = GridManager::Instance()) grid->RemoveLockedBus(this);
    if (!exitedGameArea_) _movable = true;
    // SetupDirectionSymbol hid both while the lock was active. Here both are set outright, so Left
    // shows just the horizontal one, and Up and None show neither.
    if (auto* v = _directionSymbolVertical.Get()) v->SetActive(_direction == Direction::Down);
    if (auto* h = _directionSymbolHorizontal.Get())
        h->SetActive(_direction == Direction::Left || _direction == Direction::Right);
}

}  // namespace tandrel::game
