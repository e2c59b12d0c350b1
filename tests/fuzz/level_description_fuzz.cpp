// Level descriptions: any text gives a model or an error, and a model written out reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/level_save_system.h"

using tandrel::game::LevelSaveSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto level = LevelSaveSystem::ReadLevelJson(text, error);
    if (!level) return 0;
    const std::string written = LevelSaveSystem::WriteLevelJson(*level);
    auto again = LevelSaveSystem::ReadLevelJson(written, error);
    // What we write, we read, to the same text.
    if (!again || LevelSaveSystem::WriteLevelJson(*again) != written) __builtin_trap();
    return 0;
}
