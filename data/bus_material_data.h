// One entry of the colour table of bus bodies: a colour, its material and its display tint.
#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/math/math.h"
#include "engine/render/material.h"

namespace tandrel::data {

class BusMaterialData {
public:
    BusMaterialData() = default;
    BusMaterialData(enums::ColorEnum colorEnum, std::shared_ptr<engine::render::Material> material,
                    engine::Color color)
        : _colorEnum(colorEnum), _material(std::move(material)), _color(color) {}

    enums::ColorEnum ColorEnum() const { return _colorEnum; }
    const std::shared_ptr<engine::render::Material>& Material() const { return _material; }
    engine::Color Color() const { return _color; }

private:
    enums::ColorEnum _colorEnum = enums::ColorEnum::None;
    std::shared_ptr<engine::render::Material> _material;
    engine::Color _color;
};

}  // namespace tandrel::data
