// The bus piece: its direction symbols, hold and release feedback, snap, refusal shake, ice,
// scale punch and cell bookkeeping.
#include <gtest/gtest.h>

#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using engine::Vec3;
using enums::ColorEnum;
using enums::Direction;
using tandrel::testing::BoardBuilder;
using tandrel::testing::BusSetup;
using tandrel::testing::GameTestWorld;
using tandrel::testing::TestBoard;
using tandrel::testing::TraceRecorder;

// An active lock hides both symbols whatever the direction. Without it, Left and Right show the
// horizontal symbol alone, Down shows the vertical one, and Up and None hide both.
TEST(Bus, DirectionSymbolTable) {
    struct Case {
        bool locked;
        Direction direction;
        bool horizontalBefore;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {true, Direction::Left, true, false, false},
        {true, Direction::Down, true, false, false},
        {false, Direction::Left, false, true, false},
        {false, Direction::Right, false, true, false},
        // A Down bus leaves the horizontal symbol as it was.
        {false, Direction::Down, false, false, true},
        {false, Direction::Down, true, true, true},
        {false, Direction::Up, true, false, false},
        {false, Direction::None, true, false, false},
    };
    GameTestWorld w;
    TestBoard b = BoardBuilder(1, 1).AddBus({}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "locked " << c.locked << " direction " << static_cast<int>(c.direction)
                     << " horizontal before " << c.horizontalBefore);
        bus->busLock->SetIsActive(c.locked);
        bus->_direction = c.direction;
        bus->_directionSymbolHorizontal->SetActive(c.horizontalBefore);
        // The vertical symbol is on before every case, so an expected false proves that the call
        // switched it off.
        bus->_directionSymbolVertical->SetActive(true);
        bus->SetupDirectionSymbol();
        EXPECT_EQ(bus->_directionSymbolHorizontal->activeSelf(), c.horizontal);
        EXPECT_EQ(bus->_directionSymbolVertical->activeSelf(), c.vertical);
    }
}

// The checks before the step cover what is ready on creation: movability, collider size and
// symbol. The cell parent is looked at only after the first step.
TEST(Bus, SetUpWhenCreatedAndStarted) {
    GameTestWorld w;
    TestBoard b =
        BoardBuilder(3, 1)
            .AddBus({.cells = {{0, 0}, {1, 0}}, .direction = Direction::Down, .cellColliderSize = 0.8f})
            .Build();
    Bus* bus = b.buses[0];
    EXPECT_TRUE(bus->_movable);
    EXPECT_EQ(bus->CellList()[1].Collider()->size(), Vec3(0.8f));
    EXPECT_TRUE(bus->_directionSymbolVertical->activeSelf());
    w.Step();
    EXPECT_EQ(bus->CellParent()->parent(), &bus->transform());
}

// Taking hold raises the bus by 0.05 and switches its cell colliders off, and letting go undoes
// both. The snap runs on its own beside this and takes the bus down to the board.
TEST(Bus, HoldAndReleaseFeedbackAndTheSnapEndingAtHeightZero) {
    GameTestWorld w;
    TraceRecorder trace;
    TestBoard b = BoardBuilder(3, 1).Managers().AddBus({.cells = {{0, 0}, {1, 0}}}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    bus->OnFingerDown();
    EXPECT_NEAR(bus->transform().position().y, 0.05f, 1e-6f);
    for (const BusCell& cell : bus->CellList()) EXPECT_FALSE(cell.Collider()->enabled());

    bus->transform().SetPosition(Vec3(0.7f, 0.55f, 0.2f));
    // The offset is added to the present position: 0.7 + 0.3 gives x 1.0 and 0.2 - 0.2 gives z 0.
    // Its height of 5 is ignored, since the snap ends at y 0.
    bus->Move(Vec3(0.3f, 5.0f, -0.2f));
    bus->OnFingerUp();
    for (const BusCell& cell : bus->CellList()) EXPECT_TRUE(cell.Collider()->enabled());
    // Letting go lowers the bus from 0.55 to 0.5 at once, before the snap has run a frame.
    EXPECT_NEAR(bus->transform().position().y, 0.5f, 1e-6f);
    w.RunFor(0.1);
    EXPECT_TRUE(engine::math::ApproxEqual(bus->transform().position(), Vec3(1.0f, 0.0f, 0.0f)));

    std::vector<std::string> clips;
    for (const auto& line : trace.Of("sound")) clips.push_back(line["clip"]);
    EXPECT_EQ(clips, (std::vector<std::string>{"BusHold", "BusRelease"}));

    // A new hold stops a snap still running.
    bus->Move(Vec3(1.0f, 0.0f, 0.0f));
    // One frame brings the snap under way without finishing it, so the hold below meets a running
    // tween. The wait of 0.2 s is twice as long as a snap needs, so one left running would have
    // moved the bus.
    w.Step();
    bus->OnFingerDown();
    Vec3 held = bus->transform().position();
    w.RunFor(0.2);
    EXPECT_EQ(bus->transform().position(), held);
}

// The second shake begins while the bus is displaced. If it took that place as its rest position,
// the bus would end slightly off its cell and drift further with each wrong click. The final
// comparison is therefore exact.
TEST(Bus, ASecondShakeWithinTheFirstStartsFromRestAndEndsThere) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 3).AddBus({.cells = {{1, 1}}, .ice = 1}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    const Vec3 rest = bus->transform().position();
    bus->ShakeBusOnWrongClick();
    w.RunFor(0.1);
    EXPECT_FALSE(engine::math::ApproxEqual(bus->transform().position(), rest, 1e-4f));
    bus->ShakeBusOnWrongClick();
    // This is 0.2 s after the first shake and 0.1 s after the second, which still runs. Another
    // 0.15 s take it to its end.
    w.RunFor(0.1);
    EXPECT_TRUE(bus->_shakeTween.IsActive());
    w.RunFor(0.15);
    EXPECT_FALSE(bus->_shakeTween.IsActive());
    EXPECT_EQ(bus->transform().position(), rest);
}

