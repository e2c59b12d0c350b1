/*
 * Hands the given material to the key's renderer, if there is one.
 */
#include "game/bus_key.h"

namespace tandrel::game {

void BusKey::ChangeMaterial(std::shared_ptr<engine::render::Material> material) {
    if (auto* r = _renderer.Get()) r->SetSharedMaterial(std::move(material));
}

}  // namespace tandrel::game
