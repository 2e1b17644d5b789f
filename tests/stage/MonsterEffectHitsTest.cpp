// The monster attack effects against the local player and pet: the contact gate, the effect's
// reaction, the ordinary and the guarded hit with their overrides, the fixed conditions, the
// condition roll, the steps after the hit, the mini-game, developer immunity and the pet.
#include <climits>

#include "CharacterHitsFixture.h"
#include "StayingEffectFixture.h"
#include "features/minigame/CMiniGame.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "game/MyInfoState.h"
#include "support/BuffBarHolder.h"

using chfix::Any;
using chfix::CharacterHits;
using chfix::kCaster;
using chfix::RollIs;
using chfix::SeedWhere;
using efffix::kMe;

namespace {

// Starts each test on the same map with a cleared hit state. Tests that need another map overwrite
// g_nTheme and g_nStage in their body and leave them so, since these are globals that the next
// SetUp sets again.
class MonsterHits : public CharacterHits {
protected:
    void SetUp() override {
        CharacterHits::SetUp();
        g_nTheme = 2;  // away from the maps with rules of their own
        g_nStage = 1;
        ClearHitState();
    }
};

}  // namespace

// Hit returns true whether or not the effect connects, so the outcome is read from two other
// places. A hit clears the effect's m_bShow and writes the pending damage, while a gated effect
// keeps the flag and leaves the cell at -99, its value after ClearHitState. For kind 3836 the
// stage's guild must equal the enemy guild, and equal ids of -1 still do not count as a match.
TEST_F(MonsterHits, TheContactGate) {
    struct Case {
        const char* what;
        int kind;
        double x;
        int safe;
        int protect;
        int guild, warGuild;
        bool hits;
    } cases[] = {
        {"touching", 3100, 1000, 0, 0, -1, 0, true},
        {"apart", 3100, 1500, 0, 0, -1, 0, false},
        {"safe state 1", 3100, 1000, 1, 0, -1, 0, false},
        {"safe state 2", 3100, 1000, 2, 0, -1, 0, false},
        {"safe state 3", 3100, 1000, 3, 0, -1, 0, true},
        {"not hittable", 3100, 1000, 0, 5, -1, 0, false},
        {"3836 own war guild", 3836, 1000, 0, 0, 40, 40, true},
        {"3836 other guild", 3836, 1000, 0, 0, 40, 41, false},
        {"3836 no guild", 3836, 1000, 0, 0, -1, -1, false},
    };
    for (const Case& c : cases) {
        ClearHitState();
        g_nSafeState = c.safe;
        me.m_nProtectSteps = c.protect;
        stage->g_nStageGuildId = c.guild;
        g_MyInfoState.m_nEnemyGuildId = c.warGuild;
        jObject_Effect* e = Attack(c.kind, 100, c.x);
        EXPECT_TRUE(Hit(e)) << c.what;
        EXPECT_EQ(e->m_bShow, !c.hits) << c.what;
        // An attack of 100 spreads by up to 10 either way, hence the range instead of one value.
        if (c.hits)
            EXPECT_TRUE(me.m_nPendingDamage >= 90 && me.m_nPendingDamage <= 110) << c.what << " " << me.m_nPendingDamage;
        else
            EXPECT_EQ(me.m_nPendingDamage, -99) << c.what;
        // An ordinary hit leaves the effect active, so each row retires its own before the next
        // one is cast.
        e->m_bActive = false;
    }
    g_nSafeState = 0;
    // The last row leaves the enemy guild at -1 in a global, which would outlive this test.
    g_MyInfoState.m_nEnemyGuildId = 0;
}

// At x 1700 an effect of kind 3100 would fail the contact gate and keep m_bShow, as the "apart"
// row above does at 1500. Here the flag is cleared all the same, then false comes back, and both
// pending cells keep their -99.
TEST_F(MonsterHits, Kind6463SkipsTheGateAndEndsAnOrdinaryHit) {
    jObject_Effect* e = Attack(6463, 100, 1700);  // far from the player
    EXPECT_FALSE(Hit(e));
    EXPECT_FALSE(e->m_bShow);
    EXPECT_EQ(me.m_nPendingDamage, -99);
    EXPECT_EQ(me.m_nPendingCondition, -99);
}

// Reacting and marking are separate rules: 3002 only reacts, 3980 only marks and 6494 does both.
// The reaction moves an effect from action 0 to 1 but leaves one already in action 2 alone. The
// list is not a range, as 6522 and 6527 react while 6523 does not.
TEST_F(MonsterHits, TheReactionListAndTheMarkedKinds) {
    struct Case {
        int kind;
        int action;
        int want;
        bool marks;
    } cases[] = {
        {3002, 0, 1, false}, {3150, 0, 1, false}, {6512, 0, 1, false}, {6522, 0, 1, false}, {6527, 0, 1, false},
        {3100, 0, 0, false}, {6523, 0, 0, false}, {3002, 2, 2, false}, {3980, 0, 0, true},  {6494, 0, 1, true},
        {6498, 0, 1, true},  {3672, 0, 0, true},
    };
    // Three actions give the effect an action 1 to react into and an action 2 to start from.
    fixture::EffectArt three = fixture::UniformEffectArt({4, 4, 4}, 3);
    for (const Case& c : cases) {
        // Wipes the mark of the row before, so that a kind which does not mark is seen to leave 0.
        me.SetHitAttack(0, 0);
        jObject_Effect* e = Spawn(c.kind, 1000, 500, kCaster, &three);
        e->m_nAttack = 100;
        e->ChangeAction(c.action);
        Hit(e);
        EXPECT_FALSE(e->m_bShow) << c.kind;
        EXPECT_EQ(e->GetAction(), c.want) << c.kind;
        EXPECT_EQ(me.m_nHitAttackId, c.marks ? 10307 : 0) << c.kind;
        if (c.marks) { EXPECT_EQ(me.m_bHitAttackFlag, 1) << c.kind; }
        e->m_bActive = false;
    }
}

