// WAV files: any bytes give a clip or an error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/wav_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = engine::audio::ReadWav(std::span<const std::uint8_t>(data, size), "fuzz");
    if (!result.clip && result.error.empty()) __builtin_trap();
    return 0;
}