// The count falls by one per call on the grid, which works through its icedBuses list. At zero the
// bus leaves the list, so later calls cannot push the count below zero.
TEST(Bus, IceTwoThenOneThenBrokenAndNotTouchedAgain) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(1, 1).AddBus({.ice = 2}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    b.grid->DecreaseIceAmountsOfBuses();
    EXPECT_EQ(bus->iceCount, 1);
    EXPECT_EQ(bus->iceCountText->text, "1");
    EXPECT_TRUE(bus->iceParticle->isPlaying());
    EXPECT_FALSE(bus->iceParticleFinal->isPlaying());
    EXPECT_TRUE(bus->iceParent->activeSelf());
    // The number swells to 1.1 at 0.2 s and is back at its normal size by 0.35 s, before the next
    // layer breaks.
    w.RunFor(0.2);
    EXPECT_NEAR(bus->iceCountText->transform().localScale().x, 1.1f, 1e-5f);
    w.RunFor(0.15);
    EXPECT_NEAR(bus->iceCountText->transform().localScale().x, 1.0f, 1e-5f);

    b.grid->DecreaseIceAmountsOfBuses();
    EXPECT_EQ(bus->iceCount, 0);
    EXPECT_EQ(bus->iceCountText->text, "0");
    EXPECT_TRUE(bus->iceParticleFinal->isPlaying());
    // The final particle hangs directly under the bus, because iceParent is hidden at the same
    // moment and would take its children out of sight with it.
    EXPECT_EQ(bus->iceParticleFinal->transform().parent(), &bus->transform());
    EXPECT_FALSE(bus->iceParent->activeSelf());
    EXPECT_TRUE(b.grid->icedBuses.empty());

    b.grid->DecreaseIceAmountsOfBuses();
    EXPECT_EQ(bus->iceCount, 0);

    // Putting ice on again lists the bus.
    bus->SetIce(3);
    // SetIce also resets the starting count, not only the current one, and shows the ice again.
    EXPECT_EQ(bus->iceCountOnStart, 3);
    EXPECT_EQ(bus->iceCountText->text, "3");
    EXPECT_TRUE(bus->iceParent->activeSelf());
    ASSERT_EQ(b.grid->icedBuses.size(), 1u);
}

// A punch jumps to the larger scale at once, holds it, then shrinks back. One accepted in the
// middle would start from a partly shrunk scale, and the bus could end larger than its 0.8.
TEST(Bus, APunchRequestedWhileOnePlaysIsDropped) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(1, 1).AddBus({}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    bus->transform().SetLocalScale(Vec3(0.8f));
    auto scale = [&] { return bus->transform().localScale().x; };
    bus->PunchScale();
    EXPECT_FLOAT_EQ(scale(), 0.875f);
    w.RunFor(0.05);
    EXPECT_FLOAT_EQ(scale(), 0.875f);
    w.RunFor(0.05);  // shrinking back
    float shrinking = scale();
    EXPECT_LT(shrinking, 0.875f);
    EXPECT_GT(shrinking, 0.8f);
    // The exact comparison after this call shows that it did not touch the scale, and the first
    // punch then ends on time, 0.15 s after it began.
    bus->PunchScale();
    EXPECT_EQ(scale(), shrinking);
    w.RunFor(0.05);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    EXPECT_FALSE(bus->_punchTween.IsActive());
    // Once the tween is over, a punch is accepted again and reaches the same 0.875, so nothing has
    // built up from the earlier ones.
    bus->PunchScale();
    EXPECT_FLOAT_EQ(scale(), 0.875f);
}

// Occupancy is kept on both sides, in the grid cells and in the bus's occupiedGrids, and
// UnassignFromGrids has to clear both or they would disagree.
TEST(Bus, CellAndGroupBookkeeping) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1).AddBus({.cells = {{0, 0}, {1, 0}}}).Build();
    w.Step();
    Bus* bus = b.buses[0];
    EXPECT_EQ(b.CellsOf(bus), (std::vector<engine::Int2>{{0, 0}, {1, 0}}));
    bus->UnassignFromGrids();
    EXPECT_TRUE(b.CellsOf(bus).empty());
    EXPECT_TRUE(bus->occupiedGrids.empty());

    engine::GameObject* group = engine::CreateGameObject("Group");
    bus->AddMovingHumanGroup(group);
    // A group is listed once however often it is added, so a single removal is enough to clear it.
    // Removing a group that is not listed changes nothing.
    bus->AddMovingHumanGroup(group);
    EXPECT_EQ(bus->movingHumanGroups.size(), 1u);
    bus->RemoveMovingHumanGroup(engine::CreateGameObject("Other"));
    EXPECT_EQ(bus->movingHumanGroups.size(), 1u);
    bus->RemoveMovingHumanGroup(group);
    EXPECT_TRUE(bus->movingHumanGroups.empty());

    bus->SetCanNotMove();
    EXPECT_FALSE(bus->Movable());
}

}  // namespace
}  // namespace tandrel::game
