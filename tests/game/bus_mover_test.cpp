// The drag controller, driven through the pointer as a player would: picking and refusing,
// the slide along the allowed axes, the stops against other objects, the smoothing step, the
// tilt, and the drop that snaps the bus onto the cells below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using engine::Int2;
using engine::Vec3;
using enums::ColorEnum;
using enums::Direction;
using tandrel::testing::BoardBuilder;
using tandrel::testing::BusSetup;
using tandrel::testing::GameTestWorld;
using tandrel::testing::TestBoard;
using tandrel::testing::TraceRecorder;

// A board with the managers and the drag controller, and a finger that works in world points.
struct DragRig {
    GameTestWorld w;
    TraceRecorder trace;
    TestBoard b;
    Vec3 finger{0.0f};

    explicit DragRig(BoardBuilder builder) {
        b = builder.Managers().DragController().Build();
        w.Step();
    }
    engine::Input& pointer() { return engine::Input::Current(); }
    void Press(const Vec3& at) {
        finger = at;
        pointer().PushPointerDown(b.ScreenOf(at));
        w.Step();
    }
    // Moves the finger, then runs `frames` frames.
    void MoveTo(const Vec3& at, int frames = 1) {
        finger = at;
        pointer().PushPointerMove(b.ScreenOf(at));
        for (int i = 0; i < frames; ++i) w.Step();
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) w.Step();
    }
    void Release() {
        pointer().PushPointerUp(b.ScreenOf(finger));
        w.Step();
    }
    // Press at `from`, slide the finger to `to`, hold it there for a second, release, and let
    // the snap end.
    void Drag(const Vec3& from, const Vec3& to) {
        Press(from);
        MoveTo(to, 60);
        Release();
        w.RunFor(0.15);
    }
    Vec3 Position(int bus) const { return b.buses[static_cast<std::size_t>(bus)]->transform().position(); }
    int Moves() const { return b.input->MoveCount(); }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& line : trace.Of("sound")) out.push_back(line["clip"]);
        return out;
    }
};

Vec3 At(float x, float z) {
    return {x, 0.0f, z};
}

TEST(BusMover, ATapCountsAMovePlaysTheFeedbackSnapsBackAndOpensEveryGatesWindow) {
    DragRig r(BoardBuilder(3, 3).Gates(2).AddBus({.cells = {{1, 1}, {1, 2}}}));
    r.Press(At(1.0f, 1.0f));
    EXPECT_EQ(r.b.mover->CurrentBus(), r.b.buses[0]);
    EXPECT_TRUE(r.b.CellsOf(r.b.buses[0]).empty());
    r.Release();
    EXPECT_EQ(r.Moves(), 1);
    EXPECT_EQ(r.b.mover->CurrentBus(), nullptr);
    for (Entrance* gate : r.b.gates) EXPECT_TRUE(gate->_isCheckCollision);
    EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{1, 1}, {1, 2}}));
    EXPECT_EQ(r.b.buses[0]->occupiedGrids, (std::vector<Int2>{{1, 1}, {1, 2}}));
    r.w.RunFor(0.1);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(1.0f, 1.0f)));
    r.w.RunFor(0.1);
    for (Entrance* gate : r.b.gates) EXPECT_FALSE(gate->_isCheckCollision);
    EXPECT_EQ(r.Sounds(), (std::vector<std::string>{"BusHold", "BusRelease"}));
    EXPECT_EQ(r.trace.Of("haptic").size(), 2u);
    EXPECT_EQ(r.trace.Of("haptic")[0]["type"], "SoftImpact");
}

TEST(BusMover, IcedAndLockedBusesShakeAndAreNotPickedAnImmovableOneIsIgnored) {
    DragRig r(BoardBuilder(3, 1)
                  .AddBus({.cells = {{0, 0}}, .ice = 1})
                  .AddBus({.cells = {{1, 0}}, .lock = ColorEnum::Blue})
                  .AddBus({.cells = {{2, 0}}}));
    r.b.buses[2]->SetCanNotMove();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        r.Press(At(static_cast<float>(i), 0.0f));
        EXPECT_EQ(r.b.mover->CurrentBus(), nullptr);
        EXPECT_EQ(r.b.buses[static_cast<std::size_t>(i)]->_shakeTween.IsActive(), i < 2);
        r.MoveTo(At(static_cast<float>(i), 0.8f), 10);
        r.Release();
        r.w.RunFor(0.25);
        EXPECT_EQ(r.Position(i), At(static_cast<float>(i), 0.0f));
        EXPECT_EQ(r.b.CellsOf(r.b.buses[static_cast<std::size_t>(i)]), (std::vector<Int2>{{i, 0}}));
    }
    EXPECT_EQ(r.Moves(), 0);
    EXPECT_TRUE(r.Sounds().empty());
    // Nothing under the finger: nothing happens either.
    r.Press(At(5.0f, 5.0f));
    r.Release();
    EXPECT_EQ(r.Moves(), 0);
}

