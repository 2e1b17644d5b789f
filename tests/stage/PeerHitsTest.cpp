// Hit datagrams end to end: a defence's push, miss and damage numbers, damage cut, lock state,
// element and condition; a hit result's hit time by map and selector, its classes, cut, amount
// and guarded paths, effects, item burst, condition and counter strikes, on the local player
// (from the server) and on another player (from its peer).
#include <vector>

#include "PeerWorldFixture.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Item.h"
#include "protocol/PeerPlayers.h"
#include "protocol/WarpAnswer.h"
#include "stage/EffectPacks.h"

namespace {

using efffix::kMe;
using peerworld::kPeer;

// Defaults describe an ordinary defence, so a test names only the fields it varies. Those calls
// use designated initialisers, which must follow declaration order, so moving a member here can
// stop them compiling.
struct DefenceFields {
    int8_t hitState = 2;
    int32_t damage = 0;
    int8_t code = 0;
    int32_t attacker = 30;
    int32_t skill = 0;
    int8_t level = 0;
    int16_t word = 0;
    uint8_t noPush = 0;
};

// Builds message 44 about the struck player `index`; the attacker travels separately at offset 28.
// Offsets are written by hand, so a field's width must match its place: `word` fills bytes 38 and
// 39, while the one-byte fields are stored through a cast that keeps the bits of negative values.
fixture::PeerBytes Defence(int32_t index, const DefenceFields& f) {
    fixture::PeerBytes d = fixture::PeerDatagram(44, index);
    d[16] = static_cast<uint8_t>(f.hitState);
    fixture::Put(d, 20, f.damage);
    d[24] = static_cast<uint8_t>(f.code);
    fixture::Put(d, 28, f.attacker);
    fixture::Put(d, 32, f.skill);
    d[36] = static_cast<uint8_t>(f.level);
    fixture::Put(d, 38, f.word);
    d[48] = f.noPush;
    return d;
}

// In these tests `k` is the hit's own value: 30 gives the light reaction, 95 the heavy one, and -1
// a miss. A non-zero `amount` sends the local player down a path that shows only that number.
struct DamageFields {
    int32_t k = 0;
    int8_t code = 0;
    int32_t skill = 0;
    int32_t amount = 0;
    uint8_t flags = 0;
    int32_t attacker = 30;
    int8_t level = 0;
    int32_t roll = 0;
    int selector = -1;  // 0-2: offset 64 + selector set
    uint8_t wom = 0;
};

// Builds message 45 about the struck player `index`. Offset 48, the sender's attack roll, has no
// member in DamageFields, so the counter strike test writes it into the finished bytes itself.
fixture::PeerBytes Damage(int32_t index, const DamageFields& f) {
    fixture::PeerBytes d = fixture::PeerDatagram(45, index);
    fixture::Put(d, 16, f.k);
    d[22] = static_cast<uint8_t>(f.code);
    fixture::Put(d, 24, f.skill);
    fixture::Put(d, 28, f.amount);
    d[32] = f.flags;
    fixture::Put(d, 36, f.attacker);
    d[40] = static_cast<uint8_t>(f.level);
    fixture::Put(d, 44, f.roll);
    // A negative selector writes none of the three bytes. The range ends at 2 because 64 + 3 is
    // offset 67, which belongs to `wom` and is overwritten by the next statement.
    if (f.selector >= 0) d[64 + f.selector] = 1;
    d[67] = f.wom;
    return d;
}

// Adds to the shared peer world a known field map before each test and a reset of the globals that
// hits and defences write.
class PeerHits : public peerworld::PeerWorld {
protected:
    void SetUp() override {
        PeerWorld::SetUp();
        // Theme 1 stage 90 is the plain starting map here; the hit time depends on these two
        // values, so a test that needs another map sets them itself.
        g_nFieldTheme = 1;
        g_nFieldStage = 90;
    }
    // These globals outlive the fixture object. A condition, attack range or focus index left
    // behind would change the next test's hits, so they are put back before the base class takes
    // its world down.
    void TearDown() override {
        g_nFieldTheme = 1;
        g_nFieldStage = 90;
        g_nFocusPlayerIndex = -1;
        g_MyInfoState.m_Combat.chConditionCode = 0;
        g_MyInfoState.m_Combat.nConditionDuration = 0;
        g_MyInfoState.m_Combat.nConditionPower = 0;
        g_MyInfoState.m_lAttackMax = g_MyInfoState.m_lAttackMin = 0;
        g_MyInfoState.m_bLoaded = false;
        PeerWorld::TearDown();
    }
    // The pack-80 entries of the floating numbers made since the last call, in order.
    std::vector<int> Pieces() {
        // Digits come out most significant first, as entry = digit + 10 x style: 900 in style 0 is
        // 9, 0, 0 and 50 in style 1 is 15, 10. Clearing the particles afterwards is what limits
        // the next call to newer numbers, so calling this twice for one hit gives an empty second
        // list.
        std::vector<int> out;
        for (const packfix::NumberPiece& p : packfix::NumberPieces(particles)) out.push_back(p.entry);
        particles.Clear();
        return out;
    }
    // Drops both the live effects and the floating numbers, so that the counts after the next
    // datagram belong to it alone. Player fields such as the action or slide flag are reset by
    // hand where a test needs it.
    void Clean() {
        FreeAll();
        particles.Clear();
    }
    // A skill whose value row `row` holds v at every level.
    static SkillDataRec Rows(int32_t id, std::initializer_list<std::pair<int, float>> rows) {
        // Filling every level with the same value makes the result independent of how a level is
        // turned into a column. Only rows 0 to 5 exist, so a larger row number would write outside
        // the vector.
        SkillDataRec rec;
        rec.id = id;
        rec.byHitCount = 2;
        rec.effects.resize(6);
        for (auto [row, v] : rows)
            for (float& f : rec.effects[static_cast<size_t>(row)].values) f = v;
        return rec;
    }
};

// The pack entry of the miss mark lies beyond the digits of styles 0 and 1, which take up 0 to 19,
// so it can't be confused with a number.
constexpr int kMiss = 31;

TEST_F(PeerHits, ADefenceMissPushesAndShowsTheMarkOffTheMatchMapsOrForTheFocus) {
    jObject_Player* p = Remote(0, kPeer);
    // Damage -1 with hit state 1 is the miss. The pending damage must stay 0 afterwards, which
    // shows that the -1 is not booked as an amount.
    FromPeer(Defence(kPeer, {.hitState = 1, .damage = -1}));
    EXPECT_EQ(p->GetAction(), 14);
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_EQ(p->m_fAccel, 8.0f);
    EXPECT_EQ(LiveOfKind(2102), 1);
    EXPECT_EQ(Pieces(), std::vector<int>{kMiss});
    EXPECT_EQ(p->m_nPendingDamage, 0);

    // The no-push flag: the pose alone.
    Clean();
    // The first defence left the slide, the acceleration and action 14 behind. Without this reset,
    // the checks below could not tell a push that was withheld from one that was left over.
    p->m_bSliding = 0;
    p->m_fAccel = 0.0f;
    p->jObject::SetAction(0);
    FromPeer(Defence(kPeer, {.hitState = 1, .damage = -1, .noPush = 1}));
    EXPECT_EQ(p->GetAction(), 14);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(LiveOfKind(2102), 0);
    EXPECT_TRUE(Pieces().empty());

    // Theme 102 stage 5: the mark for the focus player only.
    g_nTheme = 102;
    g_nStage = 5;
    // Effect 2102 appears in both rounds; only the mark depends on the focus index, so the two are
    // checked apart.
    for (bool focus : {false, true}) {
        SCOPED_TRACE(focus);
        Clean();
        g_nFocusPlayerIndex = focus ? kPeer : -1;
        FromPeer(Defence(kPeer, {.hitState = 1, .damage = -1}));
        EXPECT_EQ(LiveOfKind(2102), 1);
        EXPECT_EQ(Pieces(), focus ? std::vector<int>{kMiss} : std::vector<int>{});
    }
}

TEST_F(PeerHits, ADefenceWithDamageCutsLocksAndTakesItsCondition) {
    SkillData({Rows(31404, {{4, 2.7f}})});
    jObject_Player* p = Remote(0, kPeer);
    // The cut takes a tenth off: 1000 becomes 900, and here both the pending damage and the number
    // shown carry the reduced value. A hit result differs, since it shows its uncut value.
    p->m_bDamageCut = 1;
    FromPeer(Defence(kPeer, {.damage = 1000, .code = 5}));
    EXPECT_EQ(p->m_nPendingDamage, 900);
    EXPECT_EQ(p->GetAction(), 14);
    EXPECT_EQ(p->m_fAccel, 8.0f);
    EXPECT_EQ(LiveOfKind(2104), 1);
    EXPECT_EQ(Pieces(), (std::vector<int>{9, 0, 0})) << "style 0, 900";
    EXPECT_EQ(p->m_chCondition, 5);
    EXPECT_EQ(p->m_sConditionTicks, 200) << "the defence's code 5 lasts 200";

    // Code 16 of 31404 at level 3 (row 4 holds 2.7): 80 steps and effect 2112; the element
    // effect flag of element 4 arms the reflection and shows kind 2553.
    p->m_bDamageCut = 0;
    Clean();
    // The word 0x104 holds element 4 in its low byte and the effect flag in bit 8, so one field
    // carries both.
    FromPeer(Defence(kPeer, {.damage = 40, .code = 16, .skill = 31404, .level = 3, .word = 0x104}));
    EXPECT_EQ(p->m_sConditionTicks, 80);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2112);
    EXPECT_EQ(p->m_bReflectArmed, 1);
    EXPECT_EQ(LiveOfKind(2553), 1);

