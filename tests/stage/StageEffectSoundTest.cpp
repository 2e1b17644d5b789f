// The object loop's one sound of its own: a kind-3970 effect whose delayed hit comes due plays
// its blow once, from where the local player stands.
#include <cstring>
#include <memory>
#include <vector>

#include "StageFixture.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "platform/Audio.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

using stagefix::StageTest;

namespace {

// A sound file of known bytes lies in a temporary working directory, and the headless backend
// stands in for a sound device. The tests then ask two things after each object update: whether
// slot 243 was filled from that file, and how many effect voices are playing.
class StageBlowSound : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The backend is chosen before CMSound::Init, which opens the sound on it.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200));
        cwd.Dir().Write("sound/Mob_Effect/70_Attack2.wav", wav);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        stage->m_bLoaded = true;
        me.SetPos(100, 100);
        stage->m_pMyPlayer = &me;
    }
    void TearDown() override {
        // The global pointer is cleared before the object it points to is destroyed.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        StageTest::TearDown();
    }
    bool Loaded(int slot) const {
        // An empty slot counts as not loaded. Otherwise the slot must begin with exactly the bytes
        // of the file written in SetUp.
        return sound->m_apSoundData[slot] && std::memcmp(sound->m_apSoundData[slot], wav.data(), wav.size()) == 0;
    }
    int Playing() const {
        int n = 0;
        // The condition is 0 or 1, so the sum is the number of voices that are set and playing.
        for (HSAMPLE v : sound->m_ahEffectVoice) n += v && v->GetStatus() == plat::audio::kPlaying;
        return n;
    }
    jObject_Effect* Delayed(int kind, int steps) {
        jObject_Effect* e = stage->SpawnEffect(art.sprite.get(), art.motion.get(), kind, 0, 110.0, 100.0, 0, 1);
        e->m_bDelayed = 1;
        // With one step the first update uses up the delay and the second finds the hit due. With
        // none it is due at the first update.
        e->m_nDelay = steps;
        return e;
    }

    fixture::ScopedCwd cwd{"stageblow"};
    std::vector<uint8_t> wav;
    std::unique_ptr<CMSound> sound;
    jObject_MyPlayer me;
};

}  // namespace

TEST_F(StageBlowSound, TheBlowIsHeardOnceWhenItsDelayedHitComesDue) {
    Delayed(3970, 1);
    stage->UpdateObjects();  // the delay runs down: nothing yet
    EXPECT_FALSE(Loaded(243));
    stage->UpdateObjects();  // due now
    EXPECT_TRUE(Loaded(243));
    EXPECT_EQ(Playing(), 1);
    // The effect's hit is past, so a further update must not start a second voice.
    stage->UpdateObjects();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(StageBlowSound, OtherKindsStaySilent) {
    // Without a delay the hit is due at once, so the silence comes from the kind and not from
    // waiting.
    Delayed(3969, 0);
    stage->UpdateObjects();
    EXPECT_FALSE(Loaded(243));
    EXPECT_EQ(Playing(), 0);
}
