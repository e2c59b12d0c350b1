/*
 * Checks that wall look-ups give the address of the prefab stored in their list, so identity tells
 * which entry was picked although the prefabs are all built alike.
 */
#include "data/game_prefabs.h"

#include <gtest/gtest.h>

namespace tandrel::data {
namespace {

using enum_holder::WallType;

TEST(GamePrefabs, WallLookUpsFollowListOrderWithinAType) {
    GamePrefabs prefabs;
    prefabs.wallPrefabList = {{WallType::Corner, {}}, {WallType::Straight, {}}, {WallType::Straight, {}}};
    prefabs.wallVariantList = {{WallType::Straight, {}}, {WallType::Corner, {}}, {WallType::Straight, {}}};

    EXPECT_EQ(prefabs.GetWallPrefab(WallType::Straight), &prefabs.wallPrefabList[1].prefab);
    EXPECT_EQ(prefabs.GetWallPrefab(WallType::Corner), &prefabs.wallPrefabList[0].prefab);
    EXPECT_EQ(prefabs.GetWallPrefab(WallType::NoSidesEmpty), nullptr);

    EXPECT_EQ(prefabs.GetWallVariantPrefab(WallType::Straight, 0), &prefabs.wallVariantList[0].prefab);
    // The index counts only walls of the asked type: Straight stands at 0 and 2, so index 1 passes
    // over the Corner and lands on entry 2.
    EXPECT_EQ(prefabs.GetWallVariantPrefab(WallType::Straight, 1), &prefabs.wallVariantList[2].prefab);
    EXPECT_EQ(prefabs.GetWallVariantPrefab(WallType::Straight, 2), nullptr) << "as many as there are";
    EXPECT_EQ(prefabs.GetWallVariantPrefab(WallType::Corner, -1), nullptr);
    EXPECT_EQ(prefabs.GetWallVariantPrefab(WallType::OneSideEmpty, 0), nullptr);
}

}  // namespace
}  // namespace tandrel::data
