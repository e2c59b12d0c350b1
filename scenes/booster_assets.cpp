/*
 * Holds the unlock records of four boosters in one constant asset and gives it to the manager of
 * the scene being built.
 */
#include "scenes/booster_assets.h"

#include "engine/core/game_object.h"
#include "managers/booster_manager.h"

namespace scenes {

using tandrel::data::BoosterUnlockData;
using tandrel::enums::BoosterObjectEnum;

std::shared_ptr<const tandrel::data::BoosterUnlockDataSO> BoosterUnlockDataAsset() {
    // Built on the first call and shared from then on; the data is const, so scenes built later
    // can use the same object without seeing changes.
    static const auto asset = std::make_shared<const tandrel::data::BoosterUnlockDataSO>(std::vector{
        BoosterUnlockData(BoosterObjectEnum::Vacuum, "Pull the passengers of one colour into their buses!",
                          {.name = "icon_vacuum"}),
        BoosterUnlockData(BoosterObjectEnum::Hammer, "Smash a bus out of your way!", {.name = "icon_hammer"}),
        BoosterUnlockData(BoosterObjectEnum::Time, "Freeze the timer!", {.name = "icon_clock"}),
        BoosterUnlockData(BoosterObjectEnum::Shuffle, "Shuffle the passengers in the queues!",
                          {.name = "icon_shuffle"}),
    });
    return asset;
}

void BuildBoosterManager() {
    auto* manager =
        engine::CreateGameObject("BoosterManager")->AddComponent<tandrel::managers::BoosterManager>();
    // The same shared records for each scene's manager, not a copy.
    manager->boosterUnlockDataSO = BoosterUnlockDataAsset();
    manager->boosterStartCount = 3;
}

}  // namespace scenes