    // A locked player takes condition 0; code 37 and a defence without damage take none.
    p->m_nLockState = 2;
    FromPeer(Defence(kPeer, {.damage = 40, .code = 1}));
    EXPECT_EQ(p->m_chCondition, 0);
    p->m_nLockState = 0;
    // 9 is a code that neither of the next two datagrams carries, so finding it unchanged proves
    // that nothing was written, not even a 0.
    p->m_chCondition = 9;
    FromPeer(Defence(kPeer, {.damage = 40, .code = 37}));
    EXPECT_EQ(p->m_chCondition, 9);
    FromPeer(Defence(kPeer, {.damage = 0, .code = 1}));
    EXPECT_EQ(p->m_chCondition, 9);
}

TEST_F(PeerHits, TheLocalPlayersDefenceComesFromTheServerAndUsesStyleOne) {
    // The refused datagram goes first, while the hit damage is still 0; after the accepted one, a
    // wrongly applied copy of the same 50 could go unnoticed.
    FromPeer(Defence(kMe, {.damage = 50}));
    EXPECT_EQ(me.m_nHitDamage, 0) << "the own index from a peer's address";
    FromServer(Defence(kMe, {.damage = 50, .code = 1}));
    EXPECT_EQ(me.m_nHitDamage, 50);
    EXPECT_EQ(me.GetAction(), 14);
    EXPECT_EQ(Pieces(), (std::vector<int>{15, 10})) << "style 1, 50";
    EXPECT_EQ(me.m_chCondition, 1);
    // The local player's condition is kept twice, on the object and in g_MyInfoState, and both
    // must agree.
    EXPECT_EQ(g_MyInfoState.m_Combat.chConditionCode, 1);
    EXPECT_EQ(g_MyInfoState.m_Combat.nConditionDuration, 200);
    // A no-push byte switches the push off at the end.
    me.m_abNoPush[2] = 1;
    // The datagram's own no-push byte is 0 here, so it is the player's array alone that leaves the
    // slide and the acceleration at 0.
    FromServer(Defence(kMe, {.damage = 50}));
    EXPECT_EQ(me.m_bSliding, 0);
    EXPECT_EQ(me.m_fAccel, 0.0f);
}

