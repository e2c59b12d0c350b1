#include "data/game_prefabs.h"

namespace tandrel::data {

namespace {

// The template of the entry at position n among the list's entries of that type.
const ObjectTemplate* NthOfType(const std::vector<WallPrefabData>& list, enum_holder::WallType wallType,
                                int n) {
    if (n < 0) return nullptr;
    for (const WallPrefabData& entry : list) {
        if (entry.wallType != wallType) continue;
        if (n-- == 0) return &entry.prefab;
    }
    return nullptr;
}

}  // namespace

const ObjectTemplate* GamePrefabs::GetWallPrefab(enum_holder::WallType wallType) const {
    return NthOfType(wallPrefabList, wallType, 0);
}

const ObjectTemplate* GamePrefabs::GetWallVariantPrefab(enum_holder::WallType wallType,
                                                        int variantType) const {
    return NthOfType(wallVariantList, wallType, variantType);
}

}  // namespace tandrel::data
