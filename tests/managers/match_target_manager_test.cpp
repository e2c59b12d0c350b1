// The match-target line: where Init puts the targets, how the line moves up (also when it runs
// short), and the start-up move of the active and the next target.
#include "managers/match_target_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "support/test_world.h"

namespace tandrel::managers {

// Lets the tests advance the line directly, without waiting for the game to do it. It stands
// outside the unnamed namespace because in there it would be a different type from the one a
// header can name as a friend.
struct MatchTargetManagerTestAccess {
    static void UpdateActiveTarget(MatchTargetManager& m) { m.UpdateActiveTarget(); }
};

namespace {

using engine::Vec3;

// Twenty such frames make up the one-second move that the rig configures.
constexpr double kFrame = 0.05;

// A manager with three marked points and `count` targets. Init is left to each test. The world is
// declared first and so is destroyed last, after the references to its objects.
struct Rig {
    TestWorld w;
    MatchTargetManager* manager = nullptr;
    std::vector<engine::Ref<BasePlaceable>> targets;

    // The fields are filled before any Step, because the start-up move begins with Start and uses
    // them.
    explicit Rig(int count) {
        manager = w.MakeWith<MatchTargetManager>("MatchTargetManager");
        manager->spawnPosition = Point("Spawn", Vec3(-5, 0, 0));
        manager->waitPosition = Point("Wait", Vec3(0, 0, 0));
        manager->matchPosition = Point("Match", Vec3(0, 0, 4));
        // The next target stops at the wait position plus this offset, so it ends at (0,0,-1) and
        // not at (0,0,0), where Init puts the first one.
        manager->positionOffset = Vec3(0, 0, -1);
        manager->matchTargetMovementDuration = 1.0f;
        // With linear easing half the time is half the way, which gives the middle of the move
        // round numbers to check.
        manager->matchTargetMovementEase = engine::tween::Ease::Linear;
        for (int i = 0; i < count; ++i)
            targets.push_back(w.MakeWith<BasePlaceable>("Target" + std::to_string(i)));
    }
    engine::Transform* Point(const std::string& name, const Vec3& at) {
        auto* point = w.Make(name);
        point->transform().SetPosition(at);
        // This address stays valid only as long as the point's object does.
        return &point->transform();
    }
    Vec3 At(int i) const { return targets[static_cast<std::size_t>(i)]->transform().position(); }
    BasePlaceable* Target(int i) const { return targets[static_cast<std::size_t>(i)].Get(); }
};

TEST(MatchTargetManager, InitLinesUpTheTargets) {
    Rig r(3);
    r.manager->Init(r.targets);
    EXPECT_EQ(r.At(0), Vec3(0, 0, 0)) << "the first waits";
    EXPECT_EQ(r.At(1), Vec3(-5, 0, 0));
    EXPECT_EQ(r.At(2), Vec3(-5, 0, 0));
    EXPECT_EQ(r.manager->GetActiveTarget(), r.Target(0));
    EXPECT_EQ(r.manager->nextTarget.Get(), r.Target(1));
    // An ASSERT, because front and back must not be called on an empty list.
    ASSERT_EQ(r.manager->colors.size(), 12u);
    EXPECT_EQ(r.manager->colors.front(), enum_holder::GameColor::Black);
    EXPECT_EQ(r.manager->colors.back(), enum_holder::GameColor::Yellow);
    // A copy: changing the caller's list leaves the line alone.
    r.targets.pop_back();
    EXPECT_EQ(r.manager->matchTargetsList.size(), 3u);
}

TEST(MatchTargetManager, LineMovesUpUntilItRunsOut) {
    Rig r(3);
    r.manager->Init(r.targets);
    struct Step {
        BasePlaceable* active;
        BasePlaceable* next;
        std::size_t left;
    };
    // The active target is itself the front entry of the list. Each call drops it: three entries
    // become two with targets 1 and 2 in the roles, then one with no next target, then none. A
    // further call on the empty list changes nothing.
    const Step steps[] = {
        {r.Target(1), r.Target(2), 2},
        // Fewer than two entries left: no next target.
        {r.Target(2), nullptr, 1},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
    };
    for (const Step& s : steps) {
        // No frame is run here, so this checks the bookkeeping alone and no movement.
        MatchTargetManagerTestAccess::UpdateActiveTarget(*r.manager);
        EXPECT_EQ(r.manager->GetActiveTarget(), s.active);
        EXPECT_EQ(r.manager->nextTarget.Get(), s.next);
        EXPECT_EQ(r.manager->matchTargetsList.size(), s.left);
    }
}

TEST(MatchTargetManager, StartUpMoveTakesActiveToMatchAndNextToWaitTogether) {
    Rig r(3);
    r.manager->Init(r.targets);
    r.w.Step(1, kFrame);  // Start
    // Ten frames are 0.5 s of the one-second move: z goes from 0 to 4 and stands at 2, while the
    // next target's x goes from -5 to 0 and stands at -2.5.
    r.w.Step(10, kFrame);
    EXPECT_NEAR(r.At(0).z, 2.0f, 1e-3f) << "half-way, with the authored easing";
    EXPECT_NEAR(r.At(1).x, -2.5f, 1e-3f);
    // That makes 21 frames after Start, one more than the move takes, so the end positions can be
    // compared exactly.
    r.w.Step(11, kFrame);
    EXPECT_EQ(r.At(0), Vec3(0, 0, 4));
    EXPECT_EQ(r.At(1), Vec3(0, 0, -1));
    EXPECT_EQ(r.At(2), Vec3(-5, 0, 0)) << "the move does not advance the line";
    EXPECT_EQ(r.manager->GetActiveTarget(), r.Target(0));
}

TEST(MatchTargetManager, StartUpMoveWithoutTargetsOrWithOneDoesNoHarm) {
    {
        Rig r(0);
        // Init was never called here. Thirty frames are 1.5 s, enough for the whole start-up move
        // to have run with nothing to move.
        r.w.Step(30, kFrame);
        EXPECT_EQ(r.manager->GetActiveTarget(), nullptr);
    }
    {
        Rig r(1);
        r.manager->Init(r.targets);
        EXPECT_EQ(r.manager->nextTarget.Get(), nullptr);
        r.w.Step(30, kFrame);
        EXPECT_EQ(r.At(0), Vec3(0, 0, 4));
    }
}

}  // namespace
}  // namespace tandrel::managers
