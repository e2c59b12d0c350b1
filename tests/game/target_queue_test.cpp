// Passenger queues: their layouts, the groups they spawn, one departure per step and the
// level-complete check in the call that sends the last group.
#include "game/target_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/game_manager.h"
#include "support/level_world.h"

namespace {

using engine::Vec3;
using tandrel::TargetQueue;

// Writes small levels as JSON, loads them and reads the queues' places, standing groups and
// waiting colours as frames go by. Each number passed in makes one queue with that many blue
// groups, and the single bus gets a seat for each group of all the queues together. In a queue the
// first group is the front one, while the places run the other way, with the front place last.
// Timing is counted in frames at 60 per second, so a move of 0.2 s takes 12.
std::string QueuesLevel(const std::vector<int>& groupsPerQueue) {
    std::string queues;
    int total = 0;
    for (std::size_t q = 0; q < groupsPerQueue.size(); ++q) {
        std::string colours;
        for (int i = 0; i < groupsPerQueue[q]; ++i) colours += std::string(i ? ", " : "") + "\"Blue\"";
        queues += std::string(q ? ", " : "") + R"({"colors": [)" + colours + "]}";
        total += groupsPerQueue[q];
    }
    return R"({"board": {"columns": 3, "rows": 3}, "slots": 2,
        "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down", "seats": )" +
           std::to_string(total) + R"(}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}], "queues": [)" +
           queues + "]}";
}

// Reads local positions, so that queues standing at different spots can be compared by shape
// alone.
std::vector<float> LocalX(const std::vector<engine::Ref<engine::GameObject>>& places) {
    std::vector<float> out;
    for (const auto& p : places) out.push_back(p->transform().localPosition().x);
    return out;
}

TEST(TargetQueue, FirstAndLastQueuesCurlTheLastMirroredTheOthersStraight) {
    // Declared outside the block because it has to outlive the first world, which is gone before
    // the second level loads.
    std::vector<float> authored;
    {
        LevelWorld one;
        ASSERT_TRUE(one.Load(QueuesLevel({3})));
        TargetQueue* only = one.Queue(0);
        // A lone queue is both first and last. It takes the curl unmirrored and so serves as the
        // reference for the three queues below.
        EXPECT_EQ(only->objectPositions, only->objectPositionsCurled);
        authored = LocalX(only->objectPositionsCurled);
        EXPECT_LT(authored.front(), 0.0f);  // the curl bends off to one side
    }

    LevelWorld three;
    ASSERT_TRUE(three.Load(QueuesLevel({1, 1, 1})));
    EXPECT_EQ(three.Queue(0)->objectPositions, three.Queue(0)->objectPositionsCurled);
    EXPECT_EQ(three.Queue(1)->objectPositions, three.Queue(1)->objectPositionsLinear);
    EXPECT_EQ(three.Queue(2)->objectPositions, three.Queue(2)->objectPositionsCurled);
    std::vector<float> first = LocalX(three.Queue(0)->objectPositionsCurled);
    std::vector<float> mirrored = LocalX(three.Queue(2)->objectPositionsCurled);
    // The loop below indexes both lists by the same i, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(mirrored.size(), authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        EXPECT_NEAR(first[i], authored[i], 1e-4f);
        EXPECT_NEAR(mirrored[i], -authored[i], 1e-4f);
    }
}

TEST(TargetQueue, SpawnsOneGroupPerSlotFromTheFront) {
    struct Case {
        int colours;
        std::size_t standing;
        std::size_t reserve;
    };
    // Ten colours meet eight places: eight groups stand and two colours wait. Three colours all
    // stand and none wait.
    for (const Case c : {Case{10, 8, 2}, Case{3, 3, 0}}) {
        LevelWorld w;
        ASSERT_TRUE(w.Load(QueuesLevel({c.colours})));
        TargetQueue* queue = w.Queue(0);
        ASSERT_EQ(queue->humanGroups.size(), c.standing);
        EXPECT_EQ(queue->targetColors.size(), c.reserve);
        EXPECT_EQ(queue->myHumanGroup, queue->humanGroups[0]);
        // Places are counted from the end: with eight places, group 0 stands at place 7 and group
        // 2 at place 5. A short queue therefore leaves its back places empty.
        std::size_t n = queue->objectPositions.size();
        for (std::size_t i = 0; i < c.standing; ++i)
            EXPECT_NEAR(glm::distance(queue->humanGroups[i]->transform().position(),
                                      queue->objectPositions[n - 1 - i]->transform().position()),
                        0.0f, 1e-4f);
    }
}

