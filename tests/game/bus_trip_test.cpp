// The bus trip: the slot choice, waiting for a slot, boarding, freeing the slot and departing,
// and the trip's starts (once per bus, also without a road to drive).
#include <gtest/gtest.h>

#include <string>

#include "game/outer_way_manager.h"
#include "support/level_world.h"

namespace {

using engine::Vec3;
using tandrel::game::Bus;

// Buses of one cell in the bottom row, away from the gate; the queue's front group is red so
// nothing boards the blue buses unless a test says so.
std::string Level(int slots, int blueBuses, const std::string& blueSeats = "1",
                  const std::string& extra = "") {
    std::string buses;
    std::string groups = R"("Red")";
    for (int i = 0; i < blueBuses; ++i) {
        buses += R"({"cells": [[)" + std::to_string(i) +
                 R"(, 0]], "color": "Blue", "direction": "Down", "seats": )" + blueSeats + "}, ";
        for (int s = 0; s < std::stoi(blueSeats); ++s) groups += R"(, "Blue")";
    }
    buses += R"({"cells": [[4, 4]], "color": "Red", "direction": "Down"})";
    return R"({"board": {"columns": 5, "rows": 5}, "slots": )" + std::to_string(slots) + R"(, "buses": [)" +
           buses + "], " + extra + R"("gates": [{"side": "Up", "from": 0, "to": 3, "color": "Blue"},
                     {"side": "Up", "from": 4, "to": 4, "color": "Red"}],
           "queues": [{"colors": [)" +
           groups + "]}]}";
}

engine::GameObject* SlotOf(const Bus& bus) {
    const engine::Transform* parent = bus.transform().parent();
    return parent ? &const_cast<engine::Transform*>(parent)->gameObject() : nullptr;
}

TEST(BusTrip, TakesTheLeftmostFreeSlot) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(Level(3, 3)));
    auto& slots = w.Grid()->matchAreaList;
    ASSERT_EQ(slots.size(), 3u);
    // Slots at x -2, 0 and 2, listed left to right; the middle one is taken.
    for (int i = 0; i < 3; ++i)
        slots[static_cast<std::size_t>(i)]->transform().SetPosition(Vec3(-2.0f + 2.0f * i, 0, 9));
    engine::CreateGameObject("Parked", &slots[1]->transform());
    w.Bus(0)->MoveToMatchArea();
    EXPECT_EQ(SlotOf(*w.Bus(0)), slots[0].Get());
    w.Bus(1)->MoveToMatchArea();
    EXPECT_EQ(SlotOf(*w.Bus(1)), slots[2].Get());
    EXPECT_EQ(w.Bus(1)->transform().localScale(), Vec3(0.8f));
    EXPECT_TRUE(w.Bus(1)->isMovingToMatchArea);
    // No slot left: the third bus waits, unrecorded.
    w.Bus(2)->MoveToMatchArea();
    ASSERT_NE(SlotOf(*w.Bus(2)), nullptr);
    EXPECT_EQ(SlotOf(*w.Bus(2))->name(), "Buses");
    EXPECT_EQ(w.Grid()->busesInMatchArea.size(), 2u);
}

TEST(BusTrip, DrivesIntoItsSlotAndOffersItsSeats) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(Level(2, 1, "2")));
    Bus* bus = w.Bus(0);
    ASSERT_FALSE(bus->humanGroupTargetPositions[0]->activeSelf());
    bus->MoveToMatchArea();
    EXPECT_TRUE(bus->humanGroupTargetPositions[0]->activeSelf());
    // At 6.5 units a second: well under 3 s from the bottom row to the slot row.
    w.Seconds(3.0);
    EXPECT_FALSE(bus->isMovingToMatchArea);
    Vec3 slot = w.Grid()->matchAreaList[0]->transform().position();
    EXPECT_NEAR(glm::distance(bus->transform().position(), slot), 0.0f, 1e-3f);
    // Parked facing away from the board.
    EXPECT_GT(bus->transform().forward().z, 0.99f);
}

