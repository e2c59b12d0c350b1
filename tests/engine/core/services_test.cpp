// Time on an injected clock, the log recorder and seedable random numbers.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "support/test_world.h"

using engine::LogLevel;
using engine::Random;
using engine::Time;

namespace {

// A clock the test sets by hand, to drive World::Step as a real host would.
class HandClock final : public engine::Clock {
public:
    explicit HandClock(double* now) : now_(now) {}
    double Now() const override { return *now_; }

private:
    double* now_;
};

}  // namespace

TEST(Time, StepReadsTheInjectedClock) {
    double now = 100.0;  // an arbitrary start: time counts from the world's creation
    engine::World world(std::make_unique<HandClock>(&now));
    EXPECT_EQ(world.GetSteppedClock(), nullptr);
    now += 0.25;
    world.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.25);
    EXPECT_EQ(Time::FrameCount(), 1);

    // A long stall is reported as the largest allowed delta, not as a jump.
    now += 10.0;
    world.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), world.GetTime().maximumDeltaTime);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 10.25);

    // A clock that runs backwards gives an empty frame.
    now -= 1.0;
    world.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
}

TEST(Time, TimeScaleScalesGameTimeOnly) {
    TestWorld tw;
    tw.Step(10, 0.1);
    Time::SetTimeScale(0.5f);
    tw.Step(10, 0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::CurrentTime(), 1.5, 1e-5);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-5);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 20);

    Time::SetTimeScale(0.0f);
    tw.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(-3.0f);  // a negative scale reads as paused
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);

    Time::SetTargetFrameRate(60);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST(Log, RecorderCapturesLinesWhileItLives) {
    engine::Log::SetConsoleEnabled(false);
    std::vector<engine::LogEntry> outer;
    {
        engine::LogRecorder rec;
        engine::Log::Info("hello");
        engine::Log::Warning("careful");
        engine::Log::Error("broken thing");
        EXPECT_EQ(rec.Entries().size(), 3u);
        EXPECT_TRUE(rec.Contains("thing"));
        EXPECT_TRUE(rec.Contains(LogLevel::Error, "broken"));
        EXPECT_FALSE(rec.Contains(LogLevel::Info, "broken"));
        EXPECT_EQ(rec.Count(LogLevel::Warning), 1);
        rec.Clear();
        EXPECT_TRUE(rec.Entries().empty());
    }
    engine::LogRecorder later;
    engine::Log::Info("after");
    EXPECT_EQ(later.Entries().size(), 1u);
    EXPECT_EQ(later.Entries()[0].text, "after");
    EXPECT_STREQ(engine::ToString(later.Entries()[0].level), "info");
    engine::Log::SetConsoleEnabled(true);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::Seed(42);
    std::vector<std::uint64_t> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::NextBits());
    Random::Seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::NextBits(), a[static_cast<std::size_t>(i)]);
    Random::Seed(43);
    EXPECT_NE(Random::NextBits(), a[0]);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen.size(), 5u);  // every value of the range comes up
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}
