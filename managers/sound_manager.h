// Plays the game's short sound effects by key, with their pitch rules, and keeps the player's
// sound on/off setting ("is_sound_on"). Long-lived. Without an audio device the null backend
// plays, and every play shows in the trace.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "managers/game_sound.h"
#include "managers/sound_type.h"

namespace tandrel::managers {

class SoundManager : public engine::Behaviour, public engine::SingleInstance<SoundManager> {
public:
    // Authored with the manager.
    engine::Ref<engine::audio::AudioSource> mainAudioSource;
    // Authored; fixed once the manager has started (glissando countdowns read the entries).
    std::vector<GameSound> gameSounds;

    bool IsSoundOn() const { return isSoundOn; }
    // Plays the first entry of `key` once; a key without an entry logs a warning and plays
    // nothing.
    void PlaySound(SoundType key, float volume);
    // Switches sound on or off and saves the setting; only the main source is muted.
    void ToggleSound(bool isOn);

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    bool isSoundOn = true;
};

}  // namespace tandrel::managers