TEST(BusTrip, AStartAfterTheFirstIsIgnored) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(Level(3, 1)));
    Bus* bus = w.Bus(0);
    bus->MoveToMatchArea();
    engine::GameObject* first = SlotOf(*bus);
    // In the same frame a second start would move it on to the next free slot.
    bus->MoveToMatchArea();
    EXPECT_EQ(SlotOf(*bus), first);
    w.Seconds(0.5);
    bus->MoveToMatchArea();
    EXPECT_EQ(SlotOf(*bus), first);
    EXPECT_EQ(w.Grid()->busesInMatchArea.size(), 1u);
    int taken = 0;
    for (const auto& slot : w.Grid()->matchAreaList) taken += slot->transform().childCount() > 1 ? 1 : 0;
    EXPECT_EQ(taken, 1);
}

TEST(BusTrip, WithoutARoadToDriveTheBusGoesStraightToASlot) {
    struct Case {
        const char* name;
        bool emptyRoad;  // else: the bus stands on a road end
    };
    for (const Case c : {Case{"empty road", true}, Case{"at the road end", false}}) {
        LevelWorld w;
        ASSERT_TRUE(w.Load(Level(2, 1)));
        Bus* bus = w.Bus(0);
        auto* road = tandrel::OuterWayManager::Instance();
        ASSERT_NE(road, nullptr);
        if (c.emptyRoad)
            road->outerWayPositions.clear();
        else
            bus->transform().SetPosition(road->outerWayPositions.front()->transform().position());
        bus->MoveToNearestExit();
        EXPECT_TRUE(bus->isMovingToMatchArea) << c.name;
        EXPECT_EQ(w.Grid()->busesInMatchArea.size(), 1u) << c.name;
        w.Seconds(4.0);
        EXPECT_FALSE(bus->isMovingToMatchArea) << c.name;
        EXPECT_EQ(SlotOf(*bus), w.Grid()->matchAreaList[0].Get()) << c.name;
    }
}

TEST(BusTrip, WaitingForASlotFromAnUpGateAndFromTheRoad) {
    // One slot, held by a parked bus; a blue bus leaves through the Up gate and another
    // through the Left gate.
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 4, "rows": 4}, "slots": 1,
        "buses": [{"cells": [[3, 3]], "color": "Red", "direction": "Down"},
                  {"cells": [[1, 3]], "color": "Blue", "direction": "Down"},
                  {"cells": [[0, 1]], "color": "Blue", "direction": "Right"}],
        "gates": [{"side": "Up", "from": 3, "to": 3, "color": "Red"},
                  {"side": "Up", "from": 0, "to": 1, "color": "Blue"},
                  {"side": "Left", "from": 0, "to": 3, "color": "Blue"}],
        "queues": [{"colors": ["Blue", "Blue", "Red"]}]})"));
    w.Bus(0)->MoveToMatchArea();
    w.Seconds(2.0);
    ASSERT_FALSE(w.Bus(0)->isMovingToMatchArea);
    w.Play("tap 1 3\ntap 0 1");
    w.Seconds(6.0);
    Bus* up = w.Bus(1);
    Bus* side = w.Bus(2);
    EXPECT_FALSE(up->isMovingToMatchArea);
    EXPECT_NEAR(up->transform().position().z, w.Gate(1)->transform().position().z + 1.5f, 1e-3f);
    EXPECT_TRUE(side->isMovingToMatchArea);
    auto* road = tandrel::OuterWayManager::Instance();
    Vec3 end = road->outerWayPositions.front()->transform().position();
    EXPECT_LT(glm::distance(side->transform().position(), end), 0.5f);
    EXPECT_EQ(w.Grid()->busesInMatchArea.size(), 1u);
}

