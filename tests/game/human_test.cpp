// Single passengers: the state machine's table of changes, the walk along a path with its
// ladder points, the animation driver, the outline switch and the figure's own operations.
#include "game/human.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "game/bus.h"
#include "game/human_idle_state.h"
#include "game/human_move_bus_state.h"
#include "game/human_outline.h"
#include "support/test_world.h"

namespace tandrel::game {
namespace {

using engine::Vec3;
using enums::Direction;
using T = HumanAnimationType;

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<engine::anim::AnimatorController> FigureController() {
    auto c = std::make_shared<engine::anim::AnimatorController>();
    for (const char* name : {"Idle", "Run", "ClimbUp", "ClimbDown", "ClimbEnd", "ClimbStart", "Victory"})
        c->states.push_back({name, 1.0f, true});
    return c;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    return engine::math::Angle(a, b);
}

// A figure inside a bus that stands away from the origin, so walking in local space shows.
struct Rig {
    TestWorld w;
    engine::GameObject* bus = w.Make("Bus");
    Bus* busPiece = bus->AddComponent<Bus>();
    Human* human = nullptr;
    HumanAnimator* animator = nullptr;
    engine::anim::Animator* controller = nullptr;
    engine::render::MeshRenderer* renderer = nullptr;
    std::shared_ptr<BusSlot> slot = std::make_shared<BusSlot>(Vec3(0, 0, 0));

    Rig() {
        bus->transform().SetPosition(Vec3(10, 0, 5));
        auto* figure = w.Make("Human", bus);
        human = figure->AddComponent<Human>();
        animator = figure->AddComponent<HumanAnimator>();
        controller = figure->AddComponent<engine::anim::Animator>();
        renderer = figure->AddComponent<engine::render::MeshRenderer>();
        renderer->SetEnabled(false);
        controller->SetController(FigureController());
        animator->SetAnimator(controller);
        human->SetAnimator(animator);
        human->SetRenderer(renderer);
        human->SetHumanSettingsSO(std::make_shared<data::HumanSettingsSO>(3.0f, 5.0f, 5.0f));
        human->SetColorEnum(enums::ColorEnum::Pink);
        human->Initialize();
    }
    HumanStateHandler& machine() { return *human->StateHandler(); }
    HumanMoveBusState& walk() { return *machine().GetState<HumanMoveBusState>(); }
    engine::Transform& figure() { return human->transform(); }
    void Walk(std::vector<BusPathData> path) {
        human->UpdateMoveBusState(busPiece, slot, std::move(path));
        machine().ChangeState(typeid(HumanMoveBusState));
    }
    // Frames in which the owner drives the machine, as a figure's owner would.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.Step(1, kFrame);
            machine().UpdateState();
        }
    }
    // Drives the machine until `done` holds (at most `limit` frames); returns the frames taken.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST(Human, InitializeStandsTheFigureIdle) {
    Rig r;
    EXPECT_FALSE(r.human->enabled());
    EXPECT_TRUE(r.renderer->enabled());
    EXPECT_EQ(r.animator->AnimationType(), T::Idle);
    ASSERT_NE(r.human->StateHandler(), nullptr);
    EXPECT_TRUE(r.machine().Active());
    EXPECT_EQ(r.machine().CurrentState(), r.machine().GetState<HumanIdleState>());
    EXPECT_EQ(r.human->ColorEnum(), enums::ColorEnum::Pink);
}

