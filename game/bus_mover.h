// The player's hand on the board. On finger down it picks the bus under the finger (or shakes
// an iced or locked one); while the finger is held it slides the bus toward the finger along
// the axes the bus's direction allows, stopped by box casts against other objects, tilts it
// in the direction of travel and keeps the board's cells up to date; on finger up it counts
// the move, snaps the bus onto whole cells and lets every gate check for a bus to let out.
// Scene-local.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/tasks/routine.h"
#include "game/bus.h"
#include "game/grid_manager.h"
#include "game/placeable_grid.h"
#include "game/raycast_operations.h"

namespace tandrel::game {

class BusMover : public engine::Behaviour, public engine::SingleInstance<BusMover> {
public:
    // Constants of the drag.
    static constexpr float kLift = 0.5f;
    static constexpr float kIdleStep = 0.03f;
    static constexpr float kBoxCastStartOffset = 0.05f;
    static constexpr float kBoxCastHalfExtent = 0.435f;
    static constexpr float kDiagonalProbeHalfExtent = kBoxCastHalfExtent * 0.5f;
    static constexpr float kCrossCastHalfExtent = 0.49f;
    static constexpr float kSmoothingTime = 0.005f;
    static constexpr float kTiltTolerance = 2.0f;
    static constexpr float kRoll = 10.0f;
    static constexpr float kPitch = 5.0f;
    static constexpr float kTiltRate = 10.0f;
    static constexpr float kTiltResetDuration = 0.05f;
    static constexpr std::size_t kHitBufferSize = 20;

    // Bus position minus the finger's ground point at pick-up, plus the lift on y.
    engine::Vec3 _dragOffset{0.0f};
    engine::Ref<Bus> _currentBus;
    std::unique_ptr<RaycastOperations> _raycastOperations;
    // Velocity of the smoothing step; kept from frame to frame and between drags.
    engine::Vec3 _currentVelocity{0.0f};
    // Buffer of every box cast.
    std::array<engine::physics::RaycastHit, kHitBufferSize> _hitArray{};
    // Colour carriers ("_AlbedoColor") for a frame and an outline look.
    engine::render::Material _framePropertyBlock;
    engine::render::Material _outlinePropertyBlock;
    // Maximum speed of the smoothing step, world units per second.
    float _movementSpeed = 20.0f;
    engine::physics::LayerMask _gridLayerMask;
    engine::physics::LayerMask BusLayerMask_;
    // How long the held bus has been within reach of the finger, and when its tilt is taken back.
    float _idleTime = 0.0f;
    float _idleThreshold = 0.05f;
    engine::Color _frameColor;
    engine::Color _outlineColor;
    // The board this controller updates; authored with the scene.
    engine::Ref<GridManager> _gridManager;

    // The held bus, or none.
    Bus* CurrentBus() const { return _currentBus.Get(); }

    // The three finger handlers, subscribed to the input manager when the controller starts.
    void OnFingerDown(engine::Vec3 screenPosition);
    void OnFingerUpdate(engine::Vec3 screenPosition);
    void OnFingerUp(engine::Vec3 screenPosition);

    // Free room of the cells along x and z (box casts against other objects; +infinity when
    // nothing is in the way or the direction has no part along that axis).
    std::pair<float, float> GetDistance(const engine::Vec3& direction, const std::vector<BusCell>& cellList);
    // Limits a diagonal move to each axis's share of the free distance along the diagonal.
    engine::Vec3 AdjustForDiagonal(engine::Vec3 delta, const std::vector<BusCell>& cellList);
    // Fills the board cells the held bus covers when its reference cell stands on `mainGrid`;
    // cells off the board are skipped.
    std::vector<PlaceableGrid*> AssignBusToGrids(const engine::Vec3& origin, const PlaceableGrid& mainGrid);
    // Every board cell of the held bus gets no occupant.
    void UnassignBusFromGrids();
    // Takes the tilt of the bus back to upright over 0.05 s.
    engine::tasks::Task ResetTilt(Bus* bus);
    // The shortest free distance of the cells along a direction (wider casts).
    float GetCrossDistance(const engine::Vec3& direction, const std::vector<BusCell>& cellList);
    void MakeSingleton();

    // The tilt for a move of (ax, az) of a bus heading `yawDegrees`: (pitch, rounded heading,
    // roll) in degrees.
    static engine::Vec3 TiltAngles(float yawDegrees, float ax, float az);

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    std::optional<engine::Vec3> GroundPoint(const engine::Vec3& screenPosition) const;
    // The board cell straight below the bus's reference cell, or none.
    PlaceableGrid* GridBelowReferenceCell(const Bus& bus) const;
    void Tilt(Bus& bus, float ax, float az);
    void StartTiltReset(Bus* bus);

    engine::tasks::RoutineHandle tiltReset_;
    // The last board cell found below the held bus's reference cell: where a drop over no cell
    // snaps to.
    engine::Ref<PlaceableGrid> lastGridBelow_;
    std::vector<engine::Ref<engine::physics::Collider>> overlaps_;
    engine::Connection fingerDown_;
    engine::Connection fingerUpdate_;
    engine::Connection fingerUp_;
};

}  // namespace tandrel::game
