// Passenger groups: which parked bus a group picks, the seat it takes at once, the walk and
// the sit-down.
#include "game/human_group.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/level_world.h"

namespace {

using engine::Vec3;
using tandrel::HumanGroup;
using tandrel::game::Bus;

// Blue bus 0 with one seat and blue bus 1 with three; the red group at the front of the queue
// keeps the blue groups behind it from boarding by themselves.
const char* const kTwoBlueBuses = R"({"board": {"columns": 5, "rows": 5}, "slots": 3,
    "buses": [{"cells": [[0, 0]], "color": "Blue", "direction": "Down", "seats": 1},
              {"cells": [[1, 0]], "color": "Blue", "direction": "Down", "seats": 3},
              {"cells": [[4, 4]], "color": "Red", "direction": "Down"}],
    "gates": [{"side": "Up", "from": 0, "to": 3, "color": "Blue"}, {"side": "Up", "from": 4, "to": 4, "color": "Red"}],
    "queues": [{"colors": ["Red", "Blue", "Blue", "Blue", "Blue"]}]})";

HumanGroup* BlueGroup(LevelWorld& w) {
    auto* queue = w.Queue(0);
    return queue && queue->humanGroups.size() > 1 ? queue->humanGroups[1].Get() : nullptr;
}

bool Walks(const Bus& bus, const HumanGroup& group) {
    return std::find(bus.movingHumanGroups.begin(), bus.movingHumanGroups.end(),
                     engine::Ref<engine::GameObject>(&group.gameObject())) != bus.movingHumanGroups.end();
}

TEST(HumanGroup, GoesToTheParkedBusWithTheFewestFreeSeats) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTwoBlueBuses));
    // Recorded in the other order; the pass at each arrival sorts them.
    w.Bus(1)->MoveToMatchArea();
    w.Bus(0)->MoveToMatchArea();
    w.Seconds(3.0);
    HumanGroup* group = BlueGroup(w);
    ASSERT_NE(group, nullptr);
    engine::GameObject* seat = w.Bus(0)->humanGroupTargetPositions[0].Get();
    ASSERT_TRUE(group->TryToMoveToBus());
    // The seat is taken at once, before the walk.
    EXPECT_TRUE(w.Bus(0)->humanGroupTargetPositions.empty());
    EXPECT_EQ(group->transform().parent(), &seat->transform());
    EXPECT_TRUE(Walks(*w.Bus(0), *group));
    EXPECT_EQ(w.Bus(1)->humanGroupTargetPositions.size(), 3u);
}

TEST(HumanGroup, SkipsABusStillDrivingIn) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTwoBlueBuses));
    w.Bus(1)->MoveToMatchArea();
    w.Seconds(3.0);
    w.Bus(0)->MoveToMatchArea();
    w.Grid()->MoveHumanGroupsToBuses();
    ASSERT_TRUE(w.Bus(0)->isMovingToMatchArea);
    HumanGroup* group = BlueGroup(w);
    ASSERT_TRUE(group->TryToMoveToBus());
    EXPECT_TRUE(Walks(*w.Bus(1), *group));
    EXPECT_EQ(w.Bus(0)->humanGroupTargetPositions.size(), 1u);
    // A red group finds no bus: nothing changes.
    HumanGroup* red = w.Queue(0)->humanGroups[0].Get();
    EXPECT_FALSE(red->TryToMoveToBus());
    EXPECT_EQ(red->transform().parent(),
              w.world().Find("humanGroup") ? &w.world().Find("humanGroup")->transform() : nullptr);
}

TEST(HumanGroup, WalksAtFifteenUnitsASecondThenSits) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTwoBlueBuses));
    w.Bus(0)->MoveToMatchArea();
    w.Seconds(3.0);
    Bus* bus = w.Bus(0);
    HumanGroup* group = BlueGroup(w);
    Vec3 seat = bus->humanGroupTargetPositions[0]->transform().position();
    Vec3 target(seat.x, 0.1f, bus->transform().position().z + 1.5f);
    // Three units away: 3 / 15 + 0.1 = 0.3 s.
    group->transform().SetPosition(target + Vec3(3.0f, 0.0f, 0.0f));
    ASSERT_TRUE(group->TryToMoveToBus());
    auto* figure = group->humanAnimators[0].Get();
    EXPECT_TRUE(figure->GetBool("isRun"));
    EXPECT_FALSE(figure->GetBool("isIdle"));
    w.Step(17);
    EXPECT_GT(glm::distance(group->transform().position(), target), 0.05f);
    w.Step(1);
    EXPECT_NEAR(glm::distance(group->transform().position(), target), 0.0f, 1e-3f);
    EXPECT_TRUE(figure->GetBool("isSit"));
    EXPECT_TRUE(figure->GetBool("isRun"));
    // Seated 0.3 s later: on its seat, the bus told.
    EXPECT_TRUE(Walks(*bus, *group));
    w.Step(18);
    EXPECT_NEAR(group->transform().localPosition().y, -0.2f, 1e-3f);
    EXPECT_FALSE(Walks(*bus, *group));
}

TEST(HumanGroup, TakesTheColourOfItsQueueEntry) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTwoBlueBuses));
    HumanGroup* red = w.Queue(0)->humanGroups[0].Get();
    HumanGroup* blue = BlueGroup(w);
    EXPECT_EQ(red->humanColor, tandrel::enums::ColorEnum::Red);
    EXPECT_EQ(blue->humanColor, tandrel::enums::ColorEnum::Blue);
    EXPECT_EQ(blue->humanRenderers[0]->sharedMaterial(), blue->materialDataSO->GetMaterial(blue->humanColor));
}

}  // namespace
