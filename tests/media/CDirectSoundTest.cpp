/*
 * Exercises music playback, wave file reading and writing, sounds with several copies, and
 * streaming buffers on a headless audio backend. RenderHeadless mixes the requested number of
 * frames and returns them as interleaved stereo samples, and this is also what moves playback
 * forward. Tests therefore control time by how many frames they render. Init or Initialize has to
 * succeed before anything can sound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "media/sound/CDirectSound.h"
#include "platform/Audio.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

using plat::audio::Backend;

namespace {

class DirectSoundTest : public ::testing::Test {
protected:
    // The backend is chosen before a test body calls Init. theme.wav holds 1000 frames at a
    // constant 8000, so expected samples follow by simple arithmetic.
    void SetUp() override {
        plat::audio::SetBackend(Backend::Headless);
        dir.Write("Music/theme.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 1000, 8000)));
        dir.Write("Music/song.mp3", fixture::Mp3(44100, 1, fixture::SineTone(44100, 1, 4410, 440.0, 8000)));
    }
    void TearDown() override { plat::audio::SetBackend(Backend::Auto); }
    // Must stay above dir, which refers into it: members are built in declaration order.
    fixture::ScopedCwd cwd{"dsound"};
    const fixture::FixtureDir& dir = cwd.Dir();
};

}  // namespace

struct GraphCase {
    float factor;
    int32_t volume;
};
class GraphVolumeTest : public ::testing::TestWithParam<GraphCase> {};

// Linear with clamping: 0.5 gives (0.5 - 1) * 5000 = -2500, while 2.0 and -1.0 stop at the ends.
TEST_P(GraphVolumeTest, FactorMapsOntoMinus5000ToZero) {
    EXPECT_EQ(CDirectSound::GraphVolume(GetParam().factor), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Factors, GraphVolumeTest,
                         ::testing::Values(GraphCase{1.0f, 0}, GraphCase{0.0f, -5000}, GraphCase{0.5f, -2500},
                                           GraphCase{2.0f, 0}, GraphCase{-1.0f, -5000}));

// Amplitude is 10^(hundredths / 2000), so -2000 gives 10^-1 = 0.1. At -10000 the result is zero
// rather than 0.00001, and positive input is held at 1.
TEST(DecibelLevel, HundredthsOfADecibelToLinear) {
    EXPECT_FLOAT_EQ(LevelFromHundredthsDb(0), 1.0f);
    EXPECT_FLOAT_EQ(LevelFromHundredthsDb(-10000), 0.0f);
    EXPECT_NEAR(LevelFromHundredthsDb(-2000), 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(LevelFromHundredthsDb(500), 1.0f);
}

TEST_F(DirectSoundTest, InitSetsThePrimaryFormat) {
    CDirectSound ds;
    ASSERT_EQ(ds.Init(nullptr), 1);
    EXPECT_EQ(ds.m_PrimaryFormat.wFormatTag, 1);
    EXPECT_EQ(ds.m_PrimaryFormat.nChannels, 2);
    EXPECT_EQ(ds.m_PrimaryFormat.nSamplesPerSec, 44100u);
    EXPECT_EQ(ds.m_PrimaryFormat.nAvgBytesPerSec, 176400u);
    EXPECT_EQ(ds.m_PrimaryFormat.nBlockAlign, 4);
    EXPECT_EQ(ds.m_PrimaryFormat.wBitsPerSample, 16);
    EXPECT_FLOAT_EQ(ds.m_fVolume, 1.0f);
    EXPECT_EQ(ds.m_nState, CDirectSound::kStopped);
}

TEST_F(DirectSoundTest, InitFailsWithoutADevice) {
    plat::audio::SetBackend(Backend::None);
    CDirectSound ds;
    EXPECT_EQ(ds.Init(nullptr), 0);
    ds.PlayMusic("Music/theme.wav", nullptr);
    EXPECT_EQ(ds.m_nState, CDirectSound::kStopped);
}

TEST_F(DirectSoundTest, MusicPlaysPausesResumesAndStops) {
    CDirectSound ds;
    ASSERT_EQ(ds.Init(nullptr), 1);
    ds.PlayMusic("Music/theme.wav", nullptr);
    EXPECT_EQ(ds.m_nState, CDirectSound::kPlaying);
    EXPECT_EQ(ds.m_strFile, "Music/theme.wav");
    EXPECT_EQ(ds.m_pDirectSound->RenderHeadless(10)[0], 8000);
    ds.Pause();
    EXPECT_EQ(ds.m_nState, CDirectSound::kPaused);
    EXPECT_EQ(ds.m_pDirectSound->RenderHeadless(10)[0], 0);
    ds.Resume();
    EXPECT_EQ(ds.m_nState, CDirectSound::kPlaying);
    ds.SetVolume(0.0f);  // -5000: a level of 10^-2.5
    // The lowest volume is not silence: 8000 * 0.00316 leaves about 25.
    EXPECT_NEAR(ds.m_pDirectSound->RenderHeadless(10)[0], 8000 * 0.00316, 2);
    ds.Stop();
    EXPECT_EQ(ds.m_nState, CDirectSound::kStopped);
    EXPECT_TRUE(ds.m_strFile.empty());
    ds.PlayMusic("Music/song.mp3", nullptr);
    EXPECT_EQ(ds.m_nState, CDirectSound::kPlaying);
    EXPECT_FLOAT_EQ(ds.m_fVolume, 0.0f);  // the stored volume applies to the new file
}

TEST_F(DirectSoundTest, SameFileWhilePlayingIsLeftAlone) {
    CDirectSound ds;
    ds.Init(nullptr);
    ds.PlayMusic("Music/theme.wav", nullptr);
    ds.m_pDirectSound->RenderHeadless(500);
    ds.PlayMusic("Music/theme.wav", nullptr);
    auto out = ds.m_pDirectSound->RenderHeadless(600);
    // 500 + 600 frames cross the end at 1000. Index 2 * 499 is the left sample of the last tone
    // frame.
    EXPECT_EQ(out[2 * 499], 8000);
    EXPECT_EQ(out[2 * 500], 0);  // not restarted: it ended at frame 1000
}

TEST_F(DirectSoundTest, WaveFileWritesAndReadsBack) {
    CWaveFile out;
    WaveFormatEx fmt{1, 1, 22050, 44100, 2, 16, 0};
    ASSERT_TRUE(out.Create("Music/recorded.wav", fmt));
    const uint8_t data[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(out.Write(data, 6));
    ASSERT_TRUE(out.Close());
    auto bytes = fixture::ReadAll(dir.Path() / "Music" / "recorded.wav");
    // RIFF header 12, fmt chunk 8 + 18 = 26, fact chunk 12, data header 8 and 6 bytes of samples.
    // The fact chunk therefore starts at 12 + 26 = 38 and its sample count at 46.
    ASSERT_GE(bytes.size(), 12u + 26u + 12u + 8u + 6u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 42), "fact");
    EXPECT_EQ(bytes[46], 3);  // three 2-byte samples
    CWaveFile in;
    // The name in different case must still find the file just written.
    ASSERT_TRUE(in.Open("music/RECORDED.wav"));
    EXPECT_EQ(in.Format().nSamplesPerSec, 22050u);
    EXPECT_EQ(in.DataSize(), 6u);
    uint8_t back[8] = {};
    EXPECT_EQ(in.Read(back, 8), 6u);
    EXPECT_EQ(back[5], 6);
    EXPECT_EQ(in.Read(back, 8), 0u);
}

TEST_F(DirectSoundTest, WaveFileRefusesDamagedData) {
    // The explicit length 12 keeps the embedded zero bytes, which would otherwise end the string.
    // The result has a RIFF header but no chunks.
    dir.Write("Music/bad.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
    CWaveFile in;
    EXPECT_FALSE(in.Open("Music/bad.wav"));
    EXPECT_FALSE(in.Open("Music/none.wav"));
}

TEST_F(DirectSoundTest, SoundCopiesOverlapAndLoop) {
    CSoundManager mgr;
    ASSERT_EQ(mgr.Initialize(nullptr, 2, 2, 22050, 16), 1);
    EXPECT_EQ(mgr.m_PrimaryFormat.nSamplesPerSec, 22050u);
    auto sound = mgr.Create("Music/theme.wav", 2);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->m_nBufferSize, 2000u);
    EXPECT_TRUE(sound->Play(0, 0));
    // The first copy is still busy, so this takes the second; 8000 + 8000 = 16000 below.
    EXPECT_TRUE(sound->Play(0, CSound::kPlayLooping));
    EXPECT_EQ(mgr.m_pDirectSound->RenderHeadless(10)[0], 16000);  // both copies sound
    mgr.m_pDirectSound->RenderHeadless(5000);
    EXPECT_TRUE(sound->IsPlaying());  // the looping copy
    sound->SetVolume(-2000);
    EXPECT_NEAR(mgr.m_pDirectSound->RenderHeadless(10)[0], 800, 2);
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(mgr.Create("Music/none.wav", 1));
}

TEST_F(DirectSoundTest, StreamingFillsEachFinishedPart) {
    std::vector<uint8_t> samples;
    for (int i = 1; i <= 10; ++i) samples.push_back(static_cast<uint8_t>(i));
    dir.Write("Music/short.wav", fixture::WavPcm8(8000, 1, samples));
    CSoundManager mgr;
    ASSERT_EQ(mgr.Initialize(nullptr, 2, 2, 44100, 16), 1);
    // Two parts of 4 bytes each: creation preloads bytes 1 to 8, and each notification refills the
    // part that has just finished, starting with part 0.
    auto stream = mgr.CreateStreaming("Music/short.wav", 2, 4);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Buffer(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    stream->HandleNotification(false);  // part 0 played: the rest, then 8-bit silence
    EXPECT_EQ(stream->Buffer(), (std::vector<uint8_t>{9, 10, 128, 128, 5, 6, 7, 8}));
    stream->HandleNotification(false);
    EXPECT_EQ(stream->Buffer(), (std::vector<uint8_t>{9, 10, 128, 128, 128, 128, 128, 128}));
    // Part 0, with the last real samples 9 and 10, has now played, so the stream can stop without
    // losing sound.
    stream->HandleNotification(false);
    EXPECT_TRUE(stream->m_bStopped);

    auto looping = mgr.CreateStreaming("Music/short.wav", 2, 4);
    looping->HandleNotification(true);
    // Looping goes back to the file's start inside a part: 9 and 10, then 1 and 2.
    EXPECT_EQ(looping->Buffer(), (std::vector<uint8_t>{9, 10, 1, 2, 5, 6, 7, 8}));
    for (int i = 0; i < 10; ++i) looping->HandleNotification(true);
    EXPECT_FALSE(looping->m_bStopped);
    EXPECT_FALSE(mgr.CreateStreaming("Music/short.wav", 0, 4));
}
