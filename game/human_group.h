// A group of passengers of one colour. It stands in a queue until the queue sends it; then
// it picks the parked bus of its colour with the fewest free seats left, takes that bus's
// first seat at once, walks over, sits down and tells the bus.
#pragma once

#include <memory>
#include <vector>

#include "data/enums.h"
#include "data/material_data_so.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace tandrel {

class HumanGroup : public engine::Behaviour {
public:
    // Authored on the group's template.
    std::vector<engine::Ref<engine::render::MeshRenderer>> humanRenderers;
    std::vector<engine::Ref<engine::anim::Animator>> humanAnimators;
    std::vector<engine::Ref<engine::GameObject>> humans;
    std::shared_ptr<const data::MaterialDataSO> materialDataSO;
    // Optional: the tile the group stands on in its queue, one per colour (by colour value);
    // the one of the group's colour shows while it waits.
    std::vector<engine::Ref<engine::GameObject>> queueTiles;
    // Set by the queue.
    enums::ColorEnum humanColor = enums::ColorEnum::None;

    void SetHumanColor(enums::ColorEnum color);
    // Takes a seat on a parked bus of the group's colour and sets off; false (nothing changed)
    // when no bus can take it.
    bool TryToMoveToBus();
    void RunAnimation();
    void IdleAnimation();

    bool WantsUpdates() const override { return false; }

private:
    void SitAnimation();
    void SitDown(engine::Ref<engine::GameObject> bus);
};

}  // namespace tandrel