TEST(HumanStateHandler, ChangesFollowTheTable) {
    enum class S { None, Idle, Walk };
    enum class Call { Change, Hard };
    struct Case {
        S from;
        bool active;
        Call call;
        S to;       // the type asked for (None: a type without a state)
        S now;      // the current state afterwards
        S entered;  // the state whose enter ran (None: no enter)
        bool walkExited;
    };
    const Case cases[] = {
        {S::Idle, true, Call::Change, S::Walk, S::Walk, S::Walk, false},
        {S::Idle, true, Call::Change, S::Idle, S::Idle, S::None, false},
        {S::Walk, true, Call::Change, S::Walk, S::Walk, S::None, false},
        {S::Walk, true, Call::Change, S::Idle, S::Idle, S::Idle, true},
        {S::Walk, true, Call::Change, S::None, S::None, S::None, true},
        {S::None, true, Call::Change, S::Idle, S::Idle, S::Idle, false},
        {S::Idle, false, Call::Change, S::Walk, S::Idle, S::None, false},
        // Hard changes re-enter the same state without leaving it, and ignore the active flag.
        {S::Walk, true, Call::Hard, S::Walk, S::Walk, S::Walk, false},
        {S::Idle, true, Call::Hard, S::Idle, S::Idle, S::Idle, false},
        {S::Walk, true, Call::Hard, S::Idle, S::Idle, S::Idle, true},
        {S::Walk, true, Call::Hard, S::None, S::None, S::None, true},
        {S::Idle, false, Call::Hard, S::Walk, S::Walk, S::Walk, false},
        // Without a current state a hard change does nothing.
        {S::None, true, Call::Hard, S::Walk, S::None, S::None, false},
    };
    auto typeOf = [](S s) -> std::type_index {
        switch (s) {
            case S::Idle:
                return typeid(HumanIdleState);
            case S::Walk:
                return typeid(HumanMoveBusState);
            case S::None:
                break;
        }
        return typeid(HumanState);  // abstract: no state is exactly of this type
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(i++));
        Rig r;
        r.human->UpdateMoveBusState(nullptr, r.slot, {BusPathData(Vec3(0, 0, 1), Direction::None)});
        if (c.from != S::Idle) r.machine().ChangeState(typeOf(c.from));
        r.machine().SetActive(c.active);
        // Markers: an enter sets the animation type, the walk's exit marks the seat reached.
        r.animator->ChangeAnimationState(T::ClimbEnd, 0.0f);
        r.slot->SetIsArrived(false);

        if (c.call == Call::Change)
            r.machine().ChangeState(typeOf(c.to));
        else
            r.machine().ChangeStateHard(typeOf(c.to));

        HumanState* expected = c.now == S::None ? nullptr : r.machine().GetState(typeOf(c.now));
        EXPECT_EQ(r.machine().CurrentState(), expected);
        const T enteredMark = c.entered == S::Idle ? T::Idle : c.entered == S::Walk ? T::Run : T::ClimbEnd;
        EXPECT_EQ(r.animator->AnimationType(), enteredMark);
        EXPECT_EQ(r.slot->IsArrived(), c.walkExited);
        // Updating a machine without a current state does nothing.
        r.Frames(2);
    }
}

TEST(HumanMoveBusState, WalksInLocalSpaceAtTheWalkingSpeedFacingThePoint) {
    Rig r;
    r.figure().SetLocalPosition(Vec3(0, 0, 3));
    r.figure().SetLocalEulerAngles(Vec3(0, 90, 0));  // facing +x
    r.Walk({BusPathData(Vec3(0, 0, 1), Direction::None), BusPathData(Vec3(0, 0, 0), Direction::None)});
    EXPECT_TRUE(r.human->enabled());
    EXPECT_EQ(r.animator->AnimationType(), T::Run);
    EXPECT_EQ(r.walk().CurrentPathIndex(), 0);

    r.Frames(12);  // 0.2 s at 5 units per second
    EXPECT_NEAR(r.figure().localPosition().z, 2.0f, 1e-4f);
    EXPECT_NEAR(r.figure().position().x, 10.0f, 1e-4f);
    // Turned most of the way toward the point (-z).
    EXPECT_LT(AngleBetween(r.figure().forward(), Vec3(0, 0, -1)), 45.0f);

    const int frames = r.FramesUntil([&] { return r.walk().CurrentPathIndex() == 1; });
    // The rest of the first leg, less the last 0.05 that counts as there.
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_LT(AngleBetween(r.figure().forward(), Vec3(0, 0, -1)), 15.0f);

    r.FramesUntil([&] { return r.machine().CurrentState() != &r.walk(); });
    EXPECT_EQ(r.machine().CurrentState(), r.machine().GetState<HumanIdleState>());
    EXPECT_TRUE(r.slot->IsArrived());
    EXPECT_EQ(r.animator->AnimationType(), T::Idle);
    EXPECT_FALSE(r.human->enabled());
    r.Frames(6);  // the 0.05 s turn toward -z
    EXPECT_LT(AngleBetween(r.figure().forward(), Vec3(0, 0, -1)), 0.5f);
}

TEST(HumanMoveBusState, LadderDownPointClimbsDownFacingForward) {
    Rig r;
    r.figure().SetLocalPosition(Vec3(2, 0, 1));
    r.Walk({BusPathData(Vec3(0, 0, 1), Direction::None), BusPathData(Vec3(0, -1.5f, 1), Direction::Down),
            BusPathData(Vec3(0, -1.5f, 0), Direction::None)});

    r.FramesUntil([&] { return r.walk().CurrentPathIndex() == 1; });
    EXPECT_TRUE(r.walk().IsLadderMovementActive());
    EXPECT_FALSE(r.human->enabled()) << "held while it turns to the ladder";
    r.Frames(4);
    EXPECT_EQ(r.animator->AnimationType(), T::ClimbDown);
    EXPECT_TRUE(r.human->enabled());
    EXPECT_LT(AngleBetween(r.figure().forward(), Vec3(0, 0, 1)), 0.5f);

    // Down the ladder at the ladder speed: 1.5 units at 3 per second.
    const int frames = r.FramesUntil([&] { return r.walk().CurrentPathIndex() == 2; });
    EXPECT_NEAR(frames + 4, 30, 2);
    EXPECT_FALSE(r.walk().IsLadderMovementActive());
    EXPECT_EQ(r.animator->AnimationType(), T::Run);
}