// The effect starts 20 to the right of the player, so ending at exactly 1000 shows that the hit
// moved it there and that mere contact would not have been enough.
TEST_F(MonsterHits, Kinds3092And3093JumpOntoThePlayerAtDoubleSize) {
    for (int kind : {3092, 3093}) {
        jObject_Effect* e = Attack(kind, 100, 1020);
        Hit(e);
        EXPECT_EQ(e->GetX(), 1000.0) << kind;
        EXPECT_EQ(e->GetY(), 500.0) << kind;
        EXPECT_EQ(e->GetScale(), 2.0f) << kind;
        e->m_bActive = false;
    }
}

// Runs the generator twice from one seed: first to work out the expected blocks, then inside Hit.
// The match holds only while each block takes its seven draws in this order, four for its own
// values and three for the particle. One draw more, less or swapped shifts the values that follow.
TEST_F(MonsterHits, Kinds3401To3403ThrowFourRockBlocksDrawnF2F1SA) {
    stayfix::WithEffectPack pack({3401}, 43);  // the monster effects' first pack
    ASSERT_TRUE(pack.ok);
    for (int kind : {3401, 3402, 3403}) {
        pack.particles.Clear();
        plat::Srand(21);
        struct Want {
            float f2, f1, s;
        } want[4];
        for (Want& w : want) {
            // With Rand() % 5 at 3 this gives -13. The range is -14 to -10 for the vertical speed,
            // -8 to -6 for the horizontal one and 3 to 8 for s.
            w.f2 = static_cast<float>(-10 - plat::Rand() % 5);
            w.f1 = static_cast<float>(-6 - plat::Rand() % 3);
            w.s = static_cast<float>(plat::Rand() % 6 + 3);
            plat::Rand();  // a
            plat::Rand(), plat::Rand(), plat::Rand();  // the particle's own life, spin and angle
        }
        jObject_Effect* e = Attack(kind);
        // Seeded after Attack, directly before Hit, so that no draw made while casting can shift
        // the sequence.
        plat::Srand(21);
        Hit(e);
        const auto made = pack.Of(1044);
        ASSERT_EQ(made.size(), 4u) << kind;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(made[i].first.vx, want[i].f1) << kind << " " << i;
            EXPECT_EQ(made[i].first.vy, want[i].f2) << kind << " " << i;
            EXPECT_EQ(made[i].second, want[i].s) << kind << " " << i;
            EXPECT_EQ(made[i].first.x, 1000.0f);
        }
        e->m_bActive = false;
    }
}

// A miss is written as damage -1, with the sent state and the pending condition at 0, whereas a
// hit records who struck and with which kind. On map 1961/2 the roll is fixed at 100, so an
// evasion of 99 still lets the hit through and only 100 avoids it. Kind 1248 ignores even 100
// while the server effect state is 2 or 3.
TEST_F(MonsterHits, EvasionMissesExceptKind1248AndTheMapThatRolls100) {
    struct Case {
        int kind;
        uint8_t state;
        int evasion;
        int theme, stg;
        bool miss;
    } cases[] = {
        {3100, 0, 100, 2, 1, true},     {3100, 0, 0, 2, 1, false},   {1248, 2, 100, 2, 1, false},
        {1248, 3, 100, 2, 1, false},    {3100, 0, 99, 1961, 2, false}, {3100, 0, 100, 1961, 2, true},
    };
    for (const Case& c : cases) {
        ClearHitState();
        me.m_nHitState = 0;
        me.m_byServerEffectState = c.state;
        g_MyInfoState.m_nEvasion = static_cast<int8_t>(c.evasion);
        g_nTheme = c.theme, g_nStage = c.stg;
        jObject_Effect* e = Attack(c.kind, 100);
        Hit(e);
        if (c.miss) {
            EXPECT_EQ(me.m_nPendingDamage, -1) << c.kind << " " << c.evasion;
            EXPECT_EQ(me.m_nSentHitState, 0);
            EXPECT_EQ(me.m_nPendingCondition, 0);
        } else {
            EXPECT_NE(me.m_nPendingDamage, -1) << c.kind << " " << c.evasion;
            EXPECT_EQ(me.m_nHitMonsterId, kCaster);
            EXPECT_EQ(me.m_nHitMonsterAttack, c.kind);
        }
        e->m_bActive = false;
    }
    me.m_byServerEffectState = 0;
}

