// Which new board element the player meets next: the next feature of the authored list not yet
// introduced, the last one introduced, and whether the level being played introduces one. On
// the very first launch it clears the list's introduced flags. Belongs to its scene; the first
// one stays registered.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/feature_unlock_data_so.h"
#include "engine/core/component.h"
#include "engine/core/single_instance.h"

namespace tandrel {

class FeatureManager : public engine::Behaviour, public engine::SingleInstance<FeatureManager> {
public:
    static constexpr const char* kFeatureFirstStartKey = "FeatureFirstStart";

    // Authored; the feature pop-up changes its records' flags for the rest of the run.
    std::shared_ptr<FeatureUnlockDataSO> featureUnlockDataSO;
    // No feature is left to introduce (also for an empty list); set when the manager starts.
    bool areAllFeaturesUnlocked = false;

    // The first feature not yet introduced, or none; the feature pop-up shows it and marks it
    // introduced when it closes.
    FeatureUnlockData* GetNextFeatureUnlockData() const;
    // The last introduced feature before the first one that is not; when the very first is
    // not, a stand-in introduced at level 1; none for an empty list.
    std::optional<FeatureUnlockData> GetLastUnlockedData() const;
    // 0-based position in the remote level list of that feature's level; -1 when the list does
    // not hold it (or there is no feature at all).
    int32_t GetLastUnlockedFeatureLevelIndex() const;
    // The next feature is introduced by the level being played.
    bool IsFeatureUnlocked() const;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void ResetFeatureDataOnFirstStart();
    void UpdateAreAllFeaturesUnlocked();
};

}  // namespace tandrel
