// The tail of the local player's action process against loopback UDP peers and the field
// connection's requests: one change report per step in its order, the datagrams as peers and
// the server receive them, falling and landing, the map limits, the pet seat, hit resolution
// with death and strike-back, and condition damage.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <climits>

#include "data/M000011Tbl.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "net/PeerTable.h"
#include "objects/MyPlayerFixture.h"
#include "objects/MyPlayerPeers.h"
#include "platform/Clock.h"
#include "support/LearnedSkills.h"
#include "support/BuffBarHolder.h"
#include "support/MotionWriter.h"
#include "protocol/FieldSenders.h"
#include "stage/PlayerRecordGlobals.h"
#include "support/FieldPeer.h"
#include "support/ScrambledFileWriter.h"
#include "support/UdpPeers.h"
#include "ui/DisplaySelections.h"

using fixture::Datagram;
using mpfix::MyPlayerWorld;

namespace {

using mpfix::IdOf;
using mpfix::kMe;

template <typename T>
T At(const Datagram& r, size_t o) {
    T v{};
    if (o + sizeof v <= r.size()) std::memcpy(&v, r.data() + o, sizeof v);
    return v;
}

class MyPlayerTail : public mpfix::MyPlayerOnPeers {};

}  // namespace

TEST_F(MyPlayerTail, AFacingChangeIsReportedBeforeASpellAndTheSpellNextStep) {
    g_PacketSeq = 0x30;
    p->SetDirection(-1);
    p->m_fSpeed = 3.0f;
    p->m_nSpellState = 1;
    p->ProcessAction();
    const auto first = PeerGot();
    ASSERT_EQ(Ids(first), std::vector<uint16_t>({39}));
    const Datagram& move = first[0];
    ASSERT_EQ(move.size(), 48u);
    const uint8_t head[] = {0x05, 0x01, 0x27, 0x00, 0x30, 0x00, 0x5C, 0x01};
    EXPECT_EQ(std::memcmp(move.data(), head, sizeof head), 0);
    EXPECT_EQ(At<int32_t>(move, 12), 4321);
    EXPECT_EQ(At<float>(move, 24), 3.0f);
    EXPECT_EQ(At<int8_t>(move, 28), -1);
    const auto server = ServerGot();
    ASSERT_EQ(Ids(server), std::vector<uint16_t>({39}));
    EXPECT_EQ(At<int32_t>(server[0], 8), kMe);  // the own id in the sequence word
    p->ProcessAction();
    EXPECT_EQ(Ids(PeerGot()), std::vector<uint16_t>({46}));
    EXPECT_EQ(p->m_nSentSpellState, 1);
    EXPECT_EQ(p->m_nSpellValueB, -1);
    p->ProcessAction();
    EXPECT_TRUE(PeerGot().empty());
}

TEST_F(MyPlayerTail, APlayerComingIntoSightLearnsTheWholeStateOnce) {
    const auto syncs = [this] {
        std::vector<Datagram> out;
        for (const Datagram& d : PeerGot())
            if (IdOf(d) == 38) out.push_back(d);
        return out;
    };
    p->Update();
    EXPECT_TRUE(syncs().empty()) << "nobody new in sight";
    g_bNewPlayerSeen = 1;
    p->Update();
    EXPECT_EQ(g_bNewPlayerSeen, 0);
    const std::vector<Datagram> sent = syncs();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 124u);
    EXPECT_EQ(At<int32_t>(sent[0], 12), 4321);
    EXPECT_EQ(At<float>(sent[0], 16), static_cast<float>(p->GetX()));
    p->Update();
    EXPECT_TRUE(syncs().empty()) << "once";
}

// Positions reach the 16-bit fields of a spell report truncated to an int and cut to its low
// half, also where the position is past the 16-bit range or past the int range.
TEST_F(MyPlayerTail, TheSpellReportCutsItsPositionToSixteenBits) {
    struct Case {
        double x, y;
        int16_t ex, ey;
    };
    const Case cases[] = {{512.9, -3.7, 512, -3},
                          {32768.4, -32769.5, -32768, 32767},
                          {70000.0, 1e12, 70000 - 65536, 0}};
    for (const Case& c : cases) {
        p->m_chSkillSpawnMode = 0;
        p->SetPos(c.x, c.y);
        p->SendSpellReport();
        const auto got = PeerGot();
        ASSERT_EQ(Ids(got), std::vector<uint16_t>({46})) << c.x;
        EXPECT_EQ(At<int16_t>(got[0], 16), c.ex) << c.x;
        EXPECT_EQ(At<int16_t>(got[0], 18), c.ey) << c.y;
    }
}

