// The pointer as game code reads it, and JSON-valued trace fields.
#include <gtest/gtest.h>

#include "engine/core/pointer.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

// Each pushed event is followed by one step before it is read. The release carries its own
// position, so letting go at x = 30 also moves the reported point from 10 to 30.
TEST(Pointer, ReadsTheInputPointerAsAScreenPointWithZeroDepth) {
    World world;
    Input::Current().PushPointerDown({10, 20});
    world.StepBy(1.0 / 60.0);
    EXPECT_TRUE(Pointer::Pressed());
    EXPECT_TRUE(Pointer::PressedThisFrame());
    EXPECT_EQ(Pointer::Position(), Vec3(10, 20, 0));
    Input::Current().PushPointerUp({30, 20});
    world.StepBy(1.0 / 60.0);
    EXPECT_FALSE(Pointer::Pressed());
    EXPECT_TRUE(Pointer::ReleasedThisFrame());
    EXPECT_EQ(Pointer::Position(), Vec3(30, 20, 0));

    Pointer::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::Current().multiTouchEnabled);
}

TEST(Pointer, NothingIsUiUntilTheUiLayerFillsTheTest) {
    World world;
    EXPECT_FALSE(Pointer::IsOverUi({1, 1, 0}));
    // The test splits the screen at x = 100: a point at x = 1 counts as UI and one at x = 101 does
    // not.
    Pointer::SetOverUiTest([](const Vec3& at) { return at.x < 100; });
    EXPECT_TRUE(Pointer::IsOverUi({1, 1, 0}));
    EXPECT_FALSE(Pointer::IsOverUi({101, 1, 0}));
}

TEST(Trace, JsonFieldsAreWrittenAsTheyAre) {
    std::string line;
    Trace::SetSink([&](const std::string& l) { line = l; });
    Trace::Emit("x", {{"params", TraceJson{"{\"a\":[1,2]}"}}});
    // The sink writes to the local string by reference, so it is removed before that string goes
    // out of scope.
    Trace::SetSink(nullptr);
    EXPECT_EQ(line, "{\"event\":\"x\",\"params\":{\"a\":[1,2]}}");
}

}  // namespace
}  // namespace engine
