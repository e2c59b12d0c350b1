// The colour tables as authored: the materials and display tints of gates and passengers,
// and of bus bodies, one entry per colour of the levels.
#pragma once

#include <memory>

#include "data/bus_material_data_so.h"
#include "data/material_data_so.h"

namespace scenes {

std::shared_ptr<const tandrel::data::MaterialDataSO> MaterialDataAsset();
std::shared_ptr<const tandrel::data::BusMaterialDataSO> BusMaterialDataAsset();

}  // namespace scenes