TEST(TargetQueue, SendsAtMostOneGroupPerStepAndCompletesAsTheLastSetsOff) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(QueuesLevel({4})));
    TargetQueue* queue = w.Queue(0);
    auto* game = tandrel::managers::GameManager::Instance();
    w.Bus(0)->MoveToMatchArea();
    std::vector<int> departures;
    std::size_t standing = queue->humanGroups.size();
    // Five seconds of frames, far more than four departures 12 frames apart need.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        w.Step();
        // One entry is noted per frame however many groups left in it. Two leaving together would
        // make the list shorter than the four entries expected at the end.
        if (queue->humanGroups.size() < standing) {
            departures.push_back(frame);
            standing = queue->humanGroups.size();
            // Moving up: no front group until the step forward ends.
            EXPECT_FALSE(queue->myHumanGroup);
            if (standing == 0) {
                // Won in the very frame the last group set off, while it still walks.
                EXPECT_EQ(game->CurrentGameState(), tandrel::managers::GameState::LevelComplete);
                EXPECT_FALSE(w.Bus(0)->movingHumanGroups.empty());
            } else {
                // While groups are still standing, the level must not count as complete.
                EXPECT_EQ(game->CurrentGameState(), tandrel::managers::GameState::Gameplay);
            }
        }
    }
    ASSERT_EQ(departures.size(), 4u);
    // One step of moveTime (0.2 s) between departures.
    for (std::size_t i = 1; i < departures.size(); ++i) EXPECT_EQ(departures[i] - departures[i - 1], 12) << i;
}

TEST(TargetQueue, AQueueWithoutColoursNeverCompletesTheLevel) {
    LevelWorld w;
    // The text gives each queue one group, then the callback empties the second queue's colours
    // before the level is used.
    ASSERT_TRUE(
        w.Load(QueuesLevel({1, 1}), [](scenes::LevelFile& level) { level.queues[1].colors.clear(); }));
    TargetQueue* empty = w.Queue(1);
    EXPECT_TRUE(empty->humanGroups.empty());
    EXPECT_FALSE(empty->myHumanGroup);
    // Asking it does nothing either.
    empty->TryToMoveBuses();
    w.Step();
    EXPECT_EQ(tandrel::managers::GameManager::Instance()->CurrentGameState(),
              tandrel::managers::GameState::Gameplay);
}

TEST(TargetQueue, ANewGroupSlidesInAtTheBack) {
    // Nine groups for eight places; only the blue one at the front finds a seat.
    LevelWorld w;
    // The red bus has seats for all eight red groups but stays on the board, so only the blue
    // group can leave and exactly one place becomes free.
    ASSERT_TRUE(w.Load(R"({"board": {"columns": 3, "rows": 3}, "slots": 2,
        "buses": [{"cells": [[0, 0]], "color": "Blue", "direction": "Down"},
                  {"cells": [[2, 0]], "color": "Red", "direction": "Down", "seats": 8}],
        "gates": [{"side": "Up", "from": 0, "to": 1, "color": "Blue"}, {"side": "Up", "from": 2, "to": 2, "color": "Red"}],
        "queues": [{"colors": ["Blue", "Red", "Red", "Red", "Red", "Red", "Red", "Red", "Red"]}]})"));
    TargetQueue* queue = w.Queue(0);
    ASSERT_EQ(queue->targetColors.size(), 1u);
    // The loop below ends in the frame that takes the last waiting colour, which is when the new
    // group appears. Its position has to be read before another step moves it.
    w.Bus(0)->MoveToMatchArea();
    while (!queue->targetColors.empty()) w.Step();
    tandrel::HumanGroup* newcomer = queue->humanGroups.back().Get();
    // Place 0 is the back of the queue.
    Vec3 back = queue->objectPositions[0]->transform().position();
    // Put one unit behind the back place at the end of the frame, it slides in over moveTime.
    EXPECT_NEAR(newcomer->transform().position().z, back.z + 1.0f, 1e-4f);
    // Six frames are half of the 12 that the slide takes, so the group is still on its way. The
    // next six bring it to its place.
    w.Step(6);
    EXPECT_GT(glm::distance(newcomer->transform().position(), back), 0.1f);
    w.Step(6);
    EXPECT_NEAR(glm::distance(newcomer->transform().position(), back), 0.0f, 1e-3f);
    // Nine groups less the blue one fill the eight places again.
    EXPECT_EQ(queue->humanGroups.size(), 8u);
}

}  // namespace
