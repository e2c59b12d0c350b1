// The moves left: shown only when the move limit is on and the level is no tutorial; each
// move punches the number, and it flashes red at 5 or fewer.
#pragma once

#include "engine/core/event.h"
#include "ui/elements/counter_holder.h"

namespace tandrel::ui {

class MoveCountHolder : public CounterHolder {
public:
    engine::Ref<engine::ui::Label> moveCountText;

    // Shows or hides the holder for the level just loaded.
    void OnSceneLoaded();
    void OnMoveCountDecreased();
    // Shows the level's moves left and follows its move counter from now on.
    void FollowMoveManager();

    void OnDestroy() override { moveConnection_.Reset(); }

protected:
    engine::ui::Label* CounterLabel() const override { return moveCountText.Get(); }

private:
    void ShowCount();
    engine::Connection moveConnection_;
};

}  // namespace tandrel::ui
