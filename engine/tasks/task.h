// Task: the return type of a routine (a C++20 coroutine). A Task does nothing until it is
// started (StartRoutine / StartFree) or awaited by another Task; then it runs at once up to
// its first wait. The scheduler resumes it after each wait, on the main loop.
#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "engine/tasks/coroutine.h"

namespace engine::tasks {

class Task;

namespace detail {

struct RoutineState;
struct WhenAllGroup;

// Hands a suspended frame back to the scheduler, which resumes it before the current resume
// returns (no symmetric transfer: the web toolchain cannot rely on it).
void ScheduleResume(RoutineState* routine, coro::coroutine_handle<> handle);

struct TaskPromise {
    RoutineState* routine = nullptr;        // the started routine this frame belongs to
    coro::coroutine_handle<> continuation;  // the Task that awaits this one
    WhenAllGroup* group = nullptr;          // set when run as one branch of WhenAll
    bool runningInline = false;             // being run from its awaiter's await_suspend

    Task get_return_object() noexcept;
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(coro::coroutine_handle<TaskPromise> h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
};

using TaskHandle = coro::coroutine_handle<TaskPromise>;

struct WhenAllGroup {
    int remaining = 0;
    RoutineState* routine = nullptr;
    coro::coroutine_handle<> parent;
    void BranchDone() {
        if (--remaining == 0 && parent) ScheduleResume(routine, parent);
    }
};

}  // namespace detail

class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }

    // Awaiting a Task runs it inside the awaiting routine; the awaiter resumes when it ends.
    struct Awaiter {
        detail::TaskHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(detail::TaskHandle parent) {
            auto& p = child.promise();
            p.routine = parent.promise().routine;
            p.continuation = parent;
            p.runningInline = true;
            child.resume();
            p.runningInline = false;
            // Finished without waiting: the parent goes straight on.
            return !child.done();
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

    // Internal: the scheduler and WhenAll drive the frame directly.
    detail::TaskHandle Handle() const { return handle_; }

private:
    friend struct detail::TaskPromise;
    explicit Task(detail::TaskHandle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    detail::TaskHandle handle_;
};

inline Task detail::TaskPromise::get_return_object() noexcept {
    return Task(TaskHandle::from_promise(*this));
}

inline void detail::TaskPromise::FinalAwaiter::await_suspend(coro::coroutine_handle<TaskPromise> h) noexcept {
    TaskPromise& p = h.promise();
    // Run inline by its awaiter: await_suspend sees done() and the awaiter goes on itself.
    if (p.runningInline) return;
    if (p.continuation) {
        ScheduleResume(p.routine, p.continuation);
    } else if (p.group) {
        p.group->BranchDone();
    }
    // A routine's outermost Task: the scheduler notices done() when the resume returns.
}

// Waits until every one of several Tasks has ended; they run side by side in this routine.
class WhenAll {
public:
    template <class... T>
    explicit WhenAll(T&&... tasks) {
        (tasks_.push_back(std::forward<T>(tasks)), ...);
    }
    explicit WhenAll(std::vector<Task> tasks) : tasks_(std::move(tasks)) {}

    bool await_ready() const noexcept { return tasks_.empty(); }
    bool await_suspend(detail::TaskHandle parent) {
        group_.routine = parent.promise().routine;
        // One extra count while the branches start, so none can resume the parent early.
        group_.remaining = static_cast<int>(tasks_.size()) + 1;
        for (auto& t : tasks_) {
            auto h = t.Handle();
            if (!h || h.done()) {
                --group_.remaining;
                continue;
            }
            h.promise().routine = group_.routine;
            h.promise().group = &group_;
            h.resume();
        }
        if (--group_.remaining == 0) return false;
        group_.parent = parent;
        return true;
    }
    void await_resume() const noexcept {}

private:
    std::vector<Task> tasks_;
    detail::WhenAllGroup group_;
};

}  // namespace engine::tasks
