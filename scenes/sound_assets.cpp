#include "scenes/sound_assets.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/audio/audio_clip.h"

namespace scenes {

using tandrel::managers::GameSound;
using tandrel::managers::SoundType;

namespace {

constexpr int kRate = 22050;

// Notes of `seconds` each, one after another: a sine sweeping from `from` to `to` Hz under a
// quick attack and an exponential fade, so that each note clicks in and dies away.
struct Note {
    float from;
    float to;
    float seconds;
};

engine::audio::AudioClipPtr Tones(std::string name, std::initializer_list<Note> notes,
                                  float loudness = 0.5f) {
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        int count = static_cast<int>(note.seconds * kRate);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            double u = static_cast<double>(i) / count;
            double hz = note.from + (note.to - note.from) * u;
            phase += 2.0 * 3.14159265358979 * hz / kRate;
            double envelope = std::min(1.0, i / (0.005 * kRate)) * std::exp(-4.0 * u);
            samples.push_back(static_cast<std::int16_t>(32767.0 * loudness * envelope * std::sin(phase)));
        }
    }
    return engine::audio::AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}

GameSound Plain(SoundType key, engine::audio::AudioClipPtr clip) {
    GameSound s;
    s.key = key;
    s.clip = std::move(clip);
    return s;
}

GameSound RandomPitch(SoundType key, engine::audio::AudioClipPtr clip, float min, float max) {
    GameSound s = Plain(key, std::move(clip));
    s.randomizePitch = true;
    s.minRandomizePitch = min;
    s.maxRandomizePitch = max;
    return s;
}

}  // namespace

std::vector<GameSound> GameSoundsAsset() {
    std::vector<GameSound> sounds;
    sounds.push_back(RandomPitch(SoundType::Coin1,
                                 Tones("coin_1", {{1320, 1320, 0.05f}, {1760, 1760, 0.08f}}), 0.95f, 1.1f));
    sounds.push_back(Plain(SoundType::Coin2, Tones("coin_2", {{1568, 1568, 0.05f}, {2093, 2093, 0.1f}})));
    sounds.push_back(
        Plain(SoundType::LevelCompleted,
              Tones("level_completed",
                    {{523, 523, 0.12f}, {659, 659, 0.12f}, {784, 784, 0.12f}, {1047, 1047, 0.3f}})));
    sounds.push_back(Plain(SoundType::LevelFailed,
                           Tones("level_failed", {{392, 392, 0.18f}, {330, 330, 0.18f}, {262, 200, 0.4f}})));
    sounds.push_back(Plain(SoundType::SoundSetting, Tones("sound_setting", {{880, 880, 0.05f}})));
    sounds.push_back(RandomPitch(SoundType::BusHold, Tones("bus_hold", {{330, 440, 0.08f}}), 0.95f, 1.05f));
    sounds.push_back(
        RandomPitch(SoundType::BusRelease, Tones("bus_release", {{440, 330, 0.08f}}), 0.95f, 1.05f));
    sounds.push_back(Plain(SoundType::BusRun, Tones("bus_run", {{90, 140, 0.8f}}, 0.6f)));
    // Passengers sitting down in quick succession climb in pitch.
    GameSound sit = Plain(SoundType::StickmanSitGlissando, Tones("stickman_sit", {{660, 720, 0.07f}}));
    sit.hasGlissando = true;
    sit.glissandoPitchIncrement = 0.05f;
    sit.maxGlissandoPitch = 1.6f;
    sit.glissandoResetTime = 0.5f;
    sounds.push_back(sit);
    return sounds;
}

}  // namespace scenes
