// A bus: the piece the player drags on the board. It covers one or more cells, has a colour
// and a drag direction, may carry a key, may be locked or iced, and owns the seat markers that
// passenger groups take once it is parked. This file holds its data, its set-up, the hold and
// release feedback, the refusal shake, ice, cell bookkeeping, the scale punch, and the key
// flight to a locked bus with the opening of that bus's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/bus_material_data.h"
#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/world_text.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/base_placeable.h"
#include "game/bus_cell.h"
#include "game/bus_key.h"
#include "game/bus_lock.h"

namespace tandrel::managers {
class SoundManager;
class HapticManager;
}  // namespace tandrel::managers

namespace tandrel::game {

class Bus : public BasePlaceable {
public:
    // Authored fields (the scene sets them before the bus is created) and run-time state.
    float yRotateOffsetOnStart = 0.0f;
    // The child the drag controller tilts while the bus is dragged.
    engine::Ref<engine::GameObject> rotationParent;
    // Indexes of the board cells the bus covers.
    std::vector<engine::Int2> occupiedGrids;
    // Seat markers, one per passenger group; the count left is the number of free seats.
    std::vector<engine::Ref<engine::GameObject>> humanGroupTargetPositions;
    float lookAtNextGridTime = 0.15f;  // seconds
    float speedFactorInGrid = 6.5f;    // units per second
    // A gate lets this bus out only when no other bus and no obstacle stands in its way.
    bool isControlNeededOnEntrance = false;
    bool _movable = true;
    bool _preDeactivated = false;
    bool isMovingToMatchArea = false;
    bool _isLeavingGameArea = false;
    // Passenger groups walking to this bus.
    std::vector<engine::Ref<engine::GameObject>> movingHumanGroups;
    engine::tween::Tween _punchTween;
    engine::tween::Tween _shakeTween;
    int32_t _slotCount = 0;
    float _cellSlotOffset = 0.0f;
    // Edge length of every cell's box collider.
    float _cellColliderSize = 1.0f;
    std::string _cellGridData;
    enums::ColorEnum _colorEnum = enums::ColorEnum::None;
    enums::Direction _direction = enums::Direction::None;
    enums::BusShape BusShape_ = enums::BusShape::Single;
    engine::Ref<engine::render::MeshRenderer> _renderer;
    engine::Ref<engine::GameObject> smokeTrail;
    engine::Ref<engine::Transform> _cellParent;
    engine::Ref<engine::GameObject> _directionSymbolVertical;
    engine::Ref<engine::GameObject> _directionSymbolHorizontal;
    engine::Ref<BusKey> busKey;
    engine::Ref<BusLock> busLock;
    // The bus's cells; element 0 is the reference cell by which the bus snaps to the board.
    std::vector<BusCell> _cellList;
    engine::Ref<engine::GameObject> iceParent;
    int32_t iceCount = 0;
    int32_t iceCountOnStart = 0;
    engine::Ref<engine::render::WorldText> iceCountText;
    engine::Ref<engine::render::MeshRenderer> iceMeshRenderer;
    engine::Ref<engine::render::ParticleEffect> iceParticle;
    engine::Ref<engine::render::ParticleEffect> iceParticleFinal;
    engine::Ref<engine::render::ParticleEffect> confettiBlast;
    engine::Ref<managers::SoundManager> _soundManager;
    engine::Ref<managers::HapticManager> _hapticManager;

    // Properties.
    bool Movable() const { return _movable; }
    void SetMovable(bool value) { _movable = value; }
    bool Movable1() const { return _movable; }
    void SetMovable1(bool value) { _movable = value; }
    float CellSlotOffset() const { return _cellSlotOffset; }
    void SetCellSlotOffset(float value) { _cellSlotOffset = value; }
    const std::string& CellGridData() const { return _cellGridData; }
    void SetCellGridData(std::string value) { _cellGridData = std::move(value); }
    enums::ColorEnum ColorEnum() const { return _colorEnum; }
    void SetColorEnum(enums::ColorEnum value) { _colorEnum = value; }
    enums::Direction Direction() const { return _direction; }
    void SetDirection(enums::Direction value) { _direction = value; }
    enums::BusShape BusShape() const { return BusShape_; }
    void SetBusShape(enums::BusShape value) { BusShape_ = value; }
    engine::render::MeshRenderer* Renderer() const { return _renderer.Get(); }
    engine::Transform* CellParent() const { return _cellParent.Get(); }
    std::vector<BusCell>& CellList() { return _cellList; }
    const std::vector<BusCell>& CellList() const { return _cellList; }
    void SetCellList(std::vector<BusCell> value) { _cellList = std::move(value); }

    // How far the hold feedback raises the bus, and the release lowers it.
    static constexpr float kHoldRaise = 0.05f;
    // Hold feedback: sound, tweens on the bus stopped, cell colliders off, raised by kHoldRaise.
    void OnFingerDown();
    // Release feedback: sound, cell colliders on, lowered by kHoldRaise.
    void OnFingerUp();
    // Snap: x and z by delta, height to 0, over 0.1 s.
    void Move(const engine::Vec3& delta);
    void ClearOccupiedGrids() { occupiedGrids.clear(); }
    void AddOccupiedGrid(engine::Int2 index) { occupiedGrids.push_back(index); }
    // Frees the board cells the bus covers.
    void UnassignFromGrids();
    void SetCanNotMove() { _movable = false; }
    // A short shake for a touch the bus refuses (iced or locked); ends where it began.
    void ShakeBusOnWrongClick();
    // A small scale punch as a passenger group sits down; dropped while one plays.
    void PunchScale();
    void AddMovingHumanGroup(engine::GameObject* humanGroup);
    void RemoveMovingHumanGroup(engine::GameObject* humanGroup);
    // One point of ice less; at 0 the ice breaks.
    void DecreaseIceAmount();
    void SetIce(int count);
    void ChangeMaterial(const data::BusMaterialData& materialData);
    // Shows or hides the seat markers.
    void ChangeActivityOfSeats(bool value);
    void SetCellsColliderSize();
    void SetupDirectionSymbol();

    // The trip (bus_trip.cpp). A gate has accepted the bus: from now on it is off the board
    // for good, and the tutorial hears of it.
    void ExitFromGameArea();
    bool HasExitedGameArea() const { return exitedGameArea_; }
    // Along the road from the tile nearest to the bus to the nearer road end, then on to a slot.
    void MoveToNearestExit();
    // One step a frame toward each tile of the path in turn; at the road end, on to a slot.
    engine::tasks::Task MoveAlongPath(std::vector<engine::Ref<engine::GameObject>> path,
                                      engine::Ref<engine::GameObject> targetExit);
    // Waits for a free slot, takes the leftmost one and drives into it (once per bus).
    void MoveToMatchArea();
    // After a group sat down: with no seat left the slot is freed, and once the last walking
    // group has sat the bus drives away.
    void CheckIsFilled();

    // Sends the carried key, if any, to the first locked bus of its colour and opens that
    // bus's lock and chains (a routine of this bus; returns at once).
    void UnlockBus();
    // The lock is open: the bus is no longer listed as locked, may move and shows its symbol.
    void UnlockTheLock();

    void Awake() override;
    void Start() override;

private:
    engine::tasks::Task UnlockBusRoutine();
    void SetCellCollidersEnabled(bool enabled);

    engine::tasks::Task MoveToMatchAreaRoutine();
    engine::tasks::Task CheckIsFilledRoutine();

    bool exitedGameArea_ = false;
    bool tripToMatchAreaStarted_ = false;
};

}  // namespace tandrel::game
