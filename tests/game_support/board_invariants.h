// Board invariants that hold at every frame of a level, for tests that play at random:
//  - between drags, every board cell that names a bus is one of that bus's cells, and every bus
//    on the board is named by exactly its cells (a bus on its way out by some of them);
//  - a loading slot holds at most one bus;
//  - a passenger group goes only to a bus of its colour, never to more groups than its seats;
//  - a bus leaves the board once, through a gate of its colour.
// The last two are read from the trace, which the checker listens to while it lives.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/trace.h"
#include "engine/core/world.h"
#include "game/bus.h"
#include "game/bus_mover.h"
#include "game/grid_manager.h"

namespace tandrel::testing {

class BoardInvariants {
public:
    // `checkCells`: also check the board's cell bookkeeping.
    explicit BoardInvariants(engine::World& world, bool checkCells = true)
        : world_(world), checkCells_(checkCells) {
        engine::Trace::SetSink([this](const std::string& line) { events_.push_back(line); });
    }
    ~BoardInvariants() { engine::Trace::SetSink(nullptr); }
    BoardInvariants(const BoardInvariants&) = delete;
    BoardInvariants& operator=(const BoardInvariants&) = delete;

    // Checks the board as it stands after a frame and the events of that frame.
    void CheckFrame() {
        frame_ = world_.GetTime().frameCount;
        std::map<std::string, game::Bus*> buses;
        for (const auto& object : world_.Objects()) {
            if (!object) continue;
            if (auto* bus = object->GetComponent<game::Bus>()) {
                buses[object->name()] = bus;
                // Seats as the bus has them when first seen, before any group is sent.
                seats_.try_emplace(object->name(), bus->humanGroupTargetPositions.size());
            }
        }
        if (checkCells_) CheckCells(buses);
        CheckSlots();
        CheckEvents(buses);
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    void Fault(const std::string& what) {
        if (faults_.size() < 20) faults_.push_back("frame " + std::to_string(frame_) + ": " + what);
    }

    static std::string Cells(const std::set<std::pair<int, int>>& cells) {
        std::string text = "{";
        for (const auto& [x, y] : cells) text += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        return text + " }";
    }

    // While a bus is in the finger its cells follow it cell by cell; the board is checked between
    // drags, when gates and the fail check read it.
    void CheckCells(const std::map<std::string, game::Bus*>& buses) {
        auto* grid = game::GridManager::Instance();
        if (!grid) return;
        for (const auto& object : world_.Objects()) {
            auto* mover = object ? object->GetComponent<game::BusMover>() : nullptr;
            if (mover && mover->CurrentBus()) return;
        }
        std::map<const game::Bus*, std::set<std::pair<int, int>>> named;
        owner_.clear();
        for (const auto& ref : grid->GridList()) {
            const game::PlaceableGrid* cell = ref.Get();
            if (!cell || !cell->BasePlacable()) continue;
            const auto* bus = dynamic_cast<const game::Bus*>(cell->BasePlacable());
            if (!bus) continue;
            named[bus].insert({cell->gridIndex.x, cell->gridIndex.y});
            owner_[{cell->gridIndex.x, cell->gridIndex.y}] = bus->gameObject().name();
        }
        for (const auto& [name, bus] : buses) {
            std::set<std::pair<int, int>> listed;
            for (engine::Int2 c : bus->occupiedGrids) {
                if (!listed.insert({c.x, c.y}).second) Fault(name + " lists a cell twice");
            }
            auto it = named.find(bus);
            const std::set<std::pair<int, int>> none;
            const auto& naming = it == named.end() ? none : it->second;
            // A bus on its way out still lists the cells it stood on, where another bus may
            // already have moved in; every cell naming it is still one of them.
            const bool leaving = bus->HasExitedGameArea();
            if (leaving ? !std::includes(listed.begin(), listed.end(), naming.begin(), naming.end())
                        : listed != naming) {
                std::string owners;
                for (const auto& c : listed)
                    if (!naming.count(c))
                        owners += " (" + std::to_string(c.first) + "," + std::to_string(c.second) + ") is " +
                                  (owner_.count(c) ? owner_[c] : std::string("free"));
                Fault(name + ": the cells naming it " + Cells(naming) + " are not the cells it lists " +
                      Cells(listed) + owners);
            }
        }
    }

    void CheckSlots() {
        auto* grid = game::GridManager::Instance();
        if (!grid) return;
        for (const auto& ref : grid->matchAreaList) {
            const engine::GameObject* slot = ref.Get();
            if (!slot) continue;
            int held = 0;
            for (int i = 0; i < slot->transform().childCount(); ++i)
                if (slot->transform().GetChild(i)->gameObject().GetComponent<game::Bus>()) ++held;
            if (held > 1) Fault(slot->name() + " holds " + std::to_string(held) + " buses");
        }
    }

    void CheckEvents(const std::map<std::string, game::Bus*>& buses) {
        for (const std::string& line : events_) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_discarded()) {
                Fault("a trace line is not JSON: " + line);
                continue;
            }
            const std::string kind = event.value("event", "");
            if (kind != "group_sent" && kind != "bus_left_gate") continue;
            const std::string name = event.value("bus", "");
            auto bus = buses.find(name);
            if (bus == buses.end()) {
                Fault(kind + " names no bus: " + name);
                continue;
            }
            const int busColor = static_cast<int>(bus->second->ColorEnum());
            if (event.value("color", -1) != busColor)
                Fault(kind + ": " + name + " of colour " + std::to_string(busColor) + " met colour " +
                      std::to_string(event.value("color", -1)));
            if (kind == "group_sent" && ++groupsSent_[name] > seats_[name])
                Fault(name + " was sent more groups than its " + std::to_string(seats_[name]) + " seats");
            if (kind == "bus_left_gate" && ++departures_[name] > 1) Fault(name + " left the board twice");
        }
        events_.clear();
    }

    engine::World& world_;
    bool checkCells_ = true;
    std::map<std::pair<int, int>, std::string> owner_;
    long frame_ = 0;
    std::vector<std::string> events_;
    std::map<std::string, std::size_t> seats_;
    std::map<std::string, std::size_t> groupsSent_;
    std::map<std::string, int> departures_;
    std::vector<std::string> faults_;
};

}  // namespace tandrel::testing
