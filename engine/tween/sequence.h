// Sequences: tweens and callbacks laid out on one timeline. Append puts a step after
// everything so far; Join starts it together with the previous tween step (its own delay
// counts from there); Insert puts it at a given time. A nested tween can be killed alone:
// the sequence goes on without it. Its timeline is Linear unless given another ease.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

namespace detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Add(double position, const Tween& tween);
    void AddCallback(double position, std::function<void()> callback);

    double total = 0.0;             // timeline length (one loop)
    double lastTweenStart = 0.0;    // where the last tween step starts, for Join
    double timelinePosition = 0.0;  // where the timeline stands now

    void End(bool runCallbacks) override;
    void ReleaseClosures() override;
    void CollectNested(std::vector<std::shared_ptr<TweenCore>>& out) override;

protected:
    void OnStart() override { duration = static_cast<float>(total); }
    void Render(int loop, float fraction) override;

private:
    struct Step {
        double position = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool done = false;  // passed in the current run through the timeline
    };
    // Plays the steps between two timeline positions, in the direction of travel.
    void Move(double from, double to);
    void Rewind();

    std::vector<Step> steps_;  // ordered by position, then by insertion
    int loop_ = 0;
    bool moved_ = false;
};

}  // namespace detail

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // The settings of Tween, returning the sequence.
    Sequence& SetDelay(float seconds) { return Same(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Same(Tween::SetLoops(count, type));
    }
    Sequence& SetEase(Ease ease) { return Same(Tween::SetEase(ease)); }
    Sequence& SetUpdate(bool unscaledTime) { return Same(Tween::SetUpdate(unscaledTime)); }
    Sequence& SetTarget(const void* target) { return Same(Tween::SetTarget(target)); }
    Sequence& SetLink(const Object* object) { return Same(Tween::SetLink(object)); }
    Sequence& OnUpdate(std::function<void()> cb) { return Same(Tween::OnUpdate(std::move(cb))); }
    Sequence& OnComplete(std::function<void()> cb) { return Same(Tween::OnComplete(std::move(cb))); }
    Sequence& OnKill(std::function<void()> cb) { return Same(Tween::OnKill(std::move(cb))); }

    // Timeline length of one loop, in seconds.
    float Length() const;

private:
    friend Sequence NewSequence();
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core) {}
    detail::SequenceCore* Seq() const;
    Sequence& Same(Tween&) { return *this; }
};

// An empty sequence, running from the next frame.
Sequence NewSequence();

}  // namespace engine::tween
