// The skill states without an aura of their own, end to end through the loopback field server
// (plain and wrapped): the kite form (383), the shadow copy (391), the plain states and flags
// (399, 403, 404), the aura pair of 10410 and 13411 with its job-14 form (402) and the toggle
// end with the counter skills' states (478).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerStateFixture.h"
#include "objects/jObject_PlayerShadow.h"
#include "support/BuffBarHolder.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"

namespace {

using namespace statefix;

// The index is 16 bits wide here, unlike the 32-bit index of the builders below. With n = 4 Body
// leaves the kind out, since 16 - 12 + 2 = 6 runs past the body, while the index and the flag at
// 14 still fit.
Bytes Kite383(int16_t index, uint8_t on, int16_t kind, size_t n = 8) {
    return Body(n, {{12, 2, index}, {14, 1, on}, {16, 2, kind}});
}
Bytes IdByte(int32_t index, uint8_t value) { return Body(8, {{12, 4, index}, {16, 1, value}}); }
Bytes IdInt(int32_t index, int32_t value) { return Body(8, {{12, 4, index}, {16, 4, value}}); }
Bytes Toggle478(int32_t index, int32_t skill, uint8_t state) {
    return Body(12, {{12, 4, index}, {16, 4, skill}, {20, 1, state}});
}

class PlayerSkillFlags : public PlayerStateTest {
protected:
    fixture::BuffBarHolder buffs;
    fixture::BuffBarHolder states{32100};
};

}  // namespace

TEST_F(PlayerSkillFlags, AKiteWithItsPicturesFliesAndPullsThePlayerRound) {
    fixture::ScopedCwd cwd("kite383");
    cwd.Dir().Write("kite_wire.spr", fixture::SimpleSprite(1));
    // The frame counts tell the pictures apart: 3 frames mean that kite 1 was loaded, 2 frames
    // kite 2.
    cwd.Dir().Write("Shield_kite_1.spr", fixture::SimpleSprite(3));
    cwd.Dir().Write("Shield_kite_2.spr", fixture::SimpleSprite(2));
    struct Case {
        bool local;
        int16_t kind;
        size_t bodyBytes;  // 4: the 16-byte message, whose kind reads 0
        // The picture follows the kind that was read, not the one passed in: kind 2 gives 2 frames
        // with an 8-byte body, but 3 frames with a 4-byte body, where the kind reads 0 and the
        // first kite is taken.
        int frames;
        bool wrapped;
    } const cases[] = {{false, 2, 8, 2, false}, {true, 1, 8, 3, true}, {false, 7, 4, 3, true}, {true, 2, 4, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.local ? " local" : " other") + " " + std::to_string(c.bodyBytes));
        // Set again for each case, because a local kite stops the player at speed 0 and another
        // player's kite must leave the 5 alone.
        me.m_fSpeed = 5.0f;
        ASSERT_TRUE(Send(383, Kite383(c.local ? kMe : kOther, 1, c.kind, c.bodyBytes), c.wrapped));
        // The parameter is generic so that the same checks take the local player and a pool slot.
        // A failed ASSERT_NE returns from the lambda only, which is enough to keep the frame count
        // from being read through a null sprite.
        auto check = [&](auto& p) {
            EXPECT_TRUE(p.m_Kite.m_bActive);
            EXPECT_EQ(p.m_byKiteFlag, 1);
            ASSERT_NE(p.m_Kite.m_pKiteSprite, nullptr);
            EXPECT_EQ(p.m_Kite.m_pKiteSprite->GetFrameCount(), c.frames);
            // The side is not in the message, so the check ties the facing to whichever side the
            // kite took: -1 for left, 1 for right.
            EXPECT_EQ(p.GetDirection(), p.m_Kite.m_bLeft ? -1 : 1);
            EXPECT_EQ(p.GetAction(), 14);
        };
        if (c.local) {
            check(me);
            EXPECT_FLOAT_EQ(me.m_fSpeed, 0.0f);
        } else {
            check(Slot(2));
            check(Slot(5));
            EXPECT_FLOAT_EQ(me.m_fSpeed, 5.0f);
        }
        // Any flag but 1 takes the kite down.
        ASSERT_TRUE(Send(383, Kite383(c.local ? kMe : kOther, 2, c.kind), !c.wrapped));
        auto down = [&](auto& p) {
            EXPECT_FALSE(p.m_Kite.m_bActive);
            EXPECT_EQ(p.m_Kite.m_pKiteSprite, nullptr);
            EXPECT_EQ(p.m_byKiteFlag, 0);
            EXPECT_EQ(p.GetAction(), 0);
        };
        if (c.local) {
            down(me);
        } else {
            down(Slot(2));
            down(Slot(5));
        }
    }
}

