/*
 * Turns one swatch list into two colour tables, so a colour has the same tint in both. Each table
 * is built on the first request for it and then kept for the whole run. Later calls return the
 * same shared, read-only object.
 */
#include "scenes/material_assets.h"

#include <string>
#include <vector>

namespace scenes {

using tandrel::enums::ColorEnum;

namespace {

struct Swatch {
    ColorEnum color;
    const char* name;
    unsigned rgba;
};

// One tint per colour of play.
constexpr Swatch kSwatches[] = {
    {ColorEnum::Blue, "Blue", 0x3FA9F5FF},         {ColorEnum::Brown, "Brown", 0x8D5A3BFF},
    {ColorEnum::DarkBlue, "DarkBlue", 0x2E3F9EFF}, {ColorEnum::Green, "Green", 0x4CC35AFF},
    {ColorEnum::Orange, "Orange", 0xFF9A2EFF},     {ColorEnum::Pink, "Pink", 0xFF7EC3FF},
    {ColorEnum::Purple, "Purple", 0x9B5DE5FF},     {ColorEnum::Red, "Red", 0xE84545FF},
    {ColorEnum::Yellow, "Yellow", 0xFFD23FFF},
};

// The kind goes before the swatch's name, so Blue becomes Colour_Blue in one table and Bus_Blue in
// the other. Each call makes a new material, so the two tables share tints but no material
// objects.
std::shared_ptr<engine::render::Material> MakeMaterial(const Swatch& s, const char* kind) {
    return std::make_shared<engine::render::Material>(engine::Color::FromHex(s.rgba),
                                                      std::string(kind) + s.name);
}

}  // namespace

std::shared_ptr<const tandrel::data::MaterialDataSO> MaterialDataAsset() {
    static const auto asset = [] {
        std::vector<tandrel::data::MaterialData> list;
        for (const Swatch& s : kSwatches)
            list.emplace_back(s.color, engine::Color::FromHex(s.rgba), MakeMaterial(s, "Colour_"));
        return std::make_shared<const tandrel::data::MaterialDataSO>(std::move(list));
    }();
    return asset;
}

std::shared_ptr<const tandrel::data::BusMaterialDataSO> BusMaterialDataAsset() {
    static const auto asset = [] {
        // These entries take the material before the tint, the reverse of the order in
        // MaterialDataAsset.
        std::vector<tandrel::data::BusMaterialData> list;
        for (const Swatch& s : kSwatches)
            list.emplace_back(s.color, MakeMaterial(s, "Bus_"), engine::Color::FromHex(s.rgba));
        return std::make_shared<const tandrel::data::BusMaterialDataSO>(std::move(list));
    }();
    return asset;
}

}  // namespace scenes
