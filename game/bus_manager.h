// The level's bus registry: it lists the level's buses, works out each cell's ordered walk
// over its bus when the level is created, and sets the level's coin reward (5 per bus) when
// the level starts. Scene-local.
#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "game/bus.h"
#include "game/bus_path_finder.h"

namespace tandrel::game {

class BusManager : public engine::Behaviour, public engine::SingleInstance<BusManager> {
public:
    static constexpr int kRewardPerBus = 5;

    BusPathFinder _pathFinder;
    engine::Ref<engine::Transform> _busParent;
    // Authored with the scene.
    std::vector<engine::Ref<Bus>> _busList;

    engine::Transform* BusParent() const { return _busParent.Get(); }
    void SetBusParent(engine::Transform* value) { _busParent = value; }
    const std::vector<engine::Ref<Bus>>& BusList() const { return _busList; }
    void SetBusList(std::vector<engine::Ref<Bus>> value) { _busList = std::move(value); }

    // The first listed bus of that colour, or none.
    Bus* GetBusByColorEnum(enums::ColorEnum colorEnum) const;
    void MakeSingleton();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::game