// The guild field carries the player's own guild + 1, as the move's readers (the client's own
// handler of what it sends among them) take it: a field of 0 would leave the player guildless.
TEST_F(MyPlayerTail, TheMoveCarriesTheGuildTheDisplaySelectionAndItemKinds) {
    g_MyInfoState.m_Combat.nDisplayItemKind = 3;
    g_MyInfoState.m_Combat.nEffectItemKind = 9;
    g_nDisplaySelection2 = 1;
    // None, a guild, and the top of the range, which wraps as the field does (its readers take a
    // field of 0 or below for no guild).
    const struct {
        int32_t guild, field;
    } cases[] = {{-1, 0}, {4, 5}, {INT32_MAX, INT32_MIN}};
    for (const auto& c : cases) {
        p->m_nGuildId = c.guild;
        p->m_fSpeed = p->m_fSpeed == 1.0f ? 2.0f : 1.0f;  // a changed speed is reported
        p->ProcessAction();
        const auto got = PeerGot();
        ASSERT_EQ(got.size(), 1u) << c.guild;
        EXPECT_EQ(At<uint8_t>(got[0], 29), 9);
        EXPECT_EQ(At<int32_t>(got[0], 32), c.field) << c.guild;
        EXPECT_EQ(At<int16_t>(got[0], 36), 3 * 1000 + 1 + 1);
    }
}

TEST_F(MyPlayerTail, ASlideSwallowsTheMovementReport) {
    p->m_bSliding = 1;
    p->SetDirection(-1);
    p->ProcessAction();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(p->m_chSentDirection, -1);
    p->m_bSliding = 0;
    p->ProcessAction();
    EXPECT_TRUE(PeerGot().empty());
}

TEST_F(MyPlayerTail, PlayerSpeedReachesTheServerOnlyOffThemeZero) {
    p->m_bAirborne = 1;
    p->m_nRideState = p->m_nSentRideState = 2;
    p->m_fSpeed = 4.0f;
    p->ChangeAction(3);  // never lands
    p->SetSpeed(-10.0f);  // still rising: the jump stays a jump
    p->ProcessAction();
    EXPECT_EQ(Ids(PeerGot()), std::vector<uint16_t>({41}));
    EXPECT_EQ(Ids(ServerGot()), std::vector<uint16_t>({41}));
    // With theme 0 the server is not told (and the UDP client refuses it anyway).
    g_nTheme = 0;
    p->m_fSpeed = 5.0f;
    p->ProcessAction();
    EXPECT_EQ(Ids(PeerGot()), std::vector<uint16_t>({41}));
    EXPECT_TRUE(ServerGot().empty());
}

TEST_F(MyPlayerTail, TheKiteFormReplacesTheReportsWhileAWindValueIsSet) {
    p->m_Kite.m_bActive = true;
    p->m_Kite.m_nSpare1 = 7;
    p->m_Kite.m_nSpare2 = 0x1FE;
    p->m_nSpellState = 2;
    p->ProcessAction();
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({39}));
    EXPECT_EQ(At<uint8_t>(got[0], 29), 255);
    EXPECT_EQ(At<float>(got[0], 24), 7.0f);
    EXPECT_EQ(At<uint8_t>(got[0], 28), 0xFE);
    EXPECT_TRUE(ServerGot().empty());
    EXPECT_EQ(p->m_nSentSpellState, 0);
}

TEST_F(MyPlayerTail, TheSpecialBuffDoublesTheAttackDamageSentAndKept) {
    g_nSeanceBonusSkill = 92005;
    p->SetAttackDamage(120);
    p->m_nMotionState = 5;
    p->ProcessAction();
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({43}));
    EXPECT_EQ(At<int32_t>(got[0], 28), 240);
    EXPECT_EQ(p->GetAttackDamage(), 240);
    EXPECT_EQ(Ids(ServerGot()), std::vector<uint16_t>({43}));
}

TEST_F(MyPlayerTail, DeathIsReportedAfterItsOwnStep) {
    p->m_bDead = 1;
    p->ProcessAction();
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({47}));
    EXPECT_EQ(At<uint8_t>(got[0], 16), 1);
    EXPECT_EQ(p->m_bSentDead, 1);
}

// --- falling, landing and the map limits -------------------------------------------------------

TEST_F(MyPlayerTail, GravityCapsTheFallAtThirtyAfterTwentyTwoSteps) {
    p->SetPos(500, -400);  // high above the map: nothing to land on within these steps
    for (int i = 0; i < 21; ++i) p->ProcessAction();
    EXPECT_LT(p->m_fMaxSpeed, 30.0f);
    p->ProcessAction();
    EXPECT_EQ(p->m_fMaxSpeed, 30.0f);
    EXPECT_EQ(p->m_bAirborne, 1);
    p->ChangeAction(5);
    p->SetSpeed(3.0f);
    p->ProcessAction();
    EXPECT_EQ(p->m_fMaxSpeed, 3.0f);
    p->ChangeAction(24);
    p->ProcessAction();
    EXPECT_FLOAT_EQ(p->m_fMaxSpeed, 5.0f);
}

