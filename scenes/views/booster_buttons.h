// The booster parts of the gameplay screen: the four booster buttons in a row, the frozen
// timer with its frost, and the booster introduction pop-up. The HUD's builder places the row
// and hands over its level timer, which the frozen timer settles over.
#pragma once

#include "engine/core/transform.h"
#include "managers/hammer_booster_button.h"
#include "managers/shuffle_booster_button.h"
#include "managers/time_booster_button.h"
#include "managers/time_booster_frozen_timer.h"
#include "managers/vacuum_booster_button.h"
#include "ui/views/booster_unlock_view.h"

namespace scenes::views {

// The HUD's row of booster buttons, centred along the screen's foot: how far above the foot it
// stands and how tall it is, in the UI's reference units. The level's camera keeps the board
// clear of it.
inline constexpr float kBoosterRowFoot = 36;
inline constexpr float kBoosterRowHeight = 210;

struct BoosterButtons {
    tandrel::VacuumBoosterButton* vacuum = nullptr;
    tandrel::HammerBoosterButton* hammer = nullptr;
    tandrel::TimeBoosterButton* time = nullptr;
    tandrel::ShuffleBoosterButton* shuffle = nullptr;
    tandrel::TimeBoosterFrozenTimer* frozenTimer = nullptr;
};

// The four buttons, left to right, filling `row`; the frozen timer (hidden until used) under
// `overlayParent`, its frost behind all else there, settling over `levelTimer`.
BoosterButtons BuildBoosterButtons(engine::Transform& row, engine::Transform& overlayParent,
                                   engine::Transform* levelTimer);
// The introduction pop-up, on its own canvas under the game canvas.
tandrel::ui::BoosterUnlockView* BuildBoosterUnlockView(engine::Transform& canvas);

}  // namespace scenes::views
