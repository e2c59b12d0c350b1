// AudioClip: a sound by name with its length; raw 16-bit PCM samples are optional (the null
// backend needs only the length, a device backend plays the samples). Shared by handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int channels = 1;
    int frequency = 44100;              // samples per second per channel
    std::vector<std::int16_t> samples;  // interleaved; may be empty

    // A clip of `length` seconds with no samples (tests, headless runs).
    static std::shared_ptr<AudioClip> Silent(std::string name, float length);
    // A clip from samples; its length follows from them.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
