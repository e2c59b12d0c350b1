/*
 * Drives one AudioSource in a small world whose sound goes to a null backend, then reads back what
 * the backend noted. The backend keeps a record of each play as it started, and separately the
 * live voices with their present gain and pitch. Voices run out in simulated time, so the tests
 * advance the world with RunFor instead of waiting. Missing clips are checked through the log, and
 * the sound event through a trace sink.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace {

using namespace engine;
using namespace engine::audio;

// Members are initialised in the order they are declared, so the world must stay first: the audio
// service and the source come from it. Null() is dereferenced unchecked, which requires the world
// to be on the null backend.
struct AudioWorld {
    World world;
    AudioSystem& audio = world.Service<AudioSystem>();
    NullAudioBackend& null = *audio.Null();
    AudioSource* source = world.CreateGameObject("sfx")->AddComponent<AudioSource>();
    AudioClipPtr coin = AudioClip::Silent("coin", 0.5f);
    AudioClipPtr sit = AudioClip::Silent("sit", 1.0f);
};

TEST(AudioSource, OneShotsOverlapAndRecordPitchVolumeAndMute) {
    AudioWorld w;
    w.source->SetPitch(1.25f);
    w.source->PlayOneShot(w.coin, 1.0f);
    w.source->SetPitch(1.5f);
    w.source->PlayOneShot(w.coin, 0.5f);
    w.source->SetMute(true);
    w.source->PlayOneShot(w.sit);
    ASSERT_EQ(w.null.Plays().size(), 3u);
    EXPECT_EQ(w.null.ActiveVoices(), 3);  // a play does not cut the ones still sounding
    const auto& p = w.null.Plays();
    EXPECT_EQ(p[0].clip, "coin");
    EXPECT_EQ(p[0].source, "sfx");
    // The record keeps the pitch at the moment of the play, so the later change to 1.5 does not
    // show here. In the same way the second play stays unmuted in the record.
    EXPECT_FLOAT_EQ(p[0].pitch, 1.25f);
    EXPECT_FLOAT_EQ(p[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(p[1].volume, 0.5f);
    EXPECT_TRUE(p[0].oneShot);
    EXPECT_FALSE(p[1].muted);
    EXPECT_TRUE(p[2].muted);
    EXPECT_FLOAT_EQ(p[2].gain, 0.0f);  // muted: plays silently
    EXPECT_TRUE(w.source->isPlaying());

    // Pitch 1.5 plays the half-second coin in a third of a second; the muted 1 s clip lasts 2/3 s.
    w.world.RunFor(0.4, 0.05);
    // The first coin follows the change of pitch to 1.5 while it sounds, so both coins are over
    // after about 0.33 s and only the longer clip is left.
    EXPECT_EQ(w.null.ActiveVoices(), 1);
    EXPECT_TRUE(w.source->isPlaying());
    w.world.RunFor(0.4, 0.05);
    EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, PlayRestartsTheOwnClipLoopsAndStopEndsEverything) {
    AudioWorld w;
    w.source->clip = w.sit;
    w.source->loop = true;
    w.source->Play();
    w.source->Play();  // restarts: still one voice for the own clip
    w.source->PlayOneShot(w.coin);
    EXPECT_EQ(w.null.ActiveVoices(), 2);
    EXPECT_TRUE(w.null.Plays()[0].loop);
    // Three seconds outlast the half-second coin and several rounds of the 1 s clip, so the voice
    // that remains is the loop.
    w.world.RunFor(3.0, 0.1);
    EXPECT_TRUE(w.source->isPlaying());  // the loop goes on
    EXPECT_EQ(w.null.ActiveVoices(), 1);
    w.source->Stop();
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(w.null.ActiveVoices(), 0);

    // Disabling a source stops it too; a disabled source does not start.
    w.source->Play();
    w.source->SetEnabled(false);
    EXPECT_EQ(w.null.ActiveVoices(), 0);
    w.source->PlayOneShot(w.coin);
    EXPECT_EQ(w.null.ActiveVoices(), 0);
}

TEST(AudioSource, VolumeMuteAndListenerApplyToLiveVoices) {
    AudioWorld w;
    w.source->SetVolume(0.8f);
    w.source->clip = w.sit;
    w.source->Play();
    w.source->PlayOneShot(w.coin, 0.5f);
    VoiceId own = 1, shot = 2;  // the null backend numbers voices from 1
    // Gain is the source volume times the scale of the shot times the listener volume: 0.8 alone,
    // 0.8 x 0.5 = 0.4 for the shot, then 0.2 once the listener is at 0.5.
    EXPECT_FLOAT_EQ(w.null.GainOf(own), 0.8f);
    EXPECT_FLOAT_EQ(w.null.GainOf(shot), 0.4f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(w.null.GainOf(shot), 0.2f);
    w.source->SetMute(true);
    EXPECT_FLOAT_EQ(w.null.GainOf(own), 0.0f);
    // Muting only brings the gain to zero; the voice runs on and gets its gain back when unmuted.
    EXPECT_TRUE(w.source->isPlaying());
    w.source->SetMute(false);
    w.source->SetPitch(2.0f);
    EXPECT_FLOAT_EQ(w.null.PitchOf(shot), 2.0f);
    EXPECT_FLOAT_EQ(w.null.GainOf(own), 0.4f);
}

TEST(AudioSource, MissingClipIsLoggedAndPlaysAreTraced) {
    AudioWorld w;
    LogRecorder log;
    w.source->Play();
    w.source->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(w.null.Plays().empty());

    std::vector<std::string> lines;
    Trace::SetSink([&](const std::string& line) { lines.push_back(line); });
    w.source->SetPitch(1.25f);
    w.source->PlayOneShot(w.coin);
    // The sink holds a reference to a local vector, so it is removed before the assertion below,
    // which can leave the test early.
    Trace::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"event\":\"sound\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"clip\":\"coin\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"pitch\":1.25"), std::string::npos) << lines[0];
}

TEST(AudioClip, LengthFollowsFromSamples) {
    // 44100 samples over 2 channels are 22050 frames, which last one second at 22050 Hz.
    auto c = AudioClip::FromSamples("beep", std::vector<std::int16_t>(44100), 2, 22050);
    EXPECT_FLOAT_EQ(c->length, 1.0f);
}

}  // namespace