TEST(BusMover, EachDirectionSlidesOnlyAlongItsAxes) {
    struct Case {
        Direction direction;
        Vec3 end;
    };
    const Case cases[] = {
        {Direction::Left, At(3.4f, 2.0f)}, {Direction::Right, At(3.4f, 2.0f)},
        {Direction::Down, At(2.0f, 3.4f)}, {Direction::Up, At(3.4f, 3.4f)},
        {Direction::None, At(3.4f, 3.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        DragRig r(BoardBuilder(5, 5).AddBus({.cells = {{2, 2}}, .direction = c.direction}));
        r.Press(At(2.0f, 2.0f));
        r.MoveTo(At(3.4f, 3.4f), 60);
        Vec3 held = r.Position(0);
        EXPECT_NEAR(held.x, c.end.x, 0.03f);
        EXPECT_NEAR(held.z, c.end.z, 0.03f);
        EXPECT_NEAR(held.y, 0.55f, 0.03f);
        r.Release();
        r.w.RunFor(0.15);
        Int2 cell(static_cast<int>(std::lround(c.end.x)), static_cast<int>(std::lround(c.end.z)));
        EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{cell}));
    }
}

TEST(BusMover, ASingleAxisDragStopsWhereTheCastBoxTouchesTheNeighbour) {
    DragRig r(BoardBuilder(5, 1)
                  .AddBus({.cells = {{0, 0}}, .direction = Direction::Right})
                  .AddBus({.cells = {{3, 0}}, .direction = Direction::Right, .color = ColorEnum::Blue}));
    r.Press(At(0.0f, 0.0f));
    r.MoveTo(At(4.0f, 0.0f), 60);
    // The cast box reaches 0.05 + 0.435 ahead of the cell centre; the neighbour's cell (0.9
    // wide) begins at 2.55.
    EXPECT_NEAR(r.Position(0).x, 2.55f - 0.485f, 1e-3f);
    // While held, the cells below follow the bus.
    EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{2, 0}}));
    r.Release();
    r.w.RunFor(0.15);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(2.0f, 0.0f)));
    EXPECT_EQ(r.b.buses[0]->occupiedGrids, (std::vector<Int2>{{2, 0}}));
    EXPECT_EQ(r.b.CellsOf(r.b.buses[1]), (std::vector<Int2>{{3, 0}}));
}

TEST(BusMover, ABusPickedAgainDuringItsSnapKeepsTheDragHeightAndStillStopsAtItsNeighbour) {
    DragRig r(BoardBuilder(5, 1)
                  .AddBus({.cells = {{0, 0}}, .direction = Direction::Right})
                  .AddBus({.cells = {{3, 0}}, .direction = Direction::Right, .color = ColorEnum::Blue}));
    // Lifted, released, and picked again at once, before the snap has lowered it: twice.
    for (int i = 0; i < 2; ++i) {
        r.Press(At(0.0f, 0.0f));
        r.Hold(30);
        r.Release();
    }
    r.Press(At(0.0f, 0.0f));
    r.MoveTo(At(4.0f, 0.0f), 60);
    EXPECT_NEAR(r.Position(0).y, Bus::kHoldRaise + BusMover::kLift, 1e-3f);
    EXPECT_NEAR(r.Position(0).x, 2.55f - 0.485f, 1e-3f);
    r.Release();
    r.w.RunFor(0.15);
    EXPECT_EQ(r.b.buses[0]->occupiedGrids, (std::vector<Int2>{{2, 0}}));
    EXPECT_EQ(r.b.CellsOf(r.b.buses[1]), (std::vector<Int2>{{3, 0}}));
}