TEST_F(PlayerSkillFlags, AKiteWithoutItsPicturesLeavesThePlayerAsItIs) {
    fixture::ScopedCwd cwd("kite383none");
    cwd.Dir().Write("kite_wire.spr", fixture::SimpleSprite(1));  // no kite of kind 3
    // Action 2 is neither the kite's 14 nor the 0 of a kite taken down, so finding it again later
    // shows that the failed load left the action alone.
    Slot(2).ChangeAction(2);
    Slot(2).SetDirection(-1);
    ASSERT_TRUE(Send(383, Kite383(kOther, 1, 3)));
    EXPECT_FALSE(Slot(2).m_Kite.m_bActive);
    EXPECT_EQ(Slot(2).m_Kite.m_pWireSprite, nullptr) << "the wire is released with it";
    EXPECT_EQ(Slot(2).m_byKiteFlag, 0);
    EXPECT_EQ(Slot(2).GetAction(), 2);
    EXPECT_EQ(Slot(2).GetDirection(), -1);
}

TEST_F(PlayerSkillFlags, TheShadowMessageSummonsAndFadesAnotherPlayersShadow) {
    // Scans the pool anew at each call, so a result is only as fresh as its call; inactive shadows
    // and those of other owners don't count.
    auto shadows = [&] {
        std::vector<jObject_PlayerShadow*> out;
        for (int i = 0; i < jProject::kShadows; ++i)
            if (jObject_PlayerShadow* s = project->m_Shadows.Get(i); s && s->m_bActive && s->m_nServerId == kOther)
                out.push_back(s);
        return out;
    };
    ASSERT_TRUE(Send(391, IdInt(kOther, 2), true));
    ASSERT_EQ(shadows().size(), 1u);
    ASSERT_TRUE(Send(391, IdInt(kOther, 1)));
    ASSERT_EQ(shadows().size(), 1u) << "the old shadow is removed before a new one";
    ASSERT_TRUE(Send(391, IdInt(kOther, 0), true));
    const auto left = shadows();
    // The fading shadow is still active, so the scan still finds it: fade state 2 with the alpha
    // still at 255.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->m_nFadeState, 2);
    EXPECT_FLOAT_EQ(left[0]->m_fAlpha, 255.0f);
}

TEST_F(PlayerSkillFlags, ThePlainStatesStoreTheirByteOrFlag) {
    struct Case {
        uint16_t id;
        int32_t skill;
        uint8_t state;
        uint8_t stored;
        // A pointer to member lets one table drive three fields. 399 stores its byte as it comes,
        // 3 as 3, while 403 and 404 store 1 for state 1 and 0 for the 2 and the 255.
        uint8_t PlayerSkillStateFields::*field;
    } const cases[] = {
        {399, 10110, 3, 3, &PlayerSkillStateFields::m_byState10110},
        {399, 10110, 0, 0, &PlayerSkillStateFields::m_byState10110},
        {403, 31402, 1, 1, &PlayerSkillStateFields::m_bFlag31402},
        {403, 31402, 2, 0, &PlayerSkillStateFields::m_bFlag31402},
        {404, 32402, 1, 1, &PlayerSkillStateFields::m_bFlag32402},
        {404, 32402, 255, 0, &PlayerSkillStateFields::m_bFlag32402},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " state " + std::to_string(c.state));
        // Takes back the skill that the case before learned further down; otherwise the check for
        // a skill not learned would find it learned. The loaded flag is set again after the reset.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        // 77 is none of the stored values 0, 1 and 3, so an untouched field can't pass for a
        // stored one. The casts give the list one element type.
        for (auto* p : {static_cast<PlayerSkillStateFields*>(&me), static_cast<PlayerSkillStateFields*>(&Slot(2)),
                        static_cast<PlayerSkillStateFields*>(&Slot(5))})
            p->*c.field = 77;
        buffs.Show({c.skill});
        states.Show({c.skill});
        ASSERT_TRUE(Send(c.id, IdByte(kOther, c.state), c.state % 2 == 1));
        EXPECT_EQ(Slot(2).*c.field, c.stored);
        EXPECT_EQ(Slot(5).*c.field, c.stored);
        ASSERT_TRUE(Send(c.id, IdByte(kMe, c.state)));
        EXPECT_EQ(me.*c.field, 77) << "not learned: the local player keeps its state";
        fixture::SkillAt(1, 5, c.skill);
        ASSERT_TRUE(Send(c.id, IdByte(kMe, c.state), true));
        EXPECT_EQ(me.*c.field, c.stored);
        // The icons follow the state byte and not the stored flag: 403 with state 2 stores 0, yet
        // its icons stay.
        EXPECT_EQ(buffs.Shows(c.skill), c.state != 0) << "state 0 takes the icons away";
        EXPECT_EQ(states.Shows(c.skill), c.state != 0);
    }
}

