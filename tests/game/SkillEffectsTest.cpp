// The skill effects of the local player and of another player: the kinds that make one, the
// caster's values they copy, and the sounds they play when in view.
#include <gtest/gtest.h>

#include <memory>

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Player.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"
#include "support/StageActionFixture.h"
#include "ui/ChatLine.h"

namespace {

using stageaction::StageActionTest;

// Counts real voices to tell whether an effect made a sound. The headless backend lets them run
// without an audio device, and the short list of wave files decides which kinds can be heard.
class SkillEffects : public StageActionTest {
protected:
    SkillEffects() : StageActionTest({1}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        const auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 40000, 16000));
        for (const char* f : {"sound/Cha_Effect/Cha_bow.wav", "sound/Cha_Effect/Cha_MJ_length.wav"})
            cwd.Dir().Write(f, wav);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        // The stage reaches the sound through this global, while the fixture keeps the ownership.
        g_pMSound = sound.get();
        g_bEffectHide = false;
        me.SetPos(300, 300);  // in the view of a camera at the origin
        other.m_bActive = other.m_bShow = true;
        other.m_nServerId = 55;
        other.SetPos(320, 300);
    }
    void TearDown() override {
        // Effects that a test left active are reset while the project and the sound still exist.
        for (int i = 0; i < jProject::kEffects; ++i)
            if (jObject_Effect* e = project->GetEffect(i); e && e->m_bActive) e->Reset();
        // Cleared before the object is destroyed, so that the global never points at a dead
        // CMSound.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bEffectHide = false;
        StageActionTest::TearDown();
    }
    // A voice that was never opened is null and counts as 0.
    int Playing() const {
        int n = 0;
        for (HSAMPLE v : sound->m_ahEffectVoice) n += v && v->GetStatus() == plat::audio::kPlaying;
        return n;
    }
    // Stops what earlier calls started, so that Playing afterwards counts the next effect alone.
    void Silence() {
        for (HSAMPLE v : sound->m_ahEffectVoice)
            if (v) v->Stop();
    }
    std::unique_ptr<CMSound> sound;
    jObject_Player other;
};

TEST_F(SkillEffects, KindsAndSoundsOfTheLocalPlayer) {
    // The first three kinds make no effect at all, 10000 makes one without a sound, and 1003 makes
    // one although its sound cannot be loaded.
    struct Case {
        int kind;
        bool made;
        int sounds;
    } cases[] = {{2001, false, 0}, {999, false, 0}, {0, false, 0}, {10000, true, 0}, {10001, true, 1},
                 {1166, true, 1},  {1002, true, 1}, {1003, true, 0}};  // 1003's file is not there
    for (const Case& c : cases) {
        Silence();
        jObject_Effect* e = stage->CreateMySkillEffect(&me, c.kind, 40, 1, 0, 0);
        EXPECT_EQ(e != nullptr, c.made) << c.kind;
        EXPECT_EQ(Playing(), c.sounds) << c.kind;
        if (e) {
            EXPECT_EQ(e->m_nAttack, 40) << c.kind;
            e->Reset();
        }
    }
    // Off screen, or without playSound: the effect, no sound.
    Silence();
    // At x 3000 the caster is out of view with sound asked for; back at 300 the fourth argument is
    // 0 instead. One count after both calls is enough, as neither may play.
    me.SetPos(3000, 300);
    EXPECT_NE(stage->CreateMySkillEffect(&me, 10001, 0, 1, 0, 0), nullptr);
    me.SetPos(300, 300);
    EXPECT_NE(stage->CreateMySkillEffect(&me, 10001, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(Playing(), 0);
    // Hidden effects: none at all.
    g_bEffectHide = true;
    EXPECT_EQ(stage->CreateMySkillEffect(&me, 1002, 0, 1, 0, 0), nullptr);
    EXPECT_EQ(stage->CreatePlayerSkillEffect(&other, 1002, 0, 1), nullptr);
}

TEST_F(SkillEffects, AnotherPlayersEffectPlaysNoBowRuleAndLeaves1166Silent) {
    // Both kinds give one sound when the local player casts them, and none here. Kind 1002 below
    // still plays, so the silence belongs to the kinds and not to the other player.
    for (int kind : {10001, 1166}) {
        Silence();
        EXPECT_NE(stage->CreatePlayerSkillEffect(&other, kind, 0, 1), nullptr) << kind;
        EXPECT_EQ(Playing(), 0) << kind;
    }
    Silence();
    EXPECT_NE(stage->CreatePlayerSkillEffect(&other, 1002, 0, 1), nullptr);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SkillEffects, TheCasterSnapshotAndTheFactionSide) {
    // Faction 2 hands on its side, 1 or 0, as the effect's second value. Faction 3 hands on
    // itself: side 0 still gives 3.
    struct Case {
        uint8_t faction;
        int8_t side;
        int second;
    } cases[] = {{2, 1, 1}, {2, 0, 0}, {1, 1, 1}, {3, 0, 3}};
    for (const Case& c : cases) {
        me.m_byFaction = c.faction, me.m_chWarSide = c.side;
        me.m_byLevel = 33;
        jObject_Effect* e = stage->CreateMySkillEffect(&me, 10000, 0, 0, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_byCasterSnapA, c.faction);
        EXPECT_EQ(e->m_byCasterWarSide, c.second) << int(c.faction) << " " << int(c.side);
        EXPECT_EQ(e->m_byLevel, 33);
        e->Reset();
        // Another player keeps the side in m_chSide, the local player in m_chWarSide; the outcome
        // has to be the same.
        other.m_byFaction = c.faction, other.m_chSide = c.side;
        e = stage->CreatePlayerSkillEffect(&other, 10000, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_byCasterWarSide, c.second) << "another player, " << int(c.faction);
        e->Reset();
    }
}

}  // namespace
