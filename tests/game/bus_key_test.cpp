// Keys, locks and chains: the key's flight to the first locked bus of its colour that no other key
// is flying to, its timeline, the opening of the lock and the fall of the chains.
#include <gtest/gtest.h>

#include <optional>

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

// Half of this step is the tolerance of the timing checks below, since TimeUntil looks at its
// condition only once per step.
constexpr double kFrame = GameTestWorld::kFrame;

// The bus is blue while its key is red unless told otherwise, so a search by the bus's colour
// instead of the key's would pick another lock. The blue lock in the two-key test depends on this
// difference.
BusSetup KeyBus(int x, ColorEnum key = ColorEnum::Red) {
    return {.cells = {{x, 0}}, .color = ColorEnum::Blue, .key = key};
}
BusSetup LockedBus(int x, ColorEnum lock = ColorEnum::Red) {
    return {.cells = {{x, 0}}, .color = ColorEnum::Green, .lock = lock};
}

// Empty entries and objects whose destruction has been requested are left out, so an object on its
// way out but still listed is not counted.
int CountObjects(const std::string& name) {
    int n = 0;
    for (const auto& go : engine::World::Current().Objects())
        if (go && go->name() == name && !go->IsDestroyRequested()) ++n;
    return n;
}

// Steps until `done` holds (at most `limit` seconds); the time it took, or none.
template <class F>
std::optional<double> TimeUntil(GameTestWorld& w, F done, double limit = 2.0) {
    // The clock is the engine's own time, which moves with the steps. A step always comes before
    // the check, so a condition that holds from the start still costs one frame.
    double start = engine::Time::CurrentTime();
    while (engine::Time::CurrentTime() - start < limit) {
        w.Step(kFrame);
        if (done()) return engine::Time::CurrentTime() - start;
    }
    return std::nullopt;
}

// The cases fit a tenth of a second per unit, held between 0.3 and 0.6: 2 units would give 0.2 and
// are raised to 0.3, 5 units give 0.5, and 10 units would give 1.0 and are cut to 0.6.
TEST(BusKey, FlightTimeFollowsTheDistanceWithinItsLimits) {
    struct Case {
        int lockX;  // the key's bus stands at x 0; key and lock are this far apart
        double flight;
    };
    for (const Case& c : {Case{2, 0.3}, Case{5, 0.5}, Case{10, 0.6}}) {
        SCOPED_TRACE(c.lockX);
        GameTestWorld w;
        TestBoard b = BoardBuilder(11, 1).AddBus(KeyBus(0)).AddBus(LockedBus(c.lockX)).Build();
        w.Step();
        Bus* target = b.buses[1];
        b.buses[0]->UnlockBus();
        // An object named keyParent exists only once the key has arrived, so its appearance marks
        // the landing.
        auto landed = TimeUntil(w, [] { return CountObjects("keyParent") == 1; });
        ASSERT_TRUE(landed);
        EXPECT_NEAR(*landed, c.flight, kFrame * 0.5);
        // This wait starts its own clock at the landing, which is why the two times are added. The
        // lock opens 0.5 s after the landing whatever the distance was.
        auto opened = TimeUntil(w, [&] { return b.grid->lockedBuses.empty(); });
        ASSERT_TRUE(opened);
        EXPECT_NEAR(*landed + *opened, c.flight + 0.5, kFrame * 0.5);
        EXPECT_TRUE(target->_movable);
        // The key settles in the lock, turned a quarter about the vertical, and shrinks away
        // with the lock body.
        w.RunFor(0.25);
        EXPECT_NEAR(b.buses[0]->busKey->transform().localScale().x, 0.0f, 1e-5f);
        EXPECT_NEAR(target->busLock->Renderer()->transform().localScale().x, 0.0f, 1e-5f);
        EXPECT_TRUE(engine::math::ApproxEqual(engine::GameObject::Find("keyParent")->transform().rotation(),
                                              engine::math::Euler(0.0f, 90.0f, 0.0f), 0.01f));
        EXPECT_NEAR(target->busLock->_rotatablePart->localPosition().z, 0.3f, 1e-5f);
    }
}

