// The colour table of bus bodies (an authored data asset); a look-up takes the first entry of
// the colour, in list order.
#pragma once

#include <vector>

#include "data/bus_material_data.h"

namespace tandrel::data {

class BusMaterialDataSO {
public:
    BusMaterialDataSO() = default;
    explicit BusMaterialDataSO(std::vector<BusMaterialData> materialDataList)
        : _materialDataList(std::move(materialDataList)) {}

    // None when the colour has no entry.
    const BusMaterialData* GetMaterialData(enums::ColorEnum colorEnum) const;

    const std::vector<BusMaterialData>& MaterialDataList() const { return _materialDataList; }

private:
    std::vector<BusMaterialData> _materialDataList;
};

}  // namespace tandrel::data
