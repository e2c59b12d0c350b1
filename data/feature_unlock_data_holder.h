// An older form of the feature table, kept with the editor's assets; the game does not read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enum_holder.h"
#include "engine/ui/sprite.h"

namespace tandrel::data {

struct FeatureUnlockData {
    enum_holder::ObjectType featureEnum = enum_holder::ObjectType::Normal;
    std::string name;
    engine::ui::Sprite featureSprite;
    engine::ui::Sprite featureBarSprite;
    int32_t unlockLevelIndex = 0;
    bool isUnlocked = false;
};

class FeatureUnlockDataHolder {
public:
    std::vector<FeatureUnlockData> featureUnlockDataList;
};

}  // namespace tandrel::data
