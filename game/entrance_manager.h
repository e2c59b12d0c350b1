// Holds the board's gates and a delayed level win: input stops at once and the level is
// completed a second later, unless the level has already ended or the manager is gone.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "game/entrance.h"

namespace tandrel::game {

class EntranceManager : public engine::Behaviour {
public:
    // Authored: the gates of the board.
    std::vector<engine::Ref<Entrance>> _entranceList;

    const std::vector<engine::Ref<Entrance>>& EntranceList() const { return _entranceList; }

    // Stops the finger's input, waits 1 s of real time and completes the level; does nothing
    // once the level is won or lost.
    engine::tasks::Task WinGame();

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::game