TEST_F(PeerHits, TheHitTimeFollowsTheFieldMapTheClassAndTheSelector) {
    jObject_Player* p = Remote(0, kPeer);
    // One row is one hit: who is struck, the field map, the hit value, the selector with its
    // factor, the `wom` byte and the countdown expected. Where a selector is set the time is a
    // multiple of the factor: 96 is 3 x 32, 135 is 3 x 45 and 80 is 2 x 40. The rows with selector
    // -1 keep the factor at 1.
    struct Case {
        bool local;
        int fieldTheme, fieldStage;
        int32_t k;
        int selector;
        int16_t factor;
        uint8_t wom;
        int time;
    } const cases[] = {
        {true, 1, 90, 30, -1, 1, 0, 40},   {false, 1, 90, 30, -1, 1, 0, 60},  {true, 110, 64, 30, 1, 3, 0, 96},
        {false, 110, 64, 30, 1, 3, 0, 135}, {true, 10, 68, 30, -1, 1, 0, 8},  {false, 102, 1, 90, -1, 1, 0, 8},
        {true, 10, 35, 95, -1, 1, 0, 32},   {false, 10, 35, 95, -1, 1, 0, 32}, {true, 1, 90, 95, 2, 2, 0, 80},
        {true, 10, 35, -1, -1, 1, 0, 40},   {false, 1, 90, -1, -1, 1, 1, 8},   {false, 1, 90, -2, -1, 1, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local << " " << c.fieldTheme << "/" << c.fieldStage << " k " << c.k);
        g_nFieldTheme = c.fieldTheme;
        g_nFieldStage = c.fieldStage;
        // The cast gives both branches the common base type, so one reference serves the local and
        // the other player.
        jObject& who = c.local ? static_cast<jObject&>(me) : *p;
        // Countdown and action are cleared for each row, because the players are reused and a time
        // left from the row before could pass for, or influence, the new one.
        who.SetCountdown(0);
        who.SetAction(0);
        me.m_nHitTimeFactor2 = me.m_nHitTimeFactor3 = p->m_nHitTimeFactor2 = p->m_nHitTimeFactor3 = c.factor;
        const DamageFields f{.k = c.k, .selector = c.selector, .wom = c.wom};
        if (c.local)
            FromServer(Damage(kMe, f));
        else
            FromPeer(Damage(kPeer, f));
        EXPECT_EQ(who.GetCountdown(), c.time);
        // Another player keeps the selectors of its last hit.
        if (!c.local)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(p->m_abHitTimeSelector[i], i == c.selector ? 1 : 0) << i;
    }
}

