// The colour table of gates and passenger groups (an authored data asset). Each look-up takes
// the first entry of the colour, in list order.
#pragma once

#include <memory>
#include <vector>

#include "data/material_data.h"

namespace tandrel::data {

class MaterialDataSO {
public:
    MaterialDataSO() = default;
    explicit MaterialDataSO(std::vector<MaterialData> materialDataList)
        : _materialDataList(std::move(materialDataList)) {}

    // None when the colour has no entry.
    std::shared_ptr<engine::render::Material> GetMaterial(enums::ColorEnum colorEnum) const;
    const MaterialData* GetMaterialData(enums::ColorEnum colorEnum) const;
    // Opaque white when the colour has no entry.
    engine::Color GetColor(enums::ColorEnum colorEnum) const;

    const std::vector<MaterialData>& MaterialDataList() const { return _materialDataList; }

private:
    std::vector<MaterialData> _materialDataList;
};

}  // namespace tandrel::data
