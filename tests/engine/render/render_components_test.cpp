// The drawable components without a renderer: materials, particles, debug lines.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render.h"

using namespace engine;
using namespace engine::render;

namespace {
// Builds a fresh stepped world per test and checks the drawable components through their public
// state, with no renderer attached. Materials are tested through the sharing and copying that
// MeshRenderer does. Particle effects are driven either by Simulate with hand-picked times or by
// whole world steps. Debug lines and drawables are read back from RenderRegistry::Current(), which
// takes no world argument, so a World has to exist before the registry is asked for.
World MakeWorld() {
    return World(std::make_unique<SteppedClock>());
}
}  // namespace

TEST(Material, SharedMaterialPaintsEveryRendererUntilOneTakesItsOwn) {
    World world = MakeWorld();
    auto red = std::make_shared<Material>(Color(1, 0, 0, 1), "Red");
    auto* a = world.CreateGameObject("A")->AddComponent<MeshRenderer>(MeshKind::Box, red);
    auto* b = world.CreateGameObject("B")->AddComponent<MeshRenderer>(MeshKind::Sphere, red);

    // The change is made through the shared pointer after both renderers were created, so seeing
    // it in both proves that they hold the same material and not copies.
    red->SetColor("_BaseColor", Color(0, 1, 0, 1));
    EXPECT_EQ(a->sharedMaterial()->MainColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(b->sharedMaterial()->MainColor(), Color(0, 1, 0, 1));

    // material() is the call that splits a renderer off: it gives the renderer its own copy, while
    // sharedMaterial() only reads. From here on sharedMaterial() of this renderer returns the copy
    // too, which is why it no longer equals red.
    a->material().SetFloat("_OutlineSize", 350);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_NE(a->sharedMaterial(), red);
    EXPECT_FLOAT_EQ(a->material().OutlineWidth(), 350);
    EXPECT_FLOAT_EQ(red->GetFloat("_OutlineSize"), 0) << "the shared material is untouched";
    EXPECT_EQ(a->material().MainColor(), Color(0, 1, 0, 1)) << "the copy starts as the shared one";

    // Null does not leave the renderer without a material; it falls back to the common default
    // one.
    b->SetSharedMaterial(nullptr);
    EXPECT_EQ(b->sharedMaterial(), DefaultMaterial());
}

TEST(Material, PropertiesByName) {
    Material m;
    // A missing property is no error. Reads fall back to a clear colour, 0 for a float, and white
    // for the main colour, so an empty material still paints.
    EXPECT_FALSE(m.HasProperty("_Color"));
    EXPECT_EQ(m.GetColor("_RimColor"), Color::Clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0);
    EXPECT_EQ(m.MainColor(), Color::White());

    // SetColor without a name writes _Color. The later, stronger names hide it from MainColor()
    // but do not overwrite it, as the color() check at the end shows.
    m.SetColor(Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(m.MainColor(), Color(0.2f, 0.3f, 0.4f, 1));
    m.SetColor("_AlbedoColor", Color(1, 1, 0, 1));
    EXPECT_EQ(m.MainColor(), Color(1, 1, 0, 1)) << "_AlbedoColor wins over _Color";
    m.SetColor("_BaseColor", Color(0, 0, 1, 1));
    EXPECT_EQ(m.MainColor(), Color(0, 0, 1, 1)) << "_BaseColor wins over both";
    EXPECT_EQ(m.color(), Color(0.2f, 0.3f, 0.4f, 1));

    // Version() has to grow on a property write, so that a holder of an older number can tell that
    // the material changed.
    unsigned v = m.Version();
    m.SetInt("_Rim", 3);
    EXPECT_EQ(m.GetInt("_Rim"), 3);
    EXPECT_GT(m.Version(), v);
}

TEST(ParticleEffect, BurstFliesFallsAndDies) {
    World world = MakeWorld();
    GameObject* go = world.CreateGameObject("Sparks");
    go->transform().SetPosition({0, 2, 0});
    auto* fx = go->AddComponent<ParticleEffect>();
    fx->burstCount = 30;
    fx->duration = 0.2f;
    fx->startLifetime = 0.5f;
    // Both randomness values and the spread are zeroed so that the thirty particles share one path
    // and one lifetime; otherwise the exact checks below could not hold.
    fx->lifetimeRandomness = 0;
    fx->spreadAngle = 0;
    fx->startSpeed = 2;
    fx->speedRandomness = 0;
    EXPECT_FALSE(fx->isPlaying());

    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    // The whole burst is there as soon as Play() returns, before any time is simulated.
    EXPECT_EQ(fx->particleCount(), 30);
    fx->Simulate(0.1f);
    for (const Particle& p : fx->Particles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-5f);
        EXPECT_GT(p.position.y, 2.0f) << "thrown straight up";
    }
    // At 0.1 s of a 0.5 s life the particle is a fifth through, so it must already be partly faded
    // and smaller than at its start. The reference is used only before the next Simulate, which
    // removes the particles.
    const Particle& p = fx->Particles().front();
    Color c = fx->ColorOf(p);
    EXPECT_LT(c.a, 1.0f);
    EXPECT_GT(c.a, 0.0f);
    EXPECT_LT(fx->SizeOf(p), fx->startSize);

    // The total is now 0.55 s, past the 0.5 s lifetime and the 0.2 s duration, so no particle is
    // left and none can follow.
    fx->Simulate(0.45f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying()) << "a one-shot effect ends when its last particle does";
}

TEST(ParticleEffect, EmissionRateDurationLoopAndStop) {
    World world = MakeWorld();
    auto* fx = world.CreateGameObject("Smoke")->AddComponent<ParticleEffect>();
    fx->burstCount = 0;
    fx->emissionRate = 10;
    fx->duration = 1;
    // Far longer than the simulated time, so no particle dies and the count equals the number
    // emitted.
    fx->startLifetime = 100;
    fx->Play();
    // Two seconds pass but the duration is one: 10 a second for 1 s gives 10, and the second half
    // must add nothing.
    for (int i = 0; i < 20; ++i) fx->Simulate(0.1f);
    EXPECT_EQ(fx->particleCount(), 10) << "ten a second for one second";
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying()) << "still playing while particles fly";

    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());

    fx->loop = true;
    fx->maxParticles = 25;
    fx->Play();
    // Four seconds at 10 a second would make 40 particles, so the limit of 25 is reached while the
    // looping effect goes on emitting.
    for (int i = 0; i < 40; ++i) fx->Simulate(0.1f);
    EXPECT_TRUE(fx->isEmitting());
    EXPECT_EQ(fx->particleCount(), 25) << "capped";
    fx->Stop();
    EXPECT_EQ(fx->particleCount(), 25) << "stopping keeps the particles in flight";
    EXPECT_TRUE(fx->isPlaying());
    // A direct Emit obeys the same limit: with 25 of 25 in flight, none of the three is added.
    fx->Emit(3);
    EXPECT_EQ(fx->particleCount(), 25);
}

