/*
 * PlaySound finds the entry of a key, chooses an audio source by the entry's pitch rule and plays
 * the clip on it. Entries with a rule use the source they supply themselves, so the main source
 * keeps its pitch for the plain sounds. Awake loads the on/off setting, ToggleSound changes and
 * saves it, and PlaySound checks it first.
 */
#include "managers/sound_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "engine/tasks/routine.h"

namespace tandrel::managers {

void SoundManager::Awake() {
    // A copy about to go still reads the setting, like the registered one.
    RegisterLongLived(this);
    // With nothing saved yet, sound is on.
    isSoundOn = engine::PlayerPrefs::GetInt("is_sound_on", 1) == 1;
}

void SoundManager::Start() {
    for (GameSound& sound : gameSounds) sound.OnStart(transform());
}

void SoundManager::PlaySound(SoundType key, float volume) {
    if (!isSoundOn) return;
    GameSound* sound = nullptr;
    for (GameSound& s : gameSounds) {
        if (s.key == key) {
            sound = &s;
            break;
        }
    }
    if (!sound) {
        engine::Log::Warning(std::string("SoundManager: no sound entry for ") + ToString(key) +
                             "; nothing plays");
        return;
    }

    engine::audio::AudioSource* source = nullptr;
    // One rule applies per play: randomizing wins over stepping, and stepping over glissando.
    if (sound->randomizePitch) {
        source = sound->GetExternalAudioSource();
        if (source)
            source->SetPitch(engine::Random::Range(sound->minRandomizePitch, sound->maxRandomizePitch));
    } else if (sound->changePitch) {
        source = sound->GetExternalAudioSource();
        if (source) {
            float pitch = source->pitch() + sound->changeAmount;
            // At pitch 1.5, with changeAmount 0.25 and maxPitch 1.5, the sum 1.75 is too high and
            // the pitch restarts at 1.
            source->SetPitch(pitch > sound->maxPitch ? 1.0f : pitch);
        }
    } else if (sound->hasGlissando) {
        source = sound->GetExternalAudioSource();
        engine::tasks::StartRoutine(this, sound->StartGlissandoTimer());
        if (source && source->pitch() < sound->maxGlissandoPitch)
            source->SetPitch(source->pitch() + sound->glissandoPitchIncrement);
    } else {
        source = mainAudioSource.Get();
    }
    if (!source) {
        engine::Log::Warning(std::string("SoundManager: no audio source for ") + ToString(key) +
                             "; nothing plays");
        return;
    }
    source->PlayOneShot(sound->clip, volume);
}

void SoundManager::ToggleSound(bool isOn) {
    isSoundOn = isOn;
    // New sounds are stopped by isSoundOn; the mute also silences what the main source is already
    // playing.
    if (auto* source = mainAudioSource.Get()) source->SetMute(!isOn);
    engine::PlayerPrefs::SetInt("is_sound_on", isOn ? 1 : 0);
}

}  // namespace tandrel::managers
