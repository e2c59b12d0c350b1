// The features as authored: the ordered list of new board elements with their pictures and
// unlock levels, and the feature manager of a level scene. The pop-up marks features as
// introduced in the list itself, so each run (world) gets its own copy of the authored list.
#pragma once

#include <memory>

#include "data/feature_unlock_data_so.h"

namespace scenes {

// The current world's list: the authored values when first asked for in a run.
std::shared_ptr<tandrel::FeatureUnlockDataSO> FeatureUnlockDataAsset();
// Adds the FeatureManager object to the scene being built.
void BuildFeatureManager();

}  // namespace scenes
