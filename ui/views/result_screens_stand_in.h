// Stands in for the level-result screens until they exist: a won level goes straight on to the
// level that progression chose, and a lost level is played again. It sits on the game canvas;
// delete it (and its line in scenes/game_canvas.cpp) when the level-complete and level-fail
// views arrive.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/tasks/routine.h"

namespace tandrel::ui {

class ResultScreensStandIn : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnLevelEnded();
    // One frame later, so level progression has heard the same notification and moved its
    // counters on whatever the order of the listeners.
    engine::tasks::Task LoadCurrentLevelNextFrame();

    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
