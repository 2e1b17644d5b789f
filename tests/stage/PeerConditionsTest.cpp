// Condition datagrams end to end: the time and effect of each code on a remote player or the
// local player (mirrored into the local state), the skill-timed codes, the pushes, the larger
// effect of the condition word, and the lock state that takes every condition away.
#include "PeerWorldFixture.h"
#include "game/MyInfoState.h"
#include "objects/jObject_Effect.h"

namespace {

using efffix::kMe;
using peerworld::kPeer;

class PeerConditions : public peerworld::PeerWorld {
protected:
    void TearDown() override {
        g_MyInfoState.m_Combat.chConditionCode = 0;
        g_MyInfoState.m_Combat.nConditionDuration = 0;
        g_MyInfoState.m_Combat.nConditionPower = 0;
        PeerWorld::TearDown();
    }
    static fixture::PeerBytes Condition(int32_t index, int16_t code, int16_t duration = 0, int32_t value = 0,
                                        int32_t skill = 0, int8_t level = 0) {
        fixture::PeerBytes d = fixture::PeerDatagram(727, index);
        fixture::Put(d, 16, code);
        fixture::Put(d, 20, duration);
        fixture::Put(d, 24, value);
        fixture::Put(d, 28, skill);
        fixture::Put(d, 32, level);
        return d;
    }
    // A skill whose value row 4 holds v at every level.
    static SkillDataRec Rows(int32_t id, float v) {
        SkillDataRec rec;
        rec.id = id;
        rec.effects.resize(5);
        for (float& f : rec.effects[4].values) f = v;
        return rec;
    }
};

TEST_F(PeerConditions, EachCodeTakesItsTimeAndEffect) {
    jObject_Player* p = Remote(0, kPeer);
    struct Case {
        int16_t code, duration;
        int time, effect;
        float scale;
    } const cases[] = {
        {1, 0, 200, 2107, 1.0f},  {2, 0, 800, 2108, 1.0f},  {5, 123, 123, 2109, 1.0f}, {12, 0, 400, 2912, 1.33f},
        {39, 0, 40, 2916, 1.0f},  {67, 0, 200, 2106, 1.0f}, {35, 0, 200, 2915, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FromPeer(Condition(kPeer, c.code, c.duration));
        EXPECT_EQ(p->m_chCondition, c.code);
        EXPECT_EQ(p->m_sConditionTicks, c.time);
        ASSERT_NE(p->m_pBackEffect, nullptr);
        EXPECT_EQ(p->m_pBackEffect->m_nKind, c.effect);
        EXPECT_FLOAT_EQ(p->m_pBackEffect->GetScale(), c.scale);
    }
    // Code 11 keeps its value, at least 25; codes outside 1-67 are ignored.
    FromPeer(Condition(kPeer, 11, 0, 7));
    EXPECT_EQ(p->m_nConditionValue, 25);
    FromPeer(Condition(kPeer, 68));
    EXPECT_EQ(p->m_chCondition, 11);
    FromPeer(Condition(kPeer, 0));
    EXPECT_EQ(p->m_chCondition, 11);
}

TEST_F(PeerConditions, TheConditionWordPicksTheLargerEffect) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_sConditionWord = 0x80;
    FromPeer(Condition(kPeer, 4));
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2547);
    EXPECT_FLOAT_EQ(p->m_pBackEffect->GetScale(), 1.3f);
    // Code 5's larger effect is the defence's only.
    FromPeer(Condition(kPeer, 5, 90));
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2109);
}

TEST_F(PeerConditions, SkillTimedCodesNeedTheirSkillsData) {
    SkillData({Rows(31404, 2.7f)});
    jObject_Player* p = Remote(0, kPeer);
    FromPeer(Condition(kPeer, 16, 0, 0, 31404, 3));
    EXPECT_EQ(p->m_sConditionTicks, 80);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2112);
    // No data (32312), a level out of range, or another skill: the code stays, nothing shows.
    p->m_sConditionTicks = 0;
    p->DeleteAttachment2();
    for (auto [skill, level] : {std::pair{32312, 3}, std::pair{31404, 40}, std::pair{10101, 3}}) {
        FromPeer(Condition(kPeer, 16, 0, 0, skill, static_cast<int8_t>(level)));
        EXPECT_EQ(p->m_chCondition, 16) << skill;
        EXPECT_EQ(p->m_sConditionTicks, 0) << skill;
        EXPECT_EQ(p->m_pBackEffect, nullptr) << skill;
    }
}

TEST_F(PeerConditions, CodeSixPushesByTheSkillsValue) {
    SkillDataRec data = Rows(92004, 0.0f);
    data.effects.resize(5);
    for (float& f : data.effects[1].values) f = 4.0f;
    SkillData({data});
    jObject_Player* p = Remote(0, kPeer);
    struct Case {
        int32_t skill;
        int8_t level;
        bool pushed;
        float speed;
    } const cases[] = {{91015, 11, false, 0.0f}, {91015, 10, true, 10.0f}, {500, 3, true, 15.0f}, {31207, 3, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill * 100 + c.level);
        p->m_bSliding = 0;
        p->m_fAccel = 0.0f;
        FromPeer(Condition(kPeer, 6, 0, 0, c.skill, c.level));
        EXPECT_EQ(p->m_bSliding != 0, c.pushed);
        EXPECT_EQ(p->m_fAccel, c.speed);
    }
}

TEST_F(PeerConditions, ALockedPlayerTakesNoConditionAndTheLocalOneIsMirrored) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_nLockState = 2;
    FromPeer(Condition(kPeer, 1));
    EXPECT_EQ(p->m_chCondition, 0);
    EXPECT_EQ(p->m_pBackEffect, nullptr);
    // The local player, from the server: its state takes code, time and value.
    FromServer(Condition(kMe, 11, 0, 60));
    EXPECT_EQ(me.m_chCondition, 11);
    EXPECT_EQ(g_MyInfoState.m_Combat.chConditionCode, 11);
    EXPECT_EQ(g_MyInfoState.m_Combat.nConditionDuration, 200);
    EXPECT_EQ(g_MyInfoState.m_Combat.nConditionPower, 60);
    // From a peer's address the own index is dropped.
    FromPeer(Condition(kMe, 2));
    EXPECT_EQ(me.m_chCondition, 11);
    me.m_nLockState = 1;
    FromServer(Condition(kMe, 2));
    EXPECT_EQ(me.m_chCondition, 0);
    EXPECT_EQ(g_MyInfoState.m_Combat.chConditionCode, 0);
}

}  // namespace
