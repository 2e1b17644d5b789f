// The road of a skill from the server's list to the server's use request: the loopback field
// server sends the learned skills, the slot's use runs the rules, the execution and the
// booking leave the strike on the local player, the server receives request 118, and the
// player's action plays the strike and makes its effect.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "SkillRecords.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/MyPlayerSkillUse.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/LearnedSkills.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using skillrec::Record;

class SkillRoad : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_cJob1 = 1;
        g_MyInfoState.m_nGuildWarState = 0;
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 200;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        g_MyInfoState.m_aEquip[1].nItemID = 8110001;
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_nMP = g_MyInfoState.m_nMaxMP = 100;
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        fixture::MotionRecord rec;
        rec.name = "road";
        for (int i = 0; i < 32; ++i)
            rec.actions.push_back({0, "a", {fixture::Frame(1, 0), fixture::Frame(1, 0), fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader reader(bytes);
        motion = std::make_unique<jMotion>();
        motion->Read(reader);
        me.Reset();
        g_MySkillUse = MySkillUseFields();
        me.m_pMotion = motion.get();
        me.m_bActive = me.m_bShow = true;
        me.SetPos(1000, 600);
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        g_nMyPlayerIndex = 7;
        g_nTheme = 2, g_nStage = 1;
        skillrec::Load({Record(1002, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}})});
        Start();
    }
    void TearDown() override {
        me.m_AvatarWeapon.m_pSprite = nullptr;
        me.m_AvatarWeapon.m_pMotion = nullptr;
        g_MySkillUse = MySkillUseFields();
        g_MyStage.m_bFixedSpeed = false;
        g_pMyPlayer = nullptr;
        g_MyStage.m_pMyPlayer = nullptr;
        me.m_pMotion = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nMyPlayerIndex = -1;
        g_M000011Tbl = M000011Tbl();
        g_SeanceAlbum.m_aSlots[1].nId = -1;
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // The learned skills: 1002 at list 1, entry 0, level 1; pumped until it is in.
    void SendSkillList() { ASSERT_TRUE(fixture::SendBasicStrikeList(peer)); }

    // A weapon layer whose motion marks the strike's effect event on the middle frame of every
    // action, as a worn weapon's motion does.
    void WearWeapon() {
        for (int a = 0; a < 32; ++a)
            if (jMotionAction* act = motion->GetAction(a))
                if (jMotionFrame* f = act->GetFrame(1)) f->sEffect = 1;
        me.m_AvatarWeapon.m_bShown = 1;
        me.m_AvatarWeapon.m_pSprite = &sprite;
        me.m_AvatarWeapon.m_pMotion = motion.get();
        me.m_AvatarWeapon.m_nItemId = 8010001;
    }
    // The pooled effect of the kind, once the player's updates have made it.
    jObject_Effect* PlayUntilEffect(int kind) {
        for (int step = 0; step < 200; ++step) {
            me.Update();
            for (int i = 0; i < jProject::kEffects; ++i)
                if (jObject_Effect* e = project->GetEffect(i); e && e->m_bActive && e->m_nKind == kind) return e;
        }
        return nullptr;
    }

    jSprite sprite;
    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<jMotion> motion;
    jObject_MyPlayer me;
};

TEST_F(SkillRoad, TheSlotsUsePlaysTheBasicStrikeAndSends118) {
    SendSkillList();
    EXPECT_EQ(g_MyInfoState.GetSkillUseCount(1002), 0);
    g_MyStage.UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nMotionState, 1);
    EXPECT_EQ(me.m_sSkillEffectKind, 1543);
    EXPECT_EQ(me.GetAttackDamage(), 200);
    const _SKILL_INFO& s = g_MyInfoState.SkillList(1, nullptr)[0];
    EXPECT_EQ(s.nCoolTime, 80) << "2 s of the record";
    EXPECT_TRUE(s.bValue3);
    const auto sent = Received(118);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 32u);
    EXPECT_EQ(sent[0][12], 1) << "list";
    EXPECT_EQ(sent[0][13], 0) << "index";
    EXPECT_EQ(sent[0][14], 1) << "level";
    EXPECT_EQ(sent[0][15], 3) << "the record's target count";
    // The cooldown now holds the skill back: nothing more is sent.
    me.m_nMotionState = 0;
    g_MyStage.UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nMotionState, 0);
}

TEST_F(SkillRoad, TheActionPlaysTheUseMakesItsEffectAndFreesThePlayerWhenItEnds) {
    SendSkillList();
    WearWeapon();
    g_MyStage.m_bFixedSpeed = true;
    g_MyStage.UseSkill(1, 0, 0);
    ASSERT_EQ(me.m_nMotionState, 1);
    ASSERT_EQ(Received(118).size(), 1u);
    me.Update();
    EXPECT_TRUE(g_MySkillUse.bPlaying);
    EXPECT_EQ(me.m_nSkillStep, 1) << "the wind-up reads the attack step";
    const jObject_Effect* e = PlayUntilEffect(1543);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nAttack, 200) << "the strike's damage rides on its effect";
    // The action runs out: the steps and the fixed speed are cleared and the player is free.
    for (int step = 0; step < 200 && g_MySkillUse.bPlaying; ++step) {
        me.Update();
    }
    EXPECT_FALSE(g_MySkillUse.bPlaying);
    EXPECT_EQ(me.m_nMotionState, 0);
    EXPECT_EQ(me.m_nSpellState, 0);
    EXPECT_FALSE(g_MyStage.m_bFixedSpeed);
    EXPECT_EQ(me.m_nSkillID, 0);
}

TEST_F(SkillRoad, AStateCodeThatNoUseLeftStartsNoAction) {
    me.ChangeAction(0);
    me.m_nMotionState = 18;
    me.Update();
    EXPECT_FALSE(g_MySkillUse.bPlaying);
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(me.m_nMotionState, 18);
}

TEST_F(SkillRoad, ACardSkillsBookingSends581InsteadOf118) {
    SendSkillList();
    g_SeanceAlbum.m_aSlots[1].nId = 4400;
    _SKILL_INFO& s = g_MyInfoState.SkillList(1, nullptr)[0];
    ASSERT_TRUE(g_MyInfoState.OnSkillUsed(&s, g_M000011Tbl.Find(1002), 1, 0, true));
    const auto sent = Received(581);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 24u);
    int32_t card = 0, id = 0;
    std::memcpy(&card, sent[0].data() + 12, 4);
    std::memcpy(&id, sent[0].data() + 16, 4);
    EXPECT_EQ(card, 4400);
    EXPECT_EQ(id, 1002);
    EXPECT_EQ(sent[0][20], 3) << "the record's target count";
    // The stream is in order: a 118 sent with it would be in already.
    for (const fixture::ClientRequest& r : peer.Requests())
        EXPECT_NE(r.packet.size() >= 4 ? r.packet[2] | r.packet[3] << 8 : 0, 118);
}

}  // namespace