TEST(BusMover, ADiagonalMoveAdvancesEachAxisOnlyByItsShareOfTheFreeDiagonal) {
    // Free along x and along z, blocked on the diagonal by an obstacle at (2, 2).
    DragRig r(BoardBuilder(4, 4).Obstacle({2, 2}).AddBus({.cells = {{1, 1}}, .direction = Direction::Up}));
    r.Press(At(1.0f, 1.0f));
    r.MoveTo(At(3.0f, 3.0f), 60);
    // The cast box, 0.05 ahead along the diagonal, meets the obstacle's corner after
    // 0.03 along each axis.
    EXPECT_NEAR(r.Position(0).x, 1.03f, 1e-3f);
    EXPECT_NEAR(r.Position(0).z, 1.03f, 1e-3f);
    r.Release();
    r.w.RunFor(0.15);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(1.0f, 1.0f)));
}

TEST(BusMover, TheSmoothingStepMatchesHandComputedValuesAndCapsTheSpeed) {
    DragRig r(BoardBuilder(4, 4).AddBus({.cells = {{1, 1}}, .direction = Direction::Right}));
    r.Press(At(1.0f, 1.0f));
    EXPECT_NEAR(r.Position(0).y, 0.05f, 1e-6f);
    // delta (0.05, 0.5, 0) is longer than 0.1 and is cut to it; the velocity carries over.
    const Vec3 expected[] = {
        {1.0091769f, 0.1417691f, 1.0f}, {1.0183993f, 0.2339928f, 1.0f}, {1.0276190f, 0.3261904f, 1.0f}};
    r.MoveTo(At(1.05f, 1.0f), 0);
    for (const Vec3& e : expected) {
        r.Hold(1);
        EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), e, 1e-5f))
            << r.Position(0).x << " " << r.Position(0).y << " " << r.Position(0).z;
    }
    // However far the finger, at most 0.1 per frame.
    r.MoveTo(At(3.0f, 1.0f), 0);
    for (int i = 0; i < 10; ++i) {
        Vec3 before = r.Position(0);
        r.Hold(1);
        EXPECT_LE(glm::length(r.Position(0) - before), 0.1f + 1e-5f);
    }
}

TEST(BusMover, TiltTable) {
    struct Case {
        float yaw, ax, az;
        float pitch, heading, roll;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.2f, 0.0f, 0.0f, -10.0f},
        {180.0f, -1.0f, 0.2f, 0.0f, 180.0f, 10.0f},
        {90.0f, 1.0f, 0.0f, 5.0f, 90.0f, 0.0f},
        // 270 tilts like 90.
        {270.0f, 1.0f, 0.0f, 5.0f, 270.0f, 0.0f},
        {270.0f, -1.0f, 0.0f, -5.0f, 270.0f, 0.0f},
        {270.0f, 0.0f, 1.0f, 0.0f, 270.0f, -10.0f},
        {270.0f, 0.0f, -1.0f, 0.0f, 270.0f, 10.0f},
        {0.0f, 0.0f, 1.0f, 5.0f, 0.0f, 0.0f},
        {180.0f, 0.0f, -1.0f, -5.0f, 180.0f, 0.0f},
        {0.0f, 0.5f, -0.5f, 0.0f, 0.0f, 0.0f},
        // 359.6 rounds to 360, which is near none of the four headings.
        {359.6f, 1.0f, 0.0f, 0.0f, 360.0f, 0.0f},
        {1.4f, 1.0f, 0.0f, 0.0f, 1.0f, -10.0f},
        {1.6f, 1.0f, 0.0f, 0.0f, 2.0f, 0.0f},
        // Halves round to the even neighbour.
        {88.5f, 1.0f, 0.0f, 0.0f, 88.0f, 0.0f},
        {89.5f, 1.0f, 0.0f, 5.0f, 90.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.yaw << " " << c.ax << " " << c.az);
        Vec3 t = BusMover::TiltAngles(c.yaw, c.ax, c.az);
        EXPECT_EQ(t, Vec3(c.pitch, c.heading, c.roll));
    }
}

