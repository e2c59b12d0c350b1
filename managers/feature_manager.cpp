/*
 * Answers questions about feature introduction from the isUnlocked flags of one authored list,
 * whose order decides which feature is next. Levels are compared by identifier: a feature's
 * unlockLevelIndex is matched against the entries of the remote level list, not against positions
 * in it.
 */
#include "managers/feature_manager.h"

#include <algorithm>
#include <vector>

#include "engine/prefs/preferences.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel {

namespace {

std::vector<FeatureUnlockData>* ListOf(const std::shared_ptr<FeatureUnlockDataSO>& asset) {
    return asset ? &asset->featureUnlockDataList : nullptr;
}

}  // namespace

void FeatureManager::Awake() {
    RegisterKeepFirst(this);
}

void FeatureManager::Start() {
    // The reset comes first, so that areAllFeaturesUnlocked is worked out from the cleared flags.
    ResetFeatureDataOnFirstStart();
    UpdateAreAllFeaturesUnlocked();
}

void FeatureManager::ResetFeatureDataOnFirstStart() {
    // A stored value other than 0 means an earlier launch has done the reset, so the flags stay as
    // they are.
    if (engine::PlayerPrefs::GetInt(kFeatureFirstStartKey, 0) != 0) return;
    engine::PlayerPrefs::SetInt(kFeatureFirstStartKey, 1);
    if (auto* list = ListOf(featureUnlockDataSO))
        for (FeatureUnlockData& feature : *list) feature.isUnlocked = false;
}

void FeatureManager::UpdateAreAllFeaturesUnlocked() {
    auto* list = ListOf(featureUnlockDataSO);
    areAllFeaturesUnlocked = !list || std::all_of(list->begin(), list->end(),
                                                  [](const FeatureUnlockData& f) { return f.isUnlocked; });
}

FeatureUnlockData* FeatureManager::GetNextFeatureUnlockData() const {
    if (auto* list = ListOf(featureUnlockDataSO))
        for (FeatureUnlockData& feature : *list)
            if (!feature.isUnlocked) return &feature;
    return nullptr;
}

std::optional<FeatureUnlockData> FeatureManager::GetLastUnlockedData() const {
    const auto* list = ListOf(featureUnlockDataSO);
    if (!list || list->empty()) return std::nullopt;
    const FeatureUnlockData* last = nullptr;
    for (const FeatureUnlockData& feature : *list) {
        // Stops at the first gap: with flags true, false, true the result is the first feature,
        // not the third.
        if (!feature.isUnlocked) break;
        last = &feature;
    }
    if (last) return *last;
    FeatureUnlockData placeholder;
    placeholder.unlockLevelIndex = 1;
    return placeholder;
}

int32_t FeatureManager::GetLastUnlockedFeatureLevelIndex() const {
    const std::optional<FeatureUnlockData> last = GetLastUnlockedData();
    if (!last) return -1;
    const std::vector<int32_t>& levels = managers::RemoteConfigService::Levels();
    auto it = std::find(levels.begin(), levels.end(), last->unlockLevelIndex);
    // With levels 4, 7, 9 and a feature at level 7 this gives 1.
    return it == levels.end() ? -1 : static_cast<int32_t>(it - levels.begin());
}

bool FeatureManager::IsFeatureUnlocked() const {
    const FeatureUnlockData* next = GetNextFeatureUnlockData();
    if (!next) return false;
    const managers::LevelManager* levelManager = managers::LevelManager::Instance();
    if (!levelManager) return false;
    // The level identifier at the position being played; a position past the list has none.
    const std::vector<int32_t>& levels = managers::RemoteConfigService::Levels();
    const int32_t position = levelManager->CurrentLevelNumber();
    // Positions count from 1, so 0 and anything above the list's size are refused before indexing.
    // With levels 4, 7, 9, position 2 reads entry 1, level 7.
    if (position < 1 || position > static_cast<int32_t>(levels.size())) return false;
    return next->unlockLevelIndex == levels[static_cast<std::size_t>(position - 1)];
}

}  // namespace tandrel
