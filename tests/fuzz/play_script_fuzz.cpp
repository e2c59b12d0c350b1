// Play scripts: any text gives commands or an error naming its line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto commands = app::ParsePlayScript(text, "fuzz.play", error);
    if (!commands && error.empty()) __builtin_trap();
    return 0;
}
