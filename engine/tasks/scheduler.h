// The routine scheduler: a world service that owns every started routine and resumes each
// one at the frame point its wait names. Waits on time, frames and conditions resume after
// Update; end-of-frame waits after the deferred destroys. Game code uses routine.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {
class Component;
}

namespace engine::tasks {

class Scheduler;

namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Scheduler* scheduler = nullptr;
    Task root;
    Ref<Component> owner;
    bool hasOwner = false;
    bool alive = true;
    int running = 0;       // frames of this routine on the call stack
    std::size_t slot = 0;  // index in the scheduler's routine list
};

enum class WaitKind : std::uint8_t { ScaledTime, RealTime, Frames, Condition, EndOfFrame };

// What a wait may own: its cancellation token and its condition. Kept on the heap and
// reached through a plain pointer, so the awaitables themselves are trivially destructible:
// GCC 12 can destroy a co_await temporary twice when a suspended routine is destroyed, and
// a second destructor call must then be harmless. The payload is freed exactly once: in
// await_resume when the routine goes on, or by the scheduler when the routine is dropped.
struct WaitPayload {
    CancellationToken token;
    std::function<bool()> predicate;
};

// Makes a payload only when there is something to own.
inline WaitPayload* MakePayload(CancellationToken token, std::function<bool()> predicate = {}) {
    if (!token.CanBeCancelled() && !predicate) return nullptr;
    return new WaitPayload{std::move(token), std::move(predicate)};
}

struct WaitAwaiter {
    explicit WaitAwaiter(WaitKind k, double a = 0.0, WaitPayload* p = nullptr)
        : kind(k), amount(a), payload(p) {}

    WaitKind kind = WaitKind::Frames;
    double amount = 0.0;
    WaitPayload* payload = nullptr;
    // Filled in when the routine suspends.
    double target = 0.0;
    std::int64_t frame = 0;
    coro::coroutine_handle<> handle;

    bool Cancelled() const noexcept { return payload && payload->token.IsCancelled(); }
    bool await_ready() const noexcept { return Cancelled(); }
    void await_suspend(TaskHandle h);
    void await_resume() noexcept {
        delete payload;
        payload = nullptr;
    }
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>, "see WaitPayload");

}  // namespace detail

// A started routine. Weak: reads as not running once the routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return state_ && state_->alive; }
    explicit operator bool() const { return IsRunning(); }
    // Ends the routine where it waits; the rest of its code never runs.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

class Scheduler final : public WorldService {
public:
    explicit Scheduler(World& world);
    ~Scheduler() override;

    // Runs the task at once up to its first wait. With an owner, the routine ends silently
    // when the owner is destroyed; without one it lives until it ends or is stopped.
    RoutineHandle Start(Component* owner, Task task);
    RoutineHandle StartFree(Task task) { return Start(nullptr, std::move(task)); }
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    std::size_t RunningCount() const { return routines_.size(); }

    void OnPhase(FramePhase phase) override;

    // Internal: used by the awaitables and by the tween awaiter.
    void AddWait(detail::WaitAwaiter* awaiter, detail::RoutineState* routine);
    void AddEndOfFrameWait(detail::WaitAwaiter* awaiter, detail::RoutineState* routine);
    void ScheduleReady(detail::RoutineState* routine, coro::coroutine_handle<> handle);
    // Resumes now (nested in whatever is running), then anything that became ready.
    void RunNow(const std::shared_ptr<detail::RoutineState>& routine, coro::coroutine_handle<> handle);

private:
    struct WaitEntry {
        std::shared_ptr<detail::RoutineState> routine;
        detail::WaitAwaiter* awaiter;
        // The awaiter's payload, kept here too: once the routine is gone its frame (and the
        // awaiter in it) is gone, and the payload is freed through this copy.
        detail::WaitPayload* payload;
    };
    static void DropEntry(WaitEntry& e) {
        delete e.payload;
        e.payload = nullptr;
    }
    struct ReadyEntry {
        std::shared_ptr<detail::RoutineState> routine;
        coro::coroutine_handle<> handle;
    };

    void Resume(const std::shared_ptr<detail::RoutineState>& routine, coro::coroutine_handle<> handle);
    void Settle(const std::shared_ptr<detail::RoutineState>& routine);
    void StopState(const std::shared_ptr<detail::RoutineState>& routine);
    void Unlist(detail::RoutineState& routine);
    void DrainReady();
    void SweepDeadOwners();
    void RunWaitPass();
    void RunEndOfFramePass();
    bool IsDue(const detail::WaitAwaiter& w) const;

    World& world_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<WaitEntry> waits_;
    std::vector<WaitEntry> pass_;
    std::vector<WaitEntry> kept_;
    std::vector<WaitEntry> endOfFrame_;
    std::vector<WaitEntry> endOfFramePass_;
    std::vector<ReadyEntry> ready_;
    bool draining_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine::tasks