TEST(HumanMoveBusState, LadderUpAndWalkWithoutPathStaySafe) {
    Rig r;
    // No path handed over: the walk stands still.
    r.machine().ChangeState(typeid(HumanMoveBusState));
    r.Frames(5);
    EXPECT_EQ(r.figure().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(r.machine().CurrentState(), &r.walk());

    // A path handed over while walking, and a hard change to start it.
    r.human->UpdateMoveBusState(
        nullptr, r.slot,
        {BusPathData(Vec3(0, 0, 0.5f), Direction::None), BusPathData(Vec3(0, 2, 0.5f), Direction::Up)});
    r.machine().ChangeStateHard(typeid(HumanMoveBusState));
    r.FramesUntil([&] { return r.walk().CurrentPathIndex() == 1; });
    r.Frames(4);
    EXPECT_EQ(r.animator->AnimationType(), T::ClimbUp);
}

TEST(HumanAnimator, CrossFadesOncePerTypeAndSetsTheSpeedsSign) {
    Rig r;
    r.animator->ChangeAnimationState(T::Run, 0.2f);
    EXPECT_TRUE(r.controller->IsInTransition());
    r.w.Step(30, kFrame);
    ASSERT_FALSE(r.controller->IsInTransition());
    EXPECT_TRUE(r.controller->GetCurrentAnimatorStateInfo().IsName("Run"));
    r.animator->ChangeAnimationState(T::Run, 0.2f);
    EXPECT_FALSE(r.controller->IsInTransition()) << "the current type does not fade again";

    r.controller->SetSpeed(1.5f);
    r.animator->ChangeAnimationState(T::ClimbDown, 0.1f, true);
    EXPECT_EQ(r.controller->speed(), -1.5f);
    r.animator->ChangeAnimationState(T::ClimbDown, 0.1f, false);
    EXPECT_EQ(r.controller->speed(), 1.5f) << "the sign follows even without a change of type";

    r.w.Step(30, kFrame);
    r.animator->TriggerAnimationState(engine::anim::Animator::StringToHash("Victory"), 0.0f);
    r.w.Step(1, kFrame);
    EXPECT_TRUE(r.controller->GetCurrentAnimatorStateInfo().IsName("Victory"));
    EXPECT_EQ(r.animator->AnimationType(), T::ClimbDown);

    r.human->Dispose();
    r.animator->ChangeAnimationState(T::Idle, 0.0f);
    r.w.Step(1, kFrame);
    EXPECT_TRUE(r.controller->GetCurrentAnimatorStateInfo().IsName("Victory")) << "let go of the controller";
}

TEST(HumanOutline, SetsTheRenderersOwnMaterial) {
    Rig r;
    auto shared = std::make_shared<engine::render::Material>();
    r.human->ChangeMaterial(shared);
    EXPECT_EQ(r.renderer->sharedMaterial(), shared);

    HumanOutline outline;
    outline.Initialize(r.renderer);
    outline.ActivateOutline();
    EXPECT_EQ(r.renderer->material().GetFloat("_OutlineSize"), 350.0f);
    EXPECT_FALSE(shared->HasProperty("_OutlineSize")) << "figures sharing the material keep theirs";
    outline.DeactivateOutline();
    EXPECT_EQ(r.renderer->material().GetFloat("_OutlineSize"), 0.0f);
}

TEST(Human, EntranceMoveRunsLinearlyThenStandsIdle) {
    Rig r;
    std::vector<Human*> moved;
    auto connection = r.human->HumanMoved.Connect([&](Human* h) { moved.push_back(h); });
    r.human->MoveForEntranceOrganization(1.0f, Vec3(14, 0, 5));
    EXPECT_EQ(r.animator->AnimationType(), T::Run);
    r.w.Step(30, kFrame);
    EXPECT_NEAR(r.figure().position().x, 12.0f, 1e-3f);
    r.w.Step(31, kFrame);
    EXPECT_NEAR(r.figure().position().x, 14.0f, 1e-4f);
    EXPECT_EQ(r.animator->AnimationType(), T::Idle);

    r.human->OnMoved();
    EXPECT_EQ(moved, std::vector<Human*>{r.human});
}

}  // namespace
}  // namespace tandrel::game
