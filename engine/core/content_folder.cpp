/*
 * Holds one process-wide folder path that starts at a compile-time default and can be replaced at
 * run time.
 */
#include "engine/core/content_folder.h"

namespace engine {

namespace {

#ifdef LUMBROOK_CONTENT_DIR
constexpr const char* kDefaultFolder = LUMBROOK_CONTENT_DIR;
#else
constexpr const char* kDefaultFolder = "content";
#endif

// Built on first call, so static initializers elsewhere can already use it.
std::filesystem::path& Folder() {
    static std::filesystem::path folder = kDefaultFolder;
    return folder;
}

}  // namespace

void SetContentFolder(const std::filesystem::path& path) {
    Folder() = path.empty() ? std::filesystem::path(kDefaultFolder) : path;
}

const std::filesystem::path& ContentFolder() {
    return Folder();
}

}  // namespace engine
