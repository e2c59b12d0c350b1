// One entry of the colour table of gates and passengers: a colour, its display tint and the
// material that paints things of that colour.
#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/math/math.h"
#include "engine/render/material.h"

namespace tandrel::data {

class MaterialData {
public:
    MaterialData() = default;
    MaterialData(enums::ColorEnum colorEnum, engine::Color color,
                 std::shared_ptr<engine::render::Material> material)
        : _colorEnum(colorEnum), _color(color), _material(std::move(material)) {}

    enums::ColorEnum ColorEnum() const { return _colorEnum; }
    engine::Color Color() const { return _color; }
    const std::shared_ptr<engine::render::Material>& Material() const { return _material; }

private:
    enums::ColorEnum _colorEnum = enums::ColorEnum::None;
    engine::Color _color;
    std::shared_ptr<engine::render::Material> _material;
};

}  // namespace tandrel::data
