/*
 * Checks a UI particle system's life: the burst on Play, the flight to an attractor, and the two
 * events for the first and last particle to finish. ParticleScene wires an emitter at the screen
 * centre to a target near the top-right corner and counts the events. Most tests advance time by
 * hand through Run, in steps of 0.05 s; the last one lets the world's frame loop do it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_particles.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;

// The members build on one another in declaration order: canvas, then the rectangles, then the
// particle system. The callbacks capture this, so a scene must stay where it was constructed.
struct ParticleScene : UiWorld {
    Canvas* canvas = MakeCanvas();
    RectTransform* emitterRect =
        Rect(canvas->transform(), "coins", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    UiParticleSystem* fx = emitterRect->gameObject().AddComponent<UiParticleSystem>();
    RectTransform* target =
        Rect(canvas->transform(), "coinDisplay", {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
    int first = 0, last = 0;
    ParticleScene() {
        fx->burstCount = 5;
        fx->duration = 0.2f;
        fx->attractor = &target->transform();
        fx->attractDelay = 0.3f;
        fx->attractDuration = 0.5f;
        fx->onFirstParticleFinished.Add([this] { ++first; });
        fx->onLastParticleFinished.Add([this] { ++last; });
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) fx->Simulate(0.05f);
    }
};

TEST(UiParticles, FirstAndLastFinishedFireOncePerPlay) {
    ParticleScene s;
    s.fx->Play();
    EXPECT_EQ(s.fx->particleCount(), 5);
    EXPECT_TRUE(s.fx->isPlaying());
    // A particle waits 0.3 s and then flies for 0.5 s, so it arrives at about 0.8 s: after this
    // run, but within the next.
    s.Run(0.7f);
    EXPECT_EQ(s.first, 0);  // still on their way
    s.Run(0.2f);
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, 1);  // a burst: all arrive together
    EXPECT_FALSE(s.fx->isPlaying());
    s.Run(2.0f);
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, 1);

    // A second play notifies again, once each.
    s.fx->Play();
    s.Run(2.0f);
    EXPECT_EQ(s.first, 2);
    EXPECT_EQ(s.last, 2);
}

TEST(UiParticles, ParticlesFlyToTheAttractorWhereverItIs) {
    ParticleScene s;
    s.fx->burstCount = 1;
    s.fx->Play();
    s.Run(0.5f);  // attraction has begun; now the target moves
    s.target->SetAnchoredPosition({-300, -300});
    // Read after the move, so getting closer to it shows that the flight follows the target's
    // present position.
    Vec2 goal(s.target->transform().position());
    Vec2 before = s.fx->particles()[0].position;
    // This brings the age to about 0.75 s, short of arrival, so particles()[0] still exists below.
    s.fx->Simulate(0.25f);
    Vec2 mid = s.fx->particles()[0].position;
    EXPECT_LT(glm::length(goal - mid), glm::length(goal - before));
    s.Run(0.5f);
    EXPECT_EQ(s.fx->particleCount(), 0);
    EXPECT_EQ(s.last, 1);
}

TEST(UiParticles, StopAndClearFiresNothing) {
    ParticleScene s;
    s.fx->Play();
    s.Run(0.4f);
    s.fx->StopAndClear();
    EXPECT_EQ(s.fx->particleCount(), 0);
    EXPECT_FALSE(s.fx->isPlaying());
    s.Run(2.0f);
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.last, 0);
}

TEST(UiParticles, WithoutAttractorStaggeredParticlesFinishByLifetime) {
    ParticleScene s;
    s.fx->attractor = nullptr;
    s.fx->burstCount = 1;
    // That makes about four more after the burst's one. The burst particle ends at 0.5 s and the
    // last of the others near 0.7 s, so 0.55 s falls between the two events.
    s.fx->rateOverTime = 20;  // one more every 0.05 s for the 0.2 s of emission
    // Equal limits take the randomness out of the lifetime.
    s.fx->lifetimeMin = s.fx->lifetimeMax = 0.5f;
    std::vector<int> countsAtFirst;
    s.fx->onFirstParticleFinished.Add([&] { countsAtFirst.push_back(s.fx->particleCount()); });
    s.fx->Play();
    s.Run(0.55f);
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, 0);  // later particles are still alive
    EXPECT_GT(countsAtFirst.at(0), 0);
    s.Run(0.5f);
    EXPECT_EQ(s.last, 1);
    EXPECT_EQ(s.first, 1);

    // Stop without clearing: the live particles still finish and notify.
    s.fx->Play();
    // No time has passed since Play, so the burst's single particle is both the first and the last
    // to finish.
    s.fx->Stop();
    s.Run(1.0f);
    EXPECT_EQ(s.first, 2);
    EXPECT_EQ(s.last, 2);
}

TEST(UiParticles, RunsFromTheFrameLoopAndIsNeverHit) {
    ParticleScene s;
    s.fx->Play();
    s.world.RunFor(1.0);
    EXPECT_EQ(s.last, 1);
    // This is the emitter's centre, so its own 10 x 10 rectangle lies under the point and still
    // does not count.
    EXPECT_FALSE(s.ui.IsPointerOverUi({540, 960}));
}

}  // namespace
