/*
 * Keeps a material's properties in a small list searched by name, each value stored as a Vec4
 * whatever its kind. Setters go through FindOrAdd and raise the version, even when the value is
 * unchanged; getters go through Find and fall back to a default.
 */
#include "engine/render/material.h"

namespace engine::render {

Material::Material(Color color, std::string materialName) : name(std::move(materialName)) {
    SetColor(color);
}

const Material::Property* Material::Find(std::string_view property) const {
    for (const Property& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}

// The reference holds until the next property is added, which may move the list. An existing
// property takes the kind of the latest setter.
Material::Property& Material::FindOrAdd(std::string_view property, bool isColor) {
    for (Property& p : properties_)
        if (p.name == property) {
            p.isColor = isColor;
            return p;
        }
    properties_.push_back({std::string(property), isColor, Vec4(0)});
    return properties_.back();
}

bool Material::HasProperty(std::string_view property) const {
    return Find(property) != nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    FindOrAdd(property, false).value = Vec4(value, 0, 0, 0);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->value.x : 0.0f;
}

void Material::SetColor(std::string_view property, const Color& c) {
    FindOrAdd(property, true).value = Vec4(c.r, c.g, c.b, c.a);
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property);
    if (!p) return Color::Clear();
    // The kind is not checked: a float of 2 reads as (2, 0, 0, 0).
    return {p->value.x, p->value.y, p->value.z, p->value.w};
}

Color Material::MainColor() const {
    for (const char* n : {"_BaseColor", "_AlbedoColor", "_Color"}) {
        const Property* p = Find(n);
        // A float under one of these names is passed over and the next name is tried.
        if (p && p->isColor) return {p->value.x, p->value.y, p->value.z, p->value.w};
    }
    return Color::White();
}

float Material::OutlineWidth() const {
    if (const Property* p = Find("_OutlineWidth")) return p->value.x;
    if (const Property* p = Find("_OutlineSize")) return p->value.x;
    return 0.0f;
}

Color Material::OutlineColor() const {
    const Property* p = Find("_OutlineColor");
    return p && p->isColor ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::Black();
}

}  // namespace engine::render
