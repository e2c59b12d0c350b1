// The game's committed sound effects (content/sounds, made by lumbrook-sfxgen): each loads,
// lasts about as long as it is meant to, and is loud enough without clipping or clicking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/audio/wav_loader.h"
#include "engine/core/log.h"

namespace {

using namespace engine;
using namespace engine::audio;

struct ClipExpectation {
    const char* name;
    float minSeconds, maxSeconds;
};

// One per sound type.
const ClipExpectation kClips[] = {
    {"coin1", 0.1f, 0.3f},        {"coin2", 0.1f, 0.3f},          {"level_completed", 1.0f, 1.4f},
    {"level_failed", 0.5f, 1.2f}, {"sound_setting", 0.02f, 0.1f}, {"bus_hold", 0.08f, 0.25f},
    {"bus_release", 0.1f, 0.3f},  {"bus_run", 0.45f, 0.75f},      {"stickman_sit_glissando", 0.2f, 0.4f},
};

void PrintTo(const ClipExpectation& expected, std::ostream* os) {
    *os << expected.name;
}

class SoundClip : public ::testing::TestWithParam<ClipExpectation> {};

TEST_P(SoundClip, LoadsWithItsLengthAndAHealthyLevel) {
    const ClipExpectation& expected = GetParam();
    const std::filesystem::path path = std::filesystem::path(LUMBROOK_SOURCE_DIR) / "content" / "sounds" /
                                       (std::string(expected.name) + ".wav");
    LogRecorder log;
    AudioClipPtr clip = LoadWav(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(clip->name, expected.name);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_GE(clip->length, expected.minSeconds);
    EXPECT_LE(clip->length, expected.maxSeconds);
    EXPECT_LT(std::filesystem::file_size(path), 128u * 1024u);

    int peak = 0;
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double peakDbfs = 20.0 * std::log10(peak / 32768.0);
    // Headroom below full scale (no clipping, room for the mixer), yet clearly audible.
    EXPECT_LE(peakDbfs, -1.0);
    EXPECT_GE(peakDbfs, -12.0);
    // Starting or stopping away from zero clicks.
    EXPECT_LE(std::abs(clip->samples.front()), 330);
    EXPECT_LE(std::abs(clip->samples.back()), 330);
}

INSTANTIATE_TEST_SUITE_P(Committed, SoundClip, ::testing::ValuesIn(kClips),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
