/*
 * Builds clips and simulates playback without a device. Play adds a voice to a map and a record to
 * the play log; Update then counts down each voice's remaining clip seconds and drops it at zero.
 * The other calls act on a voice by id and do nothing, or return 0, once it is gone.
 */
#include "engine/audio/audio_backend.h"

#include <cmath>

namespace engine::audio {

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->channels = channels > 0 ? channels : 1;
    c->frequency = frequency > 0 ? frequency : 44100;
    // Samples are interleaved, so the count is divided by channels times rate: 88200 stereo
    // samples at 44100 Hz last 1 second. This must precede the move below, which empties the
    // vector.
    c->length = static_cast<float>(samples.size()) / static_cast<float>(c->channels * c->frequency);
    c->samples = std::move(samples);
    return c;
}

VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, const VoiceParams& p) {
    VoiceId id = next_++;
    // A null clip gets no time, so unless it loops its voice ends at the next Update.
    voices_[id] = Voice{clip ? clip->length : 0.0f, p.gain, p.pitch, p.loop};
    plays_.push_back(PlayRecord{clip ? clip->name : std::string(), p.source, p.volume, p.gain, p.pitch,
                                p.muted, p.loop, p.oneShot, now_});
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) > 0;
}

float NullAudioBackend::GainOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.gain;
}

float NullAudioBackend::PitchOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.pitch;
}

void NullAudioBackend::Update(float dt) {
    now_ += dt;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A higher pitch plays the clip faster.
        v.remaining -= dt * std::fabs(v.pitch);
        // At pitch 2, a 1-second clip has 0.5 seconds left after 0.25. A looping voice stays until
        // Stop.
        if (v.loop || v.remaining > 0) {
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
}

}  // namespace engine::audio
