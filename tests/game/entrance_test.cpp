// Gates: the check window and the exit's timeline, the free way of control-needed buses, what a
// gate does not look at, and the shape a new length gives it.
#include "game/entrance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/level_world.h"

namespace {

using engine::Vec3;
using tandrel::game::Bus;

// Degrees between two rotations.
float AngleBetween(const engine::Quat& a, const engine::Quat& b) {
    return glm::degrees(glm::angle(glm::normalize(a * glm::inverse(b))));
}

// Steps frame by frame until the bus has been sent out; the frames it took, or -1.
int StepUntilSentOut(LevelWorld& w, Bus& bus, int limit = 30) {
    for (int i = 0; i < limit; ++i) {
        if (bus.HasExitedGameArea()) return i;
        w.Step();
    }
    return -1;
}

TEST(Entrance, ABusDrivingOutFreesOnlyTheCellsStillItsOwn) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 3, "rows": 3}, "slots": 2,
        "buses": [{"cells": [[1, 2]], "color": "Blue", "direction": "Down"},
                  {"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
        "queues": [{"colors": ["Blue", "Blue"]}]})"));
    Bus* leaving = w.Bus(0);
    Bus* follower = w.Bus(1);
    w.Play("tap 1 2");
    ASSERT_GE(StepUntilSentOut(w, *leaving), 0);
    // The bus behind moves into the cell the leaving one still lists, before it is off the board.
    auto* cell = w.Grid()->GetGridByIndex({1, 2});
    ASSERT_EQ(cell->BasePlacable(), leaving);
    cell->FillGrid(follower, {0, 0});
    w.Step(60);
    EXPECT_TRUE(leaving->occupiedGrids.empty());
    EXPECT_EQ(cell->BasePlacable(), follower);
}

TEST(Entrance, ExitTimeline) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(OneBusLevel(1, 2)));
    Bus* bus = w.Bus(0);
    auto* gate = w.Gate(0);
    engine::Transform& door = gate->doorPivot->transform();
    w.Play("tap 1 2");
    // The window opens at the end of the drop's frame; the area reports the bus in the next.
    ASSERT_GE(StepUntilSentOut(w, *bus), 0);
    EXPECT_FALSE(bus->Movable());
    Vec3 start = bus->transform().position();

    // Door open after 0.2 s; the bus still where it was dropped.
    w.Step(12);
    EXPECT_LT(AngleBetween(door.localRotation(), engine::math::Euler(0, 0, -90)), 0.5f);
    EXPECT_NEAR(bus->transform().position().x, start.x, 1e-3f);
    EXPECT_NEAR(bus->transform().position().z, start.z, 1e-3f);
    // 1.5 units past the gate at 0.55 s.
    w.Step(21);
    EXPECT_NEAR(bus->transform().position().z, gate->transform().position().z + 1.5f, 1e-3f);
    EXPECT_NEAR(bus->transform().position().x, start.x, 1e-3f);
    // Its cells are free once it has rolled out.
    EXPECT_TRUE(bus->occupiedGrids.empty());
    EXPECT_FALSE(w.Grid()->GetGridByIndex({1, 2})->IsOccupied());
    // Door closed again by 0.9 s.
    w.Step(22);
    EXPECT_LT(AngleBetween(door.localRotation(), engine::Quat(1, 0, 0, 0)), 0.5f);
}

TEST(Entrance, TheWindowLastsTwoTenthsOfASecond) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(OneBusLevel(1, 1)));
    auto* gate = w.Gate(0);
    EXPECT_FALSE(gate->_isCheckCollision);
    gate->CheckExit();
    EXPECT_FALSE(gate->detectCollider->enabled());
    w.Step();
    EXPECT_TRUE(gate->_isCheckCollision);
    EXPECT_TRUE(gate->detectCollider->enabled());
    w.Step(11);
    EXPECT_TRUE(gate->_isCheckCollision);
    w.Step(2);
    EXPECT_FALSE(gate->_isCheckCollision);
    // A bus one cell away from the gate never touched it.
    EXPECT_FALSE(w.Bus(0)->HasExitedGameArea());
}

// What stands on one board cell of a 5 x 5 board, seen from a single control-needed bus.
struct PathCase {
    const char* gate;         // the side of the one gate of the test
    engine::Int2 bus;         // the tested bus's cell
    const char* blockerKind;  // "bus", "obstacle", "wall", "hole" or "" (nothing)
    engine::Int2 blocker;
    bool blocked;
};

