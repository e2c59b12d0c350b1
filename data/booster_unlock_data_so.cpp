/*
 * Finds a record by scanning the list from the front; the pointer returned refers into that list.
 */
#include "data/booster_unlock_data_so.h"

namespace tandrel::data {

const BoosterUnlockData* BoosterUnlockDataSO::GetBoosterUnlockDataByBoosterType(
    enums::BoosterObjectEnum boosterType) const {
    for (const BoosterUnlockData& d : _boosterUnlockDataList)
        if (d.BoosterEnum() == boosterType) return &d;
    return nullptr;
}

}  // namespace tandrel::data
