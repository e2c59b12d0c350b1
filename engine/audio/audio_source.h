// AudioSource: plays clips from an object. Play (re)starts the source's own clip; PlayOneShot
// plays a clip on top, overlapping whatever already sounds; Stop ends both. Volume, pitch and
// mute apply to every voice of the source at once, also to voices already playing; a muted
// source keeps playing silently. AudioSystem holds the backend and the listener volume.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::audio {

class AudioSource;

class AudioSystem final : public WorldService {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    static AudioSystem& Current();

    AudioBackend& Backend() { return *backend_; }
    // Replaces the backend (the desktop host installs the device one); voices of the old one
    // are dropped.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The null backend, when it is the one in use (tests read its plays).
    NullAudioBackend* Null() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

    // Volume of everything heard, 0 to 1.
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v);

    void OnPhase(FramePhase p) override;

    // Internal: sources register while they live.
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1;
    std::vector<AudioSource*> sources_;
};

// Static view of the listener volume, for game code.
class AudioListener {
public:
    static float volume() { return AudioSystem::Current().listenerVolume(); }
    static void SetVolume(float v) { AudioSystem::Current().SetListenerVolume(v); }
};

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;  // plays the clip when enabled

    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    void Stop();
    // True while any voice of this source sounds.
    bool isPlaying() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // Internal: the system refreshes gains when the listener volume changes.
    void RefreshGains();

private:
    struct Voice {
        VoiceId id;
        float scale;
    };
    VoiceId StartVoice(const AudioClipPtr& c, float scale, bool oneShot, bool looping);
    float Gain(float scale) const;
    void Prune() const;

    float volume_ = 1, pitch_ = 1;
    bool mute_ = false;
    VoiceId main_ = 0;
    mutable std::vector<Voice> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine::audio
