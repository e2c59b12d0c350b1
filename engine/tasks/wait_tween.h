// Awaiting a tween: the routine resumes right after the tween completes (after its complete
// and kill callbacks) or is killed. A tween that has already ended does not wait at all.
#pragma once

#include "engine/core/assert.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"

namespace engine::tasks {

class WaitTween {
public:
    explicit WaitTween(tween::Tween tween) : tween_(std::move(tween)) {}

    bool await_ready() const noexcept { return !tween_.IsActive(); }
    void await_suspend(detail::TaskHandle h) {
        detail::RoutineState* routine = h.promise().routine;
        ENGINE_ASSERT(routine && routine->scheduler, "WaitTween was awaited outside a started routine");
        std::shared_ptr<detail::RoutineState> state = routine->shared_from_this();
        coro::coroutine_handle<> handle = h;
        tween_.Core()->endListeners.push_back([state, handle] {
            if (state->alive && state->scheduler) state->scheduler->RunNow(state, handle);
        });
    }
    void await_resume() const noexcept {}

private:
    tween::Tween tween_;
};

}  // namespace engine::tasks
