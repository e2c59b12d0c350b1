// Material: how a mesh is painted: a main colour and named properties (floats and colours), as
// the game's shaders name them ("_Color", "_BaseColor", "_OutlineSize"...). Renderers hold a
// material through a shared pointer, so one material can paint many renderers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::render {

class Material {
public:
    Material() = default;
    explicit Material(Color color, std::string name = {});

    std::string name;

    // The "_Color" property.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    bool HasProperty(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // 0 when the material has no such property.
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(std::string_view property, const Color& value);
    // Clear (0, 0, 0, 0) when the material has no such property.
    Color GetColor(std::string_view property) const;

    // The colour the lit shader paints with: "_BaseColor", else "_AlbedoColor", else "_Color".
    Color MainColor() const;
    // Width of the dark rim drawn around the mesh ("_OutlineWidth" or "_OutlineSize"; 0: none),
    // in thousandths of a world unit, and its colour ("_OutlineColor", black by default).
    float OutlineWidth() const;
    Color OutlineColor() const;

    // Grows on every change, so a renderer can tell when its cached values are stale.
    unsigned Version() const { return version_; }

private:
    struct Property {
        std::string name;
        bool isColor;
        Vec4 value;
    };
    const Property* Find(std::string_view property) const;
    Property& FindOrAdd(std::string_view property, bool isColor);

    std::vector<Property> properties_;
    unsigned version_ = 0;
};

}  // namespace engine::render
