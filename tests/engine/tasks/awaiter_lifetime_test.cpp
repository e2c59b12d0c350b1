// Waits whose awaitables own resources (a predicate with captures, a cancellation token) may
// be abandoned while suspended: the owner is destroyed, the routine stopped, or the world
// torn down. Nothing may be released twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;
using namespace engine::tasks;

struct Holder : Behaviour {
    std::shared_ptr<int> shared = std::make_shared<int>(7);
    CancellationSource source;
    Task WaitOnCapture() {
        std::vector<int> big(64, 1);
        auto keep = shared;
        co_await WaitUntil([&big, &keep] { return big.empty() && *keep == 0; });
    }
    Task WaitWithToken() { co_await WaitMilliseconds(5000, source.Token()); }
    Task WaitRealWithToken() { co_await WaitRealSeconds(5, source.Token()); }
    Task Inner() {
        std::vector<int> local(16, 2);
        co_await WaitSeconds(100);
        local.clear();
    }
    Task Outer() { co_await Inner(); }
    float value = 0.0f;
    Task WaitOnTween() {
        co_await WaitTween(
            tween::FloatTo([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 100.0f)
                .SetLink(this));
    }
    Task Both() { co_await WhenAll(Inner(), Inner()); }
    Task WaitFrameWithToken() {
        for (;;) co_await NextFrame(source.Token());
    }
};

using Make = Task (Holder::*)();
struct Kind {
    const char* what;
    Make make;
};
const Kind kKinds[] = {
    {"ConditionWithCaptures", &Holder::WaitOnCapture},
    {"ScaledTimeWithToken", &Holder::WaitWithToken},
    {"RealTimeWithToken", &Holder::WaitRealWithToken},
    {"FramesWithToken", &Holder::WaitFrameWithToken},
    {"NestedTask", &Holder::Outer},
    {"AllOfTwoTasks", &Holder::Both},
    {"Tween", &Holder::WaitOnTween},
};
const char* const kEnds[] = {"OwnerDestroyed", "StoppedByHandle", "WorldTornDown"};

class AwaiterLifetime : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Each case in its own test, so a sanitizer report names the wait and the way it ended.
TEST_P(AwaiterLifetime, AbandonedWaitReleasesWhatItHoldsOnce) {
    const auto [kind, how] = GetParam();
    World world;
    auto step = [&world](int n) {
        for (int i = 0; i < n; ++i) world.StepBy(1.0 / 60.0);
    };
    auto* h = CreateGameObject("holder")->AddComponent<Holder>();
    RoutineHandle r = StartRoutine(h, (h->*kKinds[kind].make)());
    // A second routine of the same kind waiting beside it.
    RoutineHandle r2 = StartRoutine(h, (h->*kKinds[kind].make)());
    step(3);
    ASSERT_TRUE(r.IsRunning());
    if (how == 0) Destroy(&h->gameObject());
    if (how == 1) {
        r.Stop();
        r2.Stop();
    }
    step(3);
    if (how != 2) {
        EXPECT_FALSE(r.IsRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, AwaiterLifetime,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Range(0, 3)),
                         [](const auto& tested) {
                             return std::string(kKinds[std::get<0>(tested.param)].what) + "_" +
                                    kEnds[std::get<1>(tested.param)];
                         });

}  // namespace