// These kinds and conditions replace the computed damage, mostly with a share of the player's
// maximum. 120 percent of 999 is 1198.8, cut to 1198, and 90 percent of 250 is 225. Kind 3454
// leaves one point: a maximum of 1 gives 0. The last row would reach 2,160,000,000, above what an
// int holds, so it is capped at INT_MAX.
TEST_F(MonsterHits, OrdinaryOverridesFirstMatchWins) {
    struct Case {
        int kind;
        uint8_t condition;
        int hp;
        uint8_t state;
        int want;
    } cases[] = {
        {3100, 23, 999, 0, 1198},   {3100, 24, 250, 0, 225},  {3454, 0, 1, 0, 0},       {3455, 0, 1000, 0, 900},
        {3504, 0, 1000, 0, 900},    {3467, 0, 1000, 0, 1200}, {1248, 0, 1000, 2, 1200}, {3496, 0, 1000, 0, 900},
        {3488, 0, 1000, 0, 900},    {3489, 0, 1000, 0, 1200}, {6499, 0, 1000, 0, 1},    {6500, 0, 1000, 0, 1},
        {3454, 23, 1000, 0, 1200},  // condition 23 comes first
        {3100, 23, 1800000000, 0, INT_MAX},  // 120 percent taken in 64 bits
    };
    for (const Case& c : cases) {
        ClearHitState();
        g_MyInfoState.m_nMaxHP = c.hp;
        me.m_byServerEffectState = c.state;
        jObject_Effect* e = Attack(c.kind);
        e->m_byHitExtra = c.condition;
        Hit(e);
        EXPECT_EQ(me.m_nPendingDamage, c.want) << c.kind << "/" << int(c.condition) << "/" << c.hp;
        EXPECT_EQ(me.m_nHitState, 0);
        e->m_bActive = false;
    }
    me.m_byServerEffectState = 0;
}

// The hit writes the condition into the effect itself, but unlike the kinds above it does not
// replace the damage, which stays 100 with its usual spread.
TEST_F(MonsterHits, Kind3800TakesCondition6AndKeepsItsDamage) {
    jObject_Effect* e = Attack(3800);
    Hit(e);
    EXPECT_EQ(e->m_byHitExtra, 6);
    EXPECT_TRUE(me.m_nPendingDamage >= 90 && me.m_nPendingDamage <= 110) << me.m_nPendingDamage;
}

// m_nHitState is 1 while the player guards. A hit from the front turns it to 2 and parks the
// damage in m_nHitDamage; a hit from behind drops it to 0 and lands as an ordinary one in
// m_nPendingDamage.
TEST_F(MonsterHits, AGuardedHitWaitsInTheGuardState) {
    // Facing the effect: x below it facing +1, or at or above it facing -1.
    struct Case {
        double effectX;
        int8_t dir;
        bool guarded;
    } cases[] = {{1010, 1, true}, {1010, -1, false}, {1000, -1, true}, {990, -1, true}, {990, 1, false}};
    for (const Case& c : cases) {
        ClearHitState();
        me.m_nHitState = 1;
        me.SetDirection(c.dir);
        jObject_Effect* e = Attack(3100, 100, c.effectX);
        // The second argument is the effect's earlier x. Passing its present one means that it has
        // not moved, so only position and facing decide.
        Hit(e, c.effectX);
        if (c.guarded) {
            EXPECT_EQ(me.m_nHitState, 2) << c.effectX << " " << int(c.dir);
            // 100 x 0.5 spread by up to 5 either way; the ordinary cell stays as it was.
            EXPECT_TRUE(me.m_nHitDamage >= 45 && me.m_nHitDamage <= 55) << me.m_nHitDamage;
            EXPECT_EQ(me.m_nPendingDamage, -99);
            // A 0 here, not -99, shows that the guarded hit wrote the condition cell and left no
            // condition in it.
            EXPECT_EQ(me.m_nPendingCondition, 0);
            EXPECT_EQ(me.m_nHitMonsterId, kCaster);
        } else {
            EXPECT_EQ(me.m_nHitState, 0) << c.effectX << " " << int(c.dir);
            EXPECT_TRUE(me.m_nPendingDamage >= 90 && me.m_nPendingDamage <= 110) << me.m_nPendingDamage;
        }
        e->m_bActive = false;
    }
}

// The guard halves only some overrides. With a maximum of 1000, condition 23 gives 1200 x 0.5 =
// 600, but condition 24 keeps its full 900 and kind 3454 its 999. Kinds 3496, 3488 and 3489 fill
// both cells: the guard cell holds the computed 45 to 55, while the override goes to the ordinary
// cell despite the guard.
TEST_F(MonsterHits, GuardedOverrides) {
    struct Case {
        int kind;
        uint8_t condition;
        int wantGuard;  // -1: the computed damage (45-55)
        int wantHit;
    } cases[] = {
        {3100, 23, 600, -99}, {3467, 0, 600, -99}, {3100, 24, 900, -99}, {3454, 0, 999, -99},
        {3455, 0, 900, -99},  {3504, 0, 900, -99}, {3496, 0, -1, 900},   {3488, 0, -1, 900},
        {3489, 0, -1, 1200},
    };
    for (const Case& c : cases) {
        ClearHitState();
        me.m_nHitState = 1;
        // The effect stands at the player's own x, which counts as in front only when the player
        // faces -1.
        me.SetDirection(-1);
        jObject_Effect* e = Attack(c.kind);
        e->m_byHitExtra = c.condition;
        Hit(e);
        EXPECT_EQ(me.m_nHitState, 2) << c.kind;
        if (c.wantGuard >= 0)
            EXPECT_EQ(me.m_nHitDamage, c.wantGuard) << c.kind;
        else
            EXPECT_TRUE(me.m_nHitDamage >= 45 && me.m_nHitDamage <= 55) << c.kind;
        EXPECT_EQ(me.m_nPendingDamage, c.wantHit) << c.kind;
        EXPECT_TRUE(e->m_bActive) << c.kind;
        e->m_bActive = false;
    }
}

