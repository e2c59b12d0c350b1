// The pools of the flying reward icons: for coins, lives and each booster, one of icons and
// one of the emitters that send them. Emitters and icons go back to their pools themselves,
// so the pools never take them back on a timer.
#pragma once

#include "managers/pool_manager.h"

namespace scenes {

void AddRewardIconPools(tandrel::PoolManager& pools);

}  // namespace scenes
