/*
 * Connects sound-playing components to one replaceable backend. A source registers with the system
 * in Awake, starts voices through the backend and keeps their ids: one main voice plus a list of
 * one-shots. Changes to volume, mute, pitch or listener volume are pushed to the voices already
 * held.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace engine::audio {

// ---------------------------------------------------------------------------------------
// AudioSystem

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return World::Current().Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // A null argument falls back to the null backend, so backend_ can be dereferenced without a
    // check.
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    // Sources must stop before the swap: their ids belong to the old backend, and both backends
    // number voices from 1, so a kept id could name a different voice in the new one.
    for (AudioSource* s : sources_) s->Stop();
    backend_ = std::move(backend);
}

void AudioSystem::SetListenerVolume(float v) {
    listenerVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    for (AudioSource* s : sources_) s->RefreshGains();
}

void AudioSystem::OnPhase(FramePhase p) {
    // Unscaled time keeps voices running at real speed when game time is slowed or paused.
    if (p == FramePhase::Input) backend_->Update(world_.GetTime().unscaledDeltaTime);
}

void AudioSystem::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

// ---------------------------------------------------------------------------------------
// AudioSource

void AudioSource::Awake() {
    system_ = &AudioSystem::Current();
    system_->Register(this);
}

void AudioSource::OnEnable() {
    // Runs at every enable, so a source that is switched off and on again restarts its clip.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

float AudioSource::Gain(float scale) const {
    // Muting only zeroes the gain. The voice keeps running, so unmuting resumes it mid-clip.
    if (mute_ || !system_) return 0.0f;
    // Volume 0.5, scale 0.5 and listener volume 0.8 give 0.2.
    return volume_ * scale * system_->listenerVolume();
}

// Returns 0, meaning no voice, before Awake or after OnDestroy. The clip must not be null, since
// its name is traced; both callers check that first.
VoiceId AudioSource::StartVoice(const AudioClipPtr& c, float scale, bool oneShot, bool looping) {
    if (!system_) return 0;
    VoiceParams p;
    p.source = gameObject().name();
    p.volume = volume_ * scale;
    p.gain = Gain(scale);
    p.pitch = pitch_;
    p.muted = mute_;
    p.loop = looping;
    p.oneShot = oneShot;
    Trace::Emit("sound", {{"clip", c->name},
                          {"source", p.source},
                          {"volume", p.volume},
                          {"pitch", p.pitch},
                          {"muted", p.muted},
                          {"oneShot", oneShot}});
    return system_->Backend().Play(c, p);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource.Play: '" + gameObject().name() + "' has no clip; nothing plays");
        return;
    }
    if (!isActiveAndEnabled()) return;
    // Only the previous main voice is cut; one-shots play on. The id may belong to a voice that
    // has already ended, which both backends ignore.
    if (main_) system_->Backend().Stop(main_);
    main_ = StartVoice(clip, 1.0f, false, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
    if (!c) {
        Log::Warning("AudioSource.PlayOneShot: no clip given on '" + gameObject().name() +
                     "'; nothing plays");
        return;
    }
    if (!isActiveAndEnabled()) return;
    // Dropping finished one-shots here keeps the list from growing with each shot.
    Prune();
    if (VoiceId id = StartVoice(c, volumeScale, true, false)) oneShots_.push_back(Voice{id, volumeScale});
}

void AudioSource::Stop() {
    if (!system_) return;
    AudioBackend& b = system_->Backend();
    if (main_) b.Stop(main_);
    main_ = 0;
    for (const Voice& v : oneShots_) b.Stop(v.id);
    oneShots_.clear();
}

// Const because isPlaying needs it; oneShots_ is mutable for this reason.
void AudioSource::Prune() const {
    if (!system_) return;
    AudioBackend& b = system_->Backend();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const Voice& v) { return !b.IsPlaying(v.id); }),
                    oneShots_.end());
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    Prune();
    return (main_ && system_->Backend().IsPlaying(main_)) || !oneShots_.empty();
}

void AudioSource::RefreshGains() {
    if (!system_) return;
    AudioBackend& b = system_->Backend();
    if (main_) b.SetGain(main_, Gain(1.0f));
    // Each one-shot keeps its own scale, so a new volume preserves the relative loudness of
    // overlapping shots.
    for (const Voice& v : oneShots_) b.SetGain(v.id, Gain(v.scale));
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    RefreshGains();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    RefreshGains();
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    if (!system_) return;
    AudioBackend& b = system_->Backend();
    if (main_) b.SetPitch(main_, p);
    for (const Voice& v : oneShots_) b.SetPitch(v.id, p);
}

}  // namespace engine::audio
