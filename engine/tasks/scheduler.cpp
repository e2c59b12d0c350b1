/*
 * Runs routines from the main loop. A started Task runs at once up to its first wait, which queues
 * an entry; OnPhase later stops routines whose owner is gone and resumes the waits that are due.
 * Resumed code may start, stop or finish routines, so passes work on swapped-out lists, and
 * stopping a running routine leaves its frames until it is off the stack. Entries point at
 * awaiters inside coroutine frames, so a pass checks alive before it follows that pointer.
 */
#include "engine/tasks/scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/component.h"
#include "engine/tasks/routine.h"

namespace engine::tasks {

namespace {
// Sums of float frame deltas land a hair short of round targets.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// ---------------------------------------------------------------------------------------
// Awaitables and the hand-back from finished Tasks

void detail::WaitAwaiter::await_suspend(TaskHandle h) {
    RoutineState* routine = h.promise().routine;
    ENGINE_ASSERT(routine && routine->scheduler, "a wait was awaited outside a started routine");
    // The handle is that of the Task which awaits, possibly nested deep in the routine, so
    // resuming continues there and not at the root.
    handle = h;
    if (kind == WaitKind::EndOfFrame) {
        routine->scheduler->AddEndOfFrameWait(this, routine);
    } else {
        routine->scheduler->AddWait(this, routine);
    }
}

void detail::ScheduleResume(RoutineState* routine, coro::coroutine_handle<> handle) {
    ENGINE_ASSERT(routine, "a finished Task has no routine to go back to");
    if (routine->scheduler) routine->scheduler->ScheduleReady(routine, handle);
}

void RoutineHandle::Stop() const {
    // The scheduler's destructor nulls this pointer, so a handle that outlives the scheduler stops
    // nothing.
    if (state_ && state_->scheduler) state_->scheduler->Stop(*this);
}

// ---------------------------------------------------------------------------------------
// Starting and stopping

Scheduler::Scheduler(World& world) : world_(world) {}

Scheduler::~Scheduler() {
    // From here Start returns an empty handle, so destructors of routine locals cannot add new
    // routines.
    shuttingDown_ = true;
    // Frames are destroyed without running on; their locals' destructors may still call in.
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& r : all) {
        r->alive = false;
        // Cleared for all routines before the first frame is destroyed, so a local's destructor
        // that stops another routine through its handle has no effect.
        r->scheduler = nullptr;
    }
    for (auto& e : waits_) DropEntry(e);
    for (auto& e : endOfFrame_) DropEntry(e);
    waits_.clear();
    endOfFrame_.clear();
    ready_.clear();
    for (auto& r : all) {
        Task dead = std::move(r->root);
    }
}

RoutineHandle Scheduler::Start(Component* owner, Task task) {
    if (shuttingDown_ || !task.IsValid() || task.IsDone()) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->scheduler = this;
    state->hasOwner = owner != nullptr;
    state->owner = owner;
    state->root = std::move(task);
    // Must be set before RunNow, because the first wait reads the routine from the promise.
    state->root.Handle().promise().routine = state.get();
    state->slot = routines_.size();
    routines_.push_back(state);
    // The routine may finish or be stopped in this call and leave routines_; the local state keeps
    // it valid for the returned handle.
    RunNow(state, state->root.Handle());
    return RoutineHandle(state);
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (handle.state_ && handle.state_->scheduler == this) StopState(handle.state_);
}

void Scheduler::StopAll(Component* owner) {
    if (!owner) return;
    // Collected first, because StopState reorders and shrinks routines_ through Unlist.
    std::vector<std::shared_ptr<detail::RoutineState>> matches;
    for (auto& r : routines_)
        if (r->hasOwner && r->owner.Get() == owner) matches.push_back(r);
    for (auto& r : matches) StopState(r);
}

void Scheduler::StopState(const std::shared_ptr<detail::RoutineState>& routine) {
    if (!routine->alive) return;
    // Cleared before the frames go, so a destructor in them that stops the same routine again
    // returns at the check above.
    routine->alive = false;
    Unlist(*routine);
    // A routine that is running (it stopped itself, or something it called did) ends at its
    // next wait; its frames go once it is off the stack.
    if (routine->running == 0) Task dead = std::move(routine->root);
}

void Scheduler::Unlist(detail::RoutineState& routine) {
    std::size_t slot = routine.slot;
    if (slot >= routines_.size() || routines_[slot].get() != &routine) return;
    // The last routine fills the gap, which avoids shifting the rest: removing slot 1 of 5 moves
    // slot 4 to slot 1. The order of routines_ therefore means nothing.
    if (slot != routines_.size() - 1) {
        routines_[slot] = std::move(routines_.back());
        routines_[slot]->slot = slot;
    }
    routines_.pop_back();
}

// ---------------------------------------------------------------------------------------
// Resuming

void Scheduler::Resume(const std::shared_ptr<detail::RoutineState>& routine,
                       coro::coroutine_handle<> handle) {
    if (!routine->alive) return;
    // Tested again here because code resumed earlier in the same pass may have destroyed the
    // owner.
    if (routine->hasOwner && !routine->owner) {
        StopState(routine);
        return;
    }
    ++routine->running;
    handle.resume();
    --routine->running;
    Settle(routine);
}

// Releases the frames of a routine that was stopped while running or whose root has finished. One
// that is merely waiting again matches neither case and is left alone.
void Scheduler::Settle(const std::shared_ptr<detail::RoutineState>& routine) {
    if (routine->running > 0) return;
    if (!routine->alive) {
        Task dead = std::move(routine->root);
    } else if (routine->root.IsDone()) {
        routine->alive = false;
        Unlist(*routine);
        Task done = std::move(routine->root);
    }
}

void Scheduler::RunNow(const std::shared_ptr<detail::RoutineState>& routine,
                       coro::coroutine_handle<> handle) {
    // A nested call, such as Start from inside a routine, resumes directly and leaves ready_ to
    // the outermost call, so one loop drains the queue.
    if (draining_) {
        Resume(routine, handle);
        return;
    }
    draining_ = true;
    Resume(routine, handle);
    DrainReady();
    draining_ = false;
}

void Scheduler::ScheduleReady(detail::RoutineState* routine, coro::coroutine_handle<> handle) {
    ready_.push_back({routine->shared_from_this(), handle});
    // While a drain is under way the entry just waits its turn, so a chain of finishing Tasks is
    // worked off in a loop and does not deepen the stack.
    if (draining_) return;
    draining_ = true;
    DrainReady();
    draining_ = false;
}

void Scheduler::DrainReady() {
    // Resuming may append to ready_ and move its storage, hence the index, the size read anew each
    // time and the entry moved out first.
    for (std::size_t i = 0; i < ready_.size(); ++i) {
        ReadyEntry e = std::move(ready_[i]);
        Resume(e.routine, e.handle);
    }
    ready_.clear();
}

// ---------------------------------------------------------------------------------------
// Waits

void Scheduler::AddWait(detail::WaitAwaiter* w, detail::RoutineState* routine) {
    const TimeState& t = world_.GetTime();
    w->frame = t.frameCount;
    // Scaled waits count from the frame's time, real ones from the clock at this moment: 0.5 s
    // begun at game time 2.0 is due at 2.5.
    if (w->kind == detail::WaitKind::ScaledTime) w->target = t.time + w->amount;
    if (w->kind == detail::WaitKind::RealTime) w->target = world_.RealNow() + w->amount;
    waits_.push_back({routine->shared_from_this(), w, w->payload});
}

void Scheduler::AddEndOfFrameWait(detail::WaitAwaiter* w, detail::RoutineState* routine) {
    endOfFrame_.push_back({routine->shared_from_this(), w, w->payload});
}

bool Scheduler::IsDue(const detail::WaitAwaiter& w) const {
    const TimeState& t = world_.GetTime();
    // Nothing resumes in the frame in which it began to wait.
    if (w.frame >= t.frameCount) return false;
    // Comes after the frame check, so even a token cancelled beforehand resumes its wait no
    // earlier than the next frame.
    if (w.Cancelled()) return true;
    switch (w.kind) {
        case detail::WaitKind::ScaledTime:
            // For a target of 2.5, a summed time of 2.4999995 is close enough and saves waiting
            // another frame.
            return t.time >= w.target - kTimeTolerance;
        case detail::WaitKind::RealTime:
            return world_.RealNow() >= w.target - kTimeTolerance;
        case detail::WaitKind::Frames:
            return true;
        case detail::WaitKind::Condition:
            return !w.payload || !w.payload->predicate || w.payload->predicate();
        case detail::WaitKind::EndOfFrame:
            return true;
    }
    return true;
}

void Scheduler::SweepDeadOwners() {
    std::vector<std::shared_ptr<detail::RoutineState>> dead;
    for (auto& r : routines_)
        if (r->hasOwner && !r->owner) dead.push_back(r);
    for (auto& r : dead) StopState(r);
}

void Scheduler::RunWaitPass() {
    // Leaves waits_ empty to collect waits begun during the pass, so pass_ does not grow and the
    // reference e stays valid.
    pass_.swap(waits_);
    kept_.clear();
    for (std::size_t i = 0; i < pass_.size(); ++i) {
        WaitEntry& e = pass_[i];
        // A stopped routine's frames are gone: its entry is dropped without a look inside.
        if (!e.routine->alive) {
            DropEntry(e);
            continue;
        }
        if (!IsDue(*e.awaiter)) {
            kept_.push_back(std::move(e));
            continue;
        }
        // Holds the state through the resume, which may take the routine off routines_.
        auto routine = std::move(e.routine);
        RunNow(routine, e.awaiter->handle);
    }
    pass_.clear();
    // Waits begun during the pass come after the ones that were already waiting.
    kept_.insert(kept_.end(), std::make_move_iterator(waits_.begin()), std::make_move_iterator(waits_.end()));
    waits_.swap(kept_);
    kept_.clear();
}

void Scheduler::RunEndOfFramePass() {
    // Waits begun during this pass land in the emptied list and so run at the end of the next
    // frame. No IsDue test is needed.
    endOfFramePass_.swap(endOfFrame_);
    for (std::size_t i = 0; i < endOfFramePass_.size(); ++i) {
        WaitEntry& e = endOfFramePass_[i];
        if (!e.routine->alive) {
            DropEntry(e);
            continue;
        }
        auto routine = std::move(e.routine);
        RunNow(routine, e.awaiter->handle);
    }
    endOfFramePass_.clear();
}

void Scheduler::OnPhase(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) {
        // Comes before the pass because testing a wait may call a condition that captured the
        // owner. It also frees routines whose wait is not due for a long time.
        SweepDeadOwners();
        RunWaitPass();
    } else if (phase == FramePhase::EndOfFrame) {
        SweepDeadOwners();
        RunEndOfFramePass();
    }
}

// ---------------------------------------------------------------------------------------
// Free functions for game code

RoutineHandle StartRoutine(Component* owner, Task task) {
    return World::Current().Service<Scheduler>().Start(owner, std::move(task));
}

RoutineHandle StartFree(Task task) {
    return World::Current().Service<Scheduler>().StartFree(std::move(task));
}

void StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void StopAllRoutines(Component* owner) {
    // Does nothing without a current world, so it can be called after the world is gone.
    if (!World::HasCurrent()) return;
    if (auto* scheduler = World::Current().FindService<Scheduler>()) scheduler->StopAll(owner);
}

}  // namespace engine::tasks
