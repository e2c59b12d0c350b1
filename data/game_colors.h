// The level editor's palette with two material sets per game colour, and two fades that move a
// material's look to that of a palette material, one per toon shading model.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/enum_holder.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/tasks/task.h"

namespace tandrel::data {

class GameColors {
public:
    std::vector<engine::Color> editorColors;
    // Indexed by GameColor value.
    std::vector<std::shared_ptr<engine::render::Material>> type0Materials;
    std::vector<std::shared_ptr<engine::render::Material>> type1Materials;

    // The shader properties the fades read and write.
    static constexpr std::string_view AlbedoColor = "_AlbedoColor";
    static constexpr std::string_view SpecularColor = "_SpecularColor";
    static constexpr std::string_view GoochBrightColor = "_GoochBrightColor";
    static constexpr std::string_view GoochDarkColor = "_GoochDarkColor";
    static constexpr std::string_view RimColor = "_RimColor";
    static constexpr std::string_view RimBrightColor = "_RimBrightColor";
    static constexpr std::string_view RimDarkColor = "_RimDarkColor";
    static constexpr std::string_view Smoothness = "_Smoothness";
    static constexpr std::string_view LightThreshold = "_LightThreshold";
    static constexpr std::string_view SpecularSmoothness = "_SpecularSmoothness";
    static constexpr std::string_view RimSmoothness = "_RimSmoothness";
    static constexpr std::string_view RimSize = "_RimSize";
    static constexpr std::string_view Rim = "_Rim";
    static constexpr std::string_view Metallic = "_Metallic";
    static constexpr std::string_view Contrast = "_Contrast";
    static constexpr std::string_view Saturation = "_Saturation";

    // Fades every toon-simple property of `target` to the palette material of `color` over
    // `colorFadeDuration` seconds, then copies "_Rim"; ends when the fade ends. A colour with no
    // palette material logs an error and changes nothing.
    engine::tasks::Task ChangeColorToonStandardSimpleMaterial(
        std::shared_ptr<engine::render::Material> target, enum_holder::GameColor color,
        enum_holder::MaterialType materialType, float colorFadeDuration) const;
    // The same for the physically based toon properties (nothing is copied at the end).
    engine::tasks::Task ChangeColorToonPhysicallyBasedMaterial(
        std::shared_ptr<engine::render::Material> target, enum_holder::GameColor color,
        enum_holder::MaterialType materialType, float colorFadeDuration) const;

private:
    std::shared_ptr<const engine::render::Material> SourceMaterial(
        enum_holder::GameColor color, enum_holder::MaterialType materialType) const;
};

}  // namespace tandrel::data
