// Routines: timed work written as C++20 coroutines, resumed by the main loop.
//
//   Task Bus::Blink() {                            // any function returning Task
//       co_await WaitSeconds(1.0);                 // scaled game time (stops at time scale 0)
//       co_await WaitRealMilliseconds(200);        // real time, whatever the time scale
//       co_await WaitUntil([this] { return ready; });
//       co_await WaitTween(MoveTo(transform(), target, 0.3f));  // engine/tasks/wait_tween.h
//       co_await Other();                          // another Task, run inside this one
//   }
//   RoutineHandle h = StartRoutine(this, Blink()); // ends silently when `this` is destroyed
//   StopRoutine(h);  StopAllRoutines(this);
//   StartFree(PlayHaptic(3, 50));                  // fire and forget; outlives its starter,
//                                                  // so reach game state only through Ref<T>
//
// Timing: a routine runs inside Start up to its first wait. Waits on time, frames and
// conditions are checked once per frame after Update, from the frame after the one in which
// they began: a wait of s seconds begun at time t resumes in the first frame whose time
// reaches t + s; NextFrame resumes in the next frame; a condition is first tested in the next
// frame. EndOfFrame resumes after the deferred destroys of the current frame (of the next
// frame when begun at or after that point). A Task that is not started or awaited never runs.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace engine::tasks {

namespace detail {
template <WaitKind Kind>
class TimeWait {
public:
    explicit TimeWait(double seconds, CancellationToken token = {})
        : seconds_(seconds), payload_(MakePayload(std::move(token))) {}
    // Hands its payload to the wait; awaiting the same object again waits without a token.
    WaitAwaiter operator co_await() const {
        return WaitAwaiter(Kind, seconds_, std::exchange(payload_, nullptr));
    }

private:
    double seconds_;
    mutable WaitPayload* payload_;
};
}  // namespace detail

// Scaled game time in seconds (stands still at time scale 0).
class WaitSeconds : public detail::TimeWait<detail::WaitKind::ScaledTime> {
public:
    using TimeWait::TimeWait;
};

// Scaled game time in milliseconds.
class WaitMilliseconds : public WaitSeconds {
public:
    explicit WaitMilliseconds(double ms, CancellationToken token = {})
        : WaitSeconds(ms / 1000.0, std::move(token)) {}
};

// Real time in seconds, unaffected by the time scale.
class WaitRealSeconds : public detail::TimeWait<detail::WaitKind::RealTime> {
public:
    using TimeWait::TimeWait;
};

// Real time in milliseconds.
class WaitRealMilliseconds : public WaitRealSeconds {
public:
    explicit WaitRealMilliseconds(double ms, CancellationToken token = {})
        : WaitRealSeconds(ms / 1000.0, std::move(token)) {}
};

// The next frame, after its Update.
class NextFrame {
public:
    explicit NextFrame(CancellationToken token = {}) : payload_(detail::MakePayload(std::move(token))) {}
    detail::WaitAwaiter operator co_await() const {
        return detail::WaitAwaiter(detail::WaitKind::Frames, 0.0, std::exchange(payload_, nullptr));
    }

private:
    mutable detail::WaitPayload* payload_;
};

// The end of the current frame, after the deferred destroys.
class EndOfFrame {
public:
    detail::WaitAwaiter operator co_await() const {
        return detail::WaitAwaiter(detail::WaitKind::EndOfFrame);
    }
};

// Until the condition holds, tested once per frame after Update.
class WaitUntil {
public:
    // The condition must own nothing (capture `this`, pointers or references only): GCC 12
    // destroys a temporary of a co_await expression twice when a routine suspended on it is
    // destroyed, so a condition holding a vector or a handle would be released twice.
    template <class F>
    explicit WaitUntil(const F& condition, CancellationToken token = {})
        : payload_(detail::MakePayload(std::move(token), std::function<bool()>(condition))) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "WaitUntil: capture only this, pointers or references in the condition");
    }
    detail::WaitAwaiter operator co_await() const {
        return detail::WaitAwaiter(detail::WaitKind::Condition, 0.0, std::exchange(payload_, nullptr));
    }

private:
    mutable detail::WaitPayload* payload_;
};

// Starts a routine for a component of the current world.
RoutineHandle StartRoutine(Component* owner, Task task);
// Starts a routine that belongs to no component.
RoutineHandle StartFree(Task task);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component* owner);

}  // namespace engine::tasks
