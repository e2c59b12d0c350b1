/*
 * Drives tweens from the manager's once-a-frame pass: Advance adds the frame's delta to a
 * top-level tween's clock, and GotoTime turns that clock into a loop index and fraction for
 * Render. Ending a tween only clears `active`; its entry and closures stay until Compact runs
 * after the pass, so callbacks may kill tweens while the list is being walked. The setters write
 * to the core shared by all handles and do nothing once it is inactive.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"

namespace engine::tween {

namespace detail {

// ---------------------------------------------------------------------------------------
// The clock of one tween

double TweenCore::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

bool TweenCore::IsPlaying() const {
    if (!active) return false;
    if (!parent) return true;
    // A step at 2 with a span of 1.5 plays while the parent's time is from 2 up to, but not
    // including, 3.5.
    double at = parent->timelinePosition - stepPosition;
    return parent->IsPlaying() && parent->started && at >= 0.0 && at < Span();
}

float TweenCore::Eased(int loop, float fraction) const {
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into loop 1 evaluates
    // the ease at 0.75.
    bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    return Evaluate(ease, backwards ? 1.0f - fraction : fraction);
}

void TweenCore::StartNow() {
    started = true;
    float speed = duration;
    // Must come before Distance(), which measures the change worked out here. A distance of 10 at
    // speed 4 then lasts 2.5 seconds.
    OnStart();
    if (speedBased) duration = speed > 0.0f ? Distance() / speed : 0.0f;
}

void TweenCore::Advance(double dt) {
    // Checked before anything renders, so the getter and setter never run for a linked object that
    // has died.
    if (!LinkAlive()) {
        End(false);
        return;
    }
    clock += dt;
    if (GotoTime(clock) && active) {
        if (onComplete) onComplete();
        // Does nothing if onComplete already killed the tween, so onKill runs only once.
        End(true);
    }
}

bool TweenCore::GotoTime(double t) {
    if (t < delay - kTimeTolerance) {
        // Only a sequence running backwards brings a started tween back before its delay.
        if (started) Render(0, 0.0f);
        // Lets the end be reported again when the tween is next played through.
        atEnd = false;
        return false;
    }
    if (!started) {
        StartNow();
        // Starting calls the getter, which may itself kill the tween.
        if (!active) return false;
    }
    double a = std::max(0.0, t - delay);
    double d = duration;
    // A zero duration ends at once, even with endless loops, and so never reaches the divisions
    // below.
    if (d <= 0.0 || (loops >= 0 && a >= d * std::max(loops, 1) - kTimeTolerance)) {
        RenderEnd();
        if (onUpdate && active) onUpdate();
        bool first = !atEnd;
        atEnd = true;
        return first;
    }
    // The tolerance can round up into the next loop: with d = 1 and a = 1.9999995, whole is 2 and
    // the remainder is slightly negative, hence the clamp to 0.
    double whole = std::floor((a + kTimeTolerance) / d);
    int loop = static_cast<int>(whole);
    Render(loop, static_cast<float>(std::max(0.0, a - whole * d) / d));
    if (onUpdate && active) onUpdate();
    atEnd = false;
    return false;
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (!LinkAlive()) {
        End(false);
        return;
    }
    if (complete) {
        // An unstarted tween has no start values yet, and the end may depend on them. `active` is
        // tested again after each step because user code may end the tween.
        if (!started) StartNow();
        // The end is that of the last loop, so a yoyo of 2 loops lands back on its start value; an
        // endless tween uses loop 0.
        if (active) RenderEnd();
        if (active && onComplete) onComplete();
    }
    if (active) End(true);
}

void TweenCore::End(bool runCallbacks) {
    if (!active) return;
    // Cleared before any callback, so a Kill from inside one returns at once.
    active = false;
    if (runCallbacks && onKill) onKill();
    // Moved out first: a listener may start something that awaits another tween.
    auto listeners = std::move(endListeners);
    endListeners.clear();
    for (auto& l : listeners) l();
}

// Kept apart from End, which can run inside one of these very closures; clearing it there would
// destroy its captures mid-call.
void TweenCore::ReleaseClosures() {
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    endListeners.clear();
}

void Register(const std::shared_ptr<TweenCore>& core) {
    World::Current().Service<TweenManager>().Add(core);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------
// Settings

namespace {
// Settings only take effect on a tween that is still running.
detail::TweenCore* Live(const std::shared_ptr<detail::TweenCore>& core) {
    return core && core->active ? core.get() : nullptr;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live(core_)) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live(core_)) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* c = Live(core_)) {
        // Any negative count becomes -1, and 0 becomes 1.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Live(core_)) c->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* c = Live(core_)) {
        // After the start `duration` already holds seconds, and StartNow is what converts a speed.
        if (c->started) {
            Log::Warning("Tween::SetSpeedBased: the tween has already started; its duration stays as it is");
        } else {
            c->speedBased = speedBased;
        }
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Live(core_)) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* c = Live(core_)) c->target = target;
    return *this;
}

Tween& Tween::SetLink(const Object* object) {
    // Sharing the control block lets `alive` be read after the object is gone. Null removes the
    // link.
    if (auto* c = Live(core_)) c->link = object ? object->Control() : nullptr;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Live(core_)) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Live(core_)) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Live(core_)) c->onKill = std::move(callback);
    return *this;
}

int KillTweensOf(const void* target, bool complete) {
    // A null target would otherwise match every tween that has none set.
    if (!target || !World::HasCurrent()) return 0;
    auto* manager = World::Current().FindService<TweenManager>();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

// ---------------------------------------------------------------------------------------
// The manager

TweenManager::~TweenManager() {
    // The world is going: nothing resumes and no callback runs.
    auto all = std::move(tweens_);
    for (auto& t : all) {
        t->endListeners.clear();
        // Handles may outlive the manager and must read inactive.
        t->active = false;
        t->ReleaseClosures();
    }
}

void TweenManager::Add(const std::shared_ptr<detail::TweenCore>& core) {
    core->createdFrame = world_.GetTime().frameCount;
    tweens_.push_back(core);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    // Kill runs callbacks that may add tweens and reallocate tweens_, so the matches are taken
    // from a copy that also keeps them alive.
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (auto& t : tweens_) {
        if (!t->active || t->parent) continue;
        all.push_back(t);
        t->CollectNested(all);
    }
    int killed = 0;
    for (auto& t : all) {
        // An earlier kill in this loop may have ended this one too; it is then not counted.
        if (t->target != target || !t->active) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->active && !t->parent; }));
}

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const TimeState& time = world_.GetTime();
    // Tweens made during this pass (in callbacks) wait for the next frame.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Indexed afresh each time, as a callback's Add may reallocate the vector. The core itself
        // stays owned by the list until Compact.
        detail::TweenCore* t = tweens_[i].get();
        if (!t->active || t->parent || t->createdFrame >= time.frameCount) continue;
        t->Advance(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    Compact();
}

// Closes the gaps in place and keeps the order: with the middle of three entries dead, the third
// moves to slot 1 and the size becomes 2.
void TweenManager::Compact() {
    std::size_t w = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& t = tweens_[i];
        if (t->parent && t->active) continue;  // its sequence drives it now
        if (!t->active) {
            t->ReleaseClosures();
            continue;
        }
        if (w != i) tweens_[w] = std::move(t);
        ++w;
    }
    tweens_.resize(w);
}

}  // namespace engine::tween
