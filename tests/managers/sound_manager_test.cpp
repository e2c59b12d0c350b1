// Sound: which source plays at which pitch, the glissando's climb and fall-back, the on/off
// setting, and a key without an entry.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/sound_manager.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using tandrel::testing::TraceRecorder;

// The world is the first member, so it exists before the constructor creates objects in it and is
// destroyed after the other members. The manager's source and entries are assigned while the
// creation batch is still open, before the first frame runs.
struct SoundRig {
    GameTestWorld w;
    SoundManager* sound = nullptr;

    explicit SoundRig(std::vector<GameSound> entries) {
        engine::CreationBatch batch;
        engine::GameObject* go = engine::CreateGameObject("SoundManager");
        sound = go->AddComponent<SoundManager>();
        sound->mainAudioSource = go->AddComponent<engine::audio::AudioSource>();
        sound->gameSounds = std::move(entries);
    }
    // One frame lets the manager set itself up. The tests call this before the first PlaySound,
    // and entries with a pitch rule have their own source afterwards.
    void Start() { w.Step(); }
    // The records come from the null audio backend, so the tests check what was asked to play
    // without any real output.
    const std::vector<engine::audio::PlayRecord>& Plays() {
        return engine::audio::AudioSystem::Current().Null()->Plays();
    }
    // Keeps the order of the plays and picks out one clip, so a test with several sounds can check
    // each sequence by itself. The pitch is the one recorded at the play, not the source's present
    // one.
    std::vector<float> PitchesOf(const char* clip) {
        std::vector<float> out;
        for (const auto& p : Plays())
            if (p.clip == clip) out.push_back(p.pitch);
        return out;
    }
};

// An entry with no pitch rule, which therefore plays on the manager's main source.
GameSound Entry(SoundType key, const char* clip) {
    GameSound s;
    s.key = key;
    s.clip = engine::audio::AudioClip::Silent(clip, 0.05f);
    return s;
}

// Steps of 0.25 up to 1.5. These values are exact in binary, so the tests can compare pitches with
// plain equality.
GameSound Stepping(SoundType key, const char* clip) {
    GameSound s = Entry(key, clip);
    s.changePitch = true;
    s.changeAmount = 0.25f;
    s.maxPitch = 1.5f;
    return s;
}

// The step is taken before the play, so the first play is already at 1.25. After 1.5 the next step
// would be 1.75, above the maximum, so the pitch returns to 1 and that play is heard at 1.0; the
// one after it climbs to 1.25 again.
TEST(SoundManager, SteppingPitchClimbsAndFallsBackToOneOverItsMaximum) {
    SoundRig r({Stepping(SoundType::Coin1, "coin")});
    r.Start();
    for (int i = 0; i < 4; ++i) r.sound->PlaySound(SoundType::Coin1, 1.0f);
    EXPECT_EQ(r.PitchesOf("coin"), (std::vector<float>{1.25f, 1.5f, 1.0f, 1.25f}));
    // Played on the entry's own source, a child of the manager.
    ASSERT_NE(r.sound->gameSounds[0].GetExternalAudioSource(), nullptr);
    EXPECT_EQ(r.Plays()[0].source, "Coin1");
}

TEST(SoundManager, GlissandoClimbsWhilePlaysFollowQuicklyAndFallsBackAfterAPause) {
    GameSound s = Entry(SoundType::StickmanSitGlissando, "sit");
    s.hasGlissando = true;
    s.glissandoPitchIncrement = 0.25f;
    s.maxGlissandoPitch = 2.0f;
    s.glissandoResetTime = 0.5f;
    SoundRig r({s});
    r.Start();
    // Plays 0.1 s apart stay well inside the reset time of 0.5 s, so each adds 0.25 to the last
    // pitch. The loop also runs 0.1 s after its final play, which counts towards the waits below.
    for (int i = 0; i < 3; ++i) {
        r.sound->PlaySound(SoundType::StickmanSitGlissando, 1.0f);
        r.w.RunFor(0.1);
    }
    EXPECT_EQ(r.PitchesOf("sit"), (std::vector<float>{1.25f, 1.5f, 1.75f}));
    engine::audio::AudioSource* source = r.sound->gameSounds[0].GetExternalAudioSource();
    // 0.1 s after the last play: still climbing; by 0.55 s after it the pitch is 1 again.
    r.w.RunFor(0.3);
    EXPECT_FLOAT_EQ(source->pitch(), 1.75f);
    // This brings the pause to 0.1 + 0.3 + 0.15 = 0.55 s, just over the reset time. The pitch
    // falls back through time passing alone, without another play.
    r.w.RunFor(0.15);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    EXPECT_FALSE(r.sound->gameSounds[0].isGlissandoActive);
    // The climb starts over from 1: the play is at 1.25, not at the 2.0 that would follow 1.75.
    r.sound->PlaySound(SoundType::StickmanSitGlissando, 1.0f);
    EXPECT_EQ(r.PitchesOf("sit").back(), 1.25f);
}

