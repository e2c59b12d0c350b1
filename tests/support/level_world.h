// LevelWorld: a level scene built from level-file text in a fresh TestWorld, with its own data
// folder, started by itself as the runner starts one (without the game canvas, so the scene
// stays when the level ends). Helpers find its buses, gates and
// queues by their scene names and play script lines through the runner's pointer.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/play_script.h"
#include "engine/prefs/data_folder.h"
#include "game/bus.h"
#include "game/entrance.h"
#include "game/grid_manager.h"
#include "game/target_queue.h"
#include "scenes/level_file.h"
#include "scenes/level_scene.h"
#include "support/test_world.h"

// A 3 x 3 board with one blue bus of one cell, one slot, a blue gate over the whole top edge
// and one blue passenger group.
inline std::string OneBusLevel(int column, int row) {
    std::string cell = "[[";
    cell += std::to_string(column);
    cell += ", ";
    cell += std::to_string(row);
    cell += "]]";
    return R"({"board": {"columns": 3, "rows": 3}, "slots": 1,
        "buses": [{"cells": )" +
           cell + R"(, "color": "Blue", "direction": "Down"}],
        "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
        "queues": [{"colors": ["Blue"]}]})";
}

class LevelWorld {
public:
    LevelWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumbrook-level-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        engine::SetDataFolder(folder_);
        world_ = std::make_unique<TestWorld>();
    }
    ~LevelWorld() {
        world_.reset();
        engine::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Builds the level as the scene of build index 2 and runs its first frame; `edit` may
    // change the loaded model first (to build what no level file may say).
    bool Load(const std::string& json, const std::function<void(scenes::LevelFile&)>& edit = {}) {
        auto loaded = scenes::ParseLevelText(json, "test.json");
        if (!loaded) {
            ADD_FAILURE() << loaded.error;
            return false;
        }
        level_ = *loaded.level;
        if (edit) edit(level_);
        world().SetBuildTable({{"Boot", nullptr},
                               {"Loading", nullptr},
                               {"Level", [this] { scenes::BuildLevelScene(level_, false); }}});
        world().LoadSceneImmediate(2);
        Step(1);
        return true;
    }

    // A file in the data folder (remote_config.json, ...), before Load.
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name) << text;
    }

    engine::World& world() { return world_->world(); }
    TestWorld& test() { return *world_; }
    const scenes::LevelFile& level() const { return level_; }

    void Step(int frames = 1) { world_->Step(frames); }
    void Seconds(double s) { world_->Step(static_cast<int>(s * 60.0 + 0.5)); }

    template <class T>
    T* Find(const std::string& name) {
        engine::GameObject* go = world().Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    tandrel::game::Bus* Bus(int i) { return Find<tandrel::game::Bus>("Bus " + std::to_string(i)); }
    tandrel::game::Entrance* Gate(int i) {
        return Find<tandrel::game::Entrance>("Gate " + std::to_string(i));
    }
    tandrel::TargetQueue* Queue(int i) { return Find<tandrel::TargetQueue>("Queue " + std::to_string(i)); }
    tandrel::game::GridManager* Grid() { return tandrel::game::GridManager::Instance(); }

    // Plays script lines (app/play_script.h) to their end.
    void Play(const std::string& script) {
        std::string error;
        auto commands = app::ParsePlayScript(script, "script", error);
        ASSERT_TRUE(commands) << error;
        app::ScriptPlayer player(std::move(*commands));
        for (int guard = 0; guard < 60 * 600 && !player.Done(); ++guard) {
            player.BeforeFrame(1.0 / 60.0);
            Step(1);
        }
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<TestWorld> world_;
    scenes::LevelFile level_;
};