TEST_F(PlayerSkillFlags, TheAuraPairShowsItsEffectsAndKeepsTheStagesFlags) {
    struct Case {
        int8_t code;
        int kind;  // 0: no effect
        int flagA, flagB;  // after the message, from A = B = 1 (-1: unchanged)
        bool wrapped;
    } const cases[] = {
        {12, 2736, 1, 1, false}, {10, 0, 0, 1, true}, {11, 0, 0, 1, false}, {2, 2517, 1, 1, true},
        {0, 0, 1, 0, false},     {1, 0, 1, 0, true},  {3, 0, 1, 0, false},  {13, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        ClearPool();
        // Both flags start at 1, so a 0 afterwards names the flag that the code cleared: codes 10
        // and 11 clear A, codes 0, 1, 3 and 13 clear B.
        for (int slot : {2, 5}) g_MyStage.m_abPeerAuraA[slot] = g_MyStage.m_abPeerAuraB[slot] = 1;
        ASSERT_TRUE(Send(402, IdByte(kOther, static_cast<uint8_t>(c.code)), c.wrapped));
        for (int slot : {2, 5}) {
            EXPECT_EQ(g_MyStage.m_abPeerAuraA[slot], c.flagA) << slot;
            EXPECT_EQ(g_MyStage.m_abPeerAuraB[slot], c.flagB) << slot;
        }
        const auto made = PoolOfKind(c.kind ? c.kind : 2736);
        ASSERT_EQ(made.size(), c.kind ? 2u : 0u);
        for (jObject_Effect* e : made) {
            EXPECT_EQ(e->m_nServerId, kOther);
            // The effect sits 45 above the players, whose y is 500.
            EXPECT_DOUBLE_EQ(e->GetY(), 455.0);
            if (c.kind == 2736) {
                EXPECT_EQ(e->m_bFade, 0);
                EXPECT_FLOAT_EQ(e->m_fAlpha, 255.0f);
            } else {
                EXPECT_EQ(e->GetAction(), 2);
            }
        }
        EXPECT_TRUE(PoolOfKind(2517).empty() || c.kind == 2517);
    }
}

TEST_F(PlayerSkillFlags, TheJobFourteenLineTakesTheAuraPairsOtherForm) {
    // Local, job 14: code 2 goes to the job's form, which shows nothing for a code not ending in 5.
    me.m_byJob = 14;
    // Both skills stay learned through both local sends, so it is the job that decides whether
    // code 2 shows the aura.
    fixture::SkillAt(1, 0, 10410);
    fixture::SkillAt(1, 1, 11410);
    g_MyStage.m_bMyAuraB = 1;
    ASSERT_TRUE(Send(402, IdByte(kMe, 2)));
    EXPECT_TRUE(PoolOfKind(2517).empty());
    EXPECT_EQ(g_MyStage.m_bMyAuraB, 0);
    // The same code without the job shows the pair's aura.
    me.m_byJob = 3;
    ASSERT_TRUE(Send(402, IdByte(kMe, 2), true));
    EXPECT_EQ(PoolOfKind(2517).size(), 1u);
    EXPECT_EQ(g_MyStage.m_bMyAuraB, 1);
    // Another player of job 14: codes 10-12 stay with the table, the others take the job's form.
    ClearPool();
    Slot(2).m_byJob = Slot(5).m_byJob = 14;
    ASSERT_TRUE(Send(402, IdByte(kOther, 12)));
    EXPECT_EQ(PoolOfKind(2736).size(), 2u);
    ASSERT_TRUE(Send(402, IdByte(kOther, 5), true));
    EXPECT_EQ(PoolOfKind(2517).size(), 1u) << "the job's form shows aura B once, at the first slot";
}

TEST_F(PlayerSkillFlags, TheLocalAuraPairNeedsItsSkillAndTheOffCodeTakesItsIcons) {
    buffs.Show({13411, 10410});
    ASSERT_TRUE(Send(402, IdByte(kMe, 12)));
    EXPECT_TRUE(PoolOfKind(2736).empty()) << "13411 not learned";
    fixture::SkillAt(1, 0, 13411);
    fixture::SkillAt(1, 1, 10410);
    ASSERT_TRUE(Send(402, IdByte(kMe, 12), true));
    EXPECT_EQ(PoolOfKind(2736).size(), 1u);
    EXPECT_EQ(g_MyStage.m_bMyAuraA, 1);
    // Code 11 must be sent before code 10, since once 10 has taken the icons nothing could show
    // that 11 leaves them.
    ASSERT_TRUE(Send(402, IdByte(kMe, 11)));
    EXPECT_TRUE(buffs.Shows(13411)) << "only code 10 takes 13411's icons";
    ASSERT_TRUE(Send(402, IdByte(kMe, 10)));
    EXPECT_FALSE(buffs.Shows(13411));
    EXPECT_EQ(g_MyStage.m_bMyAuraA, 0);
    ASSERT_TRUE(Send(402, IdByte(kMe, 0), true));
    EXPECT_FALSE(buffs.Shows(10410));
}

TEST_F(PlayerSkillFlags, TheToggleEndsOnlyForTheRunningSkillAndTheCounterStatesAreStored) {
    struct Case {
        int32_t skill;
        int32_t running;
        uint8_t state;
        // The toggle ends only when the message names the running skill and its state is 0. 31507
        // sent while 32507 runs ends nothing, yet its state goes from 9 to 0: the counter state is
        // stored either way.
        bool ends;
        uint8_t s31507, s32507;  // from 9 and 9
    } const cases[] = {
        {31507, 31507, 0, true, 0, 9},  {31507, 32507, 0, false, 0, 9}, {32507, 32507, 3, false, 9, 3},
        {32507, 32507, 0, true, 9, 0},  {40001, 40001, 0, true, 9, 9},  {40001, 0, 2, false, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " running " + std::to_string(c.running));
        fixture::ResetMyInfoState();
        fixture::SkillAt(1, 0, c.skill);
        buffs.Show({c.skill});
        me.m_byState31507 = me.m_byState32507 = 9;
        me.m_nToggleSkill = c.running;
        // The timer, the second count, the knock back and the effect kinds start away from 0, so
        // the end of a toggle shows as zeros and a toggle that goes on as the old values.
        me.m_nToggleTimer = 40;
        me.m_anToggleCount[0] = 2, me.m_anToggleCount[1] = 3;
        me.m_bToggleEnded = 0;
        me.SetKnockBack(5);
        me.m_sSkillEffectKind = 1429, me.m_sSkillTargetEffectKind = 12;
        ASSERT_TRUE(Send(478, Toggle478(kMe, c.skill, c.state), c.ends));
        EXPECT_EQ(me.m_byState31507, c.s31507);
        EXPECT_EQ(me.m_byState32507, c.s32507);
        EXPECT_EQ(me.m_bToggleEnded, c.ends ? 1 : 0);
        EXPECT_EQ(me.m_nToggleSkill, c.ends ? 0 : c.running);
        EXPECT_EQ(me.m_nToggleTimer, c.ends ? 0 : 40);
        EXPECT_EQ(me.m_anToggleCount[1], c.ends ? 0 : 3);
        EXPECT_EQ(me.GetKnockBack(), c.ends ? 0 : 5);
        EXPECT_EQ(me.m_sSkillEffectKind, c.ends ? 0 : 1429);
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.ends ? 0 : 12);
        EXPECT_EQ(buffs.Shows(c.skill), !c.ends);
    }
}

