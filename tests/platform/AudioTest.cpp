/*
 * Checks sound handling from file bytes to mixed output. WAV and MP3 images built by the fixtures
 * are decoded into Pcm and compared with their source tones, and voices from a driver are mixed
 * into sample buffers that can be compared exactly. The backend is a process-wide setting that
 * Driver::Open reads, so it must be chosen first. A voice needs its sound set before Start has any
 * effect, and in most mixer tests it advances by the frames that RenderHeadless is asked for,
 * which keeps those results independent of real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Audio.h"
#include "support/SoundFixtures.h"

using namespace plat::audio;

namespace {

// begin and end count frames; stride is the number of channels and offset picks one of them. An
// empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& s, size_t begin, size_t end, size_t stride = 1, size_t offset = 0) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = begin * stride + offset; i < end * stride && i < s.size(); i += stride, ++n)
        sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / n) : 0.0;
}

// Compares over the shorter of the two lengths. When either side is empty it returns a huge error,
// so a decode that gave nothing cannot pass as a perfect match.
double RmsError(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    size_t n = std::min(a.size(), b.size());
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return n ? std::sqrt(sum / n) : 1e9;
}

// The output is interleaved stereo, so frame f of a render has its left sample at 2 * f and its
// right one at 2 * f + 1.
std::unique_ptr<Driver> Headless() {
    SetBackend(Backend::Headless);
    return Driver::Open(44100, 16, 2);
}

}  // namespace

struct WavCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    std::vector<uint8_t> (*write)(int channels, const std::vector<int16_t>&);
    int channels;
    double maxRmsError;  // relative to the tone's amplitude
};

class WavDecodeTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecodeTest, DecodesOurWriterOutputCloseToTheSource) {
    const WavCase& c = GetParam();
    auto tone = fixture::SineTone(22050, c.channels, 4000, 441.0, 8000);
    Pcm pcm;
    // The writer runs twice on the same input. Both temporary buffers live until the end of the
    // full expression, so the data pointer stays valid during the decode.
    ASSERT_TRUE(DecodeWav(c.write(c.channels, tone).data(), c.write(c.channels, tone).size(), pcm)) << c.name;
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_EQ(pcm.channels, c.channels);
    // Block codecs may fill up their last block, so more frames than were written are accepted and
    // the extra ones are cut off before comparing.
    ASSERT_GE(pcm.Frames(), 4000u);
    std::vector<int16_t> head(pcm.samples.begin(), pcm.samples.begin() + tone.size());
    // The limit scales with the tone's amplitude of 8000: 0.05 allows an error of 400, while 0.0
    // for PCM demands identical samples.
    EXPECT_LE(RmsError(head, tone), c.maxRmsError * 8000) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTest,
    ::testing::Values(
        WavCase{"pcm16 mono", [](int ch, const std::vector<int16_t>& s) { return fixture::WavPcm16(22050, ch, s); }, 1, 0.0},
        WavCase{"pcm16 stereo", [](int ch, const std::vector<int16_t>& s) { return fixture::WavPcm16(22050, ch, s); }, 2, 0.0},
        WavCase{"ima mono", [](int ch, const std::vector<int16_t>& s) { return fixture::WavImaAdpcm(22050, ch, s); }, 1, 0.05},
        WavCase{"ima stereo", [](int ch, const std::vector<int16_t>& s) { return fixture::WavImaAdpcm(22050, ch, s, 512); }, 2, 0.05},
        WavCase{"ms adpcm mono", [](int ch, const std::vector<int16_t>& s) { return fixture::WavMsAdpcm(22050, ch, s); }, 1, 0.1},
        WavCase{"ms adpcm stereo", [](int ch, const std::vector<int16_t>& s) { return fixture::WavMsAdpcm(22050, ch, s, 512); }, 2, 0.1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces have to be replaced.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Eight-bit WAV samples are unsigned with silence at 128. Each is shifted to a signed value and
// scaled by 256, so 255 gives 127 * 256 = 32512 and 0 gives -32768.
TEST(WavDecode, EightBitPcmIsCentredOn128) {
    Pcm pcm;
    auto wav = fixture::WavPcm8(11025, 1, {128, 255, 0});
    ASSERT_TRUE(DecodeWav(wav.data(), wav.size(), pcm));
    ASSERT_EQ(pcm.samples.size(), 3u);
    EXPECT_EQ(pcm.samples[0], 0);
    EXPECT_EQ(pcm.samples[1], 127 << 8);
    EXPECT_EQ(pcm.samples[2], -128 << 8);
}

TEST(WavDecode, RefusesDamagedImages) {
    auto good = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 10, 100));
    auto noMagic = good;
    noMagic[0] = 'X';
    auto noChannels = good;
    // The count is a little-endian 16-bit value and the file is mono, so clearing the low byte
    // makes it zero.
    noChannels[22] = 0;  // channel count of the fmt chunk
    auto badTag = good;
    badTag[20] = 0x55;  // a codec we do not decode
    // Thirty bytes end inside the body of the fmt chunk, which starts at 20; twelve bytes hold
    // just the RIFF header with no chunk after it.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 30);
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 12);
    for (const auto* img : {&noMagic, &noChannels, &badTag, &truncated, &headerOnly}) {
        Pcm pcm;
        EXPECT_FALSE(DecodeWav(img->data(), img->size(), pcm));
        EXPECT_TRUE(pcm.samples.empty());
    }
    Pcm pcm;
    EXPECT_FALSE(DecodeWav(nullptr, 0, pcm));
}

TEST(WavDecode, HostileMsAdpcmBlocksDecodeToClampedNoise) {
    // Our writer's mono block of silence, then its codes and header overwritten as a hostile
    // file would: the step size and the prediction must stay inside what they can hold.
    const auto silence = fixture::WavMsAdpcm(22050, 1, fixture::ConstantTone(1, 500, 0));
    // Returns the offset of a chunk's body, past its four-byte id and four-byte length. The id has
    // to be present, since a failed search would give an offset past the end.
    auto chunk = [&](const char* id) {
        const auto at = std::search(silence.begin(), silence.end(), id, id + 4);
        return static_cast<size_t>(at - silence.begin()) + 8;
    };
    const size_t block = chunk("data");   // predictor, step, two samples, then codes
    const size_t coefs = chunk("fmt ") + 18 + 4;  // after cbSize, samples per block, pair count
    struct Case {
        const char* name;
        uint8_t codes;
        bool extremeStart;  // both header samples and the first coefficient pair at -32768
        size_t at;
        int16_t expected;
    } cases[] = {
        {"repeated -8", 0x88, false, 499, -32768},
        {"repeated +7", 0x77, false, 499, 32767},
        {"extreme prediction", 0x00, true, 2, 32767},
    };
    for (const auto& c : cases) {
        auto wav = silence;
        // The mono block header takes 1 + 2 + 2 + 2 = 7 bytes, and the codes follow. Each byte
        // holds two four-bit codes, so 0x88 is -8 twice and 0x77 is +7 twice.
        for (size_t i = block + 7; i < wav.size(); ++i) wav[i] = c.codes;
        if (c.extremeStart) {
            // The bytes 0x00, 0x80 are -32768 in little-endian order. Two products of -32768 *
            // -32768 add up to 2^31, one more than a signed 32-bit integer holds; divided by 256
            // that is still 8388608, so sample 2, the first one predicted, must be clamped to
            // 32767.
            for (size_t i : {block + 3, block + 5, coefs, coefs + 2}) wav[i] = 0x00, wav[i + 1] = 0x80;
        }
        Pcm pcm;
        ASSERT_TRUE(DecodeWav(wav.data(), wav.size(), pcm)) << c.name;
        ASSERT_EQ(pcm.samples.size(), 500u) << c.name;
        EXPECT_EQ(pcm.samples[c.at], c.expected) << c.name;
    }
}

// Ten mono samples take 20 bytes, but the length field now claims 65535. The decoder has to take
// the smaller amount and still succeed.
TEST(WavDecode, DataChunkLongerThanTheFileIsCutToWhatIsThere) {
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 10, 100));
    wav[40] = 0xFF;  // data length low byte: claims more than the file holds
    wav[41] = 0xFF;
    Pcm pcm;
    ASSERT_TRUE(DecodeWav(wav.data(), wav.size(), pcm));
    EXPECT_EQ(pcm.samples.size(), 10u);
}

// MP3 coding adds delay and padding, hence the wide tolerance on length. The level is measured
// away from both ends, and a sine with peak 10000 should have an RMS of about 7071.
TEST(Mp3Decode, DecodesAnEncodedToneAtItsLevel) {
    auto tone = fixture::SineTone(44100, 1, 22050, 440.0, 10000);
    auto mp3 = fixture::Mp3(44100, 1, tone);
    Pcm pcm;
    ASSERT_TRUE(DecodeMp3(mp3.data(), mp3.size(), pcm));
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_NEAR(double(pcm.Frames()), 22050.0, 4000.0);
    EXPECT_NEAR(Rms(pcm.samples, 3000, 18000), 10000 / std::sqrt(2.0), 800.0);
}

TEST(Mp3Decode, RefusesGarbage) {
    std::vector<uint8_t> junk(1000, 0x11);
    Pcm pcm;
    EXPECT_FALSE(DecodeMp3(junk.data(), junk.size(), pcm));
    EXPECT_FALSE(DecodeMp3(nullptr, 0, pcm));
}

struct PanCase {
    float pan;
    int left, right;
};

class MixerPanTest : public ::testing::TestWithParam<PanCase> {};

// Volume 0.5 turns 10000 into 5000. Pan leaves the nearer side at that level and lowers the other
// in proportion: at 0.25 the right side gets 5000 * 0.25 * 2 = 2500, and in the centre both stay
// full. Samples 98 and 99 are the last of the 50 frames.
TEST_P(MixerPanTest, ConstantToneRendersAtVolumeAndPan) {
    auto driver = Headless();
    ASSERT_TRUE(driver);
    Voice* v = driver->Allocate();
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 100, 10000));
    ASSERT_TRUE(v->SetWav(wav.data(), wav.size()));
    v->SetVolumePan(0.5f, GetParam().pan);
    v->Start();
    auto out = driver->RenderHeadless(50);
    EXPECT_EQ(out[0], GetParam().left);
    EXPECT_EQ(out[1], GetParam().right);
    EXPECT_EQ(out[98], GetParam().left);
    EXPECT_EQ(out[99], GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Pans, MixerPanTest,
                         ::testing::Values(PanCase{0.5f, 5000, 5000}, PanCase{0.0f, 5000, 0},
                                           PanCase{1.0f, 0, 5000}, PanCase{0.25f, 5000, 2500}));

TEST(Mixer, VoiceStatusFollowsPlayback) {
    auto driver = Headless();
    Voice* v = driver->Allocate();
    EXPECT_EQ(v->GetStatus(), kDone);  // allocated, not playing
    v->Start();                        // nothing set: stays free
    EXPECT_EQ(v->GetStatus(), kDone);
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 100, 1000));
    v->SetWav(wav.data(), wav.size());
    v->Start();
    EXPECT_EQ(v->GetStatus(), kPlaying);
    driver->RenderHeadless(60);
    EXPECT_EQ(v->GetStatus(), kPlaying);
    // The first render used 60 of the 100 frames, so the sound's last frame, 99, lands at frame 39
    // here and silence begins at frame 40.
    auto out = driver->RenderHeadless(60);
    EXPECT_EQ(v->GetStatus(), kDone);
    EXPECT_EQ(out[2 * 39], 1000);  // frame 99 of the sound
    EXPECT_EQ(out[2 * 40], 0);     // after its end
    // A finished voice can be started again without setting its sound anew. Stopping it by hand
    // gives a status different from running out.
    v->Start();
    v->Stop();
    EXPECT_EQ(v->GetStatus(), kStopped);
    EXPECT_EQ(driver->RenderHeadless(10)[0], 0);
}

TEST(Mixer, LoopCounts) {
    auto driver = Headless();
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 100, 1000));
    Voice* twice = driver->Allocate();
    Voice* forever = driver->Allocate();
    for (Voice* v : {twice, forever}) v->SetWav(wav.data(), wav.size());
    twice->SetLoopCount(2);
    // A count of 0 loops without end, while 2 plays the 100 frames twice, so the first voice drops
    // out of the sum at frame 200. Init later ends the endless one and puts the count back to 1.
    forever->SetLoopCount(0);
    twice->Start();
    forever->Start();
    auto out = driver->RenderHeadless(250);
    EXPECT_EQ(out[2 * 199], 2000);  // both voices
    EXPECT_EQ(out[2 * 200], 1000);  // only the endless one
    EXPECT_EQ(twice->GetStatus(), kDone);
    driver->RenderHeadless(10000);
    EXPECT_EQ(forever->GetStatus(), kPlaying);
    forever->Init();
    EXPECT_EQ(forever->GetStatus(), kDone);
    EXPECT_EQ(forever->LoopCount(), 1);
}

// At half the output rate, 100 frames last 200 output frames: the voice still plays after 190 and
// is done by 210.
TEST(Mixer, LowerRateSoundsAreStretchedToTheOutputRate) {
    auto driver = Headless();
    Voice* v = driver->Allocate();
    auto wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 100, 1000));
    v->SetWav(wav.data(), wav.size());
    v->Start();
    driver->RenderHeadless(190);
    EXPECT_EQ(v->GetStatus(), kPlaying);
    driver->RenderHeadless(20);
    EXPECT_EQ(v->GetStatus(), kDone);
}

// The two voices add up to 60000, beyond the 16-bit range. The mix must stop at 32767, as wrapping
// would turn the peak into -5536.
TEST(Mixer, SumsClipInsteadOfWrapping) {
    auto driver = Headless();
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 10, 30000));
    for (int i = 0; i < 2; ++i) {
        Voice* v = driver->Allocate();
        v->SetWav(wav.data(), wav.size());
        v->Start();
    }
    auto out = driver->RenderHeadless(5);
    EXPECT_EQ(out[0], 32767);
}

TEST(Driver, NoneBackendOpensNothing) {
    SetBackend(Backend::None);
    EXPECT_EQ(Driver::Open(44100, 16, 2), nullptr);
    SetBackend(Backend::Headless);
    EXPECT_EQ(Driver::Open(44100, 8, 2), nullptr);  // only 16-bit stereo is offered
}

TEST(Driver, SdlDummyDeviceStartsAndStopsAVoice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetBackend(Backend::Sdl);
    auto driver = Driver::Open(44100, 16, 2);
    ASSERT_TRUE(driver);
    EXPECT_FALSE(driver->IsHeadless());
    Voice* v = driver->Allocate();
    // The sound lasts a full second, long enough for the voice still to be playing when its status
    // is read right after Start.
    auto wav = fixture::WavPcm16(44100, 2, fixture::ConstantTone(2, 44100, 1000));
    ASSERT_TRUE(v->SetWav(wav.data(), wav.size()));
    v->Start();
    EXPECT_EQ(v->GetStatus(), kPlaying);
    v->Stop();
    EXPECT_EQ(v->GetStatus(), kStopped);
    driver->Release(v);
    EXPECT_EQ(driver->VoiceCount(), 0u);
    driver.reset();
    SetBackend(Backend::Auto);
}

TEST(Driver, HeadlessClientRunFollowsTheClock) {
    auto driver = Headless();
    driver->SetFollowClock(true);
    Voice* v = driver->Allocate();
    auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 441, 1000));  // 10 ms
    v->SetWav(wav.data(), wav.size());
    v->Start();
    // No frames are requested here; playback moves on with real time. The loop normally ends soon
    // after 10 ms, and its bound of 12000 waits of 5 ms, about a minute, keeps a stuck voice from
    // hanging the test.
    for (int i = 0; i < 12000 && v->GetStatus() == kPlaying; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(v->GetStatus(), kDone);
    EXPECT_TRUE(driver->Captured().empty());  // mixed into nothing
}
