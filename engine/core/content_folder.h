// Where the game reads its content (levels, sounds, fonts). The default is the content folder
// of the source tree the game was built from; a host that packs the content elsewhere (the
// browser build's preloaded data) sets its own folder before the first scene loads.
#pragma once

#include <filesystem>

namespace engine {

// Uses `path` as the content folder from now on (an empty path goes back to the default).
void SetContentFolder(const std::filesystem::path& path);
const std::filesystem::path& ContentFolder();

}  // namespace engine
