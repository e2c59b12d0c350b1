// WAV reading: 8- or 16-bit PCM, mono or stereo, into an AudioClip with 16-bit samples.
// A bad file never crashes the game: the reader names what is wrong and gives no clip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

struct WavReadResult {
    AudioClipPtr clip;  // null when the bytes are no readable WAV
    std::string error;  // what is wrong, for a person to act on; empty on success
};

// Reads a whole WAV file held in memory; the clip gets `name`.
WavReadResult ReadWav(std::span<const std::uint8_t> bytes, std::string name);

// Loads a WAV file; the clip is named after the file without its extension ("coin1.wav" ->
// "coin1"). On any fault logs a warning naming the file and returns null (nothing plays).
AudioClipPtr LoadWav(const std::filesystem::path& path);

}  // namespace engine::audio