// Two separate states are checked: the lock's active flag drops at once, while the bus stays in
// lockedBuses until the lock has really opened. A second UnlockBus in between must not send the
// key off again or make a second keyParent.
TEST(BusKey, TheLockCountsOpenFromTheMomentTheKeySetsOffAndASecondUnlockDoesNothing) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(4, 1).AddBus(KeyBus(0)).AddBus(LockedBus(3)).Build();
    w.Step();
    Bus* target = b.buses[1];
    b.buses[0]->UnlockBus();
    EXPECT_FALSE(b.buses[0]->busKey->IsActive());
    EXPECT_FALSE(target->busLock->IsActive());
    ASSERT_EQ(b.grid->lockedBuses.size(), 1u);
    b.buses[0]->UnlockBus();
    // Three units take 0.3 s to fly and 0.5 s to open, so all is over at about 0.8 s.
    w.RunFor(1.2);
    EXPECT_EQ(CountObjects("keyParent"), 1);
    EXPECT_TRUE(b.grid->lockedBuses.empty());
}

// The blue lock is added before the red ones, so it is the first locked bus in build order and
// must be passed over. The first key turns its lock inactive when it leaves, and the second key,
// setting off one frame later, has to go on to the next red one.
TEST(BusKey, TwoKeysOfOneColourOpenTwoLocksOfThatColour) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(5, 1)
                      .AddBus(KeyBus(0))
                      .AddBus(KeyBus(1))
                      .AddBus(LockedBus(2, ColorEnum::Blue))
                      .AddBus(LockedBus(3))
                      .AddBus(LockedBus(4))
                      .Build();
    w.Step();
    Bus* first = b.buses[3];
    Bus* second = b.buses[4];
    b.buses[0]->UnlockBus();
    EXPECT_FALSE(first->busLock->IsActive());
    EXPECT_TRUE(second->busLock->IsActive());
    // The second key leaves before the first has landed: it takes the next red lock.
    w.Step(kFrame);
    b.buses[1]->UnlockBus();
    EXPECT_FALSE(second->busLock->IsActive());
    w.RunFor(1.2);
    const Bus* targets[] = {first, second};
    for (int i : {0, 1}) {
        engine::Transform& key = b.buses[i]->busKey->transform();
        EXPECT_EQ(key.root()->gameObject().name(), "keyParent");
        // The two red locks stand one unit apart, so a tolerance of half a unit still tells which
        // of them the key went to.
        EXPECT_NEAR(key.position().x, targets[i]->busLock->transform().position().x, 0.5f);
        EXPECT_TRUE(targets[i]->_movable);
    }
    ASSERT_EQ(b.grid->lockedBuses.size(), 1u);
    EXPECT_EQ(b.grid->lockedBuses[0].Get(), b.buses[2]) << "the blue lock waits for a blue key";
}

// The key's IsActive is a flag of its own, apart from its game object's active state. Without a
// matching lock the flag still drops, but the object stays visible under its bus and no keyParent
// is made.
TEST(BusKey, AKeyWithNoLockOfItsColourIsSpentAndStaysOnItsBus) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(2, 1).AddBus(KeyBus(0, ColorEnum::Yellow)).AddBus(LockedBus(1)).Build();
    w.Step();
    BusKey* key = b.buses[0]->busKey.Get();
    b.buses[0]->UnlockBus();
    w.RunFor(1.0);
    EXPECT_FALSE(key->IsActive());
    EXPECT_TRUE(key->gameObject().activeSelf());
    EXPECT_EQ(key->transform().parent(), &b.buses[0]->transform());
    EXPECT_EQ(CountObjects("keyParent"), 0);
    EXPECT_TRUE(b.buses[1]->busLock->IsActive());
}

