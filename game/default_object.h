// A coloured board object without behaviour.
#pragma once

#include "data/enums.h"
#include "game/base_placeable.h"

namespace tandrel {

class DefaultObject : public BasePlaceable {
public:
    enums::ColorEnum color = enums::ColorEnum::None;

    void Init(engine::Int2 index, enums::ColorEnum colorEnum) {
        gridIndex = index;
        color = colorEnum;
    }
};

}  // namespace tandrel