TEST_F(PeerHits, ALightHitStunsAndPushesAndAHeavyOneIsCut) {
    FromServer(Damage(kMe, {.k = 30}));
    EXPECT_EQ(me.GetAction(), 15);
    EXPECT_EQ(me.m_fAccel, 6.0f);
    EXPECT_EQ(me.m_bSliding, 1);
    EXPECT_EQ(me.GetKnockBack(), 30);
    // The two kinds are added together because the test fixes only how many plain hit effects
    // appear, not which of the two: two for the local player, one for another player.
    EXPECT_EQ(LiveOfKind(2001) + LiveOfKind(2002), 2);
    EXPECT_EQ(LiveOfKind(2102), 1);
    EXPECT_EQ(Pieces(), (std::vector<int>{13, 10})) << "style 1, 30";
    EXPECT_EQ(me.m_sSkillEffectKind, 1) << "the local player's cleared effect kind";

    Clean();
    me.m_bDamageCut = 1;
    // With the cut, 95 less a tenth is 85.5 and the knock-back is 86, while the number shown stays
    // 95, as entries 19 and 15. Attacker -1 names nobody to be pushed away from.
    FromServer(Damage(kMe, {.k = 95, .attacker = -1}));
    EXPECT_EQ(me.GetKnockBack(), 86);
    EXPECT_EQ(me.GetAction(), 16);
    EXPECT_EQ(me.m_bSliding, 0) << "no attacker: no push";
    EXPECT_EQ(LiveOfKind(2003), 1);
    EXPECT_EQ(LiveOfKind(2013), 1);
    EXPECT_EQ(Pieces(), (std::vector<int>{19, 15})) << "the hit's own value";

    // Another player: one plain hit effect, the number in style 0 when the local player struck.
    jObject_Player* p = Remote(0, kPeer);
    Clean();
    // Naming the local player as the attacker is what selects style 0, so 30 shows as 3, 0 rather
    // than 13, 10.
    FromPeer(Damage(kPeer, {.k = 30, .attacker = kMe}));
    EXPECT_EQ(p->GetAction(), 15);
    EXPECT_EQ(p->m_nKnockBack, 30);
    EXPECT_EQ(LiveOfKind(2001) + LiveOfKind(2002), 1);
    EXPECT_EQ(Pieces(), (std::vector<int>{3, 0}));
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
}

