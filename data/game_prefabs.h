// The level editor's templates of board pieces, with look-ups of wall pieces by wall type.
#pragma once

#include <vector>

#include "data/enum_holder.h"
#include "data/wall_prefab_data.h"

namespace tandrel::data {

class GamePrefabs {
public:
    ObjectTemplate gridPrefab;
    ObjectTemplate spawnerPrefab;
    ObjectTemplate defaultObjectPrefab;
    ObjectTemplate wallPrefab;
    std::vector<WallPrefabData> wallPrefabList;
    std::vector<WallPrefabData> wallVariantList;

    // The template of the first wallPrefabList entry of that type; none when there is none.
    const ObjectTemplate* GetWallPrefab(enum_holder::WallType wallType) const;
    // Among the wallVariantList entries of that type, in list order, the template of the one at
    // position variantType; none when there are not that many (or variantType is negative).
    const ObjectTemplate* GetWallVariantPrefab(enum_holder::WallType wallType, int variantType) const;
};

}  // namespace tandrel::data
