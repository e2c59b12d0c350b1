#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using namespace engine;
using namespace engine::anim;
using Mode = AnimatorCondition::Mode;

// A figure with idle, run and sit states driven by three flags, plus a trigger-driven wave.
std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", 1.0f, true}, {"Run", 0.5f, true}, {"Sit", 2.0f, false}, {"Wave", 1.0f, false}};
    c->parameters = {{"isIdle", ParameterType::Bool, 0, 0, true},
                     {"isRun", ParameterType::Bool},
                     {"isSit", ParameterType::Bool},
                     {"wave", ParameterType::Trigger},
                     {"speedMul", ParameterType::Float, 1.5f},
                     {"level", ParameterType::Int, 0, 3}};
    c->transitions = {
        {"Idle", "Run", {{"isRun", Mode::If}}, 0.2f},
        {"Run", "Sit", {{"isSit", Mode::If}}, 0.0f},
        {"", "Idle", {{"isIdle", Mode::If}, {"isRun", Mode::IfNot}}, 0.1f},
        {"", "Wave", {{"wave", Mode::If}}, 0.0f},
        {"Wave", "Idle", {}, 0.0f, true, 1.0f},  // back to idle at the end of the wave
    };
    return c;
}

struct AnimWorld {
    World world;
    Animator* animator = world.CreateGameObject("figure")->AddComponent<Animator>();
    AnimWorld() { animator->SetController(FigureController()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.StepBy(0.1);
    }
};

TEST(Animator, ParametersKeepTypedValuesAndRefuseWrongTypes) {
    AnimWorld w;
    Animator& a = *w.animator;
    EXPECT_TRUE(a.GetBool("isIdle"));  // controller defaults
    EXPECT_FLOAT_EQ(a.GetFloat("speedMul"), 1.5f);
    EXPECT_EQ(a.GetInteger("level"), 3);
    a.SetBool("isRun", true);
    a.SetFloat(Animator::StringToHash("speedMul"), 2.0f);
    a.SetInteger("level", 7);
    EXPECT_TRUE(a.GetBool(Animator::StringToHash("isRun")));
    EXPECT_FLOAT_EQ(a.GetFloat("speedMul"), 2.0f);
    EXPECT_EQ(a.GetInteger("level"), 7);

    LogRecorder log;
    a.SetFloat("isRun", 1.0f);      // wrong type
    a.SetBool("noSuchFlag", true);  // unknown
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(a.GetBool("isRun"));

    // The hash is stable: the same text, the same number, different texts differ.
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("R") + "un"));
    EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("run"));
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

TEST(Animator, FlagsDriveTheRulesAndCrossFadeProgresses) {
    AnimWorld w;
    Animator& a = *w.animator;
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    a.SetBool("isIdle", false);
    a.SetBool("isRun", true);
    w.Frames(1);  // the rule fires and the fade starts
    ASSERT_TRUE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo().IsName("Run"));
    EXPECT_NEAR(a.GetAnimatorTransitionInfo().normalizedTime, 0.5f, 1e-4f);  // 0.1 of 0.2 s
    EXPECT_NEAR(a.GetNextAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);   // 0.1 s of a 0.5 s run
    w.Frames(1);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Run"));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4f);

    // "isSit" true with "isRun" kept: Run -> Sit at once (no fade).
    a.SetBool("isSit", true);
    w.Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Sit"));
    // Back to idle from any state once running stops and idle is set.
    a.SetBool("isRun", false);
    a.SetBool("isSit", false);
    a.SetBool("isIdle", true);
    w.Frames(2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    w.Frames(3);
    EXPECT_FALSE(a.IsInTransition());  // an any-state rule never fades to the state it is in
}

TEST(Animator, TriggerIsConsumedOnce) {
    AnimWorld w;
    Animator& a = *w.animator;
    a.SetTrigger("wave");
    w.Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Wave"));
    EXPECT_FALSE(a.GetBool("wave"));  // consumed by the transition
    w.Frames(11);                     // the 1 s wave ends and its exit-time rule returns to idle
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    w.Frames(5);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));  // no second wave

    a.SetTrigger("wave");
    a.ResetTrigger("wave");
    w.Frames(2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST(Animator, PlayCrossFadeSpeedAndEnabled) {
    AnimWorld w;
    Animator& a = *w.animator;
    a.SetBool("isIdle", false);  // keep the any-state rule to idle out of the way
    a.Play("Sit");
    w.Frames(5);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-4f);
    a.Play(Animator::StringToHash("Sit"));  // from the start again
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    a.SetSpeed(-1.0f);  // played backwards
    a.Play("Sit", 0.5f);
    w.Frames(2);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4f);
    a.SetSpeed(2.0f);

    a.CrossFadeInFixedTime("Wave", 0.4f);
    w.Frames(1);
    EXPECT_NEAR(a.GetAnimatorTransitionInfo().normalizedTime, 0.5f, 1e-4f);  // speed 2 halves it
    a.SetEnabled(false);
    w.Frames(3);
    EXPECT_TRUE(a.IsInTransition());  // a disabled animator stands still
    a.SetEnabled(true);
    w.Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Wave"));

    // CrossFade with a normalised duration: a fraction of the current state's length.
    a.SetSpeed(1.0f);
    a.CrossFade("Sit", 0.5f);  // half of the 1 s wave
    EXPECT_FLOAT_EQ(a.GetAnimatorTransitionInfo().duration, 0.5f);

    LogRecorder log;
    a.Play("Fly");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state"));
    a.SetController(nullptr);
    a.SetBool("isRun", true);
    a.SetBool("isRun", false);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // the missing controller is reported once
}

}  // namespace
