// Awaiting tweens from routines: resumed right after completion, or at a kill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/shortcuts.h"

namespace engine::tasks {
namespace {

// Starts routines that await a tween and checks when they go on: after the tween's own completion
// callback in the same frame, inside the call that kills it, or never if the routine was stopped
// first. The log and stage variables are locals of the test and are written from within the
// coroutine.
TEST(WaitTween, ResumesRightAfterCompletionInTheSameFrame) {
    World world;
    Transform& t = world.CreateGameObject("key")->transform();
    std::vector<std::string> log;
    auto routine = [](Transform& tr, std::vector<std::string>& l) -> Task {
        co_await WaitTween(tween::JumpTo(tr, Vec3(0, 0.3f, 0), 5.0f, 1, 0.3f).OnComplete([&l] {
            l.push_back("complete " + std::to_string(Time::FrameCount()));
        }));
        // Position in tenths, rounded: 0.3 gives 3.5, cut to 3, so float noise cannot change the
        // text.
        l.push_back("resumed " + std::to_string(Time::FrameCount()) + " at y " +
                    std::to_string(static_cast<int>(tr.position().y * 10 + 0.5f)));
        co_await WaitRealMilliseconds(200);
        l.push_back("after pause " + std::to_string(Time::FrameCount()));
    };
    StartFree(routine(t, log));
    for (int i = 0; i < 40; ++i) world.StepBy(1.0 / 60.0);
    // 0.3 s end in frame 18, and 200 ms add 12 frames, hence 30.
    EXPECT_EQ(log, (std::vector<std::string>{"complete 18", "resumed 18 at y 3", "after pause 30"}));
}

TEST(WaitTween, AKilledOrFinishedTweenEndsTheWait) {
    World world;
    Transform& t = world.CreateGameObject("door")->transform();
    tween::Tween door = tween::LocalRotateTo(t, Vec3(0, 0, -90), 1.0f);
    int stage = 0;
    auto routine = [](tween::Tween d, int& s) -> Task {
        co_await WaitTween(d);
        s = 1;
        co_await WaitTween(d);  // already over: no wait
        s = 2;
    };
    StartFree(routine(door, stage));
    world.StepBy(1.0 / 60.0);
    EXPECT_EQ(stage, 0);
    // No step follows: Kill() itself resumes the routine, which then passes the second wait too.
    door.Kill();
    EXPECT_EQ(stage, 2);
}

TEST(WaitTween, AStoppedRoutineIsNotResumedByItsTween) {
    World world;
    Transform& t = world.CreateGameObject("bus")->transform();
    bool resumed = false;
    auto routine = [](Transform& tr, bool& r) -> Task {
        co_await WaitTween(tween::MoveX(tr, 1.0f, 0.1f));
        r = true;
    };
    RoutineHandle h = StartFree(routine(t, resumed));
    StopRoutine(h);
    // Ten frames outlast the tween's 0.1 s, or 6 frames.
    for (int i = 0; i < 10; ++i) world.StepBy(1.0 / 60.0);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine::tasks
