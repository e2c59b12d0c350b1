// The level editor's plain palette.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace tandrel::data {

struct EditorColors {
    std::vector<engine::Color> EditorColorsArray;
};

}  // namespace tandrel::data
