/*
 * Lists the scenes in build-index order, so the position of each push is the scene's index: boot,
 * loading, then thirty levels.
 */
#include "scenes/build_table.h"

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "scenes/boot_scene.h"
#include "scenes/level_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/placeholder_level_scene.h"

namespace scenes {

namespace {
constexpr int kLevelScenes = 30;
}

std::vector<engine::SceneEntry> BuildTable() {
    std::vector<engine::SceneEntry> table;
    table.push_back({"Boot", BuildBootScene});
    table.push_back({"Loading", BuildLoadingScene});
    // Level n has build index n + 1; a level without a file yet keeps a stand-in scene.
    for (int level = 1; level <= kLevelScenes; ++level) {
        std::string path = LevelFilePath(level);
        std::error_code ec;
        // The error_code overload does not throw: a path that cannot be examined counts as no
        // file, and the level gets the placeholder, so the levels after it keep their indexes.
        if (std::filesystem::is_regular_file(path, ec))
            table.push_back({"Level " + std::to_string(level), LevelSceneBuilder(path)});
        else
            table.push_back({"Level " + std::to_string(level), BuildPlaceholderLevelScene});
    }
    return table;
}

}  // namespace scenes
