// A game launched from scene 0 (the boot scene) and run until its first level is in play, for
// tests of the screens and pop-ups as the player meets them: the game state, the input-block
// counter and the reports sent.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "support/press_play.h"

namespace tandrel::testing {

struct LaunchedGame {
    GameTestWorld w;
    // `saved`: the save's values before the launch.
    explicit LaunchedGame(const std::map<std::string, int>& saved = {}) {
        for (const auto& [key, value] : saved) engine::PlayerPrefs::SetInt(key, value);
        w.world().SetBuildTable(scenes::BuildTable());
        w.world().LoadSceneImmediate(0);
        w.RunFor(3.0);
        // The game opens at the main menu over the level; play goes to it.
        EXPECT_TRUE(testing_support::PressPlayOnMenu());
        w.RunFor(0.5);
    }
    managers::GameManager& game() { return *managers::GameManager::Instance(); }
    int Block() { return managers::InputManager::Instance()->manualInputBlockCounter; }
    // The view of `type`, opened through the registry.
    template <class View>
    View& Open(enums::ViewType type) {
        auto* view = dynamic_cast<View*>(managers::UIManager::Instance()->LoadView(type));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The names of the reports sent since `from`.
    std::vector<std::string> Reports(std::size_t from) {
        std::vector<std::string> names;
        const auto& events = w.Events();
        for (std::size_t i = from; i < events.size(); ++i) names.push_back(events[i].name);
        return names;
    }
};

}  // namespace tandrel::testing
