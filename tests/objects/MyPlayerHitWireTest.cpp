// A monster's attack effect and another character's skill effect touching the local player in the
// world's effect pool: one step of the effects, then the player's own update resolves what the hit
// left, lowers the HP and reports the damage to the peer on the map and, over a real field
// connection, to a loopback field server.
#include <cstring>
#include <utility>
#include <vector>

#include "core/AccountGrade.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "stage/PlayerHitsFixture.h"
#include "support/FieldPeer.h"
#include "support/UdpPeers.h"
#include "support/LearnedSkills.h"

using efffix::kMe;
using efffix::Le;

namespace {

constexpr int kMonster = 500;  // the monster that casts the attack effect
constexpr int kCaster = 40;    // the character that casts the skill effect
constexpr int kSkill = 10101;
constexpr int kSkillLevel = 3;

uint16_t IdOf(const std::vector<uint8_t>& d) { return static_cast<uint16_t>(d[2] | d[3] << 8); }

template <typename T>
T At(const std::vector<uint8_t>& d, size_t o) {
    T v{};
    if (o + sizeof v <= d.size()) std::memcpy(&v, d.data() + o, sizeof v);
    return v;
}

class MyPlayerHitWire : public phfix::PlayerHits {
protected:
    void SetUp() override {
        PlayerHits::SetUp();
        g_nTheme = 10, g_nStage = 63;  // the arena: another character's skill may hit
        me.m_chSkillLevel = 1;
        me.SetDirection(-1);  // facing an attack from its own place: no hit turns it
        g_MyInfoState.m_Combat = MyCombatValues();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 1000;
        g_MyInfoState.m_byLevel = 1;
        g_MyInfoState.m_nDefence = 96;  // an attack of 100 passes level and defence by 3 and deals 4
        g_MyInfoState.m_nEvasion = 0;
        g_MyInfoState.m_AilmentResist.clear();
        fixture::SetLearnedSkills({});
        g_bConditionRollOff = 0;
        // Its body is the player's: the monster stands where its attack is.
        Monster(0, kMonster, 1000, 500);
        m_savedHooks = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, 2, 1, peers));
        g_FieldServer.SetConnected(0);  // marked up by the session, without a socket
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        ASSERT_TRUE(field.WaitClients(1, 2000));
        fixture::StartFieldCounter();  // as a connection start leaves it
        // Nothing of the movement is left to report.
        me.m_chSentDirection = me.GetDirection();
        me.m_fSentSpeed = me.m_fSpeed;
    }
    void TearDown() override {
        g_FieldServer.Close();
        g_FieldServer.SetConnected(1);
        fixture::CloseUdpSession();
        g_UdpGame = m_savedHooks;
        g_MyInfoState.m_Combat = MyCombatValues();
        fixture::SetLearnedSkills({});
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        PlayerHits::TearDown();
    }
    jObject_Effect* MonsterAttack(uint8_t condition) {
        jObject_Effect* e = Spawn(3003, 1000, 500, kMonster);
        e->m_nAttack = 100;
        e->m_byHitExtra = condition;
        e->SetMapLayer(1);
        return e;
    }
    jObject_Effect* SkillShot() {
        jObject_Effect* e = Shot(1100, kCaster, 1000, 500);
        e->m_nSkillId = kSkill;
        e->m_bySkillLevel = kSkillLevel;
        return e;
    }

    fixture::UdpPeerMap peers{1, 10, 2, 1};
    fixture::LoopbackFieldPeer field;
    UdpGameHooks m_savedHooks;
};

}  // namespace

