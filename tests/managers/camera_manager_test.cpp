// The celebration effects: played once, 1.0 s after a win, never after a loss or a restart,
// and a camera manager gone with its scene leaves the long-lived game manager safe.
#include "managers/camera_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"

namespace tandrel::managers {
namespace {

using engine::render::ParticleEffect;
using tandrel::testing::GameTestWorld;

constexpr double kTick = 0.05;
constexpr int kBurst = 6;

struct Rig {
    GameTestWorld w;
    GameManager* game = nullptr;
    CameraManager* camera = nullptr;
    std::vector<ParticleEffect*> effects;

    Rig() {
        game = w.Add<GameManager>("GameManager");
        camera = w.Add<CameraManager>("CameraManager");
        for (int i = 0; i < 2; ++i) {
            auto* effect = w.world()
                               .CreateGameObject("Confetti" + std::to_string(i), &camera->transform())
                               ->AddComponent<ParticleEffect>();
            // One burst whose particles outlive the test, so a second play would show.
            effect->burstCount = kBurst;
            effect->emissionRate = 0.0f;
            effect->duration = 0.1f;
            effect->startLifetime = 100.0f;
            effect->lifetimeRandomness = 0.0f;
            camera->levelCompleteParticles.push_back(effect);
            effects.push_back(effect);
        }
        w.Step(kTick);
    }

    // Steps until `seconds` have passed; returns the time at which the first effect began to
    // play (negative when it did not).
    double RunAndWatch(double seconds) {
        double started = -1.0;
        const double end = engine::Time::CurrentTime() + seconds;
        while (engine::Time::CurrentTime() < end - 1e-9) {
            w.Step(kTick);
            if (started < 0.0 && EffectsPlaying()) started = engine::Time::CurrentTime();
        }
        return started;
    }
    bool EffectsPlaying() const {
        for (auto* e : effects)
            if (e->isPlaying()) return true;
        return false;
    }
};

TEST(CameraManager, WinPlaysEveryEffectOnceOneSecondLater) {
    Rig r;
    const double wonAt = engine::Time::CurrentTime();
    r.game->CompleteLevel();
    const double startedAt = r.RunAndWatch(4.0);
    EXPECT_NEAR(startedAt - wonAt, 1.0, kTick / 2);
    for (auto* e : r.effects) {
        EXPECT_TRUE(e->isPlaying());
        EXPECT_EQ(e->particleCount(), kBurst) << "played once";
    }
}

TEST(CameraManager, LossAndRestartPlayNothing) {
    for (bool restart : {false, true}) {
        Rig r;
        if (restart)
            r.game->RestartLevel();
        else
            r.game->FailLevel(LevelFailType::NoSpaceLeft);
        // A later win is refused too: the level is already over.
        r.game->CompleteLevel();
        EXPECT_LT(r.RunAndWatch(3.0), 0.0) << (restart ? "restart" : "fail");
        for (auto* e : r.effects) EXPECT_EQ(e->particleCount(), 0);
    }
}

TEST(CameraManager, GoneWithItsSceneItNoLongerListens) {
    Rig r;
    EXPECT_EQ(r.game->OnLevelCompleted.ListenerCount(), 1u);
    engine::Destroy(&r.camera->gameObject());
    r.w.Step(kTick);
    EXPECT_EQ(r.game->OnLevelCompleted.ListenerCount(), 0u);
    r.game->CompleteLevel();
    r.w.RunFor(1.5, kTick);
    EXPECT_EQ(r.game->CurrentGameState(), GameState::LevelComplete);
}

}  // namespace
}  // namespace tandrel::managers
