// Data assets as the editor authored them, shared by every scene that uses them.
#pragma once

#include <memory>

#include "data/input_settings.h"

namespace scenes {

std::shared_ptr<const tandrel::data::InputSettings> InputSettingsAsset();

}  // namespace scenes
