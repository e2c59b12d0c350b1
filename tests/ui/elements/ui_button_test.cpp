// The guarded button: press and release reach the standard handling only while it is
// interactable, so a disabled button never takes the pressed look or clicks.
#include <gtest/gtest.h>

#include "ui/elements/button_rig.h"
#include "ui/elements/ui_button.h"

namespace tandrel::ui {
namespace {

using tandrel::testing::ButtonRig;

TEST(UIButton, OnlyAnInteractableButtonTakesThePressedLookAndClicks) {
    struct Case {
        const char* what;
        bool ownFlag;
        bool groupAllows;
        bool pressed;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", true, true, true, 1},
        {"not interactable", false, true, false, 0},
        {"in a group that blocks interaction", true, false, false, 0},
    };
    for (const auto& c : cases) {
        ButtonRig<UIButton> rig;
        rig.SetInteractable(c.ownFlag, c.groupAllows);
        rig.Down();
        EXPECT_EQ(rig.button->IsPressed(), c.pressed) << c.what;
        rig.Up();
        EXPECT_FALSE(rig.button->IsPressed()) << c.what;
        EXPECT_EQ(rig.clicks, c.clicks) << c.what;
        // It has no animation and no haptic of its own.
        EXPECT_FLOAT_EQ(rig.Scale(), 1.0f) << c.what;
        EXPECT_TRUE(rig.trace.Of("haptic").empty()) << c.what;
    }
}

TEST(UIButton, AButtonMadeInteractableAgainPressesNormally) {
    ButtonRig<UIButton> rig;
    rig.button->SetInteractable(false);
    rig.Down();
    rig.Up();
    rig.button->SetInteractable(true);
    rig.Down();
    EXPECT_TRUE(rig.button->IsPressed());
    rig.Up();
    EXPECT_EQ(rig.clicks, 1);
}

}  // namespace
}  // namespace tandrel::ui
