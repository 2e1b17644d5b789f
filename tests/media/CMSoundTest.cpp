/*
 * Tests effect, channel and music playback by rendering audio without a device and measuring the
 * samples. A sound is read from disk into a numbered slot on first use and later plays from that
 * slot on the first free voice; channels are addressed by number instead, and music holds one file
 * at a time. Playback advances only when Render is called, so a voice stays busy until enough
 * frames are rendered or something stops it. g_bSoundOn is global, so the fixture restores it
 * around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

using plat::audio::Backend;

namespace {

class CMSoundTest : public ::testing::Test {
protected:
    // Order matters: the backend is picked and the files exist before Init, and g_pMSound is set
    // only once Init has succeeded.
    void SetUp() override {
        plat::audio::SetBackend(Backend::Headless);
        g_bSoundOn = 1;
        // Short tones: "a" at level 16000, "b" at level 4000; a long one for looping.
        dir.Write("Sound/Effect/A.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 400, 16000)));
        dir.Write("Sound/Effect/b.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 400, 4000)));
        dir.Write("Sound/BGM/field.mp3",
                  fixture::Mp3(44100, 2, fixture::SineTone(44100, 2, 8820, 440.0, 12000)));
        dir.Write("Sound/BGM/town.mp3",
                  fixture::Mp3(44100, 2, fixture::SineTone(44100, 2, 8820, 220.0, 6000)));
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        // The global is cleared before the object is destroyed, so it doesn't point at a dead
        // CMSound.
        g_pMSound = nullptr;
        sound.reset();
        g_bSoundOn = 1;
        plat::audio::SetBackend(Backend::Auto);
    }
    std::vector<int16_t> Render(int frames) { return g_hDigitalDriver->RenderHeadless(frames); }

    fixture::ScopedCwd cwd{"cmsound"};
    const fixture::FixtureDir& dir = cwd.Dir();
    std::unique_ptr<CMSound> sound;
};

// Root mean square over a half-open range of frames; a sample sits at 2 * frame + channel, with
// channel 0 for left. The range is cut at the end of the data, and an empty one gives 0 instead of
// dividing by zero.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to, size_t channel) {
    double sum = 0;
    size_t n = 0;
    for (size_t f = from; f < to && 2 * f + 1 < s.size(); ++f, ++n) sum += double(s[2 * f + channel]) * s[2 * f + channel];
    return n ? std::sqrt(sum / n) : 0;
}

}  // namespace

struct VolumeCase {
    int volume;
    float expected;
};
class VolumeCurveTest : public ::testing::TestWithParam<VolumeCase> {};

// The volume, held to 0-100, picks a table entry by volume * 64 / 100 in whole numbers. The entry
// then maps in two straight pieces: the lower as (entry + 10000) / 18000, the upper as (entry +
// 1000) / 2000 + 0.5. For 75: index 48, entry -415, 585 / 2000 + 0.5 = 0.7925.
TEST_P(VolumeCurveTest, ConvertsThroughTheAttenuationTable) {
    EXPECT_FLOAT_EQ(CMSound::ConvertVolume(GetParam().volume), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Curve, VolumeCurveTest,
                         ::testing::Values(VolumeCase{0, 0.0f}, VolumeCase{50, 0.5f}, VolumeCase{100, 1.0f},
                                           VolumeCase{-5, 0.0f}, VolumeCase{150, 1.0f},
                                           VolumeCase{1, 0.0f},                 // index 1 * 64 / 100 = 0
                                           VolumeCase{25, 8000.0f / 18000.0f},  // index 16: -2000
                                           VolumeCase{75, 585.0f / 2000.0f + 0.5f},  // index 48: -415
                                           VolumeCase{99, 978.0f / 2000.0f + 0.5f}));  // index 63: -22

TEST(PanCurve, MapsMinusHundredToHundredOntoZeroToOne) {
    EXPECT_FLOAT_EQ(CMSound::ConvertPan(-100), 0.0f);
    EXPECT_FLOAT_EQ(CMSound::ConvertPan(0), 0.5f);
    EXPECT_FLOAT_EQ(CMSound::ConvertPan(100), 1.0f);
}

TEST_F(CMSoundTest, PlaysAWavAtItsLevelAndPan) {
    int v = sound->PlaySound(7, "sound\\effect\\a.wav", 50, -100, 0);
    EXPECT_EQ(v, 0);
    auto out = Render(100);
    EXPECT_EQ(out[0], 8000);  // level 16000 at volume 50
    EXPECT_EQ(out[1], 0);     // panned hard left
    // The cache counts whole file bytes: a 44-byte header and 400 samples of 2 bytes.
    EXPECT_EQ(sound->m_nLoadedBytes, 44 + 800);
}

TEST_F(CMSoundTest, PlaysMusicFromAnMp3AtItsLevel) {
    EXPECT_EQ(sound->PlayMusic(0, "Sound/BGM/field.mp3", 100, 0), 1);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kPlaying);
    auto out = Render(6000);
    // A sine's root mean square is its peak over the square root of 2, here about 8485. MP3 is
    // lossy and adds a lead-in, which the skipped 2000 frames and the wide tolerance allow for.
    EXPECT_NEAR(Rms(out, 2000, 6000, 0), 12000 / std::sqrt(2.0), 1000.0);
    EXPECT_NEAR(Rms(out, 2000, 6000, 1), 12000 / std::sqrt(2.0), 1000.0);
    sound->SetMusicVolume(50);
    out = Render(1000);
    EXPECT_NEAR(Rms(out, 0, 1000, 0), 6000 / std::sqrt(2.0), 600.0);
}

TEST_F(CMSoundTest, PlaySoundFailuresAreDistinctFromVoiceZero) {
    EXPECT_EQ(sound->PlaySound(5000, "Sound/Effect/A.wav", 100, 0, 0), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlaySound(-1, "Sound/Effect/A.wav", 100, 0, 0), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlaySound(3, "Sound/Effect/missing.wav", 100, 0, 0), CMSound::kPlayFailed);
    // A failed load must leave neither a pointer nor a byte count behind; a half-filled slot would
    // count as cached and block a later good file.
    EXPECT_EQ(sound->m_apSoundData[3], nullptr);
    EXPECT_EQ(sound->m_nLoadedBytes, 0);
    dir.Write("Sound/Effect/empty.wav", std::vector<uint8_t>{});
    EXPECT_EQ(sound->PlaySound(3, "Sound/Effect/empty.wav", 100, 0, 0), CMSound::kPlayFailed);
    // The slot was left empty, so a later call with a good file loads it.
    EXPECT_EQ(sound->PlaySound(3, "Sound/Effect/A.wav", 100, 0, 0), 0);
}

TEST_F(CMSoundTest, TheFirstPathThatLoadedASlotWins) {
    EXPECT_EQ(sound->PlaySound(10, "Sound/Effect/A.wav", 100, 0, 0), 0);
    EXPECT_EQ(sound->PlaySound(10, "Sound/Effect/b.wav", 100, 0, 0), 1);
    auto out = Render(10);
    // The second path is ignored because slot 10 is already filled. 16000 + 16000 = 32000 still
    // fits in 16 bits, so no clipping blurs the sum.
    EXPECT_EQ(out[0], 32000);  // two copies of A, none of b
}

TEST_F(CMSoundTest, AllVoicesBusyRefusesWithoutTakingOneOver) {
    for (int i = 0; i < 24; ++i) ASSERT_EQ(sound->PlaySound(1, "Sound/Effect/b.wav", 10, 0, 1), i);
    EXPECT_EQ(sound->PlaySound(2, "Sound/Effect/A.wav", 100, 0, 0), -1);
    EXPECT_NE(sound->m_apSoundData[2], nullptr);  // cached all the same
    sound->StopEffect(-1);
    EXPECT_EQ(sound->PlaySound(2, "Sound/Effect/A.wav", 100, 0, 0), 0);
}

TEST_F(CMSoundTest, StopEffectStopsOneOrAll) {
    sound->PlaySound(1, "Sound/Effect/b.wav", 100, 0, 1);
    sound->PlaySound(1, "Sound/Effect/b.wav", 100, 0, 1);
    // Both voices play slot 1, so this shows that the argument is a voice number, not a slot; -1
    // further down stops them all.
    sound->StopEffect(1);
    EXPECT_EQ(sound->m_ahEffectVoice[0]->GetStatus(), plat::audio::kPlaying);
    EXPECT_EQ(sound->m_ahEffectVoice[1]->GetStatus(), plat::audio::kStopped);
    sound->StopEffect(24);  // out of range: nothing
    EXPECT_EQ(sound->m_ahEffectVoice[0]->GetStatus(), plat::audio::kPlaying);
    sound->StopEffect(-1);
    EXPECT_EQ(sound->m_ahEffectVoice[0]->GetStatus(), plat::audio::kStopped);
}

TEST_F(CMSoundTest, SoundSwitchOffPlaysNothing) {
    g_bSoundOn = 0;
    EXPECT_EQ(sound->PlaySound(1, "Sound/Effect/A.wav", 100, 0, 0), CMSound::kPlayFailed);
    EXPECT_EQ(Render(10)[0], 0);
}

TEST_F(CMSoundTest, LoopingEffectRepeatsUntilStopped) {
    sound->PlaySound(1, "Sound/Effect/b.wav", 100, 0, 1);
    Render(2000);
    EXPECT_EQ(sound->m_ahEffectVoice[0]->GetStatus(), plat::audio::kPlaying);
    sound->PlaySound(1, "Sound/Effect/b.wav", 100, 0, 0);
    Render(2000);
    EXPECT_EQ(sound->m_ahEffectVoice[1]->GetStatus(), plat::audio::kDone);
}

struct PositionCase {
    const char* name;
    float sourceX, sourceY;
    int result;        // voice or -1
    float volume;      // the voice's library volume
    int side;          // -1 left louder, 0 centred, 1 right louder
};

class PositionalTest : public CMSoundTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionalTest, AttenuatesAndPansByDistanceAndSide) {
    const PositionCase& c = GetParam();
    // The listener stands at (1000, 500). Volume falls linearly to zero at distance 700: 350 away
    // gives 100 * (1 - 350 / 700) = 50. Exactly 700 still takes a voice at volume 0, while 700.5
    // returns -1.
    int r = sound->PlaySoundAt(4, "Sound/Effect/A.wav", 1000.0f, 500.0f, c.sourceX, c.sourceY, 0, 100);
    ASSERT_EQ(r, c.result) << c.name;
    if (r < 0) return;
    EXPECT_FLOAT_EQ(sound->m_ahEffectVoice[r]->Volume(), c.volume) << c.name;
    auto out = Render(10);
    if (c.side < 0) {
        EXPECT_GT(out[0], out[1]) << c.name;
    } else if (c.side > 0) {
        EXPECT_LT(out[0], out[1]) << c.name;
    } else {
        EXPECT_EQ(out[0], out[1]) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PositionalTest,
    ::testing::Values(PositionCase{"same_place", 1000.0f, 500.0f, 0, 1.0f, 0},
                      PositionCase{"edge_700_silent", 1700.0f, 500.0f, 0, 0.0f, 0},
                      PositionCase{"beyond_700", 1700.5f, 500.0f, -1, 0.0f, 0},
                      PositionCase{"left_350", 650.0f, 500.0f, 0, CMSound::ConvertVolume(50), -1},
                      PositionCase{"right_350", 1350.0f, 500.0f, 0, CMSound::ConvertVolume(50), 1},
                      PositionCase{"straight_above", 1000.0f, 150.0f, 0, CMSound::ConvertVolume(50), 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanCase {
    float distance;
    int magnitude;
};
class PositionalPanTest : public ::testing::TestWithParam<PanCase> {};

// The two x values choose the side: a source at 50 against a listener at 100 pans left, 150 pans
// right, and equal x stays at 0 whatever the distance.
TEST_P(PositionalPanTest, GrowsWithDistanceTowardsTheSource) {
    const PanCase& c = GetParam();
    EXPECT_EQ(CMSound::PositionalPan(c.distance, 100.0f, 50.0f), -c.magnitude);
    EXPECT_EQ(CMSound::PositionalPan(c.distance, 100.0f, 150.0f), c.magnitude);
    EXPECT_EQ(CMSound::PositionalPan(c.distance, 100.0f, 100.0f), 0);
}

// Up to 300 the values fit distance / 3 in whole numbers: 1 gives 0, 150 gives 50, 300 gives 100.
// Past that the pan dips to 99 at 400 and 510 and is back at 100 by 520.
INSTANTIATE_TEST_SUITE_P(Curve, PositionalPanTest,
                         ::testing::Values(PanCase{1.0f, 0}, PanCase{150.0f, 50}, PanCase{300.0f, 100},
                                           PanCase{400.0f, 99}, PanCase{510.0f, 99}, PanCase{520.0f, 100},
                                           PanCase{700.0f, 100}));

TEST_F(CMSoundTest, PositionalFailures) {
    EXPECT_EQ(sound->PlaySoundAt(5000, "Sound/Effect/A.wav", 0, 0, 0, 0, 0, 100), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlaySoundAt(5, "Sound/Effect/none.wav", 0, 0, 0, 0, 0, 100), CMSound::kPlayFailed);
    // The switch is for its callers to read.
    g_bSoundOn = 0;
    // Unlike PlaySound, PlaySoundAt plays with the switch off, so a caller that should be silent
    // has to check g_bSoundOn itself. TearDown turns it on again.
    EXPECT_EQ(sound->PlaySoundAt(5, "Sound/Effect/A.wav", 0, 0, 0, 0, 0, 100), 0);
}

TEST_F(CMSoundTest, ChannelsAreAddressedAndRangeChecked) {
    // StartChannel takes the channel first and the slot third; PlayOnChannel has them the other
    // way round. Both are plain integers, so swapping them still compiles.
    EXPECT_EQ(sound->StartChannel(3, "Sound/Effect/b.wav", 20, 100, 0, 1), 3);
    EXPECT_EQ(sound->StartChannel(3, "Sound/Effect/b.wav", 20, 100, 0, 1), -1);  // still playing
    EXPECT_EQ(sound->PlayOnChannel(20, "Sound/Effect/b.wav", 3, 100, 0, 1), -1);
    EXPECT_EQ(sound->StartChannel(24, "Sound/Effect/b.wav", 20, 100, 0, 1), -1);
    EXPECT_EQ(sound->StartChannel(-1, "Sound/Effect/b.wav", 20, 100, 0, 1), -1);
    EXPECT_EQ(sound->PlayOnChannel(20, "Sound/Effect/b.wav", 24, 100, 0, 1), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlayOnChannel(20, "Sound/Effect/b.wav", -5, 100, 0, 1), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlayOnChannel(5000, "Sound/Effect/b.wav", 4, 100, 0, 1), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlayOnChannel(21, "Sound/Effect/none.wav", 4, 100, 0, 1), CMSound::kPlayFailed);
    EXPECT_EQ(sound->PlayOnChannel(20, "Sound/Effect/b.wav", 0, 100, 0, 0), 0);
    // CheckChannelFree returns the channel's own number when it is free, so 0 is a success for
    // channel 0. Out of range is answered like busy, with -1.
    EXPECT_EQ(sound->CheckChannelFree(24), -1);
    EXPECT_EQ(sound->CheckChannelFree(5), 5);
    EXPECT_EQ(sound->CheckChannelFree(3), -1);
    sound->StopChannel(3);
    EXPECT_EQ(sound->CheckChannelFree(3), 3);
}

TEST_F(CMSoundTest, SetEffectVolumeRecentresPlayingEffects) {
    sound->PlaySound(1, "Sound/Effect/A.wav", 100, -100, 1);
    sound->SetEffectVolume(50);
    EXPECT_FLOAT_EQ(sound->m_ahEffectVoice[0]->Volume(), 0.5f);
    // The new volume is applied together with a centred pan: hard left (0.0) becomes 0.5 on a
    // voice already playing.
    EXPECT_FLOAT_EQ(sound->m_ahEffectVoice[0]->Pan(), 0.5f);
}

TEST_F(CMSoundTest, MusicStartsOnceAndRestartsWhenFinished) {
    EXPECT_EQ(sound->PlayMusic(1, "sound/bgm/field.mp3", 100, 0), 0);
    EXPECT_EQ(sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 0), 1);
    EXPECT_EQ(sound->PlayMusic(0, "SOUND/BGM/FIELD.MP3", 100, 0), 0);  // same file, still playing
    Render(20000);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kDone);
    // The name still matches, but a finished file is started again; only a playing one is left
    // alone.
    EXPECT_EQ(sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 0), 1);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kPlaying);
    EXPECT_EQ(sound->PlayMusic(0, "sound/bgm/town.mp3", 100, 1), 1);  // replaces it
    EXPECT_STREQ(sound->m_szMusicFile, "sound/bgm/town.mp3");
    Render(20000);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kPlaying);  // looping
}

TEST_F(CMSoundTest, MissingMusicStopsTheOldAndKeepsItsName) {
    sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 1);
    // A missing file still ends the old music, and the stored name stays that of the last file
    // that loaded, so the name alone doesn't show what is playing.
    EXPECT_EQ(sound->PlayMusic(0, "sound/bgm/none.mp3", 100, 1), 0);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kStopped);
    EXPECT_EQ(sound->m_pMusicData, nullptr);
    EXPECT_STREQ(sound->m_szMusicFile, "sound/bgm/field.mp3");
}

TEST_F(CMSoundTest, OverlongMusicPathIsRefusedWithoutChange) {
    sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 1);
    std::string longPath(300, 'a');
    // The length is refused before the old music is touched, unlike the missing file case.
    EXPECT_EQ(sound->PlayMusic(0, longPath.c_str(), 100, 1), 0);
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kPlaying);
}

TEST_F(CMSoundTest, ResetVoicesKeepsMusicAndEmptiesTheCache) {
    sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 1);
    sound->PlaySound(1, "Sound/Effect/A.wav", 100, 0, 1);
    sound->StartChannel(2, "Sound/Effect/b.wav", 2, 100, 0, 1);
    // Emptying the cache also frees the voices: the looping effect and the channel are both gone
    // afterwards, while music, held outside the slots, plays on.
    sound->ResetVoices();
    EXPECT_EQ(sound->GetMusicStatus(), plat::audio::kPlaying);
    EXPECT_EQ(sound->m_nLoadedBytes, 0);
    EXPECT_EQ(sound->m_apSoundData[1], nullptr);
    EXPECT_EQ(sound->FindFreeEffectVoice(), 0);
    EXPECT_EQ(sound->CheckChannelFree(2), 2);
    EXPECT_EQ(g_hDigitalDriver->VoiceCount(), 50u);
}

TEST_F(CMSoundTest, FocusLossMutesAndGainRestores) {
    sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 1);
    sound->PlaySound(1, "Sound/Effect/A.wav", 100, 0, 1);
    // Focus lost with the sound option on.
    DisableSound();
    // Stopping the music lets the later PlayMusic of the same file start it again; if it were
    // muted but still playing, that call would return 0.
    sound->StopMusic();
    sound->SetEffectVolume(0);
    sound->SetMusicVolume(0);
    sound->SetExtraVolume(0);
    auto out = Render(500);
    for (int16_t s : out) ASSERT_EQ(s, 0);
    EXPECT_EQ(sound->PlaySound(1, "Sound/Effect/A.wav", 100, 0, 0), CMSound::kPlayFailed);
    // Focus gained: the switch comes back and the stage music restarts.
    EnableSound();
    EXPECT_EQ(sound->PlayMusic(0, "sound/bgm/field.mp3", 100, 1), 1);
    EXPECT_EQ(sound->PlaySound(1, "Sound/Effect/A.wav", 100, 0, 0), 0);
    out = Render(3000);
    // The effect lasts 400 frames, so frames 0-299 hold effect and music, and frames from 1000 on
    // hold only music.
    EXPECT_GT(Rms(out, 0, 300, 0), 12000.0);   // effect and music
    EXPECT_GT(Rms(out, 1000, 3000, 0), 5000.0);  // music alone
}

TEST(CMSoundSilent, WithoutADeviceEveryCallReturnsAtOnce) {
    plat::audio::SetBackend(Backend::None);
    CMSound sound;
    EXPECT_EQ(sound.Init(), 0);
    EXPECT_EQ(g_hDigitalDriver, nullptr);
    EXPECT_EQ(sound.PlaySound(1, "x.wav", 100, 0, 0), CMSound::kPlayFailed);
    EXPECT_EQ(sound.PlaySoundAt(1, "x.wav", 0, 0, 0, 0, 0, 100), CMSound::kPlayFailed);
    EXPECT_EQ(sound.PlayOnChannel(1, "x.wav", 0, 100, 0, 0), CMSound::kPlayFailed);
    EXPECT_EQ(sound.FindFreeEffectVoice(), -1);
    EXPECT_EQ(sound.PlayMusic(0, "x.mp3", 100, 0), 0);
    EXPECT_EQ(sound.GetMusicStatus(), -1);
    // LoadSound and PlayVoice answer 1 without a device, so a 1 from them doesn't prove that
    // anything was loaded or played.
    EXPECT_EQ(sound.LoadSound(1, "x.wav"), 1);
    EXPECT_EQ(sound.PlayVoice(0, "sound/voice/x.mp3", 100, 0), 1);
    sound.StopEffect(-1);
    sound.ResetVoices();
    plat::audio::SetBackend(Backend::Auto);
}
