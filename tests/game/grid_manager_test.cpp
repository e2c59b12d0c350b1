// The board: the no-space check on the stepped clock, the level-complete check, the slot
// queries, the ice pass and the locked-bus look-up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using engine::Int2;
using enums::ColorEnum;
using tandrel::testing::BoardBuilder;
using tandrel::testing::BusSetup;
using tandrel::testing::GameTestWorld;
using tandrel::testing::TestBoard;
using tandrel::testing::TraceRecorder;

// These tests drive the board's methods directly in a stepped test world and read back its state,
// the game state and the trace. The tests of the no-space check set bus and queue flags by hand in
// place of real drives and walks, so each one chooses what counts as under way. The other tests
// build small boards for level completion, slot order, ice, locks, cell look-up and a second
// board. Each test builds its own world first, then the board, and nearly all step once before
// asserting so that start-up work has run.
constexpr double kFrame = GameTestWorld::kFrame;

HumanGroup* MakeGroup() {
    return engine::CreateGameObject("HumanGroup")->AddComponent<HumanGroup>();
}

// Three slots, one queue of two groups standing ready, three buses on the board.
struct FailCheckRig {
    GameTestWorld w;
    TraceRecorder trace;
    TestBoard b;
    HumanGroup* front = nullptr;

    FailCheckRig() {
        b = BoardBuilder(4, 2)
                .Managers()
                .Slots({-2.0f, 0.0f, 2.0f})
                .Queues(1)
                .AddBus({.cells = {{0, 0}}})
                .AddBus({.cells = {{1, 0}}})
                .AddBus({.cells = {{2, 0}}})
                .Build();
        front = MakeGroup();
        // The queue is filled by hand and its front group set as the current one, which makes it
        // count as standing. The timeline cases clear myHumanGroup to make the queue count as
        // moving up.
        b.queues[0]->humanGroups = {front, MakeGroup()};
        b.queues[0]->myHumanGroup = front;
        w.Step();
    }
    GridManager& grid() { return *b.grid; }
    double Now() { return engine::Time::CurrentTime(); }
    // World time of the loss, if the level was lost.
    std::optional<double> FailTime() const {
        // Returns the first recorded change to LevelFailed. The time is absolute, so callers
        // subtract their own start time.
        for (const auto& line : trace.Of("game_state"))
            if (line["to"] == "LevelFailed") return line["time"].get<double>();
        return std::nullopt;
    }
};

TEST(GridManager, FailCheckStartsOnlyWhenTheRecordReachesTheSlotCount) {
    FailCheckRig r;
    // With every bus marked as driving in, the check has something to wait for; otherwise the
    // third add would lose the level at once, as the first timeline case shows.
    for (Bus* bus : r.b.buses) bus->isMovingToMatchArea = true;
    r.grid().AddBusToMatchArea(r.b.buses[0]);
    r.grid().AddBusToMatchArea(r.b.buses[1]);
    // Adding a bus that is already recorded changes nothing: the record stays at two, below the
    // three slots, so no check starts.
    r.grid().AddBusToMatchArea(r.b.buses[1]);
    EXPECT_EQ(r.grid().busesInMatchArea.size(), 2u);
    EXPECT_FALSE(r.grid().IsLevelFailCheckRunning());
    r.grid().AddBusToMatchArea(r.b.buses[2]);
    EXPECT_TRUE(r.grid().IsLevelFailCheckRunning());

    // A fully booked bus leaves the record and stops the check; nothing restarts it there.
    r.grid().RemoveBusFromMatchArea(r.b.buses[0]);
    EXPECT_FALSE(r.grid().IsLevelFailCheckRunning());
    EXPECT_EQ(r.grid().busesInMatchArea.size(), 2u);
    // A second of world time shows that the stopped check leaves no delayed loss behind.
    r.w.RunFor(1.0);
    EXPECT_FALSE(r.FailTime());
}

