// The pointer: what the host queued reaches the game at the Input phase, one press or
// release per frame.
#include <gtest/gtest.h>

#include "engine/core/pointer.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

struct Frame {
    bool pressed, down, up;
    float x;
};

std::vector<Frame> Record(World& world, PointerInput& p, int frames) {
    std::vector<Frame> out;
    for (int i = 0; i < frames; ++i) {
        world.StepBy(1.0 / 60.0);
        out.push_back({p.Pressed(), p.PressedThisFrame(), p.ReleasedThisFrame(), p.Position().x});
    }
    return out;
}

TEST(Pointer, APressAndAReleaseQueuedTogetherArriveInTwoFrames) {
    World world;
    auto& p = Pointer::Get();
    p.Press({10, 20});
    p.MoveTo({15, 20});
    p.Release({30, 20});
    auto frames = Record(world, p, 3);
    EXPECT_TRUE(frames[0].pressed && frames[0].down && !frames[0].up);
    EXPECT_EQ(frames[0].x, 10.0f);
    EXPECT_TRUE(!frames[1].pressed && !frames[1].down && frames[1].up);
    EXPECT_EQ(frames[1].x, 30.0f);
    EXPECT_TRUE(!frames[2].pressed && !frames[2].down && !frames[2].up);
    EXPECT_EQ(Pointer::Position(), Vec3(30, 20, 0));
}

TEST(Pointer, MovesWhileHeldAndRepeatedPressesChangeOnlyThePosition) {
    World world;
    auto& p = Pointer::Get();
    p.Press({0, 0});
    auto first = Record(world, p, 1);
    p.MoveTo({5, 0});
    p.Press({7, 0});  // already down
    auto second = Record(world, p, 1);
    EXPECT_TRUE(first[0].down);
    EXPECT_TRUE(second[0].pressed && !second[0].down && !second[0].up);
    EXPECT_EQ(second[0].x, 7.0f);
}

TEST(Pointer, NothingIsUiUntilTheUiLayerFillsTheTest) {
    World world;
    EXPECT_FALSE(Pointer::IsOverUi({1, 1, 0}));
    Pointer::Get().overUiTest = [](const Vec3& at) { return at.x < 100; };
    EXPECT_TRUE(Pointer::IsOverUi({1, 1, 0}));
    EXPECT_FALSE(Pointer::IsOverUi({101, 1, 0}));
}

TEST(Trace, JsonFieldsAreWrittenAsTheyAre) {
    std::string line;
    Trace::SetSink([&](const std::string& l) { line = l; });
    Trace::Emit("x", {{"params", TraceJson{"{\"a\":[1,2]}"}}});
    Trace::SetSink(nullptr);
    EXPECT_EQ(line, "{\"event\":\"x\",\"params\":{\"a\":[1,2]}}");
}

}  // namespace
}  // namespace engine
