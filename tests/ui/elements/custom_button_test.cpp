// The pressing button: press and release timelines on the stepped clock, a quick tap, the
// breathing loop and its stop, and the haptic on every interactable press.
#include <gtest/gtest.h>

#include <vector>

#include "ui/elements/button_rig.h"
#include "ui/elements/custom_button.h"

namespace tandrel::ui {
namespace {

using engine::tween::Ease;
using tandrel::testing::ButtonRig;
using tandrel::testing::Eased;
using tandrel::testing::kButtonFrame;

constexpr float kTolerance = 1e-5f;

TEST(CustomButton, APressShrinksItWithASoftHapticAndTheReleaseSpringsItBack) {
    ButtonRig<CustomButton> rig;
    rig.Down();
    EXPECT_TRUE(rig.button->IsPressed());
    EXPECT_EQ(rig.Haptics("SoftImpact"), 1);
    EXPECT_EQ(rig.trace.Of("haptic").size(), 1u);
    // The press animation runs from the next frame: 0.9 in 0.25 s, overshooting on the way.
    bool overshot = false;
    for (int k = 1; k <= 6; ++k) {
        rig.Step();
        const float expected = Eased(1.0f, 0.9f, 0.25f, Ease::OutBack, k * kButtonFrame);
        EXPECT_NEAR(rig.Scale(), expected, kTolerance) << k;
        overshot |= rig.Scale() < 0.9f - 1e-3f;
    }
    EXPECT_TRUE(overshot);
    EXPECT_NEAR(rig.Scale(), 0.9f, kTolerance);

    rig.Up();
    EXPECT_FALSE(rig.button->IsPressed());
    for (int k = 1; k <= 6; ++k) {
        rig.Step();
        EXPECT_NEAR(rig.Scale(), Eased(0.9f, 1.0f, 0.25f, Ease::OutBack, k * kButtonFrame), kTolerance) << k;
    }
    // The release gives no haptic.
    EXPECT_EQ(rig.trace.Of("haptic").size(), 1u);
}

TEST(CustomButton, AQuickTapReleasesFromWhereThePressHadGot) {
    ButtonRig<CustomButton> rig;
    rig.Down();
    rig.Step(2);  // 0.1 s into the press
    const float reached = Eased(1.0f, 0.9f, 0.25f, Ease::OutBack, 0.1);
    EXPECT_NEAR(rig.Scale(), reached, kTolerance);
    rig.Up();  // stops the press in the frame of the release
    EXPECT_NEAR(rig.Scale(), reached, kTolerance);
    for (int k = 1; k <= 10; ++k) {
        rig.Step();
        EXPECT_NEAR(rig.Scale(), Eased(reached, 1.0f, 0.25f, Ease::OutBack, k * kButtonFrame), kTolerance)
            << k;
    }
    EXPECT_NEAR(rig.Scale(), 1.0f, kTolerance);
}

TEST(CustomButton, ItBreathesUntilStoppedAndPressesOnlyVibrateMeanwhile) {
    ButtonRig<CustomButton> rig;
    rig.button->PlayLoopAnimation();
    EXPECT_TRUE(rig.button->isLoopPlaying);
    // From 1 to 0.95 and back, 0.8 s each way, for as long as it runs.
    auto loopAt = [](double s) {
        const int leg = static_cast<int>(s / 0.8 + 1e-9);
        const double into = s - leg * 0.8;
        return leg % 2 == 0 ? Eased(1.0f, 0.95f, 0.8f, Ease::InOutSine, into)
                            : Eased(0.95f, 1.0f, 0.8f, Ease::InOutSine, into);
    };
    int frame = 0;
    auto stepAndCheck = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            rig.Step();
            ++frame;
            ASSERT_NEAR(rig.Scale(), loopAt(frame * kButtonFrame), kTolerance) << frame;
        }
    };
    stepAndCheck(40);  // two and a half legs
    // Presses and releases while it breathes leave the pulse as it is; each press vibrates.
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::Current().PushPointerDown(rig.centre);
        stepAndCheck(1);
        EXPECT_TRUE(rig.button->IsPressed());
        engine::Input::Current().PushPointerUp(rig.centre);
        stepAndCheck(3);
    }
    EXPECT_EQ(rig.Haptics("SoftImpact"), 2);

    rig.button->StopLoopAnimation();
    EXPECT_FALSE(rig.button->isLoopPlaying);
    const float stoppedAt = rig.Scale();
    rig.Step(20);
    EXPECT_FLOAT_EQ(rig.Scale(), stoppedAt);
    // Presses animate again, from where the loop left the button.
    rig.Down();
    rig.Step(6);
    EXPECT_NEAR(rig.Scale(), 0.9f, kTolerance);
}

TEST(CustomButton, StartingTheLoopStopsARunningPressAndARunningLoop) {
    ButtonRig<CustomButton> rig;
    rig.Down();
    rig.button->PlayLoopAnimation();  // in the middle of the press
    rig.Step(5);
    rig.button->PlayLoopAnimation();  // in the middle of the loop
    rig.Step(5);
    rig.button->StopLoopAnimation();
    // Nothing is left running: neither the press nor the first loop moves the button on.
    const float stoppedAt = rig.Scale();
    EXPECT_GT(stoppedAt, 0.95f);
    rig.Step(20);
    EXPECT_FLOAT_EQ(rig.Scale(), stoppedAt);
}

TEST(CustomButton, ANonInteractableButtonNeitherScalesNorVibrates) {
    struct Case {
        const char* what;
        bool ownFlag;
        bool groupAllows;
    };
    const Case cases[] = {
        {"not interactable", false, true},
        {"in a group that blocks interaction", true, false},
    };
    for (const auto& c : cases) {
        ButtonRig<CustomButton> rig;
        rig.SetInteractable(c.ownFlag, c.groupAllows);
        rig.Down();
        rig.Step(3);
        EXPECT_FALSE(rig.button->IsPressed()) << c.what;
        rig.Up();
        rig.Step(6);
        EXPECT_FLOAT_EQ(rig.Scale(), 1.0f) << c.what;
        EXPECT_TRUE(rig.trace.Of("haptic").empty()) << c.what;
        EXPECT_EQ(rig.clicks, 0) << c.what;
    }
}

TEST(CustomButton, AuthoredValuesDriveTheAnimations) {
    ButtonRig<CustomButton> rig;
    rig.button->pointerDownScale = 0.5f;
    rig.button->pointerDownDuration = 0.1f;
    rig.button->pointerDownEase = Ease::Linear;
    rig.button->pointerUpScale = 1.2f;
    rig.button->pointerUpDuration = 0.2f;
    rig.button->pointerUpEase = Ease::Linear;
    rig.Down();
    rig.Step();
    EXPECT_NEAR(rig.Scale(), 0.75f, kTolerance);
    rig.Step();
    EXPECT_NEAR(rig.Scale(), 0.5f, kTolerance);
    rig.Up();
    rig.Step(2);
    EXPECT_NEAR(rig.Scale(), 0.85f, kTolerance);
    rig.Step(2);
    EXPECT_NEAR(rig.Scale(), 1.2f, kTolerance);
}

TEST(CustomButton, APressWithoutAHapticManagerStillAnimates) {
    ButtonRig<CustomButton> rig;
    engine::Destroy(&rig.haptics->gameObject());
    rig.Step();
    rig.Down();
    rig.Step(6);
    EXPECT_NEAR(rig.Scale(), 0.9f, kTolerance);
    EXPECT_TRUE(rig.trace.Of("haptic").empty());
}

}  // namespace
}  // namespace tandrel::ui
