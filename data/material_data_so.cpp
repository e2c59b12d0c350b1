/*
 * Finds a colour's entry by one linear scan; the material and tint look-ups both go through it, so
 * they agree on which entry counts.
 */
#include "data/material_data_so.h"

namespace tandrel::data {

const MaterialData* MaterialDataSO::GetMaterialData(enums::ColorEnum colorEnum) const {
    // By reference: the returned pointer must point into the list.
    for (const MaterialData& d : _materialDataList)
        if (d.ColorEnum() == colorEnum) return &d;
    return nullptr;
}

std::shared_ptr<engine::render::Material> MaterialDataSO::GetMaterial(enums::ColorEnum colorEnum) const {
    const MaterialData* d = GetMaterialData(colorEnum);
    return d ? d->Material() : nullptr;
}

engine::Color MaterialDataSO::GetColor(enums::ColorEnum colorEnum) const {
    const MaterialData* d = GetMaterialData(colorEnum);
    return d ? d->Color() : engine::Color::White();
}

}  // namespace tandrel::data
