/*
 * Plays a short generated sound through the free sound functions and checks which voices are
 * running, then checks the volume and pan computed from distances. The functions work through two
 * globals, the player g_pMSound and the switch g_bSoundOn, which the fixture sets up and puts
 * back. The headless backend is chosen before the player is initialised.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

class EffectSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        cwd.Dir().Write("Sound/Effect/A.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 4000, 16000)));
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        // The global goes first, so that the sound functions can't reach a player that is being
        // destroyed.
        g_pMSound = nullptr;
        sound.reset();
        g_bSoundOn = 1;
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }
    int PlayingEffects() const {
        int n = 0;
        // A voice handle may be null, so it is tested before its status is asked for. The result
        // counts as 0 or 1.
        for (HSAMPLE v : sound->m_ahEffectVoice) n += v && v->GetStatus() == plat::audio::kPlaying;
        return n;
    }
    fixture::ScopedCwd cwd{"effectsound"};
    std::unique_ptr<CMSound> sound;
};

}  // namespace

TEST_F(EffectSoundTest, DisableStopsEverythingAndNothingPlaysUntilEnable) {
    PlayEffectSound(1, u"Sound/Effect/A.wav", 0, 1);
    ASSERT_EQ(PlayChannelSound(3, 1, u"Sound/Effect/A.wav", 0, 1), 3);
    ASSERT_EQ(PlayingEffects(), 1);
    DisableSound();
    EXPECT_EQ(g_bSoundOn, 0);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_NE(sound->m_ahChannelVoice[3]->GetStatus(), plat::audio::kPlaying);
    // With the switch off, the plain and the placed effect do nothing, and the channel form
    // reports it with -1.
    PlayEffectSound(1, u"Sound/Effect/A.wav");
    PlayEffectSoundAt(1, u"Sound/Effect/A.wav", 0, 0, 10, 0);
    EXPECT_EQ(PlayChannelSound(4, 1, u"Sound/Effect/A.wav"), -1);
    EXPECT_EQ(PlayingEffects(), 0);
    EnableSound();
    EXPECT_EQ(g_bSoundOn, 1);
    PlayEffectSound(1, u"Sound/Effect/A.wav");
    EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(EffectSoundTest, SwitchNeedsTheSoundPlayer) {
    g_pMSound = nullptr;
    DisableSound();  // no player: the switch stays as it was
    EXPECT_EQ(g_bSoundOn, 1);
    g_bSoundOn = 0;
    EnableSound();
    EXPECT_EQ(g_bSoundOn, 0);
}

// The result is the channel that was used, or -1 if nothing was started. Valid channels run from 0
// to 23, so 24 and -1 are refused just like a busy channel.
TEST_F(EffectSoundTest, ChannelSoundSkipsABusyChannel) {
    EXPECT_EQ(PlayChannelSound(0, 1, u"Sound/Effect/A.wav", 0, 1), 0);
    EXPECT_EQ(PlayChannelSound(0, 1, u"Sound/Effect/A.wav", 0, 1), -1);
    EXPECT_EQ(PlayChannelSound(23, 1, u"Sound/Effect/A.wav"), 23);
    EXPECT_EQ(PlayChannelSound(24, 1, u"Sound/Effect/A.wav"), -1);
    EXPECT_EQ(PlayChannelSound(-1, 1, u"Sound/Effect/A.wav"), -1);
}

// The limit itself still counts as near: 700 plays and 701 does not. The refused call comes first,
// so the count of 1 belongs to the second call.
TEST_F(EffectSoundTest, WorldSoundBeyond700PixelsIsNotPlayed) {
    PlayEffectSoundAt(1, u"Sound/Effect/A.wav", 0, 0, 701, 0);
    EXPECT_EQ(PlayingEffects(), 0);
    PlayEffectSoundAt(1, u"Sound/Effect/A.wav", 0, 0, 700, 0);
    EXPECT_EQ(PlayingEffects(), 1);
}

namespace {
// lx and ly are the listener's position, sx and sy the source's.
struct PanCase {
    float lx, ly, sx, sy;
    int volume, pan;
};
class PanVolumeTest : public ::testing::TestWithParam<PanCase> {};
void PrintTo(const PanCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(PanVolumeTest, StepsAtFiveHundredPixels) {
    const PanCase& c = GetParam();
    const auto [volume, pan] = ComputeSoundPanVolume(c.lx, c.ly, c.sx, c.sy);
    EXPECT_EQ(volume, c.volume);
    EXPECT_EQ(pan, c.pan);
}

// Nothing lies between the two steps: at 499 the sound is at volume 100 in the centre, and from
// 500 on it is at volume 0 with the pan fully to one side. The sign comes from x alone, and equal
// x counts as +100. The slanted row has sqrt(300² + 400²) = 500, which shows that the straight
// distance is used.
INSTANTIATE_TEST_SUITE_P(Distances, PanVolumeTest,
                         ::testing::Values(PanCase{0, 0, 0, 0, 100, 0},        // clamped up to 1
                                           PanCase{0, 0, 499, 0, 100, 0},
                                           PanCase{0, 0, 500, 0, 0, 100},      // listener left of the source
                                           PanCase{500, 0, 0, 0, 0, -100},     // listener right of the source
                                           PanCase{2000, 0, 0, 0, 0, -100},    // clamped down to 500
                                           PanCase{0, 0, 300, 400, 0, 100},    // 500 along a slant
                                           PanCase{0, 0, 0, 600, 0, 100}));    // straight above: not right