TEST_F(MyPlayerTail, TheLandingActionFollowsRideStateAndSpeed) {
    struct Case {
        int ride;
        float speed;
        int skill, action, expected;
    };
    const Case cases[] = {{2, 0, 0, 0, 8}, {5, 9, 0, 0, 8}, {7, 0, 0, 0, 8}, {1, 6, 0, 0, 2},
                          {1, 5, 0, 0, 1}, {1, 0, 0, 0, 0}, {1, 0, 115, 9, 9}};
    for (const Case& c : cases) {
        p->ChangeAction(c.action);
        p->m_nFrame = 1;
        p->m_bAirborne = 1;
        p->m_nRideState = p->m_nSentRideState = c.ride;
        p->m_fSpeed = p->m_fSentSpeed = c.speed;
        p->m_nSkillID = c.skill;
        p->m_dwCombatTime = plat::clock::Ms();  // a fresh pose holds
        p->SetPos(500, mpfix::kStandY);
        p->ProcessAction();
        EXPECT_EQ(p->GetAction(), c.expected) << c.ride << " " << c.speed;
        EXPECT_EQ(p->GetFrame(), 0);
        EXPECT_EQ(p->m_nRideState, 0);
        EXPECT_EQ(p->m_bAirborne, 0);
        EXPECT_EQ(p->m_nSentRideState, 0);
    }
    // The landing told everyone about ride state 0.
    bool jumpZero = false;
    for (const Datagram& d : PeerGot())
        if (IdOf(d) == 42 && At<uint8_t>(d, 16) == 0) jumpZero = true;
    EXPECT_TRUE(jumpZero);
}

TEST_F(MyPlayerTail, AttackingActionsNeverLand) {
    for (int action : {3, 5, 6, 24, 27, 28}) {
        p->ChangeAction(action);
        p->m_bAirborne = 1;
        p->SetSpeed(-5.0f);  // on the way up, where these actions are flown
        p->SetPos(500, mpfix::kStandY);
        p->ProcessAction();
        EXPECT_EQ(p->m_bAirborne, 1) << action;
        EXPECT_EQ(p->GetAction(), action);
    }
}

TEST_F(MyPlayerTail, TheMapLimitsClampTheSidesTheTopAndTheBottom) {
    struct Case {
        double x, y, ex, ey;
        bool clamped;
    };
    const Case cases[] = {{10, mpfix::kStandY, 25, mpfix::kStandY, true},
                          {990, mpfix::kStandY, 975, mpfix::kStandY, true},
                          {30, -5, 41, -5, false},
                          {980, -5, 959, -5, true},
                          {500, 635, 500, 0, false}};
    for (const Case& c : cases) {
        p->m_bEdgeClamped = 0;
        p->ChangeAction(4);
        p->SetPos(c.x, c.y);
        p->MapLimits();
        EXPECT_DOUBLE_EQ(p->GetX(), c.ex) << c.x;
        EXPECT_DOUBLE_EQ(p->GetY(), c.ey) << c.y;
        EXPECT_EQ(p->m_bEdgeClamped, c.clamped ? 1 : 0) << c.x;
    }
    EXPECT_EQ(p->GetAction(), 0);  // fallen out of the bottom
}

TEST_F(MyPlayerTail, FallingOutOnTheWarpMapsRequestsTheWarpAndTheDeadStay) {
    g_nTheme = 31;
    g_nStage = 6;
    p->SetPos(500, 635);
    p->MapLimits();
    EXPECT_DOUBLE_EQ(p->GetY(), 635);
    const auto warps = Sent(133);
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ(At<int16_t>(warps[0], 12), 31);
    EXPECT_EQ(At<int16_t>(warps[0], 14), 3);
    EXPECT_EQ(At<int16_t>(warps[0], 16), 6214);
    EXPECT_EQ(At<int16_t>(warps[0], 18), 1032);
    g_nTheme = 3;
    p->m_bDead = 1;
    p->MapLimits();
    EXPECT_DOUBLE_EQ(p->GetY(), 635);
}

class MyPlayerPhaseThree : public MyPlayerWorld {
protected:
    MyPlayerPhaseThree() : MyPlayerWorld(2, 4, 1) {}
};