TEST(GridManager, FailCheckTimeline) {
    // Each case records the third bus at t0 with the given state, changes things at the
    // given times after t0, and expects the loss at t0 + `failAt` (or no loss).
    struct Change {
        // Seconds after t0. Changes must be listed in ascending order, because the loop below only
        // moves forward through them.
        double at;
        std::function<void(FailCheckRig&)> apply;
    };
    struct Case {
        const char* name;
        std::function<void(FailCheckRig&)> setUp;
        std::vector<Change> changes;
        std::optional<double> failAt;
        managers::GameState endState;
    };
    // Ends the drive by clearing the flag alone; the bus itself is never moved.
    auto arrive = [](FailCheckRig& r) { r.b.buses[2]->isMovingToMatchArea = false; };
    const Case cases[] = {
        {"nothing under way: lost at once", nullptr, {}, 0.0, managers::GameState::LevelFailed},
        {"last bus drives in until 0.5: lost at the first resumption after it, 0.6",
         [](FailCheckRig& r) { r.b.buses[2]->isMovingToMatchArea = true; },
         {{0.5, arrive}},
         0.6,
         managers::GameState::LevelFailed},
        {"a queue moving up until 0.7 holds the loss back to 0.8, though none of its groups can board",
         [](FailCheckRig& r) { r.b.queues[0]->myHumanGroup = nullptr; },
         {{0.7, [](FailCheckRig& r) { r.b.queues[0]->myHumanGroup = r.front; }}},
         0.8,
         managers::GameState::LevelFailed},
        {"the arrival sends a group that takes the last seat: its sit-down stops the check",
         [](FailCheckRig& r) { r.b.buses[2]->isMovingToMatchArea = true; },
         {{0.3,
           [](FailCheckRig& r) {
               // The stages overlap so the check always has something to wait for: the drive lasts
               // until 0.3, the queue moves up from 0.3 to 0.5 and the walk runs from 0.3 to 0.9.
               r.b.buses[2]->isMovingToMatchArea = false;
               r.b.buses[2]->AddMovingHumanGroup(&r.front->gameObject());
               r.b.queues[0]->humanGroups.erase(r.b.queues[0]->humanGroups.begin());
               r.b.queues[0]->myHumanGroup = nullptr;
           }},
          {0.5, [](FailCheckRig& r) { r.b.queues[0]->myHumanGroup = r.b.queues[0]->humanGroups[0]; }},
          {0.9,
           [](FailCheckRig& r) {
               // The walk ends and the bus leaves the record in the same change. With the walk
               // ended alone, nothing would be under way and the check could report a loss.
               r.b.buses[2]->RemoveMovingHumanGroup(&r.front->gameObject());
               r.grid().RemoveBusFromMatchArea(r.b.buses[2]);
           }}},
         std::nullopt,
         managers::GameState::Gameplay},
        {"the last group leaving completes the level while it walks; the check then ends without effect",
         [](FailCheckRig& r) { r.b.buses[2]->AddMovingHumanGroup(&r.front->gameObject()); },
         {{0.3,
           [](FailCheckRig& r) {
               // An empty queue is enough to complete the level, even though the last group is
               // still listed as walking to its bus until 0.9.
               r.b.queues[0]->humanGroups.clear();
               r.b.queues[0]->myHumanGroup = nullptr;
               r.grid().CheckLevelCompleted();
           }},
          {0.9, [](FailCheckRig& r) { r.b.buses[2]->RemoveMovingHumanGroup(&r.front->gameObject()); }}},
         std::nullopt,
         managers::GameState::LevelComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailCheckRig r;
        // The first case passes nullptr, and calling an empty std::function would throw.
        if (c.setUp) c.setUp(r);
        r.grid().AddBusToMatchArea(r.b.buses[0]);
        r.grid().AddBusToMatchArea(r.b.buses[1]);
        // Taken before the third add, since that add starts the check and the first case expects
        // the loss at exactly this time.
        double t0 = r.Now();
        r.grid().AddBusToMatchArea(r.b.buses[2]);
        std::size_t next = 0;
        // The 1.5 seconds outlast the latest change, at 0.9, and the latest expected loss, at 0.8.
        while (r.Now() < t0 + 1.5) {
            r.w.Step(kFrame);
            // Changes are applied after the step that reaches their time, so the world first runs
            // with them in the next step. The small tolerance absorbs rounding in the summed frame
            // times, which could otherwise delay a change by a frame.
            while (next < c.changes.size() && r.Now() >= t0 + c.changes[next].at - 1e-6)
                c.changes[next++].apply(r);
        }
        std::optional<double> failed = r.FailTime();
        // A mismatch ends the whole test, later cases included, and keeps the dereference of
        // failed below from reading an empty optional.
        ASSERT_EQ(failed.has_value(), c.failAt.has_value());
        if (c.failAt) {
            // Half a frame of tolerance means a loss one frame early or late fails.
            EXPECT_NEAR(*failed - t0, *c.failAt, kFrame * 0.5);
        }
        EXPECT_EQ(r.b.game->CurrentGameState(), c.endState);
        EXPECT_FALSE(r.grid().IsLevelFailCheckRunning());
    }
}

TEST(GridManager, LevelCompletesOnlyWhenEveryQueueIsEmpty) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(1, 1).Managers().Queues(2).Build();
    w.Step();
    // Queue 0 stays empty while queue 1 holds a group, so one empty queue must not complete the
    // level.
    b.queues[1]->humanGroups = {MakeGroup()};
    b.grid->CheckLevelCompleted();
    EXPECT_EQ(b.game->CurrentGameState(), managers::GameState::Gameplay);
    b.queues[1]->humanGroups.clear();
    b.grid->CheckLevelCompleted();
    EXPECT_EQ(b.game->CurrentGameState(), managers::GameState::LevelComplete);
}

