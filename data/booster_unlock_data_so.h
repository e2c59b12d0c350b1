// The boosters' authored records (a data asset), one per booster in list order.
#pragma once

#include <vector>

#include "data/booster_unlock_data.h"

namespace tandrel::data {

class BoosterUnlockDataSO {
public:
    BoosterUnlockDataSO() = default;
    explicit BoosterUnlockDataSO(std::vector<BoosterUnlockData> boosterUnlockDataList)
        : _boosterUnlockDataList(std::move(boosterUnlockDataList)) {}

    // The first record of the booster, or none. It lives as long as the asset.
    const BoosterUnlockData* GetBoosterUnlockDataByBoosterType(enums::BoosterObjectEnum boosterType) const;

    const std::vector<BoosterUnlockData>& BoosterUnlockDataList() const { return _boosterUnlockDataList; }

private:
    std::vector<BoosterUnlockData> _boosterUnlockDataList;
};

}  // namespace tandrel::data
