/*
 * Keeps the board's records and answers cell and slot lookups from them. The order of the lists
 * carries meaning: slots are sorted by x, and recorded buses are re-sorted by free seats before
 * the queues send groups, so a first-match search finds the leftmost slot or the bus closest to
 * full. A bus that brings the record up to the slot count starts a polling fail routine, and
 * taking a recorded bus out stops it. References are checked before use because the objects behind
 * them may be gone.
 */
#include "game/grid_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "managers/game_manager.h"

namespace tandrel::game {

namespace {
template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
template <class T>
void AppendUnlessListed(std::vector<engine::Ref<T>>& list, T* item) {
    if (!Contains(list, item)) list.emplace_back(item);
}
// Reports whether something was removed, so that RemoveBusFromMatchArea leaves the fail check
// alone when the bus was not on record.
template <class T>
bool RemoveIfListed(std::vector<engine::Ref<T>>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
// Exactly one child means free: a slot with no child counts as occupied just like one with two,
// and so does a slot whose object is gone.
bool IsFreeSlot(const engine::Ref<engine::GameObject>& slot) {
    const engine::GameObject* go = slot.Get();
    return go && go->transform().childCount() == 1;
}
}  // namespace

void GridManager::Awake() {
    RegisterKeepFirst(this);
    // The result of the registration is not looked at, so a second board builds its own cell array
    // too.
    BuildGridArray();
}

void GridManager::Start() {
    // GetEmptyMatchArea returns the first free entry, so this order is what makes it the leftmost.
    // A missing slot sorts as if it stood at x = 0. Slots appended after this point go to the end
    // whatever their x.
    std::sort(matchAreaList.begin(), matchAreaList.end(), [](const auto& a, const auto& b) {
        float ax = a ? a->transform().position().x : 0.0f;
        float bx = b ? b->transform().position().x : 0.0f;
        return ax < bx;
    });
}

void GridManager::Initialize() {
    BuildGridArray();
}

void GridManager::BuildGridArray() {
    // A negative size counts as zero, which keeps the unsigned product below from becoming huge.
    int columns = std::max(0, _gridSize.x);
    int rows = std::max(0, _gridSize.y);
    std::size_t needed = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (_gridList.size() < needed) {
        engine::Log::Error("GridManager on '" + gameObject().name() + "': the board is " +
                           std::to_string(columns) + " x " + std::to_string(rows) + " but lists only " +
                           std::to_string(_gridList.size()) + " cells; the missing ones are left empty");
    }
    _gridArray.assign(static_cast<std::size_t>(rows), std::vector<engine::Ref<PlaceableGrid>>(columns));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Row-major: on a board 3 columns wide, x = 1 and y = 1 give element 1 * 3 + 1 = 4.
            // Positions past the end of the list keep an empty reference, so the array has its
            // full shape even when cells are missing.
            std::size_t i = static_cast<std::size_t>(y) * columns + x;
            if (i < _gridList.size()) _gridArray[y][x] = _gridList[i];
        }
}

// Compares the index each cell carries, not its place in the list, so an index off the board
// simply gives null, and of two cells with the same index the earlier wins.
PlaceableGrid* GridManager::GetGridByIndex(engine::Int2 gridIndex) const {
    for (const auto& ref : _gridList) {
        PlaceableGrid* cell = ref.Get();
        if (cell && cell->gridIndex == gridIndex) return cell;
    }
    return nullptr;
}

void GridManager::AddEntrance(Entrance* entrance) {
    AppendUnlessListed(entrances, entrance);
}

void GridManager::AddBusToMatchArea(Bus* bus) {
    // A bus recorded twice would make the count reach the number of slots too early.
    if (Contains(busesInMatchArea, bus)) return;
    busesInMatchArea.emplace_back(bus);
    if (busesInMatchArea.size() == matchAreaList.size()) {
        // Stopping the old routine first leaves a single fail check running. With five slots, the
        // fifth different bus gets here.
        levelFailCheck_.Stop();
        levelFailCheck_ = engine::tasks::StartRoutine(this, CheckLevelFail());
    }
}

void GridManager::RemoveBusFromMatchArea(Bus* bus) {
    if (RemoveIfListed(busesInMatchArea, bus)) levelFailCheck_.Stop();
}

void GridManager::AddIcedBus(Bus* bus) {
    AppendUnlessListed(icedBuses, bus);
}

void GridManager::RemoveIcedBus(Bus* bus) {
    RemoveIfListed(icedBuses, bus);
}

void GridManager::AddLockedBus(Bus* bus) {
    AppendUnlessListed(lockedBuses, bus);
}

void GridManager::RemoveLockedBus(Bus* bus) {
    RemoveIfListed(lockedBuses, bus);
}

Bus* GridManager::GetLockedBus(enums::ColorEnum color) const {
    for (const auto& ref : lockedBuses) {
        Bus* bus = ref.Get();
        if (bus && bus->busLock && bus->busLock->IsActive() && bus->busLock->Color() == color) return bus;
    }
    return nullptr;
}

void GridManager::DecreaseIceAmountsOfBuses() {
    // A bus whose ice breaks leaves the list during the pass; the copy keeps the pass whole.
    std::vector<engine::Ref<Bus>> copy = icedBuses;
    for (const auto& ref : copy)
        if (Bus* bus = ref.Get()) bus->DecreaseIceAmount();
}

bool GridManager::IsThereAnyEmptyMatchArea() const {
    // With no slots at all this is false, so IsMatchAreaFull is then true.
    return std::any_of(matchAreaList.begin(), matchAreaList.end(), IsFreeSlot);
}

engine::GameObject* GridManager::GetEmptyMatchArea() const {
    for (const auto& slot : matchAreaList)
        if (IsFreeSlot(slot)) return slot.Get();
    return nullptr;
}

bool GridManager::IsMatchAreaFull() const {
    return !IsThereAnyEmptyMatchArea();
}

void GridManager::CheckEntranceExits() {
    // The pass runs over a copy, so a gate added or removed during CheckExit cannot invalidate the
    // loop.
    std::vector<engine::Ref<Entrance>> copy = entrances;
    for (const auto& ref : copy)
        if (Entrance* gate = ref.Get()) gate->CheckExit();
}

void GridManager::MoveHumanGroupsToBuses() {
    // HumanGroup::TryToMoveToBus takes the first bus that fits in this order, so nearly full buses
    // fill up first. The order is not refreshed as seats are taken during the pass, and buses with
    // equal seats may come in either order.
    std::sort(busesInMatchArea.begin(), busesInMatchArea.end(), [](const auto& a, const auto& b) {
        std::size_t sa = a ? a->humanGroupTargetPositions.size() : 0;
        std::size_t sb = b ? b->humanGroupTargetPositions.size() : 0;
        return sa < sb;
    });
    std::vector<engine::Ref<TargetQueue>> copy = targetQueues;
    for (const auto& ref : copy)
        if (TargetQueue* queue = ref.Get()) queue->TryToMoveBuses();
}

void GridManager::CheckLevelCompleted() {
    for (const auto& ref : targetQueues) {
        const TargetQueue* queue = ref.Get();
        // One queue with a group left is enough to hold the win back; a queue that is gone counts
        // as empty.
        if (queue && !queue->humanGroups.empty()) return;
    }
    if (auto* game = managers::GameManager::Instance()) game->CompleteLevel();
}

void GridManager::AddMatchAreaToList(engine::GameObject* go) {
    matchAreaList.emplace_back(go);
}

void GridManager::AddTargetQueue(TargetQueue* targetQueue) {
    targetQueues.emplace_back(targetQueue);
}

void GridManager::ClearLists() {
    matchAreaList.clear();
    targetQueues.clear();
    entrances.clear();
    icedBuses.clear();
    lockedBuses.clear();
}

bool GridManager::IsAnyQueueMovingUp() const {
    for (const auto& ref : targetQueues) {
        const TargetQueue* queue = ref.Get();
        if (queue && !queue->myHumanGroup && !queue->humanGroups.empty()) return true;
    }
    return false;
}

bool GridManager::IsAnyBusStillComing() const {
    for (const auto& ref : busesInMatchArea) {
        const Bus* bus = ref.Get();
        if (bus && (!bus->movingHumanGroups.empty() || bus->isMovingToMatchArea)) return true;
    }
    return false;
}

engine::tasks::Task GridManager::CheckLevelFail() {
    if (busesInMatchArea.size() < matchAreaList.size()) co_return;
    // The loop ends only after a pass that finds neither a queue moving up nor a bus still coming.
    // If both are found, the pass waits twice, 0.4 s in all, before looking again.
    bool comingFound = true;
    while (comingFound) {
        comingFound = false;
        // Each pass stops at its first hit and waits there; the lists may change meanwhile.
        if (IsAnyQueueMovingUp()) {
            comingFound = true;
            co_await engine::tasks::WaitSeconds(0.2);
        }
        if (IsAnyBusStillComing()) {
            comingFound = true;
            co_await engine::tasks::WaitSeconds(0.2);
        }
    }
    // Slots may have been added during the waits, and that does not stop this routine, so the
    // counts are compared again: five buses on six slots no longer lose the level.
    if (busesInMatchArea.size() >= matchAreaList.size()) {
        if (auto* game = managers::GameManager::Instance())
            game->FailLevel(managers::LevelFailType::NoSpaceLeft);
    }
}

}  // namespace tandrel::game
