// The first level's tutorial: the buses it holds still and frees, the hand's targets, the end
// of the hint, and what it does when it is switched off or the player is past the level list.
#include "managers/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "managers/game_manager.h"
#include "support/level_world.h"

namespace {

using tandrel::TutorialManager;

// Four blue buses in the bottom row; buses 1 and 2 are held, buses 0 and 1 are the targets.
const char* const kTutorialLevel = R"({"board": {"columns": 4, "rows": 4}, "slots": 2,
    "buses": [{"cells": [[0, 0]], "color": "Blue", "direction": "Down"},
              {"cells": [[1, 0]], "color": "Blue", "direction": "Down"},
              {"cells": [[2, 0]], "color": "Blue", "direction": "Down"},
              {"cells": [[3, 0]], "color": "Blue", "direction": "Down"}],
    "gates": [{"side": "Up", "from": 0, "to": 3, "color": "Blue"}],
    "queues": [{"colors": ["Blue", "Blue", "Blue", "Blue"]}],
    "tutorial": {"blocked": [1, 2], "targets": [{"bus": 0, "cell": [0, 3]}, {"bus": 1, "cell": [1, 3]}]}})";

std::vector<bool> Movable(LevelWorld& w) {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i) out.push_back(w.Bus(i)->Movable());
    return out;
}

std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<std::string> out;
    for (const auto& go : list) out.push_back(go ? go->name() : "none");
    return out;
}

TEST(TutorialManager, EachLeavingBusFreesTheFirstBusStillHeld) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(0.2);
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Movable(w), (std::vector<bool>{true, false, false, true}));

    struct Step {
        int leaving;
        std::vector<std::string> targets;
        std::vector<std::string> cells;
        std::vector<bool> movable;
        int phase;
    };
    const Step steps[] = {
        // Not a target: the hand's cell still moves on, and the first held bus is freed.
        {3, {"Bus 0", "Bus 1"}, {"Cell 1,3"}, {true, true, false, true}, 1},
        // The next leaving bus frees the second held bus, not the first one again.
        {0, {"Bus 1"}, {}, {true, true, true, true}, 1},
        {1, {}, {}, {true, true, true, true}, 3},
    };
    for (const Step& s : steps) {
        tutorial->RemoveTutorialObject(&w.Bus(s.leaving)->gameObject());
        EXPECT_EQ(Names(tutorial->targetObjects), s.targets) << "after bus " << s.leaving;
        EXPECT_EQ(Names(tutorial->targetGrids), s.cells) << "after bus " << s.leaving;
        EXPECT_EQ(Movable(w), s.movable) << "after bus " << s.leaving;
        EXPECT_EQ(tutorial->tutorialPhase, s.phase) << "after bus " << s.leaving;
    }
    // The last target gone: the hand and the text's banner shrink away in 0.2 s and go, the
    // label shrinks.
    engine::GameObject* hand = tutorial->handUI.Get();
    engine::GameObject& banner = tutorial->tutorialText->transform().parent()->gameObject();
    w.Step(13);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_NEAR(tutorial->tutorialText->transform().localScale().x, 0.0f, 1e-4f);
}

TEST(TutorialManager, AHeldBusThatLeavesByItselfIsPassedOver) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(0.2);
    // Held bus 1 goes out through its gate (a gate does not look at the flag).
    w.Bus(1)->SetCanNotMove();
    w.Bus(1)->ExitFromGameArea();
    EXPECT_FALSE(w.Bus(1)->Movable());
    EXPECT_TRUE(w.Bus(2)->Movable());
}

TEST(TutorialManager, TheHandLoopsFromTheBusToItsCell) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTutorialLevel));
    TutorialManager* tutorial = TutorialManager::Instance();
    engine::GameObject* hand = tutorial->handUI.Get();
    auto* camera = engine::render::Camera::main();
    engine::Vec3 bus = camera->WorldToScreenPoint(w.Bus(0)->transform().position());
    engine::Vec3 cell = camera->WorldToScreenPoint(scenes::CellCentre({0, 3}));
    // 0.1 s start, 0.15 s wait: the hand appears over the bus.
    w.Seconds(0.27);
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_NEAR(hand->transform().position().x, bus.x, 0.5f);
    EXPECT_NEAR(hand->transform().position().y, bus.y, 0.5f);
    // Over the cell 1 s after it began to move, shrunk by the end of the 1.7 s pass.
    w.Seconds(1.15);
    EXPECT_NEAR(hand->transform().position().x, cell.x, 0.5f);
    EXPECT_NEAR(hand->transform().position().y, cell.y, 0.5f);
    w.Seconds(0.4);
    EXPECT_NEAR(hand->transform().localScale().x, 0.0f, 1e-3f);
    // The next pass puts it back over the bus.
    w.Seconds(0.2);
    EXPECT_NEAR(hand->transform().position().y, bus.y, 0.5f);
}

TEST(TutorialManager, SwitchedOffItHoldsNothingAndShowsNothing) {
    LevelWorld w;
    w.WriteDataFile("remote_config.json", R"({"isTutorialOn": "false"})");
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(1.0);
    EXPECT_EQ(Movable(w), (std::vector<bool>{true, true, true, true}));
    TutorialManager* tutorial = TutorialManager::Instance();
    EXPECT_FALSE(tutorial->handUI->activeSelf());
    tutorial->RemoveTutorialObject(&w.Bus(0)->gameObject());
    EXPECT_EQ(tutorial->targetObjects.size(), 2u);
}

TEST(TutorialManager, PastTheLevelListItHoldsTheBusesWithoutAHandOrText) {
    LevelWorld w;
    // A player who has played beyond the 30 listed levels.
    engine::PlayerPrefs::SetInt("fake_level_number", 31);
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(1.0);
    TutorialManager* tutorial = TutorialManager::Instance();
    EXPECT_EQ(Movable(w), (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(tutorial->tutorialText->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->handUI->activeSelf());
}

TEST(TutorialManager, TheWinClosesTheText) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(0.2);
    TutorialManager* tutorial = TutorialManager::Instance();
    engine::Transform* panel = tutorial->tutorialText->transform().parent();
    tandrel::managers::GameManager::Instance()->CompleteLevel();
    // The notice comes 1 s after the win; the panel shrinks over 0.3 s.
    w.Seconds(1.0);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    w.Seconds(0.35);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->tutorialText->gameObject().activeSelf());
}

TEST(TutorialManager, ItsWinSubscriptionEndsWithIt) {
    LevelWorld w;
    ASSERT_TRUE(w.Load(kTutorialLevel));
    w.Seconds(0.2);
    auto* game = tandrel::managers::GameManager::Instance();
    const std::size_t listening = game->OnLevelCompleted.ListenerCount();
    engine::Destroy(&TutorialManager::Instance()->gameObject());
    w.Step();
    EXPECT_EQ(game->OnLevelCompleted.ListenerCount(), listening - 1);
    // The notice reaches nobody gone (the sanitizers would see it).
    game->CompleteLevel();
    w.Seconds(1.2);
}

}  // namespace
