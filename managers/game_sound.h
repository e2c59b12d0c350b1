// One authored sound effect: its key, its clip and how its pitch varies from one play to the
// next (random, stepping up, or a glissando that climbs while plays follow each other quickly
// and falls back after a pause). An entry with a pitch rule plays on a source of its own.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tasks/task.h"
#include "managers/sound_type.h"

namespace tandrel::managers {

class GameSound {
public:
    SoundType key = SoundType::Coin1;
    engine::audio::AudioClipPtr clip;
    bool randomizePitch = false;
    float minRandomizePitch = 1.0f;
    float maxRandomizePitch = 1.0f;
    bool changePitch = false;
    float changeAmount = 0.0f;
    float maxPitch = 1.0f;
    bool hasGlissando = false;
    float glissandoPitchIncrement = 0.0f;
    float maxGlissandoPitch = 1.0f;
    float glissandoResetTime = 0.0f;  // seconds
    // Run time.
    float glissandoTimer = 0.0f;
    bool isGlissandoActive = false;
    engine::Ref<engine::audio::AudioSource> externalAudioSource;

    // Makes the entry's own source, as a child of `parent`, when any pitch rule is set.
    void OnStart(engine::Transform& parent);
    engine::audio::AudioSource* GetExternalAudioSource() const { return externalAudioSource.Get(); }
    // Refreshes the reset time; the first call starts the countdown that brings the pitch back
    // to 1. The routine reads this entry, so the entry list must stay in place while it runs.
    engine::tasks::Task StartGlissandoTimer();
};

}  // namespace tandrel::managers
