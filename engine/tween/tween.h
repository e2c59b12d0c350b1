// Tweens: a value animated over time on any property (getter and setter), with easing,
// delay, loops, relative and speed-based ends, unscaled time and callbacks. The Tween
// handle is weak: it reads inactive once the tween has completed or been killed.
//
// Timing: tweens advance after the routines, once per frame. A tween made in frame N first
// advances in frame N+1, so a tween of d seconds begun at time t ends in the first frame
// whose time reaches t + d. Start values are read when the tween first advances past its
// delay; a speed-based tween fixes its duration (distance / speed) at that moment.
// On completion: update, complete, kill callbacks, then anything awaiting it. A kill without
// completing leaves the value where it is and runs the kill callback only.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"

namespace engine::tween {

enum class LoopType : std::uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // back and forth
    Incremental,  // each loop carries on from where the last one ended
};

namespace detail {

class SequenceCore;

// Sums of float frame deltas land a hair either side of round times.
constexpr double kTimeTolerance = 1e-6;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings, fixed before the first advance.
    float duration = 0.0f;  // for a speed-based tween: the speed until it starts
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    const void* target = nullptr;
    std::shared_ptr<engine::detail::ControlBlock> link;  // the tween dies with this object
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<std::function<void()>> endListeners;  // awaiting routines

    // State.
    bool active = true;
    bool started = false;
    bool atEnd = false;
    SequenceCore* parent = nullptr;
    double stepPosition = 0.0;  // where it starts in its parent's timeline
    std::int64_t createdFrame = 0;
    double clock = 0.0;  // seconds since it was made (top level only)

    // Total length: delay plus every loop (infinite when endless).
    double Span() const;
    bool IsPlaying() const;
    bool LinkAlive() const { return !link || link->alive; }

    // Advances a top-level tween by `dt` seconds, completing it at its end.
    void Advance(double dt);
    // Puts the tween at `t` seconds of its own clock (delay included). True the first time
    // it reaches its end.
    bool GotoTime(double t);
    void Kill(bool complete);
    // Inactive from now on; with callbacks, the kill callback runs; awaiters always resume.
    virtual void End(bool runCallbacks);
    // Drops the closures once nothing can be running them.
    virtual void ReleaseClosures();
    // Nested tweens, for kill-by-target.
    virtual void CollectNested(std::vector<std::shared_ptr<TweenCore>>&) {}

protected:
    // Reads the start values (first advance past the delay).
    virtual void OnStart() {}
    // Shows loop `loop` at `fraction` (0..1) of its duration.
    virtual void Render(int loop, float fraction) = 0;
    // Distance covered, for speed-based durations.
    virtual float Distance() const { return 0.0f; }
    // The eased position for a loop: yoyo loops of odd index play backwards.
    float Eased(int loop, float fraction) const;
    void StartNow();
    void RenderEnd() { Render(loops < 1 ? 0 : loops - 1, 1.0f); }
};

// Arithmetic of the values a tween can animate; specialise it to animate another type.
template <class T>
struct ValueOps {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
    static float Magnitude(const T& a) {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::fabs(static_cast<float>(a));
        } else {
            return glm::length(a);
        }
    }
};

template <>
struct ValueOps<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) { return static_cast<int>(std::lround(a * static_cast<double>(k))); }
    static float Magnitude(int a) { return static_cast<float>(std::abs(a)); }
};

template <>
struct ValueOps<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return math::LerpUnclamped(a, b, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
    static float Magnitude(const Color& a) {
        return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
    }
};

template <class T>
class ValueTween final : public TweenCore {
public:
    using Ops = ValueOps<T>;
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};  // as given: relative ends are added to the start value

protected:
    void OnStart() override {
        start_ = getter();
        change_ = relative ? endValue : Ops::Sub(endValue, start_);
    }
    void Render(int loop, float fraction) override {
        T from = loopType == LoopType::Incremental
                     ? Ops::Add(start_, Ops::Scale(change_, static_cast<float>(loop)))
                     : start_;
        setter(Ops::Lerp(from, Ops::Add(from, change_), Eased(loop, fraction)));
    }
    float Distance() const override { return Ops::Magnitude(change_); }
    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        getter = nullptr;
        setter = nullptr;
    }

private:
    T start_{};
    T change_{};
};

// Hands a new tween to the current world's tween manager.
void Register(const std::shared_ptr<TweenCore>& core);

}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not yet completed or killed.
    bool IsActive() const { return core_ && core_->active; }
    // Active and running: a tween inside a sequence plays only while the sequence is in its step.
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    // Ends the tween; with `complete`, it first jumps to its end and runs its complete callback.
    void Kill(bool complete = false) {
        if (core_) core_->Kill(complete);
    }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `count` loops (-1: endless) of the given kind.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // The duration given is a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // True: advances by unscaled (real frame) time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // What KillTweensOf finds it by.
    Tween& SetTarget(const void* target);
    // Dies silently (no callbacks) when this object is destroyed.
    Tween& SetLink(const Object* object);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    const void* Target() const { return core_ ? core_->target : nullptr; }
    // Seconds per loop (for a speed-based tween, known once it has started).
    float Duration() const { return core_ ? core_->duration : 0.0f; }
    bool IsValid() const { return core_ != nullptr; }
    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A tween of any property from its current value to `end`.
template <class T>
Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    core->duration = duration;
    detail::Register(core);
    return Tween(core);
}

inline Tween FloatTo(std::function<float()> getter, std::function<void(const float&)> setter, float end,
                     float duration) {
    return To<float>(std::move(getter), std::move(setter), end, duration);
}

// Integer values, rounded to the nearest whole number on every step.
inline Tween IntTo(std::function<int()> getter, std::function<void(const int&)> setter, int end,
                   float duration) {
    return To<int>(std::move(getter), std::move(setter), end, duration);
}

// Kills every tween (nested ones too) whose target is `target`; returns how many.
int KillTweensOf(const void* target, bool complete = false);

// Owns the running tweens of a world and advances them once per frame.
class TweenManager final : public WorldService {
public:
    explicit TweenManager(World& world) : world_(world) {}
    ~TweenManager() override;

    void Add(const std::shared_ptr<detail::TweenCore>& core);
    int KillTweensOf(const void* target, bool complete);
    // Top-level tweens still running.
    std::size_t ActiveCount() const;

    void OnPhase(FramePhase phase) override;

private:
    void Compact();
    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine::tween
