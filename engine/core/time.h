// Frame time: scaled and unscaled delta and time, real time, time scale, fixed step, frame
// count, target frame rate. The real clock is injectable so tests and the headless runner
// can step it.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Source of real (wall) time in seconds since an arbitrary start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

// The system's monotonic clock.
class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;

private:
    double origin_;
};

// A clock that only moves when told to.
class SteppedClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    // Largest delta a single frame may report (a long stall is not a giant jump).
    float maximumDeltaTime = 1.0f / 3.0f;
};

// Static view of the current world's time, for game code.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceLevelLoad();
    static double CurrentTime();  // scaled time since start
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
