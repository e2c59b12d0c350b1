// Animator: the state of an animated figure. The controller (an authored table: states with
// name, length and loop; parameters; transition rules) is shared; the Animator keeps the
// parameter values, the current state and its time, and a cross-fade to a next state.
// Rules are tried in order while no cross-fade runs; a rule fires when it starts from the
// current state (or from any state), all its conditions hold and its exit time has come;
// the triggers it reads are consumed. Animators advance after Update, by the scaled frame
// time times `speed`, while enabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::anim {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    float speed = 1.0f;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;  // If / IfNot for bools and triggers
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never to the state it is already in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1f;  // cross-fade seconds
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the `from` state
};

struct AnimatorController {
    std::vector<AnimatorState> states;  // the first is the default state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // time / length; keeps counting past 1 (loops: the loop count)
    float length = 0;
    bool loop = false;
    float speed = 1;
    bool IsName(std::string_view name) const;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // 0 to 1 through the cross-fade
    float duration = 0;        // seconds
};

class Animator : public Component {
public:
    // A stable hash of a state or parameter name (the same on every platform and run).
    static int StringToHash(std::string_view name);

    // Sets the controller; state and parameters start over. None: the animator does nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int hash, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int hash, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int hash, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    bool HasState(int hash) const { return FindState(hash) != nullptr; }
    // Jumps to a state (from its start by default), ending any cross-fade.
    void Play(std::string_view name, float normalizedTime = 0) { Play(StringToHash(name), normalizedTime); }
    void Play(int hash, float normalizedTime = 0);
    // Cross-fades to a state over `seconds`; the next state starts from its beginning.
    void CrossFadeInFixedTime(std::string_view name, float seconds) {
        CrossFadeInFixedTime(StringToHash(name), seconds);
    }
    void CrossFadeInFixedTime(int hash, float seconds);
    // The same with the duration as a fraction of the current state's length.
    void CrossFade(std::string_view name, float normalizedDuration) {
        CrossFade(StringToHash(name), normalizedDuration);
    }
    void CrossFade(int hash, float normalizedDuration);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being faded to (all zero when none).
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return next_.state != nullptr; }
    AnimatorTransitionInfo GetAnimatorTransitionInfo() const;

    // Advances by `deltaTime` seconds (the frame loop does it; tests may call it).
    void Tick(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    struct Param {
        const std::string* name;
        int hash;
        ParameterType type;
        float f;
        int i;
        bool b;
    };
    struct Playing {
        const AnimatorState* state = nullptr;
        int hash = 0;
        float time = 0;
    };
    // A transition rule with its names hashed once, when the controller is set.
    struct Rule {
        const AnimatorTransition* transition;
        int fromHash;                // unused for a rule from any state
        const AnimatorState* to;     // null when no state has its name
        std::size_t firstCondition;  // its conditions in conditionParams_
    };
    struct ConditionParams {
        int read = -1;     // the parameter a condition reads (first of that name), -1 for none
        int consume = -1;  // the parameter a fired rule resets (last of that name)
    };
    const AnimatorState* FindState(int hash) const;
    // The hash of one of the controller's states.
    int StateHash(const AnimatorState* s) const;
    Param* FindParam(int hash, ParameterType type, const char* op);
    const Param* FindParam(int hash) const;
    bool Holds(const AnimatorCondition& c, int param) const;
    void EvaluateTransitions();
    void StartFade(const AnimatorState* to, float seconds);
    AnimatorStateInfo Info(const Playing& p) const;
    void WarnNoController(const char* op) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<int> stateHashes_;  // by the controller's states
    std::vector<Rule> rules_;
    std::vector<ConditionParams> conditionParams_;
    Playing current_, next_;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    float speed_ = 1;
    mutable bool warnedNoController_ = false;
};

}  // namespace engine::anim