TEST(ParticleEffect, RunsWithTheFrameOnScaledTime) {
    World world = MakeWorld();
    auto* fx = world.CreateGameObject("Fx")->AddComponent<ParticleEffect>();
    fx->startLifetime = 0.5f;
    fx->lifetimeRandomness = 0;
    fx->Play();
    world.GetTime().timeScale = 0;
    // One real second at time scale 0 is twice the 0.5 s lifetime, so an effect running on real
    // time would have ended here.
    for (int i = 0; i < 60; ++i) world.StepBy(1.0 / 60);
    EXPECT_TRUE(fx->isPlaying()) << "paused with the game";
    world.GetTime().timeScale = 1;
    for (int i = 0; i < 60; ++i) world.StepBy(1.0 / 60);
    EXPECT_FALSE(fx->isPlaying());
}

TEST(DebugDraw, LinesLastTheirTimeOrOneFrame) {
    World world = MakeWorld();
    world.StepBy(0.1);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0});
    // Drawn at 0.1 s with 0.25 s to live: it is still listed at ages 0.1 and 0.2 and gone at age
    // 0.3, after the third step.
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, Color(1, 0, 0, 1), 0.25f);
    auto& reg = RenderRegistry::Current();
    EXPECT_EQ(reg.DebugLines().size(), 2u);
    world.StepBy(0.1);
    ASSERT_EQ(reg.DebugLines().size(), 1u) << "the one-frame line is gone next frame";
    EXPECT_EQ(reg.DebugLines()[0].color, Color(1, 0, 0, 1));
    world.StepBy(0.1);
    EXPECT_EQ(reg.DebugLines().size(), 1u);
    world.StepBy(0.1);
    EXPECT_TRUE(reg.DebugLines().empty());
}

TEST(RenderRegistry, ListsEnabledDrawablesOnly) {
    World world = MakeWorld();
    GameObject* go = world.CreateGameObject("Thing");
    auto* mesh = go->AddComponent<MeshRenderer>();
    auto* label = go->AddComponent<WorldText>("3");
    auto& reg = RenderRegistry::Current();
    EXPECT_EQ(reg.MeshRenderers().size(), 1u);
    EXPECT_EQ(reg.WorldTexts().size(), 1u);
    mesh->SetEnabled(false);
    EXPECT_TRUE(reg.MeshRenderers().empty());
    // Deactivating the object takes its enabled components off the lists without changing their
    // own enabled flag, so the label returns by itself on reactivation.
    go->SetActive(false);
    EXPECT_TRUE(reg.WorldTexts().empty());
    go->SetActive(true);
    EXPECT_EQ(reg.WorldTexts().size(), 1u);
    EXPECT_EQ(reg.WorldTexts()[0], label);
    world.DestroyImmediate(go);
    EXPECT_TRUE(reg.WorldTexts().empty());
}
