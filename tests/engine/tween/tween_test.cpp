// Value tweens on a stepped clock: timing, start capture, kill, loops, relative and
// speed-based ends, unscaled time, callbacks and kill by target.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

TEST_F(TweenTest, EndsInTheFrameItsDurationIsReachedAndFollowsItsEase) {
    Tween t = Value(10.0f, 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Step();
    // The frame that follows creation already counts as motion: one of 30 frames, so a thirtieth
    // of the way.
    EXPECT_NEAR(value, 10.0f / 30.0f, 1e-4f);
    Step(14);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(14);
    EXPECT_TRUE(t.IsActive());
    Step();
    // An exact comparison: the last update has to deliver the end value itself, not a result with
    // rounding left in it.
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());

    // Without an ease named, OutQuad.
    value = 0.0f;
    Value(1.0f, 1.0f);
    Step(30);
    // OutQuad at half time is 1 - 0.5² = 0.75, where a linear tween would show 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, FrameTimesJustShortOfRoundStillEndOnTime) {
    Tween t = Value(1.0f, 0.1f);
    // In doubles five steps of 0.02 make about 0.1, while the float 0.1f is slightly more, so a
    // strict comparison of the two would ask for a sixth frame.
    for (int i = 0; i < 5; ++i) world.StepBy(0.02);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, OneMadeDuringAFrameStartsCountingInTheNextOne) {
    // Made in a completion callback: its 0.5 s count from that frame, not before.
    float second = 0.0f;
    Value(1.0f, 0.2f).OnComplete([&] {
        FloatTo([&] { return second; }, [&](const float& v) { second = v; }, 1.0f, 0.5f);
    });
    Step(12);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    // Frame 12 made the second tween and must not count for it. If it did, the 0.5 s would be full
    // after these 29 frames instead of after 30.
    Step(29);
    EXPECT_LT(second, 1.0f);
    Step();
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateAfterTheDelay) {
    Value(10.0f, 1.0f).SetEase(Ease::Linear);
    value = 4.0f;  // changed after creation, before the first update
    Step();
    // The way is measured from 4, so one frame covers a sixtieth of the remaining 6.
    EXPECT_NEAR(value, 4.0f + 6.0f / 60.0f, 1e-4f);

    float delayed = 0.0f;
    FloatTo([&] { return delayed; }, [&](const float& v) { delayed = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Step(20);
    EXPECT_EQ(delayed, 0.0f);  // untouched during the delay
    // Changed again during the delay: a start value read any earlier would be 0 and give about
    // 0.17 after the first frame of motion.
    delayed = 8.0f;
    Step(11);  // 0.5 s of delay passed in the 30th frame; one frame of motion since
    EXPECT_NEAR(delayed, 8.0f + 2.0f / 60.0f, 1e-4f);
    // Frame 90 in all: 30 frames of delay and 60 of motion.
    Step(59);
    EXPECT_EQ(delayed, 10.0f);
}

TEST_F(TweenTest, KillLeavesTheValueAndFiresKillNotComplete) {
    std::vector<std::string> calls;
    Tween t = Value(10.0f, 1.0f)
                  .OnUpdate([&] { calls.push_back("update"); })
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
    Step(30);
    float reached = value;
    // Drops the updates logged so far, so that the list holds only what the kill itself causes.
    calls.clear();
    t.Kill();
    EXPECT_EQ(value, reached);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(t.IsActive());
    Step(60);
    EXPECT_EQ(value, reached);
    t.Kill(true);  // already gone: nothing happens
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});

    // Killed with completion: jumps to the end, then complete, then kill.
    calls.clear();
    value = 0.0f;
    Tween c = Value(3.0f, 1.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    // No frame has passed since creation, so the jump to 3 comes from the kill alone.
    c.Kill(true);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));

    // A natural end: the last update, complete, kill.
    calls.clear();
    Value(1.0f, 0.05f)
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // 0.05 s are three frames, hence three updates, the last of them before complete.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, ATweenKilledDuringAnUpdateNeverCompletesLater) {
    // Both end in the same frame; the first one's last update kills the second.
    bool secondCompleted = false, secondKilled = false;
    float other = 0.0f;
    // Declared ahead of the first tween because that tween's callback holds a reference to this
    // handle, which is filled in further down.
    Tween second;
    Value(1.0f, 0.5f).OnUpdate([&] {
        // True only in the final frame, since the end value arrives exactly. The first tween was
        // made earlier and is updated earlier, so the second is killed in the very frame in which
        // it would have finished.
        if (value == 1.0f) second.Kill();
    });
    second = FloatTo([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.5f)
                 .OnComplete([&] { secondCompleted = true; })
                 .OnKill([&] { secondKilled = true; });
    Step(60);
    EXPECT_FALSE(secondCompleted);
    EXPECT_TRUE(secondKilled);
    EXPECT_LT(other, 1.0f);

    // A tween that kills itself from its own update stops there.
    bool completed = false;
    Tween self;
    value = 0.0f;
    self = Value(1.0f, 0.5f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { completed = true; });
    Step(60);
    EXPECT_FALSE(completed);
    // One frame of OutQuad gives 1 - (29/30)² = 0.066 and a second would give 0.129, so the limit
    // allows exactly one update.
    EXPECT_LT(value, 0.1f);
}

// One kind of looping with the value it must show half way through its second loop and the value
// it must rest on.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float end;
    float midSecondLoop;  // value half way through the second loop (Linear, 0 -> 1)
};

