// A gate at one edge of the board, facing out of it, with a colour and a span of cells.
// After every drop it opens a check window of 0.2 s: a bus of its colour whose cell touches
// the detection area in that window, with all its cells within the span (and, when the bus
// demands it, a free way), is sent out: the door swings open, the bus rolls past the gate and
// goes on straight to the match area (a gate facing Up) or along the road (any other gate).
#pragma once

#include <cstdint>
#include <vector>

#include "data/enums.h"
#include "data/material_data_so.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tasks/task.h"

namespace tandrel::game {

class Bus;
class BusMover;

class Entrance : public engine::Behaviour {
public:
    // The board cells of the span; element 0 is the anchor.
    std::vector<engine::Int2> gridIndexes;
    enums::Direction _direction = enums::Direction::None;
    int32_t length = 1;
    engine::Ref<engine::render::MeshRenderer> poleMeshRenderer;
    std::vector<engine::Ref<engine::render::MeshRenderer>> barrierMeshRenderers;
    // One barrier per spanned cell; the first `length` are shown.
    std::vector<engine::Ref<engine::GameObject>> barriers;
    // The ground strip: a box one unit long per spanned cell, along the span.
    engine::Ref<engine::render::MeshRenderer> groundMeshRenderer;
    engine::Ref<engine::GameObject> doorParent;
    // The door leaf that swings open.
    engine::Ref<engine::GameObject> doorPivot;
    enums::ColorEnum ColorEnum = enums::ColorEnum::None;
    // The detection area, a trigger.
    engine::Ref<engine::physics::BoxCollider> detectCollider;
    // The solid part of the gate.
    engine::Ref<engine::physics::BoxCollider> blockCollider;
    // True while the check window is open.
    bool _isCheckCollision = false;
    engine::Ref<BusMover> _busMover;

    enums::Direction Direction() const { return _direction; }
    void SetDirection(enums::Direction value) { _direction = value; }
    // Buses of the gate's colour whose body entered the area while no window was open.
    const std::vector<engine::Ref<Bus>>& TouchingBuses() const { return touching_; }
    // How far the ground strip is stretched: 0 for one cell, 100 per extra cell.
    float GroundStretch() const { return groundStretch_; }

    // Opens the check window; returns at once.
    void CheckExit();
    // Another bus or an obstacle stands on a board cell between the bus and the gate's line.
    bool IsPathBlocked(const Bus& bus) const;
    // Set-up from the anchor, direction and length: span, colours, door and colliders.
    void Init(const data::MaterialDataSO& materialDataSO);
    // Spans `newLength` cells: the ground strip is reshaped to that many cells from the
    // anchor's end and the first `newLength` barriers are shown, the rest hidden.
    void SetLength(int newLength);

    void Start() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task CheckExitRoutine();
    bool WithinSpan(const Bus& bus) const;
    void SendOut(Bus& bus);
    void ShapeGroundStrip();

    std::vector<engine::Ref<Bus>> touching_;
    float groundStretch_ = 0.0f;
};

}  // namespace tandrel::game