// The order of precedence is random, then stepping, then glissando. Had stepping applied to
// "hold", its first play would be at 1.25, above the random range. Had the glissando applied to
// "release", its first play would be at 1.5 or more instead of 1.25.
TEST(SoundManager, OnlyTheFirstPitchRuleCountsAndRandomPitchStaysInItsRange) {
    GameSound random = Stepping(SoundType::BusHold, "hold");
    random.randomizePitch = true;
    random.minRandomizePitch = 0.9f;
    random.maxRandomizePitch = 1.1f;
    GameSound stepping = Stepping(SoundType::BusRelease, "release");
    stepping.hasGlissando = true;
    stepping.glissandoPitchIncrement = 0.5f;
    stepping.maxGlissandoPitch = 3.0f;
    stepping.glissandoResetTime = 1.0f;
    SoundRig r({random, stepping, Entry(SoundType::BusRun, "run")});
    r.Start();
    for (int i = 0; i < 20; ++i) r.sound->PlaySound(SoundType::BusHold, 1.0f);
    for (float p : r.PitchesOf("hold")) {
        EXPECT_GE(p, 0.9f);
        EXPECT_LE(p, 1.1f);
    }
    r.sound->PlaySound(SoundType::BusRelease, 1.0f);
    r.sound->PlaySound(SoundType::BusRelease, 1.0f);
    EXPECT_EQ(r.PitchesOf("release"), (std::vector<float>{1.25f, 1.5f}));
    EXPECT_FALSE(r.sound->gameSounds[1].isGlissandoActive);
    // No pitch rule: the main source, pitch untouched.
    r.sound->PlaySound(SoundType::BusRun, 0.5f);
    EXPECT_EQ(r.Plays().back().source, "SoundManager");
    EXPECT_EQ(r.Plays().back().pitch, 1.0f);
    EXPECT_EQ(r.Plays().back().volume, 0.5f);
    // Only an entry with a pitch rule gets a source of its own, so code that uses this pointer has
    // to allow for null.
    EXPECT_EQ(r.sound->gameSounds[2].GetExternalAudioSource(), nullptr);
}

TEST(SoundManager, SoundOffPlaysNothingAndChangesNoPitchTheSettingIsSaved) {
    SoundRig r({Stepping(SoundType::Coin1, "coin"), Entry(SoundType::Coin2, "coin2")});
    r.Start();
    r.sound->ToggleSound(false);
    EXPECT_FALSE(r.sound->IsSoundOn());
    EXPECT_TRUE(r.sound->mainAudioSource->mute());
    // The fallback passed here is the opposite of the expected value, as it is in the check after
    // switching on again, so a setting that was not saved would fail both.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_sound_on", 1), 0);
    r.sound->PlaySound(SoundType::Coin1, 1.0f);
    r.sound->PlaySound(SoundType::Coin2, 1.0f);
    EXPECT_TRUE(r.Plays().empty());
    // The entry's source still has pitch 1, not 1.25: with sound off the step is not taken, so the
    // climb does not move on unheard.
    EXPECT_EQ(r.sound->gameSounds[0].GetExternalAudioSource()->pitch(), 1.0f);

    r.sound->ToggleSound(true);
    EXPECT_FALSE(r.sound->mainAudioSource->mute());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_sound_on", 0), 1);
}

TEST(SoundManager, TheSavedSettingIsReadWhenCreatedAndALaterCopyDestroysItself) {
    GameTestWorld w;
    // The preference has to be written before the managers are added, because they read it as they
    // are created and not in the first frame.
    engine::PlayerPrefs::SetInt("is_sound_on", 0);
    auto* first = w.Add<SoundManager>("SoundManager");
    auto* second = w.Add<SoundManager>("SoundManagerCopy");
    EXPECT_FALSE(first->IsSoundOn());
    // The copy still reads the setting before it goes.
    EXPECT_FALSE(second->IsSoundOn());
    // The reference is taken while the copy is alive and tests false once it is destroyed. The raw
    // pointer must not be used after the step.
    engine::Ref<SoundManager> copy(second);
    w.Step();
    // The first manager stays the instance; the later copy does not replace it.
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_FALSE(copy);
}

TEST(SoundManager, AKeyWithoutAnEntryWarnsAndPlaysNothingEveryPlayIsTraced) {
    SoundRig r({Entry(SoundType::BusHold, "hold")});
    TraceRecorder trace;
    r.Start();
    r.sound->PlaySound(SoundType::LevelFailed, 1.0f);
    EXPECT_TRUE(r.w.log().Contains(engine::LogLevel::Warning, "no sound entry for LevelFailed"));
    EXPECT_TRUE(r.Plays().empty());
    r.sound->PlaySound(SoundType::BusHold, 1.0f);
    auto lines = trace.Of("sound");
    // Two PlaySound calls leave one trace line: a key without an entry gives a warning but no
    // trace. The recorder exists before the first call, so nothing is missed.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["clip"], "hold");
    EXPECT_EQ(lines[0]["source"], "SoundManager");
}

}  // namespace
}  // namespace tandrel::managers