TEST_F(MyPlayerPhaseThree, RidePhaseThreeOnAttributeOneLandsFromThirteen) {
    for (float speed : {12.9f, 13.0f}) {
        p->ChangeAction(0);
        p->m_bAirborne = 1;
        p->m_nRideState = p->m_nSentRideState = 3;
        p->SetSpeed(speed);
        p->SetPos(500, mpfix::kStandY);
        p->VerticalStep();
        EXPECT_EQ(p->m_bAirborne, speed >= 13.0f ? 0 : 1) << speed;
    }
}

class MyPlayerAttrTwo : public MyPlayerWorld {
protected:
    MyPlayerAttrTwo() : MyPlayerWorld(2, 4, 2) {}
};

TEST_F(MyPlayerAttrTwo, RidePhaseThreeOnAttributeTwoLandsAtAnySpeed) {
    p->m_bAirborne = 1;
    p->m_nRideState = 3;
    p->SetSpeed(2.0f);
    p->VerticalStep();
    EXPECT_EQ(p->m_bAirborne, 0);
}

// --- the seat on the own pet -------------------------------------------------------------------

class MyPlayerPet : public MyPlayerWorld {
protected:
    MyPlayerPet() {
        petMotion = objfix::MakeMotion({{"idle", {objfix::LayerFrame(4, 0, 0, -6)}}});
        petSprite = objfix::MakeSprite({objfix::Solid16(40, 30, 0x7FFF)});
        pet = world.project->GetPet(0);
        pet->Reset();
        pet->m_bActive = true;
        pet->SetSprite(petSprite.get());
        pet->m_pMotion = petMotion.get();
        pet->ChangeAction(0);
        pet->SetPos(400, 300);
        pet->SetDirection(-1);
        p->m_nRideState = 4;
        p->m_bMountRequest = 1;
        p->m_nMountWait = 0;
    }
    std::unique_ptr<jMotion> petMotion;
    std::unique_ptr<jSprite> petSprite;
    jObject_PET* pet = nullptr;
};

TEST_F(MyPlayerPet, KindOneSeatsOnTheTopLineAndStoresThirty) {
    pet->m_cMoveClass = 1;
    pet->m_nKind = 9219999;  // outside the tables
    p->SetPos(100, 50);
    p->SetSpeed(2.0f);
    p->m_fSpeed = 3.0f;
    p->VerticalStep();
    // P.y - dy - FH - 4 = 300 + 6 - 30 - 4.
    EXPECT_DOUBLE_EQ(p->GetX(), 400);
    EXPECT_DOUBLE_EQ(p->GetY(), 272);
    EXPECT_EQ(p->m_fMaxSpeed, 30.0f);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->GetDirection(), -1);
    EXPECT_EQ(p->m_chSentDirection, -1);
    EXPECT_EQ(p->GetAction(), 8);
    EXPECT_EQ(p->m_nRideState, 4);
}

TEST_F(MyPlayerPet, KindTwoGroupTComparesThreeTimesTheHeight) {
    pet->m_cMoveClass = 2;
    pet->m_nKind = 9210101;  // group T, xo 5, yo 160
    pet->SetRide(true);
    // The saddle line is P.y + FH = 330; three times the character's y is compared with it.
    p->SetPos(100, 100);
    p->SetSpeed(2.0f);
    p->VerticalStep();
    EXPECT_EQ(p->GetAction(), 0);  // 3 x 102 < 330: not yet
    p->SetPos(100, 111);
    p->SetSpeed(2.0f);
    p->VerticalStep();
    EXPECT_EQ(p->GetAction(), 10);  // 3 x 113 >= 330
    EXPECT_DOUBLE_EQ(p->GetX(), 400 + 5);
    EXPECT_DOUBLE_EQ(p->GetY(), 300 + 30 - 160);
    EXPECT_FALSE(pet->GetRide());
    EXPECT_EQ(p->m_byLayer, 1);
}

TEST_F(MyPlayerPet, AClosedMountRequestEndsTheRideJump) {
    p->m_bMountRequest = 0;
    p->VerticalStep();
    EXPECT_EQ(p->m_nRideState, 0);
}

// --- hits, death and strike-back ------------------------------------------------------------

class MyPlayerHits : public MyPlayerTail {
protected:
    MyPlayerHits() {
        g_MyInfoState.m_nHP = 100;
        g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_Combat.nSP = 20;
    }
    void Hit(int damage) {
        p->m_nHitDamage = damage;
        p->m_nHitState = 2;
        p->ProcessAction();
    }
    void Pending(int damage) {
        p->m_nPendingDamage = damage;
        p->ProcessAction();
    }
    // The buff bar the hit checks read; empty unless a test shows icons.
    fixture::BuffBarHolder buffs;
};

