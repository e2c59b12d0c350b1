/*
 * Supplies the list of unlockable features, one per world, and the manager that works on it.
 * FeatureUnlockDataAsset asks the current world for its holder service, whose constructor makes
 * the list. BuildFeatureManager hands over that same shared list, so changes made through one
 * pointer are seen through the others.
 */
#include "scenes/feature_assets.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "managers/feature_manager.h"

namespace scenes {

namespace {

using tandrel::FeatureUnlockData;
using tandrel::FeatureUnlockDataSO;

// Makes a new, changeable list on each call; a static one would carry the marks made in one run
// over to the next.
std::shared_ptr<FeatureUnlockDataSO> AuthoredFeatures() {
    auto asset = std::make_shared<FeatureUnlockDataSO>();
    asset->featureUnlockDataList = {
        FeatureUnlockData{.featureEnum = FeatureUnlockDataSO::ObjectEnum::Lock,
                          .name = "Lock",
                          .featureSprite = {.name = "icon_lock"},
                          .featureBarSprite = {.name = "icon_lock"},
                          .unlockLevelIndex = 4,
                          .isUnlocked = false},
        FeatureUnlockData{.featureEnum = FeatureUnlockDataSO::ObjectEnum::Spawner,
                          .name = "Spawner",
                          .featureSprite = {.name = "icon_spawner"},
                          .featureBarSprite = {.name = "icon_spawner"},
                          .unlockLevelIndex = 12,
                          .isUnlocked = false},
    };
    return asset;
}

// Holds the run's list for as long as the world lives.
class FeatureAssetHolder final : public engine::WorldService {
public:
    explicit FeatureAssetHolder(engine::World&) : asset(AuthoredFeatures()) {}
    std::shared_ptr<FeatureUnlockDataSO> asset;
};

}  // namespace

std::shared_ptr<FeatureUnlockDataSO> FeatureUnlockDataAsset() {
    // Needs a current world. The caller shares ownership, so the list stays valid for as long as
    // the pointer is held.
    return engine::World::Current().Service<FeatureAssetHolder>().asset;
}

void BuildFeatureManager() {
    engine::CreateGameObject("FeatureManager")->AddComponent<tandrel::FeatureManager>()->featureUnlockDataSO =
        FeatureUnlockDataAsset();
}

}  // namespace scenes
