/*
 * Plays one state of a controller at a time, moves its time forward each frame and fades to
 * another state when a transition's conditions hold. SetController first turns the controller's
 * names into hashes and indexes; callers then set parameters, and the next tick weighs them. A
 * per-world service ticks the animators enabled in that world. Play and the fades share the
 * current state, the next state and the fade clock, and a next state being set means that a fade
 * is running.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::anim {

namespace {

// Advances every enabled animator after Update.
class AnimatorSystem final : public WorldService {
public:
    explicit AnimatorSystem(World& w) : world_(w) {}
    void OnPhase(FramePhase p) override {
        if (p != FramePhase::AfterUpdate) return;
        float dt = world_.GetTime().deltaTime;
        // Index loop: an animator's tick may not add or remove animators, but be safe.
        for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->Tick(dt);
    }
    // Each animator is listed once, so adding it again cannot advance it twice a frame. The list
    // does not own its animators.
    void Add(Animator* a) {
        if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
    }
    void Remove(Animator* a) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end());
    }

private:
    World& world_;
    std::vector<Animator*> animators_;
};

const char* TypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToHash(name);
}

void Animator::OnEnable() {
    World::Current().Service<AnimatorSystem>().Add(this);
}
void Animator::OnDisable() {
    // An animator can be disabled when no world is current; there is then no service to leave.
    if (World::HasCurrent()) World::Current().Service<AnimatorSystem>().Remove(this);
}

// Rebuilds all the playing state from the controller. The tables point into the controller's own
// lists, which the shared pointer keeps alive; those lists must not change while it is in use.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    stateHashes_.clear();
    rules_.clear();
    conditionParams_.clear();
    current_ = next_ = Playing{};
    fadeDuration_ = fadeElapsed_ = 0;
    warnedNoController_ = false;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        params_.push_back(
            Param{&p.name, StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // Must come before the transitions, whose targets are found through these hashes.
    for (const AnimatorState& st : controller_->states) stateHashes_.push_back(StringToHash(st.name));
    for (const AnimatorTransition& t : controller_->transitions) {
        // The conditions of all rules lie in one flat list, and each rule notes where its own
        // begin: with two conditions on the first rule and one on the second, the starts are 0 and
        // 2.
        rules_.push_back(
            Rule{&t, StringToHash(t.from), FindState(StringToHash(t.to)), conditionParams_.size()});
        for (const AnimatorCondition& c : t.conditions) {
            int hash = StringToHash(c.parameter);
            ConditionParams cp;
            for (std::size_t i = 0; i < params_.size(); ++i) {
                if (params_[i].hash != hash) continue;
                // If several parameters share a hash, the first is the one tested and the last is
                // the one whose trigger is cleared.
                if (cp.read < 0) cp.read = static_cast<int>(i);
                cp.consume = static_cast<int>(i);
            }
            conditionParams_.push_back(cp);
        }
    }
    // Play begins in the first listed state; with no states there is no current one and Tick does
    // nothing.
    if (!controller_->states.empty()) {
        current_.state = &controller_->states.front();
        current_.hash = stateHashes_.front();
    }
}

void Animator::WarnNoController(const char* op) const {
    if (warnedNoController_) return;
    // Warns once per SetController call, which resets the flag.
    warnedNoController_ = true;
    Log::Warning(std::string("Animator.") + op + ": '" + gameObject().name() +
                 "' has no controller; ignored");
}

// ---------------------------------------------------------------------------------------
// Parameters

const Animator::Param* Animator::FindParam(int hash) const {
    for (const Param& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

Animator::Param* Animator::FindParam(int hash, ParameterType type, const char* op) {
    if (!controller_) {
        WarnNoController(op);
        return nullptr;
    }
    for (Param& p : params_) {
        if (p.hash != hash) continue;
        if (p.type == type) return &p;
        Log::Warning(std::string("Animator.") + op + ": parameter '" + *p.name + "' of '" +
                     gameObject().name() + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
        // The first parameter with the hash decides; a wrong type ends the search with a warning
        // and the setter changes nothing.
        return nullptr;
    }
    Log::Warning(std::string("Animator.") + op + ": '" + gameObject().name() +
                 "' has no parameter with hash " + std::to_string(hash));
    return nullptr;
}

void Animator::SetFloat(int hash, float v) {
    if (Param* p = FindParam(hash, ParameterType::Float, "SetFloat")) p->f = v;
}
void Animator::SetInteger(int hash, int v) {
    if (Param* p = FindParam(hash, ParameterType::Int, "SetInteger")) p->i = v;
}
void Animator::SetBool(int hash, bool v) {
    if (Param* p = FindParam(hash, ParameterType::Bool, "SetBool")) p->b = v;
}
void Animator::SetTrigger(int hash) {
    // A trigger is kept as a flag and stays set until a transition uses it or ResetTrigger clears
    // it.
    if (Param* p = FindParam(hash, ParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (Param* p = FindParam(hash, ParameterType::Trigger, "ResetTrigger")) p->b = false;
}
float Animator::GetFloat(int hash) const {
    // Getters check neither type nor controller: an unknown hash gives zero without a warning, and
    // an Int parameter gives its separate f value, not its integer.
    const Param* p = FindParam(hash);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(int hash) const {
    const Param* p = FindParam(hash);
    return p ? p->i : 0;
}
bool Animator::GetBool(int hash) const {
    const Param* p = FindParam(hash);
    return p ? p->b : false;
}

// ---------------------------------------------------------------------------------------
// States

const AnimatorState* Animator::FindState(int hash) const {
    if (!controller_) return nullptr;
    for (std::size_t i = 0; i < stateHashes_.size(); ++i)
        if (stateHashes_[i] == hash) return &controller_->states[i];
    return nullptr;
}

int Animator::StateHash(const AnimatorState* s) const {
    // The index comes from the pointer's distance to the start of the list, so the state must
    // belong to the current controller.
    return stateHashes_[static_cast<std::size_t>(s - controller_->states.data())];
}

void Animator::Play(int hash, float normalizedTime) {
    if (!controller_) return WarnNoController("Play");
    const AnimatorState* s = FindState(hash);
    if (!s) {
        Log::Warning("Animator.Play: '" + gameObject().name() + "' has no state with hash " +
                     std::to_string(hash));
        return;
    }
    // The start is a fraction of the state's length: 0.25 of a 2 second state starts at 0.5
    // seconds. A running fade is dropped.
    current_ = Playing{s, hash, normalizedTime * s->length};
    next_ = Playing{};
    fadeDuration_ = fadeElapsed_ = 0;
}

void Animator::StartFade(const AnimatorState* to, float seconds) {
    // No fade time means an immediate switch, which also ends a running fade.
    if (seconds <= 0) {
        current_ = Playing{to, StateHash(to), 0};
        next_ = Playing{};
        fadeDuration_ = fadeElapsed_ = 0;
        return;
    }
    // A fade started during another one replaces its target; the current state stays.
    next_ = Playing{to, StateHash(to), 0};
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

void Animator::CrossFadeInFixedTime(int hash, float seconds) {
    if (!controller_) return WarnNoController("CrossFade");
    const AnimatorState* s = FindState(hash);
    if (!s) {
        Log::Warning("Animator.CrossFade: '" + gameObject().name() + "' has no state with hash " +
                     std::to_string(hash));
        return;
    }
    StartFade(s, seconds);
}

void Animator::CrossFade(int hash, float normalizedDuration) {
    // The duration is a fraction of the current state's length, not the target's: 0.25 with a 2
    // second state fades for 0.5 seconds. With no current state it is zero and the switch is
    // immediate.
    float length = current_.state ? current_.state->length : 0.0f;
    CrossFadeInFixedTime(hash, normalizedDuration * length);
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state) return info;
    info.shortNameHash = p.hash;
    info.length = p.state->length;
    info.loop = p.state->loop;
    info.speed = p.state->speed;
    // Not wrapped for loops: 3 seconds into a 2 second state gives 1.5. A state without length
    // gives 0.
    info.normalizedTime = p.state->length > 0 ? p.time / p.state->length : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return Info(current_);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return Info(next_);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo() const {
    if (!next_.state) return {};
    return {fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f, fadeDuration_};
}

// ---------------------------------------------------------------------------------------
// Transitions and time

bool Animator::Holds(const AnimatorCondition& c, int param) const {
    // A condition on an unknown parameter never holds, so its transition never starts by itself.
    if (param < 0) return false;
    const Param* p = &params_[static_cast<std::size_t>(param)];
    using M = AnimatorCondition::Mode;
    // The comparing modes see a Bool or Trigger as 1 or 0 and an Int as a float; If and IfNot look
    // at the flag alone.
    float v = p->type == ParameterType::Float ? p->f
              : p->type == ParameterType::Int ? static_cast<float>(p->i)
                                              : (p->b ? 1.0f : 0.0f);
    switch (c.mode) {
        case M::If:
            return p->b;
        case M::IfNot:
            return !p->b;
        case M::Greater:
            return v > c.threshold;
        case M::Less:
            return v < c.threshold;
        case M::Equals:
            return v == c.threshold;
        case M::NotEqual:
            return v != c.threshold;
    }
    return false;
}

void Animator::EvaluateTransitions() {
    // No transition starts during a fade; a trigger set meanwhile waits for the fade to end.
    if (!current_.state || next_.state) return;
    float normalized = Info(current_).normalizedTime;
    // Rules are tried in the controller's order and the first that holds wins, at most one per
    // call.
    for (const Rule& r : rules_) {
        const AnimatorTransition& t = *r.transition;
        bool anyState = t.from.empty();
        if (!anyState && r.fromHash != current_.hash) continue;
        const AnimatorState* to = r.to;
        // A rule from any state skips the state already playing, which it would otherwise restart;
        // a rule with a named source may lead back to itself.
        if (!to || (anyState && to == current_.state)) continue;
        // With an exit time of 0.9 on a 2 second state, the rule waits until 1.8 seconds.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        const ConditionParams* params = conditionParams_.data() + r.firstCondition;
        bool holds = true;
        for (std::size_t i = 0; i < t.conditions.size() && holds; ++i)
            holds = Holds(t.conditions[i], params[i].read);
        if (!holds) continue;
        // Triggers are cleared only after every condition has held, so a rule that fails halfway
        // uses up none.
        for (std::size_t i = 0; i < t.conditions.size(); ++i) {
            if (params[i].consume < 0) continue;
            Param& p = params_[static_cast<std::size_t>(params[i].consume)];
            if (p.type == ParameterType::Trigger) p.b = false;
        }
        StartFade(to, t.duration);
        return;
    }
}

void Animator::Tick(float dt) {
    if (!controller_ || !current_.state || !isActiveAndEnabled()) return;
    // Runs before time moves, so exit times are tested against the time reached last frame, and a
    // fade started here already advances in this tick.
    EvaluateTransitions();
    float d = dt * speed_;
    current_.time += d * current_.state->speed;
    if (next_.state) {
        next_.time += d * next_.state->speed;
        // The absolute value lets a fade finish when the animator plays backwards. The speeds of
        // the two states do not affect its length.
        fadeElapsed_ += std::fabs(d);
        if (fadeElapsed_ >= fadeDuration_) {
            // The new state keeps the time it gathered while fading in, so it does not jump back
            // to its start.
            current_ = next_;
            next_ = Playing{};
            fadeDuration_ = fadeElapsed_ = 0;
        }
    }
}

}  // namespace engine::anim
