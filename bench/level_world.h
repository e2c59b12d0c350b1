// Helpers of the benchmarks that play levels in-process: a level scene in a world of its own on
// a stepped clock, the largest level the format allows, and a child process's peak memory.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/play_script.h"
#include "app/play_watch.h"
#include "economy/remote_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/data_folder.h"
#include "scenes/build_table.h"
#include "scenes/level_file.h"
#include "scenes/level_scene.h"

namespace bench {

namespace fs = std::filesystem;

inline fs::path ScratchFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("lumbrook-bench-" + name + "-XXXXXX")).string();
    return mkdtemp(pattern.data());
}

// A 12 x 12 board with 40 two-cell buses of five seats (five colours) and 200 passenger groups
// in three queues: the most the level format allows.
inline fs::path WriteLargestLevel(const fs::path& folder) {
    const char* colors[] = {"Red", "Blue", "Green", "Yellow", "Purple"};
    std::string buses;
    int made = 0;
    for (int row = 0; row < 12 && made < 40; row += 3)
        for (int col = 0; col < 12 && made < 40; ++col, ++made) {
            if (made) buses += ",\n";
            buses += "{\"cells\": [[" + std::to_string(col) + ", " + std::to_string(row + 1) + "], [" +
                     std::to_string(col) + ", " + std::to_string(row) + "]], \"color\": \"" +
                     colors[made % 5] + "\", \"direction\": \"Up\", \"seats\": 5}";
        }
    std::string gates;
    for (int i = 0; i < 5; ++i) {
        if (i) gates += ", ";
        gates += "{\"side\": \"Up\", \"from\": " + std::to_string(2 * i) +
                 ", \"to\": " + std::to_string(2 * i + 1) + ", \"color\": \"" + colors[i] + "\"}";
    }
    std::string queues[3];
    for (int g = 0; g < 200; ++g) {
        std::string& q = queues[g % 3];
        if (!q.empty()) q += ", ";
        q += std::string("\"") + colors[g % 5] + "\"";
    }
    fs::path path = folder / "largest.json";
    std::ofstream(path) << "{\"board\": {\"columns\": 12, \"rows\": 12}, \"slots\": 4,\n\"buses\": [" << buses
                        << "],\n\"gates\": [" << gates << "],\n\"queues\": [{\"colors\": [" << queues[0]
                        << "]}, {\"colors\": [" << queues[1] << "]}, {\"colors\": [" << queues[2]
                        << "]}],\n\"countdown\": 900}\n";
    return path;
}

inline fs::path ShippedLevel(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.json", number);
    return fs::path(LUMBROOK_CONTENT_DIR) / "levels" / name;
}

inline fs::path BenchFolder() {
    return fs::path(LUMBROOK_CONTENT_DIR).parent_path() / "bench";
}

// A level file's scene loaded in a fresh world with a fresh data folder.
struct LevelWorld {
    fs::path data = ScratchFolder("data");
    std::unique_ptr<engine::World> world;
    std::string error;  // why the level file was refused; empty when it loaded

    explicit LevelWorld(const fs::path& level) {
        scenes::LevelLoadResult loaded = scenes::LoadLevelFile(level.string());
        if (!loaded) error = loaded.error;
        engine::Log::SetConsoleEnabled(false);
        engine::SetDataFolder(data.string());
        tandrel::economy::RemoteConfig::SetSourceFile({});
        engine::Random::Seed(1);
        world = std::make_unique<engine::World>();
        auto table = scenes::BuildTable();
        table.push_back({"Level file", scenes::LevelSceneBuilder(level.string())});
        int scene = static_cast<int>(table.size()) - 1;
        world->SetBuildTable(std::move(table));
        world->LoadSceneImmediate(scene);
    }
    ~LevelWorld() {
        world->Quit();
        world.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
        engine::Log::SetConsoleEnabled(true);
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;
};

}  // namespace bench