// The owner id decides. The player's own effect puts the hit state at 2 although no guard was
// raised here, and Hit returns true; with another owner Hit returns false and the effect itself
// lives on.
TEST_F(MonsterHits, Kind6463IsGuardedOnlyWhenItIsTheLocalPlayersOwn) {
    me.m_nServerEffectValue = 3;
    // The player's own: 60 percent of the maximum, and the effect ends at once.
    jObject_Effect* own = Spawn(6463, 1000, 500, kMe);
    EXPECT_TRUE(Hit(own));
    EXPECT_EQ(me.m_nHitState, 2);
    EXPECT_EQ(me.m_nHitDamage, 600);
    EXPECT_FALSE(own->m_bActive);
    // Another's ends the processing and leaves nothing.
    ClearHitState();
    jObject_Effect* other = Attack(6463);
    EXPECT_FALSE(Hit(other));
    EXPECT_EQ(me.m_nHitState, 0);
    EXPECT_EQ(me.m_nHitDamage, -99);
    EXPECT_TRUE(other->m_bActive);
    me.m_nServerEffectValue = 0;
}

// An attack of 5 is below the player's level of 10, which leads into the weak-hit rules. On this
// map those look up the monster that owns the effect and read its m_bHitFlag.
TEST_F(MonsterHits, OnMap1_1TheCastersHitFlagDecides) {
    g_nTheme = 1, g_nStage = 1;
    // No monster cast it: guarded 0 raised to 1; ordinary (attack not above level + defence +
    // bonus) stays 0.
    me.m_nHitState = 1;
    me.SetDirection(-1);
    jObject_Effect* e = Attack(3100, 5);
    Hit(e);
    EXPECT_EQ(me.m_nHitDamage, 1);
    e->m_bActive = false;
    ClearHitState();
    e = Attack(3100, 5);
    Hit(e);
    EXPECT_EQ(me.m_nPendingDamage, 0);
    e->m_bActive = false;
    // A casting monster with its flag clear deals 1 either way; with it set the coin decides.
    Monster(3, kCaster, 1800, 500);
    for (bool guard : {true, false}) {
        ClearHitState();
        me.SetDirection(-1);
        me.m_nHitState = guard ? 1 : 0;
        e = Attack(3100, 5);
        Hit(e);
        // Read from the cell that belongs to the path taken: guarded damage and ordinary damage
        // never share one.
        EXPECT_EQ(guard ? me.m_nHitDamage : me.m_nPendingDamage, 1) << guard;
        e->m_bActive = false;
    }
    // Slot 3 holds the monster whose server id is the effect's owner, so setting its flag changes
    // the next hit.
    project->GetMonster(3)->m_bHitFlag = 1;
    me.m_nHitState = 1;
    me.SetDirection(-1);
    e = Attack(3100, 5);
    Hit(e);
    // Level 10 + bonus 0, x 0.5, spread: t = 0.5 adds Rand() % 2.
    EXPECT_TRUE(me.m_nHitDamage == 5 || me.m_nHitDamage == 6) << me.m_nHitDamage;
}

// Unlike a rolled condition, which waits in m_nPendingCondition, these take effect within the hit:
// the code and ticks are set, the speed drops to 0, the combat record is filled and an effect is
// attached. Guarding does not prevent it. Kinds such as 3490 supply their own condition, turning
// an m_byHitExtra of 0 into 25.
TEST_F(MonsterHits, TheFixedConditionsStartAtOnce) {
    struct Case {
        int kind;
        uint8_t condition;
        uint8_t want;
        int16_t duration;
        int attached;
    } cases[] = {
        {3100, 25, 25, 400, 2615}, {3490, 0, 25, 400, 2615}, {3459, 0, 26, 200, 2113}, {3472, 0, 1, 200, 2107},
        {3446, 0, 11, 200, 2911},  {3468, 0, 11, 200, 2911}, {3491, 0, 11, 200, 2911}, {3494, 0, 12, 400, 2912},
        {3484, 0, 8, 400, 2910},
    };
    for (bool guarded : {false, true}) {
        for (const Case& c : cases) {
            ClearHitState();
            me.m_chCondition = 0;
            // A speed other than 0 makes the stop visible.
            me.m_fSpeed = 3.0f;
            me.m_nHitState = guarded ? 1 : 0;
            me.SetDirection(-1);
            jObject_Effect* e = Attack(c.kind);
            e->m_byHitExtra = c.condition;
            Hit(e);
            EXPECT_EQ(e->m_byHitExtra, c.want) << c.kind;
            EXPECT_EQ(me.m_chCondition, c.want) << c.kind;
            EXPECT_EQ(me.m_sConditionTicks, c.duration) << c.kind;
            EXPECT_EQ(me.m_fSpeed, 0.0f) << c.kind;
            EXPECT_EQ(g_MyInfoState.m_Combat.chConditionCode, c.want) << c.kind;
            EXPECT_EQ(g_MyInfoState.m_Combat.nConditionDuration, c.duration) << c.kind;
            EXPECT_EQ(g_MyInfoState.m_Combat.nConditionPower, 1) << c.kind;
            // Stops the test before the next line would go through a null pointer.
            ASSERT_NE(me.m_pBackEffect, nullptr) << c.kind;
            EXPECT_EQ(me.m_pBackEffect->m_nKind, c.attached) << c.kind;
            e->m_bActive = false;
        }
    }
}