TEST_F(MyPlayerHits, ABlockingIconTurnsTheDamageIntoMinusTwo) {
    for (int icon : {31105, 32105, 31606, 32606, 33107}) {
        buffs.Show({icon});
        p->m_nSentHitState = 0;
        Hit(40);
        EXPECT_EQ(p->m_nHitDamage, -2) << icon;
        EXPECT_EQ(g_MyInfoState.m_nHP, 100);
        const auto got = PeerGot();
        ASSERT_EQ(Ids(got), std::vector<uint16_t>({44}));
        EXPECT_EQ(At<int32_t>(got[0], 20), -2);
    }
}

TEST_F(MyPlayerHits, PendingDamageSubtractsResolvesOnceAndReports) {
    Pending(30);
    EXPECT_EQ(g_MyInfoState.m_nHP, 70);
    EXPECT_EQ(p->m_nFinalDamage, 30);
    EXPECT_EQ(p->m_nSeenPendingDamage, 30);
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({45}));
    EXPECT_EQ(At<int32_t>(got[0], 16), 30);
    const auto req70 = Sent(70);
    ASSERT_EQ(req70.size(), 1u);
    EXPECT_EQ(At<int32_t>(req70[0], 12), 30);
    p->ProcessAction();
    EXPECT_EQ(g_MyInfoState.m_nHP, 70);  // the same value is never resolved twice
}

TEST_F(MyPlayerHits, HpOfOneSurvivesAndZeroDies) {
    Pending(99);
    EXPECT_EQ(g_MyInfoState.m_nHP, 1);
    EXPECT_EQ(p->m_bDead, 0);
    Pending(100);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
    EXPECT_EQ(g_MyInfoState.m_Combat.nSP, 1);
    EXPECT_EQ(p->m_bDead, 1);
    EXPECT_EQ(g_bPlayerDied, 1);
    PeerGot();
    // The death report follows in a later step, once the first hit's slide has stopped moving
    // the player (a movement report goes first while it does).
    std::vector<uint16_t> ids;
    for (int i = 0; i < 60 && std::find(ids.begin(), ids.end(), uint16_t{47}) == ids.end(); ++i) {
        p->ProcessAction();
        for (uint16_t id : Ids(PeerGot())) ids.push_back(id);
    }
    EXPECT_EQ(std::count(ids.begin(), ids.end(), uint16_t{47}), 1);
}

// A character that died keeps the life its death set, whatever still hits the body (a monster
// standing on it touches it again and again): the hit is only reported, with its damage.
TEST_F(MyPlayerHits, AHitOnTheDeadIsOnlyReportedAndTheLifeStaysAtZero) {
    struct Case {
        const char* name;
        bool hitState;  // a hit of state 2; otherwise a pending damage (a monster's touch)
        int damage;
    };
    const Case cases[] = {
        {"a body touch's token damage", false, 1},
        {"a heavy touch", false, 500},
        {"a hit of state 2", true, 1},
        {"a heavy hit of state 2", true, 500},
    };
    for (const Case& c : cases) {
        // As the death left it, its report already out.
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_Combat.nSP = 1;
        p->m_bDead = p->m_bSentDead = 1;
        p->m_nHitState = p->m_nSentHitState = p->m_nPendingDamage = p->m_nSeenPendingDamage = 0;
        PeerGot();
        if (c.hitState)
            Hit(c.damage);
        else
            Pending(c.damage);
        EXPECT_EQ(g_MyInfoState.m_nHP, 0) << c.name;
        EXPECT_EQ(g_MyInfoState.m_Combat.nSP, 1) << c.name;
        EXPECT_EQ(p->m_bDead, 1) << c.name;
        const auto got = PeerGot();
        const uint16_t report = c.hitState ? 44 : 45;
        const auto it = std::find_if(got.begin(), got.end(), [&](const Datagram& d) { return IdOf(d) == report; });
        ASSERT_NE(it, got.end()) << c.name << ": the hit is reported";
        EXPECT_EQ(At<int32_t>(*it, c.hitState ? 20 : 16), c.damage) << c.name;
    }
    const auto req70 = Sent(70);
    ASSERT_FALSE(req70.empty());
    EXPECT_EQ(At<int32_t>(req70.back(), 12), 500) << "the field server hears of the heavy touch (a hit of state 2 is held back on theme 0)";
}

TEST_F(MyPlayerHits, NoDeathKeepsTheCharacterAlive) {
    p->m_bNoDeath = 1;
    Pending(150);
    EXPECT_EQ(p->m_bDead, 0);
    EXPECT_EQ(g_MyInfoState.m_nHP, -50);
}

TEST_F(MyPlayerHits, HpFromTheServerNeverOverflowsWhenDamageIsSubtracted) {
    p->m_bNoDeath = 1;
    g_MyInfoState.m_nHP = INT32_MIN + 5;
    Pending(100);
    EXPECT_EQ(g_MyInfoState.m_nHP, INT32_MIN);
    g_MyInfoState.m_nMaxHP = INT32_MAX;
    g_MyInfoState.m_nHP = INT32_MIN;
    p->m_chCondition = 25;
    p->m_sConditionTicks = 0;
    p->ApplyConditionDamage();
    EXPECT_EQ(g_MyInfoState.m_nHP, 1);
    PeerGot();
}