TEST(BusMover, TheTiltChildLeansWhileMovingAndStraightensOnceTheBusHasCaughtUp) {
    DragRig r(BoardBuilder(5, 1).AddBus({.cells = {{0, 0}}, .direction = Direction::Left}));
    engine::Transform& tilt = r.b.buses[0]->rotationParent->transform();
    const engine::Quat upright = engine::math::Euler(0.0f, 270.0f, 0.0f);
    r.Press(At(0.0f, 0.0f));
    r.MoveTo(At(3.0f, 0.0f), 1);
    // One moving step: a tenth of a sixth of the way to pitch +5 at heading 270.
    engine::Quat first = engine::math::Nlerp(upright, engine::math::Euler(5.0f, 270.0f, 0.0f), 10.0f / 60.0f);
    EXPECT_TRUE(engine::math::ApproxEqual(tilt.rotation(), first, 0.01f));
    EXPECT_EQ(r.b.buses[0]->transform().rotation(), engine::Quat(1, 0, 0, 0));
    r.Hold(10);
    EXPECT_GT(engine::math::Angle(tilt.rotation(), upright), 1.0f);
    // Caught up (within 0.03 of the finger) and still: upright again soon after.
    r.Hold(60);
    EXPECT_TRUE(engine::math::ApproxEqual(tilt.rotation(), upright, 0.01f));
    r.Release();
}

TEST(BusMover, ADropSnapsByTheCellBelowTheReferenceCell) {
    struct Case {
        float fingerX;
        int cellX;
    };
    for (const Case& c : {Case{1.6f, 2}, Case{1.4f, 1}, Case{0.6f, 1}}) {
        SCOPED_TRACE(c.fingerX);
        // A two-cell bus whose reference cell is its left one.
        DragRig r(BoardBuilder(5, 2).AddBus({.cells = {{0, 0}, {1, 0}}, .direction = Direction::Right}));
        r.Drag(At(0.0f, 0.0f), At(c.fingerX, 0.0f));
        EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(static_cast<float>(c.cellX), 0.0f)));
        EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{c.cellX, 0}, {c.cellX + 1, 0}}));
        EXPECT_EQ(r.b.Cell(c.cellX + 1, 0)->BusCellIndex(), Int2(1, 0));
        EXPECT_EQ(r.Moves(), 1);
    }
}

TEST(BusMover, ADropOverAHoleSnapsBackToTheLastCellFoundDuringTheDrag) {
    DragRig r(BoardBuilder(3, 1).Hole({2, 0}).AddBus({.cells = {{0, 0}}, .direction = Direction::Right}));
    r.Drag(At(0.0f, 0.0f), At(2.0f, 0.0f));
    EXPECT_TRUE(r.w.log().Contains("No object found!"));
    EXPECT_EQ(r.Moves(), 1);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(1.0f, 0.0f)));
    EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{1, 0}}));
    EXPECT_EQ(r.b.buses[0]->occupiedGrids, (std::vector<Int2>{{1, 0}}));

    // No cell found at all during the drag (here the board's layer is hidden from the ray
    // once the bus is held): back onto the cell it was picked up from.
    r.Press(At(1.0f, 0.0f));
    r.b.mover->_gridLayerMask = 0;
    r.MoveTo(At(2.0f, 0.0f), 60);
    r.Release();
    r.b.mover->_gridLayerMask = data::PhysicsLayers::GridMask();
    r.w.RunFor(0.15);
    EXPECT_EQ(r.Moves(), 2);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(1.0f, 0.0f)));
    EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{1, 0}}));
}

TEST(BusMover, AFingerRayThatMissesTheGroundSkipsTheDragStep) {
    DragRig r(BoardBuilder(4, 4).AddBus({.cells = {{2, 2}}, .direction = Direction::Up}));
    r.Press(At(2.0f, 2.0f));
    const Vec3 picked = r.Position(0);
    // The camera turns to look along the ground: no finger ray meets it any more.
    r.b.camera->transform().SetRotation(engine::math::Euler(0.0f, 0.0f, 0.0f));
    r.pointer().PushPointerMove({100.0f, 100.0f});
    r.Hold(20);
    EXPECT_EQ(r.Position(0), picked);
    r.Release();
    r.w.RunFor(0.15);
    EXPECT_TRUE(engine::math::ApproxEqual(r.Position(0), At(2.0f, 2.0f)));
    EXPECT_EQ(r.b.CellsOf(r.b.buses[0]), (std::vector<Int2>{{2, 2}}));
}

TEST(BusMover, ALaterDragControllerDestroysItsObject) {
    DragRig r(BoardBuilder(1, 1));
    engine::Ref<BusMover> copy(engine::CreateGameObject("BusMover2")->AddComponent<BusMover>());
    r.w.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(BusMover::Instance(), r.b.mover);
}

}  // namespace
}  // namespace tandrel::game