TEST_F(PeerHits, AMissOnTheWhisperFieldShowsNothingAndAnAmountOnlyItsNumber) {
    // The same miss is sent with and without the `wom` byte, so the silence of the first can only
    // come from that byte.
    FromServer(Damage(kMe, {.k = -1, .wom = 1}));
    EXPECT_EQ(LiveOfKind(2102), 0);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(me.GetKnockBack(), 0);
    FromServer(Damage(kMe, {.k = -1}));
    EXPECT_EQ(LiveOfKind(2102), 1);
    EXPECT_EQ(Pieces(), std::vector<int>{kMiss});
    FromServer(Damage(kMe, {.k = -1, .skill = 31302}));
    EXPECT_TRUE(Pieces().empty()) << "no mark for 31302";

    Clean();
    me.SetCountdown(0);
    me.SetAction(0);
    // Both values are present, and only 500 is shown. Action and countdown were set to 0 just
    // before, so their staying 0 shows that the 30 caused no reaction.
    FromServer(Damage(kMe, {.k = 30, .amount = 500}));
    EXPECT_EQ(Pieces(), (std::vector<int>{15, 10, 10}));
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(me.GetCountdown(), 0);
    EXPECT_EQ(me.GetKnockBack(), 0);
    EXPECT_EQ(LiveOfKind(2102), 0);
    // Another player takes the amount path only for an amount above 0.
    jObject_Player* p = Remote(0, kPeer);
    // A negative amount is ignored for another player, and the 30 is handled as an ordinary light
    // hit, hence action 15.
    FromPeer(Damage(kPeer, {.k = 30, .amount = -5}));
    EXPECT_EQ(p->GetAction(), 15);
}

TEST_F(PeerHits, AGuardedHitShowsNumbersWithoutReaction) {
    g_nFieldTheme = 10;
    g_nFieldStage = 68;
    me.m_bHitGuard1 = 1;
    // On this map an unguarded light hit gives the local player a countdown of 8; the guard makes
    // it 20. The number and a single hit effect remain, but no knock-back or action follows.
    FromServer(Damage(kMe, {.k = 30}));
    EXPECT_EQ(me.GetCountdown(), 20);
    EXPECT_EQ(me.GetKnockBack(), 0);
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(Pieces(), (std::vector<int>{13, 10}));
    EXPECT_EQ(LiveOfKind(2001) + LiveOfKind(2002), 1);
    // Condition 6 passes the guards.
    FromServer(Damage(kMe, {.k = 30, .code = 6}));
    EXPECT_EQ(me.GetAction(), 15);
}

TEST_F(PeerHits, ARemoteVictimOfCode67TakesTheConditionWithoutHitEffects) {
    jObject_Player* p = Remote(0, kPeer);
    FromPeer(Damage(kPeer, {.k = 30, .code = 67}));
    EXPECT_EQ(LiveOfKind(2102), 0);
    EXPECT_EQ(LiveOfKind(2001) + LiveOfKind(2002), 0);
    EXPECT_EQ(p->m_chCondition, 67);
    EXPECT_EQ(p->m_sConditionTicks, 200);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2106);
    // Code 11 takes the hit's value, at least 25, with the defence column's time.
    FromPeer(Damage(kPeer, {.k = 30, .code = 11}));
    EXPECT_EQ(p->m_nConditionValue, 30);
    EXPECT_EQ(p->m_sConditionTicks, 200);
}