TEST_F(MyPlayerHits, AShieldWithoutItsSkillsReportsTheFullDamageAndKeepsHp) {
    p->m_bShieldOn = 1;
    Pending(25);
    EXPECT_EQ(g_MyInfoState.m_nHP, 100);
    EXPECT_EQ(At<int32_t>(Sent(70).at(0), 12), 25);
}

TEST_F(MyPlayerHits, ACounterAnswersAMonsterWithRequestSixtyNine) {
    jObject_Monster* m = world.project->GetMonster(0);
    m->Reset();
    m->m_bActive = true;
    m->m_nServerId = 33;
    m->SetPos(500, 300);
    m->m_wValue6 = 11;
    m->m_wValue7 = 12;
    p->m_nHitMonsterId = 33;
    p->m_chCounterLevelA = 1;
    p->m_nSkillUseCount = 5;
    p->m_sSkillEffectKind = 1201;
    Hit(10);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 2u);
    const auto& r70 = g_FieldServer.m_Sent[0];
    const auto& r69 = g_FieldServer.m_Sent[1];
    EXPECT_EQ(At<uint16_t>(r70, 2), 70);
    EXPECT_EQ(At<int32_t>(r70, 12), 10);
    EXPECT_EQ(At<uint8_t>(r70, 29), 1);
    EXPECT_EQ(At<uint16_t>(r69, 2), 69);
    ASSERT_EQ(r69.size(), 52u);
    EXPECT_EQ(At<int16_t>(r69, 12), kMe);
    EXPECT_EQ(At<int16_t>(r69, 14), 33);
    EXPECT_EQ(At<int32_t>(r69, 24), 400);
    EXPECT_EQ(At<int32_t>(r69, 28), 10110);
    EXPECT_EQ(At<int32_t>(r69, 36), 6);
    EXPECT_EQ(At<uint16_t>(r69, 42), 11);
    EXPECT_EQ(At<int16_t>(r69, 46), 1201);
    EXPECT_EQ(p->m_nSkillUseCount, 6);
    // The use counter wraps after 1000; facing left aims 100 to the right.
    p->m_nHitState = 0;
    p->ProcessAction();  // a state other than 2 only tells the peers
    p->m_nSkillUseCount = 1000;
    p->m_nHitMonsterId = 33;
    p->SetDirection(-1);
    p->m_chSentDirection = -1;
    g_FieldServer.m_Sent.clear();
    Hit(10);
    const auto hits = Sent(69);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(At<int32_t>(hits[0], 36), 0);
    EXPECT_EQ(At<int32_t>(hits[0], 24), 600);
}

TEST_F(MyPlayerHits, RequestSeventyOfAHitIsHeldBackOnThemeZero) {
    g_nTheme = 0;
    Hit(10);
    EXPECT_TRUE(Sent(70).empty());
}

// --- condition damage --------------------------------------------------------------------------

class MyPlayerCondition : public MyPlayerTail {};

TEST_F(MyPlayerCondition, ConditionDamageNeverLeavesHpBelowOne) {
    struct Case {
        int hp, kind, power, base;
        int shown, hpAfter;
    };
    // Kind 25 takes a fifth of the maximum (100 -> 20); kind 11 is trunc(P x 0.04f).
    const Case cases[] = {{10, 25, 0, 1, 9, 1}, {1, 25, 0, 1, 0, 1},   {50, 25, 0, 1, 20, 30},
                          {50, 2, 0, 0, 1, 49}, {50, 11, 50, 1, 1, 49}, {50, 11, 10, 1, 0, 50}};
    for (const Case& c : cases) {
        g_MyInfoState.m_nHP = c.hp;
        g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_Combat.nConditionPower = c.power;
        p->m_nConditionBase = c.base;
        p->m_chCondition = static_cast<uint8_t>(c.kind);
        p->m_sConditionTicks = 80;
        g_FieldServer.m_Sent.clear();
        p->ApplyConditionDamage();
        EXPECT_EQ(g_MyInfoState.m_nHP, c.hpAfter) << c.kind << " " << c.hp;
        const auto got = PeerGot();
        ASSERT_EQ(Ids(got), std::vector<uint16_t>({45})) << c.kind;
        EXPECT_EQ(At<int32_t>(got[0], 16), c.shown) << c.kind << " " << c.hp;
        ASSERT_EQ(Sent(70).size(), 1u);
        EXPECT_EQ(At<int32_t>(Sent(70)[0], 12), c.shown);
    }
    EXPECT_EQ(g_MyInfoState.m_Combat.nConditionPower, 25);  // a power below 25 is raised first
}