// A fixed condition overrides one that is already running, whereas a rolled condition is refused
// in that case, as the "running condition" row below shows.
TEST_F(MonsterHits, AFixedConditionReplacesTheAttachedEffectOfARunningOne) {
    me.m_chCondition = 12;
    jObject_Effect* e = Attack(3472);
    Hit(e);
    EXPECT_EQ(me.m_chCondition, 1);
    ASSERT_NE(me.m_pBackEffect, nullptr);
    EXPECT_EQ(me.m_pBackEffect->m_nKind, 2107);
}

// The condition is left pending only if both draws pass. An r1 of 2 equals c and passes, 3 fails,
// and kind 3300 passes even with 100. With a resistance of 500, an r2 of 50 still lets the
// condition in and 51 keeps it out.
TEST_F(MonsterHits, TheConditionRoll) {
    // Level 10, bonus 0: c = 0 - 10 + 12 = 2. The ordinary hit of 100 draws its evasion roll and
    // its spread first; then r1 against c, then r2 against the resistance.
    struct Case {
        const char* what;
        int kind;
        uint8_t condition;
        int r1, r2;
        int resist;
        uint8_t running;
        bool immune;
        int want;
    } cases[] = {
        {"r1 at c", 3100, 5, 2, 50, 0, 0, false, 5},
        {"r1 above c", 3100, 5, 3, 50, 0, 0, false, 0},
        {"always-kind", 3300, 5, 100, 50, 0, 0, false, 5},
        {"resisted", 3100, 5, 1, 51, 500, 0, false, 0},
        {"resistance met", 3100, 5, 1, 50, 500, 0, false, 5},
        {"running condition", 3100, 5, 1, 1, 0, 3, false, 0},
        {"immune", 3100, 5, 1, 1, 0, 0, true, 0},
        {"no condition", 3100, 0, 1, 1, 0, 0, false, 0},
    };
    fixture::BuffBarHolder bar;
    // The rows for a running condition, immunity and no condition use draws of 1, which would pass
    // both checks, so their 0 can come only from the rule they name.
    for (const Case& c : cases) {
        ClearHitState();
        me.m_chCondition = c.running;
        // The resistance is listed for condition 5, the one that the rows inflict.
        g_MyInfoState.m_AilmentResist = {{5, c.resist}};
        if (c.immune)
            bar.Show({31202});
        else
            bar.Show({});
        jObject_Effect* e = Attack(c.kind);
        e->m_byHitExtra = c.condition;
        // Looks for a seed whose first four draws are the evasion roll, the spread, r1 and r2. It
        // is set after Attack so that the first draw in Hit is the evasion roll. An added draw
        // before the condition step would break the rows.
        plat::Srand(SeedWhere({RollIs(50), Any(), RollIs(c.r1), RollIs(c.r2)}));
        Hit(e);
        EXPECT_EQ(me.m_nPendingCondition, c.want) << c.what;
        e->m_bActive = false;
    }
    me.m_chCondition = 0;
}

// Conditions 2, 9 and 12 copy the effect's attack bonus into m_nConditionBase; condition 4 leaves
// it alone. The 77 differs from the bonus of 30, so an untouched cell can be told from a written
// one. With the switch on, even kind 3300 inflicts nothing.
TEST_F(MonsterHits, PowerConditionsTakeTheBonusAndTheSwitchStopsRolls) {
    for (uint8_t cond : {2, 9, 12, 4}) {
        me.m_nConditionBase = 77;
        jObject_Effect* e = Attack(3300);  // always rolls
        e->m_byHitExtra = cond;
        e->m_byAttackBonus = 30;
        Hit(e);
        EXPECT_EQ(me.m_nPendingCondition, cond);
        EXPECT_EQ(me.m_nConditionBase, cond == 4 ? 77 : 30) << int(cond);
        e->m_bActive = false;
    }
    g_bConditionRollOff = 1;
    ClearHitState();
    jObject_Effect* e = Attack(3300);
    e->m_byHitExtra = 5;
    Hit(e);
    EXPECT_EQ(me.m_nPendingCondition, 0);
}

