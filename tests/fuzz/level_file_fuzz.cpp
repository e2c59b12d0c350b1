// Level files: any text gives a level or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    scenes::LevelLoadResult result = scenes::ParseLevelText(text, "fuzz.json");
    if (!result.level && result.error.empty()) __builtin_trap();
    return 0;
}
