/*
 * Fades a material's toon shading properties to those of a palette colour's material. The two
 * public fades pick the source material and a fixed property list, then hand both to one shared
 * coroutine, which runs a tween per property in a single sequence and waits for it. The target is
 * changed in place, while the source is only read.
 */
#include "data/game_colors.h"

#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/sequence.h"

namespace tandrel::data {

namespace {

using engine::Color;
using engine::render::Material;

// Tweens the listed properties of `target` to the source's values together; `copyRim`: then
// copies "_Rim". The property lists are static.
engine::tasks::Task Fade(std::shared_ptr<Material> target, std::shared_ptr<const Material> source,
                         float duration, std::span<const std::string_view> colorProperties,
                         std::span<const std::string_view> floatProperties, bool copyRim) {
    // A failed look-up arrives here as a null source, and the task then ends with the target
    // untouched.
    if (!source || !target) co_return;
    engine::tween::Sequence fade = engine::tween::NewSequence();
    // Every property from where it stands to the source's value, all together, with the
    // default easing.
    for (std::string_view name : colorProperties) {
        // The callbacks run on later frames, so they capture their own copy of the name and a
        // shared pointer that keeps the target alive.
        std::string property(name);
        fade.Insert(0.0f, engine::tween::To<Color>(
                              [target, property] { return target->GetColor(property); },
                              [target, property](const Color& c) { target->SetColor(property, c); },
                              source->GetColor(property), duration));
    }
    for (std::string_view name : floatProperties) {
        std::string property(name);
        fade.Insert(0.0f, engine::tween::FloatTo(
                              [target, property] { return target->GetFloat(property); },
                              [target, property](const float& v) { target->SetFloat(property, v); },
                              source->GetFloat(property), duration));
    }
    // Read before the wait, like the tweens' end values, so all of them come from the source as it
    // stood at the start.
    const int rim = source->GetInt(GameColors::Rim);
    co_await engine::tasks::WaitTween(fade);
    if (copyRim) target->SetInt(GameColors::Rim, rim);
}

}  // namespace

// The colour's number is the index into the chosen set: Red with Type1 reads type1Materials[10].
// Any type other than Type1 uses type0Materials.
std::shared_ptr<const Material> GameColors::SourceMaterial(enum_holder::GameColor color,
                                                           enum_holder::MaterialType materialType) const {
    const bool type1 = materialType == enum_holder::MaterialType::Type1;
    const auto& set = type1 ? type1Materials : type0Materials;
    const auto index = static_cast<std::size_t>(color);
    // A negative colour converts to a huge unsigned index, so this one comparison rejects both
    // ends of the range.
    if (index >= set.size() || !set[index]) {
        engine::Log::Error(std::string("GameColors: ") + (type1 ? "type1Materials" : "type0Materials") +
                           " has no material for colour " + std::to_string(static_cast<int>(color)));
        return nullptr;
    }
    return set[index];
}

// Not a coroutine itself: the look-up, and any error it logs, happens during the call. Twelve
// properties fade together, and the rim switch is copied once they finish.
engine::tasks::Task GameColors::ChangeColorToonStandardSimpleMaterial(std::shared_ptr<Material> target,
                                                                      enum_holder::GameColor color,
                                                                      enum_holder::MaterialType materialType,
                                                                      float colorFadeDuration) const {
    // Static because the task receives spans, which do not own the names; a local array would be
    // gone once this function returned.
    static constexpr std::string_view colors[] = {
        AlbedoColor, SpecularColor, GoochBrightColor, GoochDarkColor, RimColor, RimBrightColor, RimDarkColor};
    static constexpr std::string_view floats[] = {Smoothness, LightThreshold, SpecularSmoothness,
                                                  RimSmoothness, RimSize};
    return Fade(std::move(target), SourceMaterial(color, materialType), colorFadeDuration, colors, floats,
                true);
}

// Fades three colours and six floats, and leaves the target's rim switch as it is.
engine::tasks::Task GameColors::ChangeColorToonPhysicallyBasedMaterial(std::shared_ptr<Material> target,
                                                                       enum_holder::GameColor color,
                                                                       enum_holder::MaterialType materialType,
                                                                       float colorFadeDuration) const {
    static constexpr std::string_view colors[] = {AlbedoColor, GoochBrightColor, GoochDarkColor};
    static constexpr std::string_view floats[] = {Metallic,           Smoothness, LightThreshold,
                                                  SpecularSmoothness, Contrast,   Saturation};
    return Fade(std::move(target), SourceMaterial(color, materialType), colorFadeDuration, colors, floats,
                false);
}

}  // namespace tandrel::data
