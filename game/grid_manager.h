// The board of a level scene: its cells, the loading slots (the match area), the passenger
// queues, the buses given a slot, the iced and locked buses, and the gates. It answers the
// cell and slot questions of buses, gates, queues and the drag controller, hands parked buses
// to the queues, and runs the two level-end checks: won when no queue holds a group, lost
// (NoSpaceLeft) when every slot holds a bus and nothing that could free one is under way.
// Keep-first: a second board stays alive, unregistered.
#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/math/math.h"
#include "engine/tasks/routine.h"
#include "game/bus.h"
#include "game/entrance.h"
#include "game/placeable_grid.h"
#include "game/target_queue.h"

namespace tandrel::game {

class GridManager : public engine::Behaviour, public engine::SingleInstance<GridManager> {
public:
    // [rows][columns], built from _gridList when the board is created.
    std::vector<std::vector<engine::Ref<PlaceableGrid>>> _gridArray;
    // The loading slots, sorted left to right by world x when the board starts. A slot is
    // free when its object has exactly one child.
    std::vector<engine::Ref<engine::GameObject>> matchAreaList;
    std::vector<engine::Ref<TargetQueue>> targetQueues;
    // Buses given a slot and not yet fully booked.
    std::vector<engine::Ref<Bus>> busesInMatchArea;
    std::vector<engine::Ref<Bus>> icedBuses;
    std::vector<engine::Ref<Bus>> lockedBuses;
    std::vector<engine::Ref<Entrance>> entrances;
    // x: columns, y: rows.
    engine::Int2 _gridSize{0, 0};
    enums::GridOrientation _gridOrientation = enums::GridOrientation::Straight;
    // Every board cell, row-major: column x of row y is element y * columns + x; a hole in
    // the board is an empty entry.
    std::vector<engine::Ref<PlaceableGrid>> _gridList;

    const std::vector<std::vector<engine::Ref<PlaceableGrid>>>& GridArray() const { return _gridArray; }
    engine::Int2 GridSize() const { return _gridSize; }
    void SetGridSize(engine::Int2 value) { _gridSize = value; }
    enums::GridOrientation GridOrientation() const { return _gridOrientation; }
    void SetGridOrientation(enums::GridOrientation value) { _gridOrientation = value; }
    const std::vector<engine::Ref<PlaceableGrid>>& GridList() const { return _gridList; }
    void SetGridList(std::vector<engine::Ref<PlaceableGrid>> value) { _gridList = std::move(value); }

    // The first cell with this index, or none.
    PlaceableGrid* GetGridByIndex(engine::Int2 gridIndex) const;
    void AddEntrance(Entrance* entrance);
    // Records a bus given a slot; the record reaching the number of slots starts the fail check.
    void AddBusToMatchArea(Bus* bus);
    // Drops a fully booked bus from the record and stops a running fail check.
    void RemoveBusFromMatchArea(Bus* bus);
    void AddIcedBus(Bus* bus);
    void RemoveIcedBus(Bus* bus);
    void AddLockedBus(Bus* bus);
    void RemoveLockedBus(Bus* bus);
    // The first listed locked bus whose lock has this colour and is still shut, or none: a lock
    // that a key is already flying to counts as taken, so two keys of one colour open two locks.
    Bus* GetLockedBus(enums::ColorEnum color) const;
    // One point of ice less on every iced bus.
    void DecreaseIceAmountsOfBuses();
    bool IsThereAnyEmptyMatchArea() const;
    // The leftmost free slot, or none.
    engine::GameObject* GetEmptyMatchArea() const;
    bool IsMatchAreaFull() const;
    // Every gate opens its check window.
    void CheckEntranceExits();
    // Sorts the recorded buses by free seats, fewest first, then lets every queue send a group.
    void MoveHumanGroupsToBuses();
    // Completes the level when no queue holds a group any more.
    void CheckLevelCompleted();
    void AddMatchAreaToList(engine::GameObject* go);
    void AddTargetQueue(TargetQueue* targetQueue);
    // Builds the cell array again.
    void Initialize();
    void ClearLists();
    void InitializeLists() {}

    // Whether a level-fail check is running.
    bool IsLevelFailCheckRunning() const { return levelFailCheck_.IsRunning(); }

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void BuildGridArray();
    engine::tasks::Task CheckLevelFail();
    // A queue that still holds groups but has no ready front group is moving up.
    bool IsAnyQueueMovingUp() const;
    // A recorded bus with groups walking to it or still driving into its slot.
    bool IsAnyBusStillComing() const;

    engine::tasks::RoutineHandle levelFailCheck_;
};

}  // namespace tandrel::game