// Condition 7 is never left pending on the player. It is reported to the field server instead,
// with the caster and the skill id, and without a skill nothing is sent.
TEST_F(MonsterHits, Condition7ReportsTheSkillOnlyWithOne) {
    for (int skill : {0, 33205}) {
        g_FieldServer.m_Sent.clear();
        jObject_Effect* e = Attack(3300);
        e->m_byHitExtra = 7;
        e->m_nSkillId = skill;
        me.SetDirection(-1);
        Hit(e, 1010);  // the effect moved left: the player faces +1 whether or not it reports
        EXPECT_EQ(me.GetDirection(), 1);
        if (skill == 0) {
            EXPECT_TRUE(g_FieldServer.m_Sent.empty());
        } else {
            // Must be an ASSERT, because the next lines index the first packet.
            ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
            PKT_SKILL_CONDITION r;
            ASSERT_TRUE(r.Read(g_FieldServer.m_Sent[0].data(), g_FieldServer.m_Sent[0].size()));
            EXPECT_EQ(r.Get<uint16_t>(2), 337);
            EXPECT_EQ(r.Get<uint16_t>(4), 20);
            EXPECT_EQ(r.Get<uint16_t>(6), 618);
            EXPECT_EQ(r.Get<int32_t>(12), kCaster);
            EXPECT_EQ(r.Get<int32_t>(16), 33205);
        }
        EXPECT_NE(me.m_nPendingCondition, 7);
        e->m_bActive = false;
    }
}

// No seed is set, because the result must not depend on the draws: kind 3100 would otherwise need
// an r1 of at most 2.
TEST_F(MonsterHits, TheOnMap1961_2HitAlwaysRollsItsCondition) {
    g_nTheme = 1961, g_nStage = 2;
    jObject_Effect* e = Attack(3100);
    e->m_byHitExtra = 5;
    Hit(e);
    EXPECT_EQ(me.m_nPendingCondition, 5);
}

// The movement of the effect counts first: coming from 1010 to 1000 it moved left, so the player
// faces +1 whatever the effect's own direction. If it did not move, the player faces against that
// direction. Kind 3424 is an exception and gives -1 for the same leftward move, and 1248 in state
// 2 does not turn the player.
TEST_F(MonsterHits, ThePlayerTurnsTowardTheAttack) {
    struct Case {
        int kind;
        double x0;
        int8_t effectDir;
        uint8_t state;
        int8_t want;
    } cases[] = {
        {3100, 1000, -1, 0, 1},  {3100, 1000, 1, 0, -1}, {3100, 1010, 1, 0, 1},
        {3100, 990, -1, 0, -1},  {3424, 1010, -1, 0, -1}, {1248, 1010, -1, 2, 0},
    };
    for (const Case& c : cases) {
        // A direction of 0 is neither side, so a turn in either direction shows, and so does none.
        me.SetDirection(0);
        me.m_byServerEffectState = c.state;
        jObject_Effect* e = Attack(c.kind);
        e->SetDirection(c.effectDir);
        Hit(e, c.x0);
        EXPECT_EQ(me.GetDirection(), c.want) << c.kind << " " << c.x0;
        e->m_bActive = false;
    }
    me.m_byServerEffectState = 0;
}

TEST_F(MonsterHits, StepsAfterTheHit) {
    // 6407-6423 but 6410 set their condition without touching: one in 20 (6408, 6409) or 15.
    struct Case {
        int kind;
        int mod;
        bool sets;
    } cases[] = {{6407, 15, true}, {6408, 20, true}, {6409, 20, true}, {6423, 15, true}, {6410, 15, false}};
    for (const Case& c : cases) {
        for (bool three : {true, false}) {
            ClearHitState();
            jObject_Effect* e = Attack(c.kind, 100, 1700);
            e->m_byHitExtra = 9;
            const int m = c.mod;
            // The condition is set when the first draw leaves remainder 3, such as 3, 18 or 33 for
            // a divisor of 15. The seed is chosen once to meet this and once to miss it.
            plat::Srand(SeedWhere({[m, three](int v) { return (v % m == 3) == three; }}));
            Hit(e);
            EXPECT_EQ(me.m_nPendingCondition, c.sets && three ? 9 : -99) << c.kind << " " << three;
            e->m_bActive = false;
        }
    }
    // The kinds that always leave their condition pending with the bonus as its power.
    for (int kind : {3484, 3488, 3489, 3490, 3491, 3494, 3496}) {
        jObject_Effect* e = Attack(kind, 100, 1700);
        // Out of reach at x 1700 these kinds keep the condition they carry. Kind 3490, for one,
        // would switch to 25 on a hit.
        e->m_byHitExtra = 14;
        e->m_byAttackBonus = 6;
        Hit(e);
        EXPECT_EQ(me.m_nPendingCondition, 14) << kind;
        EXPECT_EQ(me.m_nConditionBase, 6) << kind;
        e->m_bActive = false;
    }
}

// The countdown protects the player, yet contact still uses up an ordinary effect. Kinds 3880 and
// 3180, and 1248 in state 2, live on.
TEST_F(MonsterHits, TouchingAPlayerUnderProtectionEndsTheEffect) {
    struct Case {
        int kind;
        uint8_t state;
        bool ends;
    } cases[] = {{3100, 0, true}, {3880, 0, false}, {3180, 0, false}, {1248, 2, false}};
    for (const Case& c : cases) {
        me.m_byServerEffectState = c.state;
        me.SetCountdown(5);
        me.m_cGuardMode = 1;  // hittable while the countdown runs
        jObject_Effect* e = Attack(c.kind);
        Hit(e);
        EXPECT_EQ(e->m_bActive, !c.ends) << c.kind;
        e->m_bActive = false;
    }
    me.SetCountdown(0);
    me.m_cGuardMode = 0;
    me.m_byServerEffectState = 0;
}

