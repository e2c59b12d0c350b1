// The palette fades: which properties move, where they are half-way and at the end, the rim
// switch copied last, and a colour without a palette material.
#include "data/game_colors.h"

#include <gtest/gtest.h>

#include "engine/tasks/routine.h"
#include "support/test_world.h"

namespace tandrel::data {
namespace {

using engine::Color;
using engine::render::Material;
using enum_holder::GameColor;
using enum_holder::MaterialType;
using G = GameColors;

constexpr double kFrame = 0.05;

// The properties of each shading model, and those that only the simple one has.
constexpr std::string_view kSimpleColors[] = {G::AlbedoColor,    G::SpecularColor, G::GoochBrightColor,
                                              G::GoochDarkColor, G::RimColor,      G::RimBrightColor,
                                              G::RimDarkColor};
constexpr std::string_view kSimpleFloats[] = {G::Smoothness, G::LightThreshold, G::SpecularSmoothness,
                                              G::RimSmoothness, G::RimSize};
constexpr std::string_view kPbColors[] = {G::AlbedoColor, G::GoochBrightColor, G::GoochDarkColor};
constexpr std::string_view kPbFloats[] = {G::Metallic,           G::Smoothness, G::LightThreshold,
                                          G::SpecularSmoothness, G::Contrast,   G::Saturation};
constexpr std::string_view kSimpleOnlyColors[] = {G::SpecularColor, G::RimColor, G::RimBrightColor,
                                                  G::RimDarkColor};

// Every toon property at one value, so a test can tell source from target at a glance.
std::shared_ptr<Material> Uniform(float v, int rim) {
    auto m = std::make_shared<Material>();
    for (std::string_view p : kSimpleColors) m->SetColor(p, Color(v, v, v, v));
    for (std::string_view p : kSimpleFloats) m->SetFloat(p, v);
    for (std::string_view p : kPbFloats) m->SetFloat(p, v);
    m->SetInt(G::Rim, rim);
    return m;
}

void ExpectAll(const Material& m, std::span<const std::string_view> colors,
               std::span<const std::string_view> floats, float v) {
    for (std::string_view p : colors) EXPECT_EQ(m.GetColor(p), Color(v, v, v, v)) << p;
    for (std::string_view p : floats) EXPECT_EQ(m.GetFloat(p), v) << p;
}

struct Rig {
    TestWorld w;
    GameColors colors;
    std::shared_ptr<Material> target = Uniform(0.0f, 0);

    Rig() {
        // Blue (2) has a source in each set; Type1's differs from Type0's.
        colors.type0Materials = {nullptr, Uniform(0.5f, 0), Uniform(0.4f, 1)};
        colors.type1Materials = {nullptr, nullptr, Uniform(1.0f, 1)};
    }
    void Run(engine::tasks::Task task, bool* done) {
        engine::tasks::StartFree([](engine::tasks::Task t, bool* d) -> engine::tasks::Task {
            co_await t;
            *d = true;
        }(std::move(task), done));
    }
};

TEST(GameColors, StandardSimpleFadeMovesItsPropertiesTogetherAndSetsRimAtTheEnd) {
    Rig r;
    bool done = false;
    r.Run(
        r.colors.ChangeColorToonStandardSimpleMaterial(r.target, GameColor::Blue, MaterialType::Type1, 1.0f),
        &done);
    r.w.Step(10, kFrame);  // half-way: the default OutQuad puts the value at 0.75
    EXPECT_FALSE(done);
    EXPECT_NEAR(r.target->GetColor(G::RimDarkColor).g, 0.75f, 1e-4f);
    EXPECT_NEAR(r.target->GetFloat(G::RimSize), 0.75f, 1e-4f);
    EXPECT_EQ(r.target->GetInt(G::Rim), 0) << "the rim switch waits for the end";

    r.w.Step(11, kFrame);
    EXPECT_TRUE(done);
    ExpectAll(*r.target, kSimpleColors, kSimpleFloats, 1.0f);
    EXPECT_EQ(r.target->GetInt(G::Rim), 1);
    // Not part of this shading model.
    EXPECT_EQ(r.target->GetFloat(G::Metallic), 0.0f);
    EXPECT_EQ(r.target->GetFloat(G::Saturation), 0.0f);
}

TEST(GameColors, PhysicallyBasedFadeLeavesTheSimpleModelsPropertiesAlone) {
    Rig r;
    bool done = false;
    r.Run(
        r.colors.ChangeColorToonPhysicallyBasedMaterial(r.target, GameColor::Blue, MaterialType::Type0, 0.5f),
        &done);
    r.w.Step(11, kFrame);
    EXPECT_TRUE(done);
    ExpectAll(*r.target, kPbColors, kPbFloats, 0.4f);
    ExpectAll(*r.target, kSimpleOnlyColors, std::span<const std::string_view>{}, 0.0f);
    EXPECT_EQ(r.target->GetFloat(G::RimSize), 0.0f);
    EXPECT_EQ(r.target->GetInt(G::Rim), 0);
}

TEST(GameColors, ZeroDurationEndsShowingTheSource) {
    Rig r;
    bool done = false;
    r.Run(
        r.colors.ChangeColorToonStandardSimpleMaterial(r.target, GameColor::Black, MaterialType::Type0, 0.0f),
        &done);
    r.w.Step(2, kFrame);
    EXPECT_TRUE(done);
    ExpectAll(*r.target, kSimpleColors, kSimpleFloats, 0.5f);
}

TEST(GameColors, ColourWithoutPaletteMaterialLogsAndChangesNothing) {
    struct Case {
        GameColor color;
        MaterialType type;
    };
    // An empty slot, and a colour past the end of the set.
    for (const Case& c :
         {Case{GameColor::Black, MaterialType::Type1}, Case{GameColor::Yellow, MaterialType::Type0}}) {
        Rig r;
        bool done = false;
        r.Run(r.colors.ChangeColorToonStandardSimpleMaterial(r.target, c.color, c.type, 1.0f), &done);
        EXPECT_TRUE(done) << "ends at once";
        EXPECT_TRUE(r.w.log().Contains(engine::LogLevel::Error, "GameColors"));
        r.w.Step(30, kFrame);
        ExpectAll(*r.target, kSimpleColors, kSimpleFloats, 0.0f);
    }
}

}  // namespace
}  // namespace tandrel::data
