// A single passenger walking its path inside a bus to its seat: level points at the walking
// speed, facing the point; ladder points (Up or Down) at the ladder speed, facing +z, with the
// climbing animation. At the end of the path the machine goes back to idle.
#pragma once

#include <memory>
#include <vector>

#include "data/human_settings_so.h"
#include "engine/core/object.h"
#include "game/bus_path_data.h"
#include "game/bus_slot.h"
#include "game/human_state.h"

namespace tandrel::game {

class Bus;

class HumanMoveBusState final : public HumanState {
public:
    static constexpr float DistanceThreshold = 0.05f;

    HumanMoveBusState(Human* human, HumanStateHandler* stateHandler,
                      std::shared_ptr<const data::HumanSettingsSO> humanSettingsSO);

    // What the walk needs; handed over before the state is entered.
    void UpdateState(engine::Ref<Bus> bus, std::shared_ptr<BusSlot> slot,
                     std::vector<BusPathData> pathDataList);

    // Restarts the path, turns per-frame handling on and runs.
    void OnStateEnter() override;
    // One step of the walk by the frame time.
    void OnStateUpdate() override;
    // The seat counts as reached; the figure turns to face -z.
    void OnStateExit() override;

    int CurrentPathIndex() const { return _currentPathIndex; }
    bool IsLadderMovementActive() const { return _isLadderMovementActive; }

private:
    void ReturnAndStartClimbingAnimation();

    int _currentPathIndex = 0;
    bool _isLadderMovementActive = false;
    std::shared_ptr<const data::HumanSettingsSO> _humanSettingsSO;
    engine::Ref<Bus> _bus;
    std::shared_ptr<BusSlot> _slot;
    std::vector<BusPathData> _pathDataList;
};

}  // namespace tandrel::game
