// The monster action record from the loopback field server: its layout and defaults, the
// entry checks, the walk over all 60 slots, the steps every kind shares and the small kinds.
#include "MonsterActionFixture.h"

#include <cstdint>
#include <limits>

#include "features/CTutorial.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "net/PacketSeq.h"
#include "protocol/WarpAnswer.h"

namespace {

using namespace monfix;

class MonsterActions : public MonsterActionSession {};

TEST(MonsterActionRecord, OpensWithTheHeaderAndHoldsItsDefaults) {
    const uint32_t seq = 0x51234;
    const uint32_t saved = g_PacketSeq;
    // Init stamps the sequence number into bytes 8 to 11, so a known value is put in place for the
    // call and the old one is restored right after it.
    g_PacketSeq = seq;
    PKT_MONSTER_ACTION r;
    // Filling the record with 0xAB first exposes a byte that Init fails to write, since the loop
    // below compares all 96.
    std::memset(r.Data(), 0xAB, PKT_MONSTER_ACTION::kSize);
    r.Init();
    g_PacketSeq = saved;
    // The 16-bit words at bytes 2 and 4 are the packet number 56 and the record size 96. The word
    // at byte 6 equals the sum of the three before it: 0x105 + 0x38 + 0x60 = 0x19D.
    uint8_t want[96] = {0x05, 0x01, 0x38, 0x00, 0x60, 0x00, 0x9D, 0x01};
    std::memcpy(want + 8, &seq, 4);
    // The kind, the id and the hit points default to -1 and the facing at byte 24 to 1. The rest
    // of the body is zero, so a test that leaves a field alone sends these values.
    want[12] = 0xFF;
    std::memset(want + 16, 0xFF, 4);
    std::memset(want + 64, 0xFF, 4);
    want[24] = 1;
    for (int i = 0; i < 96; ++i) EXPECT_EQ(r.Data()[i], want[i]) << "byte " << i;
}

TEST_F(MonsterActions, RecordsForAMapNotYetLoadedAreDropped) {
    PKT_MONSTER_ACTION r = Record(0, IdOf(4));
    r.Set<int16_t>(32, 900);
    r.Set<int16_t>(34, 500);
    g_nFieldStage = groundfix::kStage + 1;  // the stage change goes to another map
    Send(r);
    EXPECT_EQ(Slot(4).GetX(), 100 + 15 * 4);
    g_nFieldStage = groundfix::kStage;
    // The very same record is sent again, so only the stage number can explain why the first one
    // had no effect.
    Send(r);
    EXPECT_EQ(Slot(4).GetX(), 900.0);
    EXPECT_EQ(Slot(4).GetY(), 500.0);
}

TEST_F(MonsterActions, EverySlotHoldingTheIdTakesTheRecord) {
    // Slots 3 and 58 share an id; slot 40 holds kind 1060041 out of use.
    Slot(58).m_nServerId = IdOf(3);
    Slot(40).m_nKind = 1060041;
    Slot(40).m_bActive = false;
    PKT_MONSTER_ACTION r = Record(4, IdOf(3));
    r.Set<int16_t>(32, 700);
    r.Set<int16_t>(34, 300);
    r.Set<uint8_t>(95, 0x7F);
    PKT_MONSTER_ACTION dormant = Record(4, IdOf(40));
    dormant.Set<int16_t>(32, 640);
    Send({r, dormant});
    for (int slot : {3, 58}) {
        EXPECT_EQ(Slot(slot).GetX(), 700.0) << slot;
        EXPECT_EQ(Slot(slot).m_byExtra, 0x7F) << slot;
    }
    // The neighbour has an id of its own and stays at 160.
    EXPECT_EQ(Slot(4).GetX(), 100 + 15 * 4);
    EXPECT_EQ(Slot(40).GetX(), 640.0);
    // Another kind out of use takes nothing.
    Slot(41).m_bActive = false;
    // The same record kind as for slot 40, sent to another inactive monster. Only the monster kind
    // differs, so being inactive blocks the record here but not for 1060041.
    PKT_MONSTER_ACTION gone = Record(4, IdOf(41));
    gone.Set<int16_t>(32, 650);
    Send(gone);
    EXPECT_EQ(Slot(41).GetX(), 100 + 15 * 41);
}

TEST_F(MonsterActions, OnTheme1941AHitWithoutFlinchStopsTheWalkAtKind1013003) {
    project().m_nTheme = g_nFieldTheme = 1941;
    Slot(10).m_nKind = 1013003;
    // Slot 50 shares the id of slot 10 and comes later in the walk, so its place and extra byte
    // tell whether the walk went on.
    Slot(50).m_nServerId = IdOf(10);
    PKT_MONSTER_ACTION r = Record(8, IdOf(10));
    r.Set<int16_t>(32, 800);
    r.Set<uint16_t>(88, 321);
    r.Set<int8_t>(95, 5);
    r.Set<int32_t>(64, 10);
    Send(r);
    // The extra byte and the ring are written; nothing after them, and no later slot.
    EXPECT_EQ(Slot(10).m_byExtra, 5);
    EXPECT_EQ(g_nRecentHitIndex, 1);
    EXPECT_EQ(g_anRecentHitX[0], 321);
    EXPECT_EQ(Slot(10).GetX(), 100 + 15 * 10);
    // The record carries 10 hit points, but the walk ends before they are stored.
    EXPECT_EQ(Slot(10).m_nHP, 1000);
    EXPECT_EQ(Slot(50).GetX(), 100 + 15 * 50);
    EXPECT_EQ(Slot(50).m_byExtra, 0);
    // Another record kind walks on.
    r.Set<int8_t>(12, 7);
    Send(r);
    EXPECT_EQ(Slot(50).GetX(), 800.0);
}

TEST_F(MonsterActions, AMoveKeepsThePlaceAStandSetsIt) {
    Slot(6).m_nMoveType = 3;
    struct Case {
        // The order matters: the move comes first and sets the flier's target, then the stand
        // clears it. The move leaves x at 190 although the record says 820.
        int kind;
        double wantX;
    } const cases[] = {{2, 100 + 15 * 6}, {0, 820.0}};
    for (const Case& c : cases) {
        PKT_MONSTER_ACTION r = Record(c.kind, IdOf(6));
        r.Set<int16_t>(20, 400);
        r.Set<int16_t>(22, 200);
        r.Set<int16_t>(32, 820);
        r.Set<int16_t>(34, static_cast<int16_t>(kFloorY));
        Send(r);
        EXPECT_EQ(Slot(6).GetX(), c.wantX) << c.kind;
    }
    // The move gave the flier its target, and the stand took it away again.
    EXPECT_EQ(Slot(6).m_fTargetX, 400.0f);
    EXPECT_EQ(Slot(6).m_fTargetY, 200.0f);
    EXPECT_FALSE(Slot(6).m_bHasTarget);
    EXPECT_EQ(Slot(6).GetAction(), 0);
}

TEST_F(MonsterActions, StatusZeroKeepsAStatusTheMonsterHas) {
    Slot(8).m_nStatus = 9;
    Slot(8).m_nStatusTime = 300;
    Slot(8).m_nStatusValue = 44;
    PKT_MONSTER_ACTION r = Record(4, IdOf(8));
    // The status byte at 56 keeps its default of 0 while a value of 77 is sent. The monster keeps
    // status 9, but its time drops to 0 and its value becomes 1, neither the old 44 nor the 77.
    r.Set<int32_t>(60, 77);
    Send(r);
    EXPECT_EQ(Slot(8).m_nStatus, 9);
    EXPECT_EQ(Slot(8).m_nStatusTime, 0);
    EXPECT_EQ(Slot(8).m_nStatusValue, 1);
    // A monster without a status takes the record's.
    PKT_MONSTER_ACTION plain = Record(4, IdOf(9));
    plain.Set<uint8_t>(56, 3);
    plain.Set<int32_t>(60, 77);
    Send(plain);
    EXPECT_EQ(Slot(9).m_nStatus, 3);
    EXPECT_EQ(Slot(9).m_nStatusValue, 77);
}

TEST_F(MonsterActions, AHeavyHitOnTheRaidMapFeedsTheRaidGaugeWithoutAMonster) {
    // The loaded map, the field server's map and the current map are kept in separate variables.
    // They are moved together so that the records are still accepted and the map counts as the
    // raid map.
    project().m_nTheme = g_nFieldTheme = g_nTheme = 23;
    project().m_nStage = g_nFieldStage = g_nStage = 16;
    g_RaidGauge.SetMax(8000, 8);
    struct Case {
        int kind;
        int32_t id, hp;
        float target;
    } const cases[] = {
        {6, 0, 4999, 4999.0f}, {7, 0, 4998, 4998.0f}, {9, 0, 4997, 4998.0f}, {6, 1, 4996, 4998.0f},
        {8, 0, 4995, 4995.0f},
        // Hit points anywhere in the int range end within the gauge.
        {7, 0, INT32_MIN, 0.0f}, {7, 0, INT32_MAX, 8000.0f}, {6, 0, 1200, 1200.0f},
    };
    for (const Case& c : cases) {
        PKT_MONSTER_ACTION r = Record(c.kind, c.id);
        r.Set<int32_t>(64, c.hp);
        Send(r);
        EXPECT_EQ(g_RaidGauge.GetTarget(), c.target) << c.kind << " " << c.id << " " << c.hp;
    }
    EXPECT_EQ(g_BossGauge.GetTarget(), 0.0f);
}

TEST_F(MonsterActions, TheBossGaugeFollowsItsBossAndRaidDisplayBItsFourTargets) {
    g_BossGauge.SetMax(1000, 1);
    g_MyStage.m_bBossGaugeShown = 1;
    g_MyStage.m_nBossGaugeId = IdOf(2);
    PKT_MONSTER_ACTION boss = Record(7, IdOf(2)), other = Record(7, IdOf(3));
    boss.Set<int32_t>(64, 600);
    other.Set<int32_t>(64, 100);
    // The other monster's record comes second, so the gauge would end at 100 if the id were not
    // compared.
    Send({boss, other});
    EXPECT_EQ(g_BossGauge.GetTarget(), 600.0f);
    PKT_MONSTER_ACTION death = Record(13, IdOf(2));
    death.Set<int32_t>(64, 0);
    Send(death);
    EXPECT_EQ(g_BossGauge.GetTarget(), 0.0f);

    project().m_nTheme = g_nFieldTheme = g_nTheme = 35;
    project().m_nStage = g_nFieldStage = g_nStage = 2;
    for (CBossGauge& g : g_RaidDisplayB.m_aGauges) g.SetMax(1000, 1);
    PKT_MONSTER_ACTION hit = Record(7, 0);
    hit.Set<int32_t>(64, 500);
    Send(hit);
    EXPECT_EQ(g_RaidDisplayB.m_aGauges[1].GetTarget(), 0.0f) << "raid display B is not active";
    g_RaidDisplayB.m_bActive = 1;
    // Ids 0, 1, 2 and 3 feed gauges 1, 2, 3 and 0. Each id sends its own hit points, 100 to 103,
    // so a value in the wrong gauge would show.
    const int want[4] = {1, 2, 3, 0};
    for (int32_t id = 0; id < 4; ++id) {
        hit = Record(7, id);
        hit.Set<int32_t>(64, 100 + id);
        Send(hit);
        EXPECT_EQ(g_RaidDisplayB.m_aGauges[want[id]].GetTarget(), static_cast<float>(100 + id)) << id;
    }
    g_RaidDisplayB.m_bActive = 0;
}

TEST_F(MonsterActions, ASpeedThatIsNoNumberDropsTheRecord) {
    for (float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        PKT_MONSTER_ACTION r = Record(1, IdOf(12));
        r.Set<float>(28, speed);
        // A valid place goes along with the bad speed. The monster stays at 280, which shows that
        // the whole record is dropped and not just the speed.
        r.Set<int16_t>(32, 999);
        Send(r);
        EXPECT_EQ(Slot(12).GetX(), 100 + 15 * 12);
        EXPECT_EQ(Slot(12).m_fSpeed, 0.0f);
    }
}

TEST_F(MonsterActions, TheActionByteStaysWithinTheMotionsActions) {
    // Only the kind number changes. The motion remains the one the slot was spawned with, so the
    // last action is read from it.
    Slot(14).m_nKind = 1000037;
    const int last = Slot(14).m_pMotion->m_nActionCount - 1;
    struct Case {
        int recordKind;
        uint8_t byte;
        int want;
    } const cases[] = {{1, 5, 5}, {1, 200, last}, {0, 0x80, last}, {12, 3, 3}, {2, 250, last}};
    // Byte 0x80 must end at the last action, so it counts as 128 and not as -128. Bytes above the
    // last action are cut down to it, and those within the range pass unchanged.
    for (const Case& c : cases) {
        PKT_MONSTER_ACTION r = Record(c.recordKind, IdOf(14));
        r.Set<uint8_t>(94, c.byte);
        Send(r);
        EXPECT_EQ(Slot(14).GetAction(), c.want) << c.recordKind << " " << int(c.byte);
    }
}

TEST_F(MonsterActions, FacingByKind) {
    struct Case {
        int32_t kind;
        // The ordinary kind takes the record's facing. 1016004 and 1060073 turn to -1 and 1006007
        // and 1018511 to +1 although start and record agree on the other side. 1000033 and 1060061
        // end as they started, against the record.
        int8_t start, record, want;
    } const cases[] = {
        {kKind, 1, -1, -1},      {1016004, 1, 1, -1},   {1060073, 1, 1, -1}, {1006007, -1, -1, 1},
        {1018511, -1, -1, 1},    {1000033, -1, 1, -1},  {1060061, 1, -1, 1},
    };
    for (const Case& c : cases) {
        Slot(20).m_nKind = c.kind;
        Slot(20).SetDirection(c.start);
        PKT_MONSTER_ACTION r = Record(4, IdOf(20));
        r.Set<int8_t>(24, c.record);
        Send(r);
        EXPECT_EQ(Slot(20).GetDirection(), c.want) << c.kind;
    }
}

TEST_F(MonsterActions, TheOneShotActionAndTheEndOfTheBossEffects) {
    // Both fields are given values first, so that the clearing by the kind 10 record can be seen.
    Slot(22).m_bHit = true;
    Slot(22).m_fAccel = 4.0f;
    Send(Record(10, IdOf(22)));
    EXPECT_EQ(Slot(22).GetAction(), 9);
    EXPECT_FALSE(Slot(22).m_bHit);
    EXPECT_EQ(Slot(22).m_fAccel, 0.0f);
    // A stand does not interrupt the one-shot action.
    Send(Record(0, IdOf(22)));
    EXPECT_EQ(Slot(22).GetAction(), 9);

    // Two effects are spawned so that the record can be seen to pick by effect kind: 6439 ends and
    // 6442 lives on. The first record, sent while slot 23 is still an ordinary monster, ends
    // neither.
    jObject_Effect* held = g_MyStage.SpawnEffect(GetEffectSprite(6439), GetEffectMotion(6439), 6439, 0, 10, 10, 0, 1);
    jObject_Effect* other = g_MyStage.SpawnEffect(GetEffectSprite(6442), GetEffectMotion(6442), 6442, 0, 10, 10, 0, 1);
    ASSERT_TRUE(held && other);
    Send(Record(22, IdOf(23)));
    EXPECT_TRUE(held->m_bActive) << "not a boss that ends them";
    Slot(23).m_nKind = 1015008;
    Send(Record(22, IdOf(23)));
    EXPECT_FALSE(held->m_bActive);
    EXPECT_TRUE(other->m_bActive);
}

TEST_F(MonsterActions, TheMarkOfAKind12Record) {
    Slot(24).m_nKind = 1015002;
    PKT_MONSTER_ACTION r = Record(12, IdOf(24));
    r.Set<int32_t>(76, 1);
    Send(r);
    EXPECT_EQ(Slot(24).m_nMark, 1);
    EXPECT_EQ(Slot(24).m_nMarkTime, 800);
    ASSERT_NE(Slot(24).m_pAttached2, nullptr);
    EXPECT_EQ(Slot(24).m_pAttached2->m_nKind, 2552);
    // Mark 1 is that kind's only; mark 4 is anyone's.
    r = Record(12, IdOf(25));
    r.Set<int32_t>(76, 1);
    Send(r);
    EXPECT_EQ(Slot(25).m_pAttached2, nullptr);
    r.Set<int32_t>(76, 4);
    Send(r);
    ASSERT_NE(Slot(25).m_pAttached2, nullptr);
    EXPECT_EQ(Slot(25).m_nMark, 4);
    EXPECT_EQ(Slot(25).m_pAttached2->m_nKind, 2212);
    EXPECT_EQ(Slot(25).m_pAttached2->GetScale(), 1.3f);
    EXPECT_FALSE(Slot(25).m_pAttached2->IsLoop());
}

}  // namespace

TEST_F(MonsterActions, AHitTheTutorialsOwnTargetStandsMarksItsStepDone) {
    CTutorial tutorial;
    g_pTutorial = &tutorial;
    Slot(6).m_nServerId = -9;
    const struct {
        // Two things are needed together: the target's id and hit points above 0 in the record.
        // The first row fails on the hit points and the second on the id. The flag is cleared
        // before each row, so a mark belongs to that row alone.
        int32_t id, hp;
        uint8_t marked;
    } cases[] = {{-9, 0, 0}, {IdOf(7), 50, 0}, {-9, 50, 1}};
    for (const auto& c : cases) {
        tutorial.m_bTargetKilled = 0;
        PKT_MONSTER_ACTION r = Record(4, c.id);
        r.Set<int32_t>(64, c.hp);
        Send(r);
        EXPECT_EQ(tutorial.m_bTargetKilled, c.marked) << c.id << " " << c.hp;
    }
    // The tutorial is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    g_pTutorial = nullptr;
}