TEST_F(MyPlayerCondition, KindTwoWithBaseFiveRollsFourOrFive) {
    bool four = false, five = false;
    for (int i = 0; i < 40; ++i) {
        g_MyInfoState.m_nHP = 100;
        p->m_nConditionBase = 5;
        p->m_chCondition = 2;
        p->m_sConditionTicks = 0;
        p->ApplyConditionDamage();
        const int d = 100 - g_MyInfoState.m_nHP;
        ASSERT_TRUE(d == 4 || d == 5) << d;
        (d == 4 ? four : five) = true;
    }
    EXPECT_TRUE(four && five);
    PeerGot();
}

TEST_F(MyPlayerCondition, OffTheTickNothingIsDoneButHoldingKindsStopEveryStep) {
    g_MyInfoState.m_nHP = 50;
    p->m_chCondition = 2;
    p->m_sConditionTicks = 41;
    p->ApplyConditionDamage();
    EXPECT_EQ(g_MyInfoState.m_nHP, 50);
    for (int kind : {1, 5, 39}) {
        p->m_chCondition = static_cast<uint8_t>(kind);
        p->m_fSpeed = 4.0f;
        p->ApplyConditionDamage();
        EXPECT_EQ(p->m_fSpeed, 0.0f) << kind;
    }
    EXPECT_TRUE(PeerGot().empty());
}

// A character that died keeps the life its death set through every tick of a condition still
// running on it: the floor of 1 is for the living. The tick is still reported, with nothing taken.
TEST_F(MyPlayerCondition, ATickOnTheDeadLeavesTheLifeAtZero) {
    struct Case {
        const char* name;
        int kind, base;
    };
    const Case cases[] = {
        {"a poison's roll", 2, 30}, {"a triple roll", 9, 30}, {"a fifth of the maximum", 25, 1}, {"a power tick", 11, 1},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_Combat.nConditionPower = 100;
        p->m_bDead = p->m_bSentDead = 1;
        p->m_nConditionBase = c.base;
        p->m_chCondition = static_cast<uint8_t>(c.kind);
        p->m_sConditionTicks = 40;
        g_FieldServer.m_Sent.clear();
        p->ApplyConditionDamage();
        EXPECT_EQ(g_MyInfoState.m_nHP, 0) << c.name;
        EXPECT_EQ(p->m_bDead, 1) << c.name;
        const auto got = PeerGot();
        ASSERT_EQ(Ids(got), std::vector<uint16_t>({45})) << c.name;
        EXPECT_EQ(At<int32_t>(got[0], 16), 0) << c.name << ": nothing was taken";
        ASSERT_EQ(Sent(70).size(), 1u) << c.name;
        EXPECT_EQ(At<int32_t>(Sent(70)[0], 12), 0) << c.name;
    }
}

// --- skill data rows: passive reduction and the damage shield ---------------------------------

namespace {

// A skill record whose row k holds base + level for levels 1-40.
SkillDataRec SkillWithRows(int id, std::initializer_list<float> bases) {
    SkillDataRec rec;
    rec.id = id;
    for (float base : bases) {
        SkillEffect fx;
        for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = base + static_cast<float>(l + 1);
        rec.effects.push_back(fx);
    }
    return rec;
}

}  // namespace