TEST_F(PlayerSkillFlags, TheCounterStatesOfAnotherPlayerAndOfAnUnlearnedSkill) {
    ASSERT_TRUE(Send(478, Toggle478(kOther, 32507, 4)));
    EXPECT_EQ(Slot(2).m_byState32507, 4);
    EXPECT_EQ(Slot(5).m_byState32507, 4);
    ASSERT_TRUE(Send(478, Toggle478(kOther, 33506, 4), true));
    EXPECT_EQ(Slot(2).m_byState31507, 0) << "other skills store nothing";
    // State 0 for the running skill would end the toggle if 31507 were learned.
    me.m_nToggleSkill = 31507;
    ASSERT_TRUE(Send(478, Toggle478(kMe, 31507, 0)));
    EXPECT_EQ(me.m_nToggleSkill, 31507) << "not learned: the toggle keeps running";
    EXPECT_EQ(me.m_bToggleEnded, 0);
}

TEST_F(PlayerSkillFlags, WithoutAMapNoStateIsTaken) {
    project->m_pMap = nullptr;
    // The messages still have to be delivered; only their effect is missing. With a map the 403
    // and 478 messages would have stored 1 and 4.
    ASSERT_TRUE(Send(403, IdByte(kOther, 1)));
    ASSERT_TRUE(Send(478, Toggle478(kOther, 32507, 4), true));
    ASSERT_TRUE(Send(383, Kite383(kOther, 1, 1)));
    project->m_pMap = &map;
    EXPECT_EQ(Slot(2).m_bFlag31402, 0);
    EXPECT_EQ(Slot(2).m_byState32507, 0);
    EXPECT_EQ(Slot(2).m_byKiteFlag, 0);
}
