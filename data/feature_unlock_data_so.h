// The new board elements introduced to the player one at a time, in list order, each at the
// level identifier of its record (an authored data asset). The records' introduced flags
// change during a run; they are not saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace tandrel {

struct FeatureUnlockData;

class FeatureUnlockDataSO {
public:
    enum class ObjectEnum : std::int32_t {
        None = 0,
        Lock = 1,
        Spawner = 2,
    };

    std::vector<FeatureUnlockData> featureUnlockDataList;
};

// One feature. It sits here, with the asset, because its kind is the asset's own enumeration.
struct FeatureUnlockData {
    FeatureUnlockDataSO::ObjectEnum featureEnum = FeatureUnlockDataSO::ObjectEnum::None;
    std::string name;
    // Shown by the feature pop-up.
    engine::ui::Sprite featureSprite;
    // Shown by the progress bar towards the feature.
    engine::ui::Sprite featureBarSprite;
    // The level identifier (an entry of the remote level list) that introduces the feature.
    int32_t unlockLevelIndex = 0;
    // The feature has been introduced.
    bool isUnlocked = false;
};

}  // namespace tandrel