// Immunity takes both the flag and a grade of 1 or 2, and it shows as a miss, damage -1.
TEST_F(MonsterHits, DeveloperImmunityComesFromTheAccountGrade) {
    struct Case {
        int grade;
        uint8_t flag;
        bool immune;
    } cases[] = {{1, 1, true}, {2, 1, true}, {0, 1, false}, {3, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        ClearHitState();
        g_nAccountGrade = c.grade;
        g_bDevNoHit = c.flag;
        jObject_Effect* e = Attack(3100);
        Hit(e);
        if (c.immune)
            EXPECT_EQ(me.m_nPendingDamage, -1) << c.grade << " " << int(c.flag);
        else
            EXPECT_GE(me.m_nPendingDamage, 90) << c.grade << " " << int(c.flag);
        e->m_bActive = false;
    }
}

// In this mode the player takes a miss and a countdown of 1 instead of damage. If the player with
// server id 99999999 is active, it moves to the pet's x, becomes its rider and is reported to the
// server. Otherwise nothing is sent.
TEST_F(MonsterHits, TheMiniGameHandsThePetToThePlaceholder) {
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    pet->Reset();
    UsePet(3);
    // The fraction shows that the packet carries whole numbers: 1300.75 goes out as 1300.
    ShowPet(1300.75);
    jObject_Player placeholderRider;
    pet->m_pRider = &placeholderRider;  // the ridden pet of the local player
    jObject_Player* stand = project->GetPlayer(4);
    stand->m_bActive = true;
    stand->m_nServerId = 99999999;
    for (bool withStand : {false, true}) {
        g_FieldServer.m_Sent.clear();
        stand->m_bActive = withStand;
        ClearHitState();
        jObject_Effect* e = Attack(3100);
        Hit(e);
        EXPECT_EQ(me.m_nPendingDamage, -1);
        EXPECT_EQ(me.GetCountdown(), 1);
        // The hit just started this countdown, and left running it would affect the next pass.
        me.SetCountdown(0);
        if (!withStand) {
            EXPECT_TRUE(g_FieldServer.m_Sent.empty());
            continue;
        }
        EXPECT_EQ(stand->GetX(), pet->GetX());
        EXPECT_EQ(pet->m_pRider, stand);
        ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
        PKT_OBJECT_PLACE r;
        ASSERT_TRUE(r.Read(g_FieldServer.m_Sent[0].data(), g_FieldServer.m_Sent[0].size()));
        EXPECT_EQ(r.Get<uint16_t>(2), 322);
        EXPECT_EQ(r.Get<uint16_t>(6), 607);
        EXPECT_EQ(r.Get<uint32_t>(8), 0u);
        EXPECT_EQ(r.Get<int32_t>(12), kMe);
        EXPECT_EQ(r.Get<int32_t>(16), 1300);
        EXPECT_EQ(r.Get<int32_t>(20), 500);
        e->m_bActive = false;
    }
    // The rider is now the player of slot 4, which is about to be switched off, so the pet lets go
    // of it first.
    pet->m_pRider = nullptr;
    stand->m_bActive = false;
}

// The pet has its own evasion, damage cell and reaction list: 3002 reacts to it as to the player,
// while 3150 reacts to the player only. The player's cell must stay at -99 throughout.
TEST_F(MonsterHits, ThePetTakesItsOwnHit) {
    me.SetPos(1700, 500);  // only the pet touches
    ShowPet();
    pet->m_cLevel.Set(10);
    pet->m_nStatN.Set(0);
    struct Case {
        int kind;
        int attack;
        int evasion;
        int wantAction;
        int low, high;
    } cases[] = {
        {3100, 100, 0, 0, 90, 110},  // 100 spread by up to 10
        {3002, 100, 0, 1, 90, 110},  // a reaction kind of the pet
        {3150, 100, 0, 0, 90, 110},  // a player-only reaction kind
        {3100, 100, 100, 0, -1, -1},  // evaded
    };
    for (const Case& c : cases) {
        pet->m_nDamage.Set(0);
        pet->m_nEvasion.Set(c.evasion);
        jObject_Effect* e = Attack(c.kind, c.attack);
        Hit(e);
        EXPECT_FALSE(e->m_bShow) << c.kind;
        EXPECT_EQ(e->GetAction(), c.wantAction) << c.kind;
        EXPECT_TRUE(pet->m_nDamage.Get() >= c.low && pet->m_nDamage.Get() <= c.high) << pet->m_nDamage.Get();
        EXPECT_EQ(me.m_nPendingDamage, -99);
        e->m_bActive = false;
    }
    // A weak hit is a coin: a miss or level + bonus (10, spread by one).
    pet->m_nEvasion.Set(0);
    bool miss = false, hit = false;
    // One seed shows only one side of the coin, so 39 are tried and both outcomes must turn up.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        plat::Srand(seed);
        jObject_Effect* e = Attack(3100, 5);
        Hit(e);
        const int d = pet->m_nDamage.Get();
        EXPECT_TRUE(d == -1 || (d >= 9 && d <= 11)) << d;
        miss |= d == -1;
        hit |= d != -1;
        e->m_bActive = false;
    }
    EXPECT_TRUE(miss && hit);
    // A pet whose countdown runs is not hit, but the touching effect ends.
    pet->SetCountdown(3);
    pet->m_nDamage.Set(0);
    jObject_Effect* e = Attack(3100);
    Hit(e);
    EXPECT_EQ(pet->m_nDamage.Get(), 0);
    EXPECT_FALSE(e->m_bActive);
}

