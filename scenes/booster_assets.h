// The boosters as authored: one record per booster (description and picture) and the booster
// manager of a level scene.
#pragma once

#include <memory>

#include "data/booster_unlock_data_so.h"

namespace scenes {

std::shared_ptr<const tandrel::data::BoosterUnlockDataSO> BoosterUnlockDataAsset();
// Adds the BoosterManager object to the scene being built.
void BuildBoosterManager();

}  // namespace scenes
