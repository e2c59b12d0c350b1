#include "scenes/sound_assets.h"

#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_loader.h"
#include "engine/core/content_folder.h"

namespace scenes {

using tandrel::managers::GameSound;
using tandrel::managers::SoundType;

namespace {

// The game's own clips, made by tools/sfxgen and kept in content/sounds. A missing or
// damaged file is logged by the loader and that sound stays silent.
engine::audio::AudioClipPtr Clip(const std::string& name) {
    return engine::audio::LoadWav(engine::ContentFolder() / "sounds" / (name + ".wav"));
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
    sounds.push_back(RandomPitch(SoundType::Coin1, Clip("coin1"), 0.95f, 1.1f));
    sounds.push_back(Plain(SoundType::Coin2, Clip("coin2")));
    sounds.push_back(Plain(SoundType::LevelCompleted, Clip("level_completed")));
    sounds.push_back(Plain(SoundType::LevelFailed, Clip("level_failed")));
    sounds.push_back(Plain(SoundType::SoundSetting, Clip("sound_setting")));
    sounds.push_back(RandomPitch(SoundType::BusHold, Clip("bus_hold"), 0.95f, 1.05f));
    sounds.push_back(RandomPitch(SoundType::BusRelease, Clip("bus_release"), 0.95f, 1.05f));
    sounds.push_back(Plain(SoundType::BusRun, Clip("bus_run")));
    // Passengers sitting down in quick succession climb in pitch.
    GameSound sit = Plain(SoundType::StickmanSitGlissando, Clip("stickman_sit_glissando"));
    sit.hasGlissando = true;
    sit.glissandoPitchIncrement = 0.05f;
    sit.maxGlissandoPitch = 1.6f;
    sit.glissandoResetTime = 0.5f;
    sounds.push_back(sit);
    return sounds;
}

}  // namespace scenes
