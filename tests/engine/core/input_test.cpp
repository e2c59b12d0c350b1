// The pointer and keyboard as the frame sees them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/input.h"

using namespace engine;

// Feeds pointer and key events into Input and checks what each frame reports. Pushed events wait
// in a queue until StepBy runs a frame, which takes them in order. A release of something pressed
// in that same frame is held back, along with what follows it, so a quick tap is still seen as
// pressed for one frame. Each test makes its World before asking for Input::Current().
TEST(Input, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
    World world(std::make_unique<SteppedClock>());
    Input& in = Input::Current();
    in.PushPointerDown({10, 20});
    in.PushPointerMove({12, 22});
    // Held over to the second frame, so the first ends at the move's (12, 22) and (14, 24) arrives
    // with the release.
    in.PushPointerUp({14, 24});
    world.StepBy(0.016);
    EXPECT_TRUE(in.Pointer().pressedThisFrame);
    EXPECT_TRUE(in.Pointer().pressed);
    EXPECT_FALSE(in.Pointer().releasedThisFrame);
    EXPECT_EQ(in.Pointer().position, Vec2(12, 22));

    world.StepBy(0.016);
    EXPECT_FALSE(in.Pointer().pressedThisFrame);
    EXPECT_TRUE(in.Pointer().releasedThisFrame);
    EXPECT_FALSE(in.Pointer().pressed);
    EXPECT_EQ(in.Pointer().position, Vec2(14, 24));

    world.StepBy(0.016);
    EXPECT_FALSE(in.Pointer().releasedThisFrame);
}

TEST(Input, HeldPointerMovesAndRepeatedDownsAreIgnored) {
    World world(std::make_unique<SteppedClock>());
    Input& in = Input::Current();
    in.PushPointerDown({0, 0});
    world.StepBy(0.016);
    in.PushPointerDown({5, 5});  // a second touch while held: still the same pointer
    in.PushPointerMove({7, 9});
    world.StepBy(0.016);
    EXPECT_TRUE(in.Pointer().pressed);
    EXPECT_FALSE(in.Pointer().pressedThisFrame);
    EXPECT_EQ(in.Pointer().position, Vec2(7, 9));
}

TEST(Input, KeysGoDownAndUpOncePerFrame) {
    World world(std::make_unique<SteppedClock>());
    Input& in = Input::Current();
    in.PushKey(KeyCode::Z, true);
    in.PushKey(KeyCode::Z, false);
    in.PushKey(KeyCode::Space, true);
    world.StepBy(0.016);
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(in.GetKey(KeyCode::Z));
    // The Space press queued behind the second Z change waits with it.
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
    // Z's release and Space's press concern different keys, so one frame takes both.
    world.StepBy(0.016);
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
}
