// Sequences: where appended, joined and inserted steps fall on the timeline, intervals,
// callbacks, start delay, loops, nested tweens killed alone and killing the whole.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

// Builds sequences from linear tweens on three floats, steps them at 60 frames a second and
// compares the floats with positions worked out by hand. A drives the inherited value, B drives b
// and C drives c, so overlapping steps can be read separately. With linear easing, progress is
// simply elapsed time over duration. Step counts within a test add up: 6 frames are 0.1 s.
class SequenceTest : public TweenTest {
protected:
    float b = 0.0f, c = 0.0f;
    Tween B(float end, float duration) {
        return FloatTo([this] { return b; }, [this](const float& v) { b = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween C(float end, float duration) {
        return FloatTo([this] { return c; }, [this](const float& v) { c = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween A(float end, float duration) { return Value(end, duration).SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTheirSteps) {
    // value: 0 -> 1 over 0..0.5, then 1 -> 3 over 0.5..1; b: 0.1..0.35; c: 0.25..0.5.
    Sequence s = NewSequence();
    s.Append(A(1.0f, 0.5f))
        .Join(B(1.0f, 0.25f).SetDelay(0.1f))
        .Append(A(3.0f, 0.5f))
        .Insert(0.25f, C(1.0f, 0.25f));
    EXPECT_FLOAT_EQ(s.Length(), 1.0f);
    // 0.1 s: the joined step has just used up its delay and has not moved yet.
    Step(6);
    EXPECT_NEAR(b, 0.0f, 1e-5f);
    Step(6);  // 0.2 s
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    // (0.2 - 0.1) / 0.25 = 0.4, while value is at 0.2 / 0.5.
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    Step(9);  // 0.35 s
    EXPECT_NEAR(b, 1.0f, 1e-5f);
    EXPECT_NEAR(c, 0.4f, 1e-4f);
    Step(24);  // 0.75 s: the second move started from where the first one ended
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_EQ(c, 1.0f);
    // Frame 59 of 60, so the sequence must still be active.
    Step(14);
    EXPECT_TRUE(s.IsActive());
    Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AJoinedStepsDelayCountsFromTheStartOfTheStepItJoins) {
    Sequence s = NewSequence();
    // Both steps begin at 0.5 s, after the interval. With their delays, value moves from 0.7 to
    // 1.0 s and b from 0.6 to 0.9 s.
    s.AppendInterval(0.5f).Append(A(1.0f, 0.3f).SetDelay(0.2f)).Join(B(1.0f, 0.3f).SetDelay(0.1f));
    EXPECT_FLOAT_EQ(s.Length(), 1.0f);
    Step(42);  // 0.7 s: the joined step has run 0.1 s; the first is just leaving its delay
    EXPECT_NEAR(b, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    Step(18);  // 1.0 s
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsCallbacksAndAStartDelay) {
    std::vector<std::int64_t> called;
    bool completed = false;
    Sequence s = NewSequence();
    s.AppendInterval(0.5f)
        .AppendCallback([&] { called.push_back(Time::FrameCount()); })
        .Append(A(1.0f, 0.25f))
        .SetDelay(0.5f)
        .OnComplete([&] { completed = true; });
    std::int64_t start = Time::FrameCount();
    // Start delay and interval together are 1.0 s, so the callback is due in frame 60 and the end
    // 15 frames later.
    Step(59);
    EXPECT_TRUE(called.empty());
    Step();
    EXPECT_EQ(called, std::vector<std::int64_t>{start + 60});
    Step(14);
    EXPECT_FALSE(completed);
    Step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(called.size(), 1u);
}

TEST_F(SequenceTest, ANestedTweenCanBeKilledAloneAndTheSequenceGoesOn) {
    std::vector<std::string> calls;
    Tween first = A(1.0f, 0.5f).OnKill([&] { calls.push_back("first kill"); }).OnComplete([&] {
        calls.push_back("first complete");
    });
    Tween second = B(1.0f, 0.5f).OnComplete([&] { calls.push_back("second complete"); });
    Sequence s = NewSequence();
    s.Append(first).Join(second).Append(C(1.0f, 0.5f)).OnComplete([&] {
        calls.push_back("sequence complete");
    });
    Step(15);
    EXPECT_TRUE(first.IsPlaying());
    // A plain kill calls OnKill but not OnComplete, and value stays halfway. The killed step keeps
    // its place on the timeline, so the third tween still starts at 0.5 s.
    first.Kill();
    float left = value;
    Step(15);
    EXPECT_EQ(value, left);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(second.IsPlaying());  // its step is over, though the sequence still runs
    // A finished nested tween stays active until the whole sequence ends, though it no longer
    // plays.
    EXPECT_TRUE(second.IsActive());
    Step(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(value, left);
    EXPECT_EQ(calls, (std::vector<std::string>{"first kill", "second complete", "sequence complete"}));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceWithAndWithoutCompleting) {
    Sequence s = NewSequence();
    Tween first = A(1.0f, 0.5f);
    s.Append(first).Append(B(1.0f, 0.5f));
    Step(15);
    // Leaves the values where they are: value halfway after 15 of 30 frames, and b untouched
    // because its step never began.
    s.Kill();
    EXPECT_FALSE(first.IsActive());
    Step(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);

    value = 0.0f;
    Sequence t = NewSequence();
    t.Append(A(1.0f, 0.5f)).Append(B(2.0f, 0.5f));
    // Completing on kill brings every step to its end, including the second, which had not
    // started.
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(b, 2.0f);
}

TEST_F(SequenceTest, RestartLoopsStartEachRunFromTheStartValues) {
    Sequence s = NewSequence();
    s.Append(A(1.0f, 0.25f)).Append(A(2.0f, 0.25f)).SetLoops(2);
    // One run is 30 frames. At frame 29 the second step has done 14 of its 15.
    Step(29);
    EXPECT_NEAR(value, 1.0f + 14.0f / 15.0f, 1e-4f);
    Step(8);
    // Frame 37 is 7 frames into the second run. It counts up from 0 again, not from the 2 that the
    // first run reached.
    EXPECT_NEAR(value, 7.0f / 15.0f, 1e-4f);
    Step(23);
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence s = NewSequence();
    s.Append(A(1.0f, 0.25f)).Append(A(2.0f, 0.25f)).SetLoops(2, LoopType::Yoyo);
    Step(37);  // 7 frames back from the end
    // Going back 7 of the second step's 15 frames leaves 8/15, so value is about 1.533.
    EXPECT_NEAR(value, 1.0f + (0.25f - 7.0f / 60.0f) / 0.25f, 1e-4f);
    Step(23);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    EXPECT_FALSE(s.IsActive());

    // Endless back and forth, with the sequence's ease.
    value = 0.0f;
    Sequence e = NewSequence();
    e.Append(A(1.0f, 0.5f)).SetLoops(-1, LoopType::Yoyo);
    // There and back takes 60 frames, so 600 frames are ten round trips and end at 0.
    Step(600);
    EXPECT_TRUE(e.IsActive());
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAdded) {
    // Created before the refused Append so that it catches the error.
    LogRecorder log;
    Tween running = A(1.0f, 1.0f);
    // One step is enough to make the tween no longer fresh.
    Step();
    Sequence s = NewSequence();
    s.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fresh tween"));
    EXPECT_FLOAT_EQ(s.Length(), 0.0f);
    Step(60);
    EXPECT_EQ(value, 1.0f);  // still runs on its own
}

TEST(SequenceWorld, HandlesToNestedTweensOutliveTheWorld) {
    Tween nested;
    Sequence outer;
    // Outside the block, like the handles, since the tween's getter and setter refer to it.
    float v = 0.0f;
    {
        World world;
        nested = FloatTo([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
        outer = NewSequence();
        outer.Append(nested);
        world.StepBy(kDt);
        EXPECT_TRUE(nested.IsPlaying());
    }
    EXPECT_FALSE(nested.IsPlaying());
    EXPECT_FALSE(outer.IsActive());
    // Killing through a handle whose world is gone must do nothing; getting past this call is the
    // check.
    nested.Kill();
}

}  // namespace
}  // namespace engine::tween::testing