TEST_F(TweenTest, LoopsOfEachKindEndWhereTheyShould) {
    const LoopCase cases[] = {
        {"restart x3", 3, LoopType::Restart, 1.0f, 0.5f},
        {"yoyo x2", 2, LoopType::Yoyo, 0.0f, 0.5f},
        {"yoyo x3", 3, LoopType::Yoyo, 1.0f, 0.5f},
        {"incremental x3", 3, LoopType::Incremental, 3.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        bool completed = false;
        Tween t = Value(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            completed = true;
        });
        // 30 frames for the first loop and 15 for half of the second. Incremental has 1 behind it
        // by then and shows 1.5; the others show 0.5.
        Step(45);
        EXPECT_NEAR(value, c.midSecondLoop, 1e-4f);
        // Together with the 45 frames before, this stops one frame short of the end: for three
        // loops 45 + 44 = 89 of 90. The formula needs at least two loops, as one would give a
        // negative count.
        Step(30 * c.loops - 46);
        EXPECT_FALSE(completed);
        Step();
        EXPECT_TRUE(completed);
        EXPECT_NEAR(value, c.end, 1e-5f);
    }
    // Yoyo eases backwards on the way back: OutQuad mirrored.
    value = 0.0f;
    Value(1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Step(60 + 15);
    // A quarter of the way back is the curve at 0.75, which is 0.9375. Easing the return as a
    // fresh OutQuad would give 0.5625.
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.75f), 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Tween t = Value(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(600);
    EXPECT_TRUE(t.IsActive());
    // 600 frames = 40 loops exactly: back at the start value.
    EXPECT_NEAR(value, 0.0f, 1e-3f);
    Step(7);
    EXPECT_NEAR(value, 7.0f / 15.0f, 1e-3f);
    t.Kill();
    // The count drops with the kill itself, with no frame in between.
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, RelativeEndsAreAddedToTheStartValue) {
    value = 5.0f;
    Value(2.0f, 0.5f).SetRelative();
    Step(30);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeedFixedAtStart) {
    object->transform().SetPosition(Vec3(0, 0, 0));
    // With SetSpeedBased the 6.5 is units per second: 13 units take 2 s, or 120 frames.
    Tween t = MoveTo(transform, Vec3(0, 0, 13), 6.5f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(t.Duration(), 6.5f);  // still the speed until it starts
    Step();
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_NEAR(transform.position().z, 13.0f / 120.0f, 1e-4f);
    // Moving the object does not change the duration.
    transform.SetPosition(Vec3(0, 0, -20));
    // Frame 119 in all, one short of the end. The tween goes on from its captured start to its
    // fixed end, so the shift to z = -20 neither lengthens it nor alters where it stops.
    Step(118);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(transform.position().z, 13.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    Tween s = FloatTo([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 0.5f);
    Tween u = Value(1.0f, 0.5f).SetUpdate(true);
    // Set after both tweens exist, so the scale has to be applied frame by frame and not once at
    // creation.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(s.IsActive());
    Time::SetTimeScale(2.0f);
    // At double speed 15 frames make up the full 0.5 s, which also shows that nothing was counted
    // while time stood still.
    Step(15);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, IntegerTweensRoundEveryStep) {
    int coins = 0;
    std::vector<int> seen;
    IntTo([&] { return coins; },
          [&](const int& v) {
              coins = v;
              seen.push_back(v);
          },
          10, 0.1f)
        .SetEase(Ease::Linear);
    Step(6);
    // Linear steps of 10/6 are 1.67, 3.33, 5, 6.67, 8.33 and 10, rounded to the nearest whole
    // number; cutting off the fraction would give 1 and 6 instead of 2 and 7.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 5, 7, 8, 10}));
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
    auto* other = world.CreateGameObject("other");
    transform.SetPosition(Vec3(0.0f));
    Tween a = MoveX(transform, 5.0f, 1.0f);
    Tween b = ScaleTo(transform, 2.0f, 1.0f);
    Tween c = MoveX(other->transform(), 5.0f, 1.0f);
    Tween d = Value(1.0f, 1.0f).SetTarget(&value);
    Step(10);
    float x = transform.position().x;
    // The shortcuts set their transform as the target themselves, so both are found without
    // SetTarget. The result is the number of tweens killed.
    EXPECT_EQ(KillTweensOf(&transform), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
    Step(60);
    EXPECT_EQ(transform.position().x, x);
    EXPECT_EQ(other->transform().position().x, 5.0f);
    // 70 frames have passed and the tween of 60 has ended by itself, so there is nothing left to
    // count, even with completion asked for.
    EXPECT_EQ(KillTweensOf(&value, true), 0);  // already done
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsObject) {
    bool called = false;
    Tween t = MoveX(transform, 5.0f, 1.0f).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    Step(10);
    // Neither callback may run for a destroyed object. From here on the test reads only the
    // handle, the flag and the count, as transform refers to what was destroyed.
    world.Destroy(object);
    Step(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, SettingsOnAnEndedTweenDoNothing) {
    Tween none;
    // A handle made without a tween must accept every call, including a whole chain of settings.
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    none.SetEase(Ease::Linear).SetDelay(1.0f).OnComplete([] {});
    Tween t = Value(1.0f, 0.1f);
    t.Kill();
    bool called = false;
    // The handle outlives its tween: settings made now must neither register the callback nor
    // start the tween again, and value stays at 0.
    t.OnComplete([&] { called = true; }).SetLoops(3);
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine::tween::testing