// Covers both ways to be without a player: no pointer in the stage, and a pointer to a player who
// is not active. Hit still returns true and goes on to the pet.
TEST_F(MonsterHits, WithoutALocalPlayerOnlyThePetIsHit) {
    ShowPet();
    for (bool inStage : {false, true}) {
        stage->m_pMyPlayer = inStage ? &me : nullptr;
        me.m_bActive = !inStage;  // in the stage but not in the world
        pet->m_nDamage.Set(0);
        jObject_Effect* e = Attack(3100);
        EXPECT_TRUE(Hit(e));
        EXPECT_EQ(me.m_nPendingDamage, -99) << inStage;
        EXPECT_GE(pet->m_nDamage.Get(), 90) << inStage;
        e->m_bActive = false;
    }
    stage->m_pMyPlayer = &me;
    me.m_bActive = true;
}

// A run of monster attacks through the stage's effect step, the world's pool and the seeded
// generator: level 1, defence 0 and no evasion, so every damage below 5 keeps its value
// through the spread (Rand() % 1). An effect hits once; the hit state is read after each step.
TEST_F(MonsterHits, GoldenRunOfMonsterAttacksOnThePlayerAndPet) {
    g_MyInfoState.m_byLevel = 1;
    pet->m_cLevel.Set(1);
    pet->m_nStatN.Set(0);
    pet->m_nEvasion.Set(0);
    pet->m_bActive = pet->m_bShow = true;
    ASSERT_EQ(EffectBodyOf(3200), kBodyNone);
    struct Row {
        // The hit state is not cleared between rows, so each row also lists what earlier ones
        // left. The guarded 4 x 0.5 = 2 stays in guardDamage to the end, and "pet alone" still
        // shows the player's 4 beside the pet's new 3.
        const char* what;
        int kind, attack;
        double playerX, petX;
        int guard;  // the player's guard state before the step
        uint8_t hitExtra;
        int hit, guardState, guardDamage, pending, condition, petDamage;
        int hitting;  // live effects whose hit flag is still set
    } rows[] = {
        {"ordinary", 3200, 4, 1000, 200, 0, 0, 4, 0, -99, 0, 0, 0, 0},
        {"guarded", 3200, 4, 1000, 200, 1, 0, 4, 2, 2, 0, 0, 0, 0},
        // 90 % of the maximum; the sure condition 24 is left pending.
        {"condition 24", 3200, 4, 1000, 200, 0, 24, 900, 0, 2, 24, 0, 0, 0},
        // Condition 25 starts at once, so its roll then finds a condition running.
        {"fixed condition", 3200, 4, 1000, 200, 0, 25, 4, 0, 2, 0, 25, 0, 0},
        {"player and pet", 3200, 4, 1000, 1000, 0, 0, 4, 0, 2, 0, 25, 4, 0},
        {"pet alone", 3200, 3, 1700, 1000, 0, 0, 4, 0, 2, 0, 25, 3, 0},
        {"nothing touched", 3200, 4, 1700, 200, 0, 0, 4, 0, 2, 0, 25, 3, 1},
        {"still nothing", 3200, 4, 1700, 200, 0, 0, 4, 0, 2, 0, 25, 3, 2},
    };
    int step = 0;
    for (const Row& r : rows) {
        me.SetPos(r.playerX, 500);
        me.SetDirection(-1);
        me.m_nHitState = r.guard;
        pet->SetPos(r.petX, 500);
        jObject_Effect* e = Attack(r.kind, r.attack);
        e->m_byHitExtra = r.hitExtra;
        // Steps the effects of earlier rows too. Those that hit have lost their flag and do
        // nothing more, while the two that touched nothing keep theirs, which is why the last
        // column ends at 1 and then 2.
        for (jObject_Effect& live : project->m_Effects)
            if (live.m_bActive) Step(&live);
        SCOPED_TRACE(testing::Message() << "step " << step++ << " " << r.what);
        EXPECT_EQ(me.m_nPendingDamage, r.hit);
        EXPECT_EQ(me.m_nHitState, r.guardState);
        EXPECT_EQ(me.m_nHitDamage, r.guardDamage);
        EXPECT_EQ(me.m_nPendingCondition, r.pending);
        EXPECT_EQ(me.m_chCondition, r.condition);
        EXPECT_EQ(pet->m_nDamage.Get(), r.petDamage);
        int hitting = 0;
        for (jObject_Effect& live : project->m_Effects) hitting += live.m_bActive && live.m_bShow;
        EXPECT_EQ(hitting, r.hitting);
    }
}
