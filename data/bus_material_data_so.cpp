/*
 * Looks up a colour's entry by linear scan and returns a pointer into the table.
 */
#include "data/bus_material_data_so.h"

namespace tandrel::data {

const BusMaterialData* BusMaterialDataSO::GetMaterialData(enums::ColorEnum colorEnum) const {
    for (const BusMaterialData& d : _materialDataList)
        if (d.ColorEnum() == colorEnum) return &d;
    return nullptr;
}

}  // namespace tandrel::data
