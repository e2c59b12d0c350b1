/*
 * Slides and turns the lock's movable part open with two tweens that run together, and swaps the
 * lock's material.
 */
#include "game/bus_lock.h"

#include "engine/tween/shortcuts.h"

namespace tandrel::game {

void BusLock::OpenLock(float duration, engine::tween::Ease ease) {
    engine::Transform* part = _rotatablePart.Get();
    // A lock without this part opens with no motion of its own.
    if (!part) return;
    engine::tween::LocalMoveZ(*part, _rotatablePartOpenHeight, duration).SetEase(ease);
    engine::tween::LocalRotateTo(*part, _rotatablePartOpenRot, duration).SetEase(ease);
}

void BusLock::ChangeMaterial(std::shared_ptr<engine::render::Material> material) {
    if (auto* r = _renderer.Get()) r->SetSharedMaterial(std::move(material));
}

}  // namespace tandrel::game