// Opening the lock makes the bus movable and leaves its ice count alone, so the two conditions are
// independent: here _movable is true while two layers of ice remain.
TEST(BusKey, AnOpenedDownBusShowsItsVerticalSymbolAndStaysRefusedWhileIced) {
    GameTestWorld w;
    TestBoard b =
        BoardBuilder(3, 1)
            .AddBus(KeyBus(0))
            .AddBus({.cells = {{2, 0}}, .direction = Direction::Down, .ice = 2, .lock = ColorEnum::Red})
            .Build();
    w.Step();
    Bus* target = b.buses[1];
    EXPECT_FALSE(target->_directionSymbolVertical->activeSelf());
    b.buses[0]->UnlockBus();
    // The flight over 2 units takes 0.3 s and the opening 0.5 s more, so 0.7 s is just before the
    // lock opens and the next 0.2 s reach past it.
    w.RunFor(0.7);
    EXPECT_FALSE(target->_directionSymbolVertical->activeSelf());
    w.RunFor(0.2);
    EXPECT_TRUE(target->_directionSymbolVertical->activeSelf());
    EXPECT_FALSE(target->_directionSymbolHorizontal->activeSelf());
    EXPECT_TRUE(target->_movable);
    EXPECT_EQ(target->iceCount, 2);
}

// The lock still opens and leaves lockedBuses, but this late step must not give back the movement
// that SetCanNotMove took away during the flight.
TEST(BusKey, ATargetThatLeftThroughAGateDuringTheFlightStaysImmovable) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1).AddBus(KeyBus(0)).AddBus(LockedBus(2)).Build();
    w.Step();
    Bus* target = b.buses[1];
    b.buses[0]->UnlockBus();
    // The flight lasts 0.3 s, so at 0.2 s the key is still in the air.
    w.RunFor(0.2);
    // A gate accepts the target while the key is still flying to it.
    target->SetCanNotMove();
    target->ExitFromGameArea();
    w.RunFor(1.0);
    EXPECT_TRUE(b.grid->lockedBuses.empty());
    EXPECT_FALSE(target->_movable);
}

// The bodies are kinematic at rest, are let go when the lock opens, and are frozen again half a
// second later. Then the links shrink to nothing and the object is hidden. The waits add up, so
// each check depends on the ones before it.
TEST(Chain, ChainsOfTheOpenedBusFallShrinkAndHideOnce) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1)
                      .AddBus(KeyBus(0))
                      .AddBus({.cells = {{2, 0}}, .lock = ColorEnum::Red, .chains = 2})
                      .Build();
    w.Step();
    std::vector<Chain*> chains = b.buses[1]->gameObject().GetComponentsInChildren<Chain>();
    ASSERT_EQ(chains.size(), 2u);
    for (Chain* c : chains) EXPECT_TRUE(c->m_mainRigidbody->isKinematic());
    b.buses[0]->UnlockBus();
    // The flight over 2 units lasts 0.3 s; the chains open at 0.8 s.
    w.RunFor(0.8 + kFrame);
    for (Chain* c : chains) {
        EXPECT_TRUE(c->_destroyed);
        EXPECT_FALSE(c->m_mainRigidbody->isKinematic());
        EXPECT_FALSE(c->m_rigidbodyList[0]->isKinematic());
        EXPECT_FALSE(c->m_mainHingeJoint);
    }
    w.RunFor(0.5);
    for (Chain* c : chains) EXPECT_TRUE(c->m_mainRigidbody->isKinematic());
    w.RunFor(0.2);
    for (Chain* c : chains) EXPECT_NEAR(c->m_rigidbodyList[0]->transform().localScale().x, 0.0f, 1e-5f);
    w.RunFor(0.1);
    for (Chain* c : chains) {
        EXPECT_FALSE(c->gameObject().activeSelf());
        // Opening a hidden chain again has no effect: its main body stays kinematic and does not
        // start to fall a second time.
        c->Open();
        EXPECT_TRUE(c->m_mainRigidbody->isKinematic());
    }
}

}  // namespace
}  // namespace tandrel::game
