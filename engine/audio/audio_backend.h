// AudioBackend: where the sources' voices go. The null backend plays nothing: it keeps each
// voice for its clip's length (at its pitch) and records every play, for tests and headless
// runs. The device backend (OpenAL, desktop build only) lives in device/.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using VoiceId = std::uint32_t;

struct VoiceParams {
    std::string source;  // the playing source's object name
    float volume = 1;    // the source's volume (times the one-shot scale)
    float gain = 1;      // what is heard: volume, listener volume and mute together
    float pitch = 1;
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice; returns its id (never 0).
    virtual VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once per frame with the real time that passed.
    virtual void Update(float realDeltaTime) { (void)realDeltaTime; }
};

// One recorded play of the null backend.
struct PlayRecord {
    std::string clip;
    std::string source;
    float volume = 1;
    float gain = 1;
    float pitch = 1;
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
    double time = 0;  // real seconds since the backend started
};

class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realDeltaTime) override;

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // Voices still sounding.
    int ActiveVoices() const { return static_cast<int>(voices_.size()); }
    // Current gain and pitch of a live voice (0 when gone).
    float GainOf(VoiceId voice) const;
    float PitchOf(VoiceId voice) const;

private:
    struct Voice {
        float remaining;  // seconds of clip left (pitch 1)
        float gain;
        float pitch;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<PlayRecord> plays_;
    VoiceId next_ = 1;
    double now_ = 0;
};

}  // namespace engine::audio