TEST_F(PeerHits, ACounterStrikeFiresWhenTheRollReachesItsChance) {
    SkillData({Rows(33506, {{1, 200.0f}, {2, 37.0f}})});
    me.m_nFaction = 2;
    // The array holds the counter's skill level, not just a yes or no: the 5 written here comes
    // back as the skill level once the counter fires.
    me.m_bCounterReady[2] = 5;
    // The attack values of message 90 (maximum and minimum 50): the local roll is 50.
    g_MyInfoState.m_bLoaded = true;
    PKT_SC_90 values;
    values.Init();
    // With equal limits the random attack roll has one possible result, 50, which makes the damage
    // exact: row 1 of the skill holds 200 percent, so 50 becomes 100.
    values.Set<int32_t>(16, 50);
    values.Set<int32_t>(20, 50);
    g_MyInfoState.OnAttackValues(values);
    // Row 2 holds the chance, 37. A roll fires the counter when it is not above the chance, so 38
    // does nothing and 37, the limit itself, fires.
    FromServer(Damage(kMe, {.k = 30, .roll = 38}));
    EXPECT_EQ(me.m_bCounterPending, 0);
    FromServer(Damage(kMe, {.k = 30, .roll = 37}));
    EXPECT_EQ(me.m_bCounterPending, 1);
    EXPECT_EQ(me.m_nSkillID, 33506);
    EXPECT_EQ(me.m_chSkillLevel, 5);
    EXPECT_EQ(me.m_sSkillEffectKind, 1877);
    EXPECT_EQ(me.m_chSkillTargetCount, 2);
    EXPECT_EQ(me.GetAttackDamage(), 100);
    EXPECT_EQ(me.m_fSkillValue, 37.0f);
    EXPECT_EQ(me.m_cParticleSpeed, 2);
    // Another faction: none; another player needs no faction and takes the sender's roll.
    me.m_bCounterPending = 0;
    me.m_nFaction = 0;
    // Roll 0 would pass the chance easily, so the faction is the only reason why nothing fires.
    FromServer(Damage(kMe, {.k = 30, .roll = 0}));
    EXPECT_EQ(me.m_bCounterPending, 0);
    jObject_Player* p = Remote(0, kPeer);
    p->m_achCounterLevel[2] = 5;
    fixture::PeerBytes d = Damage(kPeer, {.k = 30, .roll = 10});
    // The sender's attack roll of 80 is used instead of a local one: 80 at 200 percent is 160.
    fixture::Put(d, 48, int32_t{80});
    FromPeer(d);
    EXPECT_EQ(p->m_bCounterPending, 1);
    EXPECT_EQ(p->m_nSkillAttackValue, 160);
    EXPECT_EQ(p->m_chCounterSlot, 2);
}

TEST_F(PeerHits, AnItemBurstFollowsAStruckPlayer) {
    g_mapItemIcon[9900003].pSprite = art.sprite.get();
    packs.AddRange(23, 9900001, 9909998);
    jObject_Player* p = Remote(0, kPeer);
    // Flags 3 produces three items here, each owned by the struck player and placed less than
    // about 80 to either side of x 500.
    FromPeer(Damage(kPeer, {.k = 30, .flags = 3}));
    int items = 0;
    for (jObject_Item& item : project->m_Items) {
        // The item pool also contains unused slots, whose fields mean nothing for this hit.
        if (!item.m_bActive) continue;
        ++items;
        EXPECT_EQ(item.m_nKind, 9900003);
        EXPECT_EQ(item.m_nOwnerId, kPeer);
        EXPECT_GE(item.GetX(), 420.0);
        EXPECT_LT(item.GetX(), 580.0);
    }
    EXPECT_EQ(items, 3);
    EXPECT_EQ(p->m_fAccel, 15.0f) << "the lift";
    EXPECT_EQ(p->GetY(), 499.0);
    // The global icon map keeps a bare pointer to a sprite owned by the fixture, so the entry must
    // go before the fixture does. The checks above are EXPECTs for the same reason: a failed
    // ASSERT would return before this line.
    g_mapItemIcon.erase(9900003);
}

}  // namespace
