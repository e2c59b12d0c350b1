// Where the game keeps what it writes for the player: preferences, the analytics log.
// The runner may point it elsewhere (--data-dir); otherwise it follows the XDG rules.
#pragma once

#include <filesystem>

namespace engine {

// Uses `path` as the data folder from now on (an empty path goes back to the default).
void SetDataFolder(const std::filesystem::path& path);

// The data folder: the one set by SetDataFolder, else $XDG_DATA_HOME/lumbrook/, else
// ~/.local/share/lumbrook/. It is created, with its parents, when missing; a failure to
// create it is logged and the path is still returned.
std::filesystem::path DataFolder();

}  // namespace engine
