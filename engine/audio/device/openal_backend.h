// OpenAlBackend: plays the sources' voices on the sound device through OpenAL (the desktop
// and browser hosts link it as engine_audio_device). Clips without samples play silently for
// their length. Create() returns none when no device opens, so the host can keep the null
// backend.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/core/world.h"

namespace engine::audio {

class OpenAlBackend final : public AudioBackend {
public:
    static std::unique_ptr<OpenAlBackend> Create();
    ~OpenAlBackend() override;

    VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realDeltaTime) override;

private:
    OpenAlBackend() = default;
    unsigned BufferFor(const AudioClipPtr& clip);

    struct Voice {
        unsigned source = 0;  // 0: a silent voice timed by `remaining`
        float remaining = 0;
        float pitch = 1;
        bool loop = false;
        AudioClipPtr clip;  // keeps the buffer's clip alive while it plays
    };
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

// Gives the world's audio system the device backend; without a device the world keeps the
// null backend and plays silently (Create logs the one line that says why). True when sound
// goes to a device.
bool UseDeviceAudio(World& world);

}  // namespace engine::audio
