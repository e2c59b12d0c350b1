// Loads level descriptions from the text resources "LevelData/Level{N}" (the files
// content/LevelData/Level{N}.json) and reads and writes their JSON form, which
// docs/level-description.md describes. A faulty document gives a clear error and no model.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/level_data.h"

namespace tandrel::game {

class LevelSaveSystem {
public:
    // Folders for saving and backing up descriptions (the editor's business).
    static constexpr std::string_view LevelDataPath = "/LevelData/";
    static constexpr std::string_view BackupLevelDataPath = "/BackupLevelData/";

    // The folder of the text resources: the game's content folder unless a host or a test sets
    // another.
    static void SetResourceFolder(std::filesystem::path folder);
    static const std::filesystem::path& ResourceFolder();

    // The description of level `levelIndex`, or none (with the fault in the log) when the
    // resource is missing or faulty.
    static std::optional<LevelData> LoadLevel(int levelIndex);
    static bool IsLevelExists(int levelIndex);
    // Does nothing: the game writes no descriptions.
    static void SaveLevel(const LevelData& levelGrid, int levelIndex);

    // Indented JSON that ReadLevelJson reads back into the same kinds, values and shared objects.
    static std::string WriteLevelJson(const LevelData& level);
    // None, with the fault and where it lies in `error`, for a document that is not a valid
    // description.
    static std::optional<LevelData> ReadLevelJson(std::string_view text, std::string& error);

private:
    static std::filesystem::path ResourcePath(int levelIndex);
};

}  // namespace tandrel::game
