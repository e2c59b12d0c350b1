/*
 * Resolves the data folder anew on each call, from the override if one is set, else from the XDG
 * variable, else from the home folder, and creates it before handing it back.
 */
#include "engine/prefs/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// An empty path means that no override is set.
std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

// An empty HOME counts as unset; then the user database is asked, and the current directory is the
// last resort.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}

std::filesystem::path DefaultFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "lumbrook";
    return HomeFolder() / ".local" / "share" / "lumbrook";
}

}  // namespace

void SetDataFolder(const std::filesystem::path& path) {
    Override() = path;
}

std::filesystem::path DataFolder() {
    std::filesystem::path folder = Override().empty() ? DefaultFolder() : Override();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

}  // namespace engine