TEST(GridManager, SlotsAreTakenLeftToRightAndOnlyASlotWithExactlyOneChildIsFree) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(1, 1).Slots({3.0f, -2.0f, 0.0f}).Build();
    w.Step();  // Start sorts the slots by world x
    auto x = [](engine::GameObject* slot) { return slot->transform().position().x; };
    ASSERT_EQ(b.grid->matchAreaList.size(), 3u);
    EXPECT_EQ(x(b.grid->matchAreaList[0].Get()), -2.0f);
    EXPECT_EQ(x(b.grid->matchAreaList[1].Get()), 0.0f);
    EXPECT_EQ(x(b.grid->matchAreaList[2].Get()), 3.0f);

    std::vector<float> taken;
    // The loop ends only because each slot found gets a second child; without it the same slot
    // would be returned forever.
    while (engine::GameObject* slot = b.grid->GetEmptyMatchArea()) {
        taken.push_back(x(slot));
        engine::CreateGameObject("ParkedBus", &slot->transform());
    }
    EXPECT_EQ(taken, (std::vector<float>{-2.0f, 0.0f, 3.0f}));
    EXPECT_FALSE(b.grid->IsThereAnyEmptyMatchArea());
    EXPECT_TRUE(b.grid->IsMatchAreaFull());

    // A slot with no child of its own never counts as free.
    engine::GameObject* bare = engine::CreateGameObject("BareSlot");
    b.grid->AddMatchAreaToList(bare);
    EXPECT_EQ(b.grid->GetEmptyMatchArea(), nullptr);
    EXPECT_FALSE(b.grid->IsThereAnyEmptyMatchArea());
}

TEST(GridManager, IcePassWorksOnACopySoABreakingBusDoesNotSkipTheNext) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1)
                      .AddBus({.cells = {{0, 0}}, .ice = 1})
                      .AddBus({.cells = {{1, 0}}, .ice = 2})
                      .AddBus({.cells = {{2, 0}}, .ice = 1})
                      .Build();
    w.Step();
    // Ice goes from 1, 2, 1 to 0, 1, 0. Walking the live list by index, bus 0 breaking free would
    // shift bus 1 into its place, and the next index would skip bus 1, leaving it at 2.
    b.grid->DecreaseIceAmountsOfBuses();
    EXPECT_EQ(b.buses[0]->iceCount, 0);
    EXPECT_EQ(b.buses[1]->iceCount, 1);
    EXPECT_EQ(b.buses[2]->iceCount, 0);
    ASSERT_EQ(b.grid->icedBuses.size(), 1u);
    EXPECT_EQ(b.grid->icedBuses[0].Get(), b.buses[1]);
}

TEST(GridManager, LockedBusLookUpTakesTheFirstListedOfTheColourThatNoKeyIsFlyingTo) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1)
                      .AddBus({.cells = {{0, 0}}, .lock = ColorEnum::Blue})
                      .AddBus({.cells = {{1, 0}}, .lock = ColorEnum::Red})
                      .AddBus({.cells = {{2, 0}}, .lock = ColorEnum::Red})
                      .Build();
    w.Step();
    EXPECT_EQ(b.grid->GetLockedBus(ColorEnum::Red), b.buses[1]);
    b.buses[1]->busLock->SetIsActive(false);  // a key is on its way, still listed
    EXPECT_EQ(b.grid->GetLockedBus(ColorEnum::Red), b.buses[2]);
    b.buses[2]->busLock->SetIsActive(false);
    // Both red buses now have a key on the way, so the look-up gives null rather than falling back
    // to one of them.
    EXPECT_EQ(b.grid->GetLockedBus(ColorEnum::Red), nullptr);
    EXPECT_EQ(b.grid->GetLockedBus(ColorEnum::Blue), b.buses[0]);
    EXPECT_EQ(b.grid->GetLockedBus(ColorEnum::Green), nullptr);
}

TEST(GridManager, CellsAreFoundByIndexAndLaidOutRowMajor) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 2).Hole({1, 1}).Build();
    w.Step();
    EXPECT_EQ(b.grid->GetGridByIndex({2, 1}), b.Cell(2, 1));
    // A hole and an index outside the board both give null, so callers can't tell them apart by
    // the result.
    EXPECT_EQ(b.grid->GetGridByIndex({1, 1}), nullptr);
    EXPECT_EQ(b.grid->GetGridByIndex({5, 0}), nullptr);
    ASSERT_EQ(b.grid->GridArray().size(), 2u);
    ASSERT_EQ(b.grid->GridArray()[1].size(), 3u);
    // The array is indexed by row and then column, the reverse of the column and row order in Cell
    // and GetGridByIndex. The hole keeps its place as a null entry, so row 1 still has three.
    EXPECT_EQ(b.grid->GridArray()[0][2].Get(), b.Cell(2, 0));
    EXPECT_EQ(b.grid->GridArray()[1][1].Get(), nullptr);
    EXPECT_EQ(b.grid->GridArray()[1][2].Get(), b.Cell(2, 1));
}

TEST(GridManager, ASecondBoardStaysAliveUnregistered) {
    GameTestWorld w;
    TestBoard first = BoardBuilder(1, 1).Build();
    TestBoard second = BoardBuilder(1, 1).Build();
    w.Step();
    // The first board keeps the instance, and neither the second board's component nor its object
    // is marked for destruction.
    EXPECT_EQ(GridManager::Instance(), first.grid);
    EXPECT_FALSE(second.grid->IsDestroyRequested());
    EXPECT_FALSE(second.grid->gameObject().IsDestroyRequested());
}

}  // namespace
}  // namespace tandrel::game
