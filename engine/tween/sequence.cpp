/*
 * Plays nested tweens and callbacks along one timeline. The Sequence methods turn each call into a
 * position and pass it to Add or AddCallback, which keep steps_ sorted and total up to date until
 * the sequence starts. From then on Render turns eased progress into a timeline position, and Move
 * carries the steps from the old position to the new one, forwards or backwards. A callback can
 * end the sequence midway, so active is checked again after each Move that more work follows.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::tween {

namespace detail {

void SequenceCore::Add(double position, const Tween& tween) {
    const auto& child = tween.Core();
    if (!child || !child->active || child->started || child->parent || child.get() == this) {
        Log::Error(
            "Sequence: only a fresh tween that belongs to no sequence can be added; the step is left out");
        return;
    }
    if (started) {
        Log::Error("Sequence: steps must be added before the sequence starts; the step is left out");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as its duration");
        child->speedBased = false;
    }
    child->parent = this;
    child->stepPosition = position;
    // Join reads this. Callbacks and intervals leave it alone, so after a one-second Append and an
    // AppendInterval, a Join still starts at 0 with the first tween.
    lastTweenStart = position;
    total = std::max(total, position + child->Span());
    duration = static_cast<float>(total);
    Step step;
    step.position = position;
    step.tween = child;
    // upper_bound lands after equal positions, so steps at the same time play in the order they
    // were added.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), position,
                               [](double p, const Step& s) { return p < s.position; });
    steps_.insert(at, std::move(step));
}

void SequenceCore::AddCallback(double position, std::function<void()> callback) {
    if (started) {
        Log::Error("Sequence: steps must be added before the sequence starts; the callback is left out");
        return;
    }
    total = std::max(total, position);
    duration = static_cast<float>(total);
    Step step;
    step.position = position;
    step.callback = std::move(callback);
    auto at = std::upper_bound(steps_.begin(), steps_.end(), position,
                               [](double p, const Step& s) { return p < s.position; });
    steps_.insert(at, std::move(step));
}

void SequenceCore::Render(int loop, float fraction) {
    double to = total * Eased(loop, fraction);
    if (!moved_) {
        moved_ = true;
        Move(0.0, to);
    } else if (loop == loop_) {
        Move(timelinePosition, to);
    } else if (loopType == LoopType::Yoyo) {
        // Finish the run in its own direction, then come back the other way.
        double turn = (loop_ % 2) == 1 ? 0.0 : total;
        Move(timelinePosition, turn);
        if (!active) return;
        timelinePosition = turn;
        Move(turn, to);
    } else {
        // Other loop types play the rest of the old loop first, so its last steps and callbacks
        // are not skipped, then start again from 0.
        Move(timelinePosition, total);
        if (!active) return;
        Rewind();
        if (!active) return;
        Move(0.0, to);
    }
    loop_ = loop;
    timelinePosition = to;
}

void SequenceCore::Move(double from, double to) {
    timelinePosition = from;
    if (to >= from) {
        for (std::size_t i = 0; i < steps_.size() && active; ++i) {
            Step& s = steps_[i];
            if (s.position > to + kTimeTolerance) break;
            if (s.done) continue;
            if (s.callback) {
                // Marked before the call, because the callback may end the sequence; the step is
                // not touched afterwards.
                s.done = true;
                s.callback();
                continue;
            }
            if (!s.tween->active) continue;
            timelinePosition = to;
            bool first = s.tween->GotoTime(to - s.position);
            // A finished step is left out of later forward moves. Its onComplete is run from here,
            // and only when GotoTime returned true.
            if (s.tween->atEnd) {
                s.done = true;
                if (first && s.tween->active && s.tween->onComplete) s.tween->onComplete();
            }
        }
        return;
    }
    // Backwards: later steps first, so the earliest step's values are the ones left.
    for (std::size_t i = steps_.size(); i-- > 0 && active;) {
        Step& s = steps_[i];
        // Callbacks do not run backwards; one that is passed is only made ready for the next
        // forward run.
        if (s.callback) {
            if (s.position > to) s.done = false;
            continue;
        }
        // Moving from 3 to 1, a step over 0..1 is skipped, one over 0.5..1.5 goes to its local
        // time 0.5, and one starting at 2 goes back to its 0.
        auto& t = *s.tween;
        // Only the steps whose span the move passes through.
        if (!t.active || !t.started || s.position >= from || s.position + t.Span() <= to) continue;
        s.done = false;
        timelinePosition = to;
        t.GotoTime(std::max(0.0, to - s.position));
    }
}

void SequenceCore::Rewind() {
    Move(total, 0.0);
    // The backward move leaves some flags set, such as that of a callback at 0, since 0 > 0 is
    // false. Clearing them all lets those steps play in the next loop.
    for (auto& s : steps_) s.done = false;
    timelinePosition = 0.0;
}

void SequenceCore::End(bool runCallbacks) {
    if (!active) return;
    // Nested tweens end with their sequence.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // The copied pointer keeps the child alive while its callbacks run, and the index is
        // checked against the current size in case they empty steps_.
        auto tween = steps_[i].tween;
        if (tween && tween->active) tween->End(runCallbacks);
    }
    TweenCore::End(runCallbacks);
}

void SequenceCore::ReleaseClosures() {
    TweenCore::ReleaseClosures();
    // The list is emptied before the children are released, so a call that comes back into this
    // sequence finds no steps.
    auto steps = std::move(steps_);
    steps_.clear();
    for (auto& s : steps) {
        if (!s.tween) continue;
        // Handles to nested tweens may outlive the sequence: cut them loose.
        s.tween->active = false;
        s.tween->parent = nullptr;
        s.tween->ReleaseClosures();
    }
}

void SequenceCore::CollectNested(std::vector<std::shared_ptr<TweenCore>>& out) {
    for (auto& s : steps_) {
        if (!s.tween || !s.tween->active) continue;
        out.push_back(s.tween);
        s.tween->CollectNested(out);
    }
}

}  // namespace detail

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::Register(core);
    return Sequence(core);
}

detail::SequenceCore* Sequence::Seq() const {
    // Null for an empty handle or an ended sequence, which turns the building calls below into
    // no-ops.
    return core_ && core_->active ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Seq()) s->Add(s->total, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Seq()) s->Add(s->lastTweenStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = Seq()) s->Add(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Seq()) {
        // No step is stored: only the end moves, so the next Append starts later. A negative
        // interval counts as 0.
        s->total += std::max(0.0f, seconds);
        s->duration = static_cast<float>(s->total);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Seq()) s->AddCallback(s->total, std::move(callback));
    return *this;
}

float Sequence::Length() const {
    // Reads core_ directly instead of through Seq(), so an ended sequence still reports its
    // length.
    return core_ ? static_cast<float>(static_cast<detail::SequenceCore*>(core_.get())->total) : 0.0f;
}

}  // namespace engine::tween