TEST(BusTrip, TheSlotFreesAtTheFirstSitDownAfterTheLastSeatWasTaken) {
    // A blue bus of three seats; the queue sends three blue groups one step apart.
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 3, "rows": 3}, "slots": 2,
        "buses": [{"cells": [[0, 0]], "color": "Blue", "direction": "Down", "seats": 3}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
        "queues": [{"colors": ["Blue", "Blue", "Blue"]}]})"));
    Bus* bus = w.Bus(0);
    engine::GameObject* slot = w.Grid()->matchAreaList[0].Get();
    bus->MoveToMatchArea();
    bool freedWhileWalking = false;
    int walkingAtFree = 0;
    for (int i = 0; i < 60 * 6 && !bus->_isLeavingGameArea; ++i) {
        w.Step();
        if (!freedWhileWalking && bus->humanGroupTargetPositions.empty() &&
            slot->transform().childCount() == 1) {
            freedWhileWalking = true;
            walkingAtFree = static_cast<int>(bus->movingHumanGroups.size());
            // Dropped from the record the same moment.
            EXPECT_TRUE(w.Grid()->busesInMatchArea.empty());
        }
        if (bus->_isLeavingGameArea) {
            EXPECT_TRUE(bus->movingHumanGroups.empty());
        }
    }
    EXPECT_TRUE(freedWhileWalking);
    EXPECT_GE(walkingAtFree, 1);
    EXPECT_TRUE(bus->_isLeavingGameArea);
}

TEST(BusTrip, DepartureBacksOutTurnsAndDrivesAway) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(OneBusLevel(0, 0)));
    Bus* bus = w.Bus(0);
    bus->MoveToMatchArea();
    int i = 0;
    while (!bus->_isLeavingGameArea && i++ < 600) w.Step();
    ASSERT_TRUE(bus->_isLeavingGameArea);
    Vec3 p0 = bus->transform().position();
    EXPECT_EQ(bus->transform().parent(), nullptr);
    w.Step(9);
    EXPECT_NEAR(bus->transform().position().z, p0.z - 1.5f, 1e-3f);
    w.Step(9);
    Vec3 p1 = bus->transform().position();
    EXPECT_NEAR(p1.x, p0.x - 1.0f, 1e-3f);
    EXPECT_NEAR(p1.z, p0.z - 3.0f, 1e-3f);
    EXPECT_GT(bus->transform().forward().x, 0.99f);
    w.Step(120);
    EXPECT_NEAR(bus->transform().position().x, p1.x + 20.0f, 1e-3f);
    // It stays in the scene.
    EXPECT_FALSE(bus->IsDestroyRequested());
}

TEST(BusTrip, EachDepartureMeltsOnePointOfIce) {
    // Two blue buses leave fully booked; the green one starts with two points of ice.
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 4, "rows": 3}, "slots": 2,
        "buses": [{"cells": [[0, 0]], "color": "Blue", "direction": "Down"},
                  {"cells": [[1, 0]], "color": "Blue", "direction": "Down"},
                  {"cells": [[3, 0]], "color": "Green", "direction": "Down", "ice": 2}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"},
                  {"side": "Up", "from": 3, "to": 3, "color": "Green"}],
        "queues": [{"colors": ["Blue", "Blue", "Green"]}]})"));
    Bus* iced = w.Bus(2);
    ASSERT_EQ(w.Grid()->icedBuses.size(), 1u);
    w.Bus(0)->MoveToMatchArea();
    w.Seconds(4.0);
    EXPECT_EQ(iced->iceCount, 1);
    EXPECT_TRUE(iced->iceParent->activeSelf());
    w.Bus(1)->MoveToMatchArea();
    w.Seconds(4.0);
    EXPECT_EQ(iced->iceCount, 0);
    EXPECT_FALSE(iced->iceParent->activeSelf());
    EXPECT_TRUE(w.Grid()->icedBuses.empty());
}

}  // namespace
