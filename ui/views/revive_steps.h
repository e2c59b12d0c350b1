// The steps both keep-playing pop-ups (out of space, time up) share: balances and reports, the
// price shown, the revive button's check of the coins, its payment and free booster, and the
// decline that fails the level.
#pragma once

#include <cstdint>

#include "economy/params.h"
#include "managers/level_fail_type.h"

namespace engine::ui {
class Label;
}

namespace tandrel {
class BoosterButton;
}

namespace tandrel::ui {

int32_t Balance(const char* key);

// The revive's price now, shown on `text` when there is one.
int32_t RefreshReviveCost(engine::ui::Label* text);

// The revive button's first steps: the haptic and "keep_playing_clicked"; with fewer coins
// than `cost` it opens the in-level shop, reports "keep_playing_cantafford" and returns false
// (the pop-up stays).
bool ReviveAffordable(int32_t cost);
// Takes `cost` coins and counts the revive; the caller reports the purchase in between.
void PayRevive(int32_t cost);
void CountRevive();
// The free booster a revive grants, fired through its booster's button (`passControlState`: past
// the button's control state, or through its own click gate); `what` names it in the warning
// logged when the scene has no such button.
void FireBoosterForRevive(BoosterButton* button, bool passControlState, const char* what);
// The decline's fail: back in play so the fail counts, unless the level has already ended (a
// decline never turns a won or lost level into another result).
void FailUnlessEnded(managers::LevelFailType type);

}  // namespace tandrel::ui