std::string PathLevel(const PathCase& c) {
    auto cell = [](engine::Int2 v) {
        std::string text = "[";
        text += std::to_string(v.x);
        text += ", ";
        text += std::to_string(v.y);
        return text + "]";
    };
    std::string kind = c.blockerKind;
    std::string buses =
        R"({"cells": [)" + cell(c.bus) + R"(], "color": "Blue", "direction": "Up", "controlNeeded": true})";
    int groups = 1;
    if (kind == "bus") {
        buses += R"(, {"cells": [)" + cell(c.blocker) + R"(], "color": "Blue", "direction": "Up"})";
        ++groups;
    }
    std::string extra;
    if (kind == "obstacle") extra = R"("obstacles": [)" + cell(c.blocker) + "],";
    if (kind == "wall") extra = R"("walls": [)" + cell(c.blocker) + "],";
    std::string holes = kind == "hole" ? R"(, "holes": [)" + cell(c.blocker) + "]" : "";
    std::string queue;
    for (int i = 0; i < groups; ++i) queue += std::string(i ? ", " : "") + "\"Blue\"";
    return R"({"board": {"columns": 5, "rows": 5)" + holes + R"(}, "slots": 2, "buses": [)" + buses + "], " +
           extra + R"( "gates": [{"side": ")" + c.gate + R"(", "from": 0, "to": 4, "color": "Blue"}],
           "queues": [{"colors": [)" +
           queue + "]}]}";
}

TEST(Entrance, IsPathBlockedByOtherBusesAndObstaclesOnly) {
    const PathCase cases[] = {
        {"Up", {2, 2}, "", {0, 0}, false},           {"Up", {2, 2}, "bus", {2, 4}, true},
        {"Up", {2, 2}, "obstacle", {2, 3}, true},    {"Up", {2, 2}, "wall", {2, 4}, false},
        {"Up", {2, 2}, "hole", {2, 3}, false},       {"Up", {2, 2}, "bus", {1, 4}, false},  // another column
        {"Up", {2, 2}, "bus", {2, 1}, false},                                               // behind the bus
        {"Down", {2, 2}, "bus", {2, 0}, true},       {"Down", {2, 2}, "obstacle", {2, 4}, false},
        {"Left", {2, 2}, "bus", {0, 2}, true},       {"Left", {2, 2}, "obstacle", {3, 2}, false},
        {"Right", {2, 2}, "obstacle", {4, 2}, true}, {"Right", {2, 2}, "bus", {2, 3}, false},
    };
    for (const PathCase& c : cases) {
        LevelWorld w;
        ASSERT_TRUE(w.Load(PathLevel(c))) << PathLevel(c);
        EXPECT_EQ(w.Gate(0)->IsPathBlocked(*w.Bus(0)), c.blocked)
            << c.gate << " gate, " << c.blockerKind << " at " << c.blocker.x << "," << c.blocker.y;
    }
}

TEST(Entrance, ABusDoesNotBlockItsOwnWay) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 3, "rows": 4}, "slots": 1,
        "buses": [{"cells": [[1, 0], [1, 1], [1, 2]], "color": "Blue", "direction": "Down", "controlNeeded": true}],
        "gates": [{"side": "Up", "from": 1, "to": 1, "color": "Blue"}],
        "queues": [{"colors": ["Blue", "Blue", "Blue"]}]})"));
    EXPECT_FALSE(w.Gate(0)->IsPathBlocked(*w.Bus(0)));
}

TEST(Entrance, AnIcedLockedOrHeldBusAgainstItsGateLeavesAtTheNextDropAnywhere) {
    struct Case {
        const char* flags;     // of the blue bus against the blue gate
        const char* otherKey;  // of the green bus that is dropped elsewhere
    };
    const Case cases[] = {
        {R"("ice": 2)", ""}, {R"("lock": "Green")", R"(, "key": "Green")"}, {R"("immovable": true)", ""}};
    for (const Case& c : cases) {
        LevelWorld w;
        std::string level = std::string(R"({"board": {"columns": 3, "rows": 3}, "slots": 2,
            "buses": [{"cells": [[0, 2]], "color": "Blue", "direction": "Down", )") +
                            c.flags + R"(},
                      {"cells": [[2, 0]], "color": "Green", "direction": "Down")" +
                            c.otherKey + R"(}],
            "gates": [{"side": "Up", "from": 0, "to": 0, "color": "Blue"},
                      {"side": "Up", "from": 2, "to": 2, "color": "Green"}],
            "queues": [{"colors": ["Green", "Blue"]}]})";
        ASSERT_TRUE(w.Load(level)) << c.flags;
        w.Seconds(0.2);
        EXPECT_FALSE(w.Bus(0)->Movable() && std::string(c.flags).find("immovable") != std::string::npos);
        // Touching the gate alone does nothing between drops.
        EXPECT_FALSE(w.Bus(0)->HasExitedGameArea()) << c.flags;
        w.Play("tap 2 0");
        w.Step(3);
        EXPECT_TRUE(w.Bus(0)->HasExitedGameArea()) << c.flags;
        EXPECT_FALSE(w.Bus(1)->HasExitedGameArea()) << c.flags;
    }
}

TEST(Entrance, BodiesTouchingBetweenWindowsAreListedNotSentOut) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(OneBusLevel(1, 2)));
    w.Step(2);
    const auto& touching = w.Gate(0)->TouchingBuses();
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].Get(), w.Bus(0));
    EXPECT_FALSE(w.Bus(0)->HasExitedGameArea());
}

TEST(Entrance, SetLengthReshapesTheGroundStripFromTheAnchorAndShowsThatManyBarriers) {
    for (const char* side : {"Up", "Down", "Left", "Right"}) {
        LevelWorld w;
        ASSERT_TRUE(w.Load(PathLevel({side, {2, 2}, "", {0, 0}, false})));
        auto* gate = w.Gate(0);
        const bool alongZ = std::string(side) == "Left" || std::string(side) == "Right";
        const int axis = alongZ ? 2 : 0;
        engine::Transform& strip = gate->groundMeshRenderer->transform();
        ASSERT_EQ(gate->barriers.size(), 5u);
        for (int length : {2, 1, 5}) {
            SCOPED_TRACE(std::string(side) + " length " + std::to_string(length));
            gate->SetLength(length);
            EXPECT_EQ(gate->length, length);
            EXPECT_EQ(gate->GroundStretch(), static_cast<float>(length) * 100.0f - 100.0f);
            // The span runs over cells 0 to 4; the anchor is cell 4, whose far edge stays put.
            EXPECT_NEAR(strip.lossyScale()[axis], static_cast<float>(length), 1e-5f);
            EXPECT_NEAR(strip.position()[axis] + strip.lossyScale()[axis] * 0.5f, 4.5f, 1e-5f);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(gate->barriers[i]->activeSelf(), i < length) << i;
        }
    }
}

}  // namespace
