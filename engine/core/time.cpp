/*
 * Gives game code static access to the current world's TimeState, and implements the system clock
 * on the monotonic clock, which changes to the wall clock do not disturb. Only the startup time
 * comes from the world's RealNow instead of the stored state.
 */
#include "engine/core/time.h"

#include <chrono>

#include "engine/core/world.h"

namespace engine {

namespace {
double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
TimeState& T() {
    return World::Current().GetTime();
}
}  // namespace

// Remembers the start, so Now counts seconds from the clock's construction.
SystemClock::SystemClock() : origin_(SteadyNow()) {}
double SystemClock::Now() const {
    return SteadyNow() - origin_;
}

float Time::DeltaTime() {
    return T().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::TimeSinceLevelLoad() {
    // Both terms must be on the scaled clock, as time is.
    return T().time - World::Current().LevelLoadTime();
}
double Time::CurrentTime() {
    return T().time;
}
double Time::UnscaledTime() {
    return T().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return World::Current().RealNow();
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -0.5 gives 0; there is no upper limit.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::FixedDeltaTime() {
    return T().fixedDeltaTime;
}
std::int64_t Time::FrameCount() {
    return T().frameCount;
}
int Time::TargetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

}  // namespace engine
