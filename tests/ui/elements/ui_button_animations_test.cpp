// The stand-alone scale animations: each record's target, duration and easing, tweens that
// overlap rather than stop each other, and the breathing loop with its stop.
#include <gtest/gtest.h>

#include "ui/elements/button_rig.h"
#include "ui/elements/ui_button_animations.h"

namespace tandrel::ui {
namespace {

using tandrel::testing::Eased;
using tandrel::testing::GameTestWorld;
using tandrel::testing::kButtonFrame;

constexpr float kTolerance = 1e-5f;

struct AnimatedRig {
    GameTestWorld w;
    UIButtonAnimations* animations = w.Add<UIButtonAnimations>("Animated");
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w.Step(kButtonFrame);
    }
    float Scale() const { return animations->transform().localScale().x; }
};

TEST(UIButtonAnimations, EachPlayScalesToItsRecordsTargetInItsSpeedWithItsEase) {
    struct Case {
        const char* what;
        void (UIButtonAnimations::*play)();
        const UIButtonAnimations::AnimationConfig& config;
        float from;
    };
    const Case cases[] = {
        {"down", &UIButtonAnimations::PlayOnPointerDownAnimation, UIButtonAnimations::PointerDownConfig,
         1.0f},
        {"up", &UIButtonAnimations::PlayOnPointerUpAnimation, UIButtonAnimations::PointerUpConfig, 0.9f},
        {"enter", &UIButtonAnimations::PlayOnPointerEnterAnimation, UIButtonAnimations::PointerEnterConfig,
         1.0f},
        {"exit", &UIButtonAnimations::PlayOnPointerExitAnimation, UIButtonAnimations::PointerExitConfig,
         0.95f},
    };
    for (const auto& c : cases) {
        AnimatedRig rig;
        rig.animations->transform().SetLocalScale(engine::Vec3(c.from));
        (rig.animations->*c.play)();
        const int frames = static_cast<int>(c.config.speed / kButtonFrame + 0.5) + 1;
        for (int k = 1; k <= frames; ++k) {
            rig.Step();
            EXPECT_NEAR(
                rig.Scale(),
                Eased(c.from, c.config.targetScale.x, c.config.speed, c.config.ease, k * kButtonFrame),
                kTolerance)
                << c.what << " " << k;
        }
        // Uniform: every axis alike.
        EXPECT_EQ(rig.animations->transform().localScale(), c.config.targetScale) << c.what;
    }
}

TEST(UIButtonAnimations, ALaterAnimationDoesNotStopAnEarlierOne) {
    AnimatedRig rig;
    rig.animations->PlayOnPointerDownAnimation();  // to 0.9 in 0.25 s
    rig.Step();
    rig.animations->PlayOnPointerExitAnimation();  // to 1 in 0.15 s, done first
    rig.Step(6);
    // The press tween went on after the exit tween ended and had the last word.
    EXPECT_NEAR(rig.Scale(), 0.9f, kTolerance);
}

TEST(UIButtonAnimations, TheLoopBreathesUntilStoppedAndARestartReplacesIt) {
    AnimatedRig rig;
    rig.animations->PlayLoopAnimation();
    const auto& loop = UIButtonAnimations::ScaleLoopConfig;
    rig.Step(16);  // one leg of 0.8 s
    EXPECT_NEAR(rig.Scale(), loop.targetScale.x, kTolerance);
    rig.Step(8);
    EXPECT_NEAR(rig.Scale(), Eased(loop.targetScale.x, 1.0f, loop.speed, loop.ease, 0.4), kTolerance);
    rig.Step(8);
    EXPECT_NEAR(rig.Scale(), 1.0f, kTolerance);

    // A second start replaces the running loop; one stop then ends the breathing.
    rig.animations->PlayLoopAnimation();
    rig.Step(5);
    rig.animations->StopLoopAnimation();
    const float stoppedAt = rig.Scale();
    EXPECT_LT(stoppedAt, 1.0f);
    rig.Step(40);
    EXPECT_FLOAT_EQ(rig.Scale(), stoppedAt);
}

TEST(UIButtonAnimations, TheLoopEndsWithItsObject) {
    AnimatedRig rig;
    rig.animations->PlayLoopAnimation();
    rig.Step(3);
    engine::Destroy(&rig.animations->gameObject());
    rig.Step(40);
    EXPECT_EQ(rig.w.world().Service<engine::tween::TweenManager>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace tandrel::ui
