/*
 * Awake works out an ordered walk from every cell of each bus it can resolve and stores it on that
 * cell as a list of ids; Start then sets the level reward from the length of the same list.
 */
#include "game/bus_manager.h"

#include <string>

#include "economy/currency_manager.h"
#include "engine/core/log.h"

namespace tandrel::game {

void BusManager::MakeSingleton() {
    RegisterSceneLocal(this);
}

void BusManager::Awake() {
    MakeSingleton();
    for (const auto& ref : _busList) {
        Bus* bus = ref.Get();
        if (!bus) continue;
        // Held by reference: SetPathList has to reach the bus's own cells, and GetOrderedPath
        // looks its start cell up by address in this vector.
        std::vector<BusCell>& cells = bus->CellList();
        for (BusCell& cell : cells) {
            std::vector<int32_t> ids;
            if (auto walk = _pathFinder.GetOrderedPath(cell, cells)) {
                for (const BusCell* c : *walk) ids.push_back(c->Id());
            } else {
                engine::Log::Error("BusManager: the cells of bus '" + bus->gameObject().name() +
                                   "' are not all connected; cell " + std::to_string(cell.Id()) +
                                   " gets an empty walk");
            }
            cell.SetPathList(std::move(ids));
        }
    }
}

void BusManager::Start() {
    // The list's length counts, empty references included: four entries give 20.
    if (auto* wallet = economy::CurrencyManager::Instance())
        wallet->thisLevelReward = kRewardPerBus * static_cast<int32_t>(_busList.size());
}

Bus* BusManager::GetBusByColorEnum(enums::ColorEnum colorEnum) const {
    for (const auto& ref : _busList)
        if (Bus* bus = ref.Get(); bus && bus->ColorEnum() == colorEnum) return bus;
    return nullptr;
}

}  // namespace tandrel::game