class MyPlayerSkillRows : public MyPlayerHits {
protected:
    MyPlayerSkillRows() {
        // Row 1 of 61104 is 29 + level, of 62104 100 + level, of 10311 49 + level.
        const auto bytes = fixture::SkillDataFile(
            {SkillWithRows(61104, {0, 29}), SkillWithRows(62104, {0, 100}), SkillWithRows(10311, {0, 49})});
        g_M000011Tbl = M000011Tbl();
        EXPECT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    ~MyPlayerSkillRows() override { g_M000011Tbl = M000011Tbl(); }
};

TEST_F(MyPlayerSkillRows, OneAccessorReadsTheRowsAndGivesZeroOutsideTheLevels) {
    EXPECT_FLOAT_EQ(SkillRowValue(61104, 1, 1), 30.0f);
    EXPECT_FLOAT_EQ(SkillRowValue(61104, 1, 40), 69.0f);
    EXPECT_EQ(SkillRowValue(61104, 1, 0), 0.0f);
    EXPECT_EQ(SkillRowValue(61104, 1, 41), 0.0f);
    EXPECT_EQ(SkillRowValue(61104, 5, 1), 0.0f);
    EXPECT_EQ(SkillRowValue(99999, 1, 1), 0.0f);
}

TEST_F(MyPlayerSkillRows, APassiveSkillOfListSixLowersTheDamage) {
    struct Case {
        int skill, level, damage;
        uint8_t block;
        int expected;
    };
    // 61104: 30 % at level 1, 69 % at level 40; 62104: 101 % at level 1 (a miss, or blocked
    // with a block flag).
    const Case cases[] = {{61104, 1, 100, 0, 70}, {61104, 1, 10, 0, 7},   {61104, 40, 10, 0, 4},
                          {61104, 1, 0, 0, 0},    {62104, 1, 100, 0, -1}, {62104, 1, 100, 1, -2}};
    for (const Case& c : cases) {
        fixture::LearnSkillAt(6, 3, c.skill, c.level);
        g_MyInfoState.m_nHP = 500;
        p->m_bBlockFlagA = c.block;
        p->m_nSentHitState = 0;
        Hit(c.damage);
        EXPECT_EQ(p->m_nHitDamage, c.expected) << c.skill << " " << c.level << " " << c.damage;
        EXPECT_EQ(g_MyInfoState.m_nHP, 500 - std::max(0, c.expected));
    }
    PeerGot();
}

TEST_F(MyPlayerSkillRows, ABlockedHitBecomesAMissUnlessABlockFlagIsSet) {
    fixture::LearnSkillAt(6, 0, 61104, 1);
    buffs.Show({31105});
    Hit(40);
    EXPECT_EQ(p->m_nHitDamage, -1);
    p->m_nSentHitState = 0;
    p->m_bBlockFlagB = 1;
    Hit(40);
    EXPECT_EQ(p->m_nHitDamage, -2);
    EXPECT_EQ(g_MyInfoState.m_nHP, 100);
    PeerGot();
}

TEST_F(MyPlayerSkillRows, TheShieldAbsorbsUpToTheSpWithoutSpendingIt) {
    fixture::LearnSkillAt(1, 0, 10311, 1);  // row 1 at level 1: 50 %
    p->m_bShieldOn = 1;
    g_MyInfoState.m_Combat.nSP = 100;
    Pending(40);
    EXPECT_EQ(g_MyInfoState.m_nHP, 80);  // 20 absorbed
    EXPECT_EQ(g_MyInfoState.m_Combat.nSP, 100);
    g_MyInfoState.m_Combat.nSP = 5;
    Pending(80);
    EXPECT_EQ(g_MyInfoState.m_nHP, 5);  // only 5 absorbed
    p->m_bShieldBypass = 1;
    Pending(3);
    EXPECT_EQ(g_MyInfoState.m_nHP, 2);
    PeerGot();
}

// --- the field server's side ---------------------------------------------------------------------

// The same requests over a real field connection: a loopback field server receives each one
// framed, packed with its check word and enciphered, and unwraps it to the bytes the client built.
class MyPlayerHitsOnTheWire : public MyPlayerHits {
protected:
    void SetUp() override {
        g_FieldServer.SetConnected(0);  // marked up by the tail's fixture, without a socket
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        ASSERT_TRUE(field.WaitClients(1, 2000));
        fixture::StartFieldCounter();  // as a connection start leaves it
    }
    void TearDown() override {
        g_FieldServer.Close();
        g_FieldServer.SetConnected(1);
        g_DelayedWarpTheme = g_DelayedWarpStage = g_DelayedWarpX = g_DelayedWarpY = 0;
    }
    fixture::LoopbackFieldPeer field;
};

TEST_F(MyPlayerHitsOnTheWire, TheHitReportsAndTheWarpReachTheFieldServer) {
    jObject_Monster* m = world.project->GetMonster(0);
    m->Reset();
    m->m_bActive = true;
    m->m_nServerId = 33;
    m->SetPos(500, 300);
    p->m_nHitMonsterId = 33;
    p->m_chCounterLevelA = 1;
    Hit(10);  // the damage report 70, then the strike-back 69
    g_DelayedWarpTheme = 12;
    g_DelayedWarpStage = 4;
    g_DelayedWarpX = 640;
    g_DelayedWarpY = 288;
    p->m_nWarpDelay = 1;
    p->Update();  // the warp request 133
    ASSERT_EQ(Sent(70).size(), 1u);
    ASSERT_EQ(Sent(69).size(), 1u);
    ASSERT_EQ(Sent(133).size(), 1u);
    ASSERT_TRUE(field.WaitRequests(g_FieldServer.m_Sent.size(), 3000));
    const auto got = field.Requests();
    ASSERT_EQ(got.size(), g_FieldServer.m_Sent.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].wrapped) << i;
        EXPECT_EQ(got[i].packet, g_FieldServer.m_Sent[i]) << i;
    }
    EXPECT_FALSE(field.StreamBroken());
}
