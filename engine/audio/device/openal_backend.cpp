/*
 * Plays voices through OpenAL, giving each clip one buffer that its voices share and each audible
 * voice its own source. A clip that yields no buffer still gets a voice, timed by a countdown
 * instead of the device. Update removes finished voices and frees their sources, so it must run
 * regularly.
 */
#include "engine/audio/device/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine::audio {

// The backend object is built only once device and context both exist. Each earlier exit releases
// what was opened, and returns null after logging the reason.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Create() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("Audio: no sound device could be opened; sounds are silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("Audio: the sound device gave no context; sounds are silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
    b->device_ = device;
    b->context_ = context;
    return b;
}

bool UseDeviceAudio(World& world) {
    auto backend = OpenAlBackend::Create();
    if (!backend) return false;
    world.Service<AudioSystem>().SetBackend(std::move(backend));
    return true;
}

// Order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
// first. The context is then released as current before it is destroyed, and the device closes
// last.
OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, v] : voices_)
        if (v.source) alDeleteSources(1, &v.source);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Returns the clip's buffer, uploading it on first use, or 0 when the clip has to play silently:
// null, without samples, or neither mono nor stereo.
unsigned OpenAlBackend::BufferFor(const AudioClipPtr& clip) {
    if (!clip || clip->samples.empty() || clip->channels < 1 || clip->channels > 2) return 0;
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->frequency);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: the samples of '" + clip->name + "' could not be loaded; it plays silently");
        alDeleteBuffers(1, &buffer);
        // The 0 is cached as well, so a clip that failed to load is neither retried nor warned
        // about again.
        buffer = 0;
    }
    // Clips live for the whole run (they are content), so the buffer is kept by address.
    buffers_[clip.get()] = buffer;
    return buffer;
}

VoiceId OpenAlBackend::Play(const AudioClipPtr& clip, const VoiceParams& p) {
    VoiceId id = next_++;
    Voice v;
    // The countdown matters only for a voice without a source; otherwise the device decides when
    // it ends.
    v.remaining = clip ? clip->length : 0.0f;
    v.pitch = p.pitch;
    v.loop = p.loop;
    v.clip = clip;
    if (ALuint buffer = BufferFor(clip)) {
        alGenSources(1, &v.source);
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(v.source, AL_GAIN, p.gain);
        // OpenAL takes no negative pitch: a reversed play sounds forward.
        alSourcef(v.source, AL_PITCH, std::fmax(std::fabs(p.pitch), 0.01f));
        alSourcei(v.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // Positions count relative to the listener, and the source stays at the default origin, so
        // distance does not change the sound.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcePlay(v.source);
    }
    voices_[id] = std::move(v);
    return id;
}

void OpenAlBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.source) {
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
    }
    voices_.erase(it);
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end() && it->second.source)
        alSourcef(it->second.source, AL_GAIN, gain);
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The raw pitch is stored for the silent countdown, while the device gets its absolute value,
    // at least 0.01, because OpenAL requires a positive pitch. So -1.5 is sent as 1.5 and 0 as
    // 0.01.
    it->second.pitch = pitch;
    if (it->second.source) alSourcef(it->second.source, AL_PITCH, std::fmax(std::fabs(pitch), 0.01f));
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) > 0;
}

void OpenAlBackend::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        bool playing;
        if (v.source) {
            // Starting from stopped means a failed query ends the voice instead of leaving it in
            // the map forever.
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            playing = state == AL_PLAYING;
        } else {
            // Same countdown as the null backend: clip seconds pass at the absolute pitch, and a
            // loop never runs out.
            v.remaining -= dt * std::fabs(v.pitch);
            playing = v.loop || v.remaining > 0;
        }
        if (playing) {
            ++it;
            continue;
        }
        if (v.source) alDeleteSources(1, &v.source);
        it = voices_.erase(it);
    }
}

}  // namespace engine::audio