TEST_F(MyPlayerHitWire, TheUpdateTakesWhatTheHitLeftAndReportsIt) {
    struct Case {
        const char* what;
        bool skill, guarded;
        uint8_t condition;
        int damage;                 // what the HP falls by
        uint16_t report;            // 44 PlayerDefence (guarded), 45 PlayerDamage (ordinary)
        std::vector<uint8_t> req70;  // the damage report's body after its header
    } cases[] = {
        // Ordinary: 100 - 96 = 4, taken whole, a spread of a damage below 5 adds nothing.
        {"monster", false, false, 0, 4, 45, Le({{4, 4}, {0, 2}, {kMonster, 2}, {-1, 4}, {0, 4}, {0, 4}})},
        // Condition 24 deals 90 % of the maximum HP and leaves the condition pending.
        {"monster 24", false, false, 24, 900, 45, Le({{900, 4}, {0, 2}, {kMonster, 2}, {-1, 4}, {0, 4}, {0, 4}})},
        // Guarded: 4 at the guard's half.
        {"monster guarded", false, true, 0, 2, 44, Le({{2, 4}, {0, 2}, {kMonster, 2}, {-1, 4}, {-1, 4}, {0, 1}, {1, 1}, {0, 2}})},
        {"skill", true, false, 0, 4, 45, Le({{4, 4}, {0, 2}, {-1, 2}, {kCaster, 4}, {kSkill, 4}, {0, 4}})},
        {"skill guarded", true, true, 0, 2, 44, Le({{2, 4}, {0, 2}, {-1, 2}, {kCaster, 4}, {-1, 4}, {0, 1}, {1, 1}, {0, 2}})},
    };
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_MyInfoState.m_nHP = 1000;
        me.m_chCondition = 0;
        me.m_nPendingCondition = 0;
        // Guarding: the state is 1 and was reported so.
        me.m_nHitState = me.m_nSentHitState = c.guarded ? 1 : 0;
        // No hit waiting, and the previous case's knock-back over (a new hit writes a new value).
        me.m_nPendingDamage = me.m_nSeenPendingDamage = 0;
        me.SetSentKnockBack(0);
        me.SetCountdown(0);
        me.m_bSliding = 0;
        me.ChangeAction(0);
        jObject_Effect* e = c.skill ? SkillShot() : MonsterAttack(c.condition);
        stage->UpdateObjects();
        me.Update();
        e->m_bActive = false;

        EXPECT_EQ(g_MyInfoState.m_nHP, 1000 - c.damage);
        EXPECT_EQ(me.m_nSentHitState, me.m_nHitState);
        EXPECT_EQ(me.m_nSeenPendingDamage, me.m_nPendingDamage);
        // An ordinary hit's damage is also its knock-back: the player slides back from it.
        EXPECT_EQ(me.m_bSliding, c.guarded ? 0 : 1);
        EXPECT_EQ(me.GetSentKnockBack(), c.guarded ? 0 : c.damage);
        // The attacker is reported once, then forgotten.
        EXPECT_EQ(me.m_nHitMonsterId, -1);
        EXPECT_EQ(me.m_nHitPlayerId, -1);
        if (c.condition == 24) { EXPECT_EQ(me.m_nPendingCondition, 24); }
        if (c.skill) { EXPECT_EQ(me.m_nPendingCondition, 37); }

        const auto atPeer = peers.Peer(0).All(200);
        ASSERT_EQ(atPeer.size(), 1u);
        const std::vector<uint8_t>& r = atPeer[0];
        ASSERT_EQ(IdOf(r), c.report);
        EXPECT_EQ(At<int32_t>(r, 12), kMe);
        if (c.report == 44) {
            EXPECT_EQ(At<uint8_t>(r, 16), 2);  // the guarded state
            EXPECT_EQ(At<int32_t>(r, 20), c.damage);
            EXPECT_EQ(At<int32_t>(r, 28), c.skill ? kCaster : -1);
            EXPECT_EQ(At<int32_t>(r, 32), c.skill ? kSkill : 0);
            EXPECT_EQ(At<uint8_t>(r, 36), c.skill ? kSkillLevel : 1);
        } else {
            EXPECT_EQ(At<int32_t>(r, 16), c.damage);
            EXPECT_EQ(At<int32_t>(r, 24), c.skill ? kSkill : 0);
            EXPECT_EQ(At<int32_t>(r, 36), c.skill ? kCaster : -1);
            EXPECT_EQ(At<uint8_t>(r, 40), c.skill ? kSkillLevel : 1);
        }
        const auto atServer = peers.Server().All(200);
        ASSERT_EQ(atServer.size(), 1u);
        EXPECT_EQ(IdOf(atServer[0]), c.report);

        ++requests;
        ASSERT_TRUE(field.WaitRequests(requests, 3000));
        const auto got = field.Requests();
        ASSERT_EQ(got.size(), requests);
        const std::vector<uint8_t>& q = got.back().packet;
        EXPECT_TRUE(got.back().wrapped);
        ASSERT_EQ(q.size(), 32u);
        EXPECT_EQ(IdOf(q), 70);
        EXPECT_EQ(std::vector<uint8_t>(q.begin() + 12, q.end()), c.req70);
    }
    EXPECT_FALSE(field.StreamBroken());
}

TEST_F(MyPlayerHitWire, ASecondHitOfTheSameDamageIsNotResolvedAgain) {
    // The tail resolves a pending damage when it changed: the same 4 twice in a row counts once.
    me.m_nPendingDamage = me.m_nSeenPendingDamage = 0;
    for (int pass = 0; pass < 2; ++pass) {
        jObject_Effect* e = MonsterAttack(0);
        stage->UpdateObjects();
        me.Update();
        e->m_bActive = false;
    }
    EXPECT_EQ(g_MyInfoState.m_nHP, 996);
    EXPECT_EQ(peers.Peer(0).All(200).size(), 1u);
}

TEST_F(MyPlayerHitWire, OnlyAnOpenShopKeepsTheHitsOff) {
    // -1 is the kind of a player that never opened a shop, 0 that of a closed one.
    for (auto [kind, hittable] : {std::pair{-1, true}, {0, true}, {200, false}, {202, false}}) {
        me.m_nShopKind = kind;
        EXPECT_EQ(me.IsHittable(true), hittable) << kind;
    }
}

namespace {

// The counter roll's report carries the attack roll of the player state, whose attack values the
// field server's message 90 set (its handler), and the switched-on skill 31102 of its learned lists.
TEST_F(MyPlayerHitWire, TheCounterRollReportCarriesTheAttackRollOfTheServersAttackValues) {
    fixture::LearnSkillAt(1, 0, 31102, 1, true);
    PKT_SC_90 values;
    values.Init();
    values.Set<int32_t>(16, 50);  // maximum and minimum attack
    values.Set<int32_t>(20, 50);
    g_MyInfoState.OnAttackValues(values);
    g_MyInfoState.m_nHP = 1000;
    me.m_nHitState = me.m_nSentHitState = 0;
    me.m_nPendingDamage = me.m_nSeenPendingDamage = 0;
    me.m_bCounterRollA = 1;
    jObject_Effect* e = MonsterAttack(0);
    stage->UpdateObjects();
    me.Update();
    e->m_bActive = false;
    const auto atPeer = peers.Peer(0).All(200);
    ASSERT_EQ(atPeer.size(), 1u);
    ASSERT_EQ(IdOf(atPeer[0]), 45);
    EXPECT_EQ(At<int32_t>(atPeer[0], 16), 4);
    EXPECT_EQ(At<int32_t>(atPeer[0], 48), 50) << "the attack roll of 50 to 50";
    EXPECT_EQ(At<uint8_t>(atPeer[0], 32) & 1, 1) << "skill 31102 is learned and switched on";
    me.m_bCounterRollA = 0;
    g_MyInfoState.m_lAttackMax = g_MyInfoState.m_lAttackMin = 0;
}

}  // namespace
