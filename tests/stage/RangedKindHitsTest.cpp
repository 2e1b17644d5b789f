// Kinds 4001-4499: the hits on the local player (guarded or not), on the local pet in player
// combat, and on one monster a step within 400 pixels, with the local player's reported.
#include <algorithm>
#include <cstring>

#include "PlayerHitsFixture.h"

using phfix::PlayerHits;
using efffix::kMe;

namespace {

// 0.12f widened to double lies just under 0.12, and the truncation shows it: 100 * kF12 is
// 11.9999997 and becomes 11, while the double literal 0.12 would give 12.
constexpr double kF12 = static_cast<double>(0.12f);
// 0.1f widened lies just above 0.1, so a base of 100 gives a spread modulus of int(21.0000003) =
// 21 and an offset of 10, which is a change of -10 to +10.
constexpr double kF01 = static_cast<double>(0.1f);

// Each test runs a contact step of a kind 4001 effect with Hits and reads the outcome from the
// player, pet, monster or effect. Id 40 owns the shot unless the test names another caster.
class Ranged : public PlayerHits {
protected:
    void SetUp() override {
        PlayerHits::SetUp();
        Remote(9, 40, 3000, 3000);  // the hostile caster, far away
        // Starts from 0 because both a miss (-1) and damage (1 or more) are non-zero. A value
        // still 0 afterwards means the player was not rolled for at all.
        me.m_nPendingDamage = 0;
    }
    jObject_Effect* Shot4001(double x = 1010, double y = 480, int owner = 40) {
        jObject_Effect* e = Spawn(4001, x, y, owner);
        // Three hits let one shot take the player and a monster in the same step without running
        // out.
        e->m_byHitCount = 3;
        e->m_nAttack = 100;
        return e;
    }
    // The first seed whose draws after `skip` leading ones give `mod` the value `want`.
    static unsigned SeedFor(int skip, int mod, int want) {
        // The search has no upper bound, so `want` must lie in 0 to mod - 1 or it never returns.
        // It also leaves the generator past the wanted draw, so the caller has to seed again with
        // the result.
        for (unsigned s = 1;; ++s) {
            plat::Srand(s);
            for (int i = 0; i < skip; ++i) plat::Rand();
            if (plat::Rand() % mod == want) return s;
        }
    }
};

}  // namespace

// Target kind 0 goes for both, 1 for players only, 2 for monsters only, and 4 for neither. Without
// player combat the player is spared whatever the kind, but kind 0 still hits the monster.
TEST_F(Ranged, TheTargetKindAndPlayerCombatChooseTheVictims) {
    struct Case {
        bool combat;
        uint8_t targetKind;
        bool player, monster;
    } cases[] = {{true, 0, true, true},   {true, 1, true, false},   {true, 2, false, true},
                 {false, 0, false, true}, {false, 1, false, false}, {true, 4, false, false}};
    for (const Case& c : cases) {
        PlayerCombat(c.combat);
        me.m_nPendingDamage = 0;
        jObject_Monster* m = Monster(0, 3, 1020, 490);
        jObject_Effect* e = Shot4001();
        e->m_byTargetKind = c.targetKind;
        Hits(e);
        EXPECT_EQ(me.m_nPendingDamage != 0, c.player) << c.combat << " " << int(c.targetKind);
        EXPECT_EQ(IsHitListed(e->m_anHitIds, 3), c.monster) << c.combat << " " << int(c.targetKind);
        e->m_bActive = m->m_bActive = false;
    }
}

TEST_F(Ranged, OnlyAHostileCastersEffectHurts) {
    // Slot 9 is the caster that SetUp placed under id 40, so the default shot now comes from a
    // character that is not hostile.
    project->GetPlayer(9)->m_bHostile = false;
    jObject_Effect* e = Shot4001();
    Hits(e);
    EXPECT_EQ(me.m_nPendingDamage, 0);
    e->m_bActive = false;
    // The second half uses the player's own id as owner: its own shot leaves the pending damage at
    // 0 too, not even a miss.
    jObject_Effect* own = Shot4001(1010, 480, kMe);
    Hits(own);
    EXPECT_EQ(me.m_nPendingDamage, 0);
}

TEST_F(Ranged, AZeroSpreadOfOneHundredGivesEleven) {
    // Draws: the evasion roll, then the spread rand() % 21 (10 is no change).
    const unsigned seed = SeedFor(1, 21, 10);
    // With this seed the spread is 10 - 10 = 0, the base stays 100, and 100 * kF12 truncates to
    // 11.
    plat::Srand(seed);
    jObject_Effect* e = Shot4001();
    Hits(e);
    EXPECT_EQ(me.m_nPendingDamage, 11);
    EXPECT_EQ(me.m_nHitState, 0);
    EXPECT_EQ(e->m_byHitCount, 2);
    EXPECT_EQ(me.GetDirection(), 1);
}

// An attack above the level (50) is used as it is. At or below the level, a coin decides between a
// base of 50 and -1. 50 and 51 stand on either side of that limit.
TEST_F(Ranged, EvasionAndTheCoinOfAWeakAttack) {
    g_MyInfoState.m_byLevel = 50;
    struct Case {
        int attack, evasion;
    } cases[] = {{50, 0}, {51, 0}, {100, 100}, {100, 30}};
    // The expected value repeats the draws in the order the hit makes them: evasion roll, coin for
    // a weak attack only, then spread. A change in that order shifts the later draws and breaks
    // the match.
    for (const Case& c : cases) {
        g_MyInfoState.m_nEvasion = static_cast<int8_t>(c.evasion);
        for (unsigned seed = 1; seed <= 12; ++seed) {
            plat::Srand(seed);
            // The roll is 1 to 100, so evasion 0 never evades, 100 always does, and 30 does for
            // rolls up to 30.
            const int r = plat::Rand() % 100 + 1;
            int want;
            if (c.evasion >= r) {
                want = -1;
            } else {
                int base = c.attack > 50 ? c.attack : (plat::Rand() % 2 == 0 ? -1 : 50);
                // Base 100 becomes 90 to 110, which ends as 10 to 13 damage. A lost coin skips
                // this draw.
                if (base >= 0) base += plat::Rand() % static_cast<int>(2 * (base * kF01) + 1) - static_cast<int>(base * kF01);
                want = static_cast<int>(base * kF12);
                // A lost coin is not a miss: -1 * kF12 truncates to 0 and is raised to 1 here.
                // Only the evasion roll gives -1.
                if (want < 1) want = 1;
            }
            me.m_nPendingDamage = 0;
            jObject_Effect* e = Shot4001();
            e->m_nAttack = c.attack;
            // Seeded again right before the step, since working out `want` used up the draws.
            plat::Srand(seed);
            Hits(e);
            EXPECT_EQ(me.m_nPendingDamage, want) << c.attack << " " << c.evasion << " seed " << seed;
            e->m_bActive = false;
        }
    }
}

TEST_F(Ranged, AGuardFacingTheEffectBlocks) {
    struct Case {
        int8_t facing;
        int evasion;
        int guardState, guardDamage, hit;
        int8_t facingAfter;
    } cases[] = {
        {1, 100, 2, 0, 0, 1},    // facing it and winning the roll: no damage, not turned
        {-1, 100, 0, 0, -1, 1},  // from behind: an ordinary miss, turned toward the effect
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_nEvasion = static_cast<int8_t>(c.evasion);
        me.m_nHitState = 1;
        // 77 is a marker: a block overwrites it with 0, while a hit from behind leaves it alone
        // and writes the pending damage instead.
        me.m_nHitDamage = 77;
        me.m_nPendingDamage = 0;
        me.SetDirection(c.facing);
        jObject_Effect* e = Shot4001();
        Hits(e);
        EXPECT_EQ(me.m_nHitState, c.guardState) << int(c.facing);
        EXPECT_EQ(me.m_nHitDamage, c.guardState == 2 ? c.guardDamage : 77) << int(c.facing);
        EXPECT_EQ(me.m_nPendingDamage, c.hit) << int(c.facing);
        EXPECT_EQ(me.GetDirection(), c.facingAfter) << int(c.facing);
        e->m_bActive = false;
    }
    // A guarded hit that gets through: half the base (the guard's rate), spread, x 0.12.
    g_MyInfoState.m_nEvasion = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        plat::Srand(seed);
        // Passes over the evasion roll, which evasion 0 cannot win, so that the next draw is the
        // spread.
        plat::Rand();
        const int spread = plat::Rand() % 11;
        // Half of 100 is 50, with a spread of -5 to +5: 45 to 55, which ends as 5 or 6. The result
        // goes to m_nHitDamage with state 2.
        const int want = std::max(1, static_cast<int>((50 + spread - 5) * kF12));
        me.m_nHitState = 1;
        me.SetDirection(1);
        jObject_Effect* e = Shot4001();
        plat::Srand(seed);
        Hits(e);
        EXPECT_EQ(me.m_nHitState, 2);
        EXPECT_EQ(me.m_nHitDamage, want) << seed;
        e->m_bActive = false;
    }
}

TEST_F(Ranged, ThePetTakesAFifthAndAtLeastOne) {
    me.SetPos(100, 100);  // away from the effect
    jObject_PET* pet = Pet(1010, 480);
    // The pet's own level takes the place of the player's as the limit for a weak attack, so 100
    // counts in full and 10 goes to the coin.
    pet->m_cLevel.Set(20);
    struct Case {
        int attack;
    } cases[] = {{100}, {10}};
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            plat::Srand(seed);
            const int r = plat::Rand() % 100 + 1;
            int want;
            if (pet->GetEvasion() >= r) {
                want = -1;
            } else {
                int base = c.attack > 20 ? c.attack : (plat::Rand() % 2 == 0 ? -1 : 20);
                if (base >= 0) base += plat::Rand() % static_cast<int>(2 * (base * kF01) + 1) - static_cast<int>(base * kF01);
                // A base of 100 spreads to 90-110 and gives 18 to 22; a base of 20 spreads to
                // 18-22 and gives 3 or 4. A lost coin gives -1 / 5 = 0, raised to 1.
                want = std::max(1, base / 5);
            }
            pet->SetHitDamage(0);
            jObject_Effect* e = Shot4001();
            e->m_nAttack = c.attack;
            e->m_byTargetKind = 1;
            e->m_nTargetId = kMe;
            plat::Srand(seed);
            Hits(e);
            EXPECT_EQ(pet->m_nDamage.Get(), want) << c.attack << " seed " << seed;
            // Aimed at the local player, a hit on its pet also stops the effect's hitting.
            EXPECT_FALSE(e->m_bShow);
            EXPECT_EQ(me.m_nPendingDamage, 0);
            e->m_bActive = false;
        }
    }
}

TEST_F(Ranged, MonstersCloserThan400OneAStep) {
    // The art is wide enough to touch a monster 400 pixels off, which the ASSERT below confirms,
    // so the distance limit alone decides. The limit is strict: 399.9 is hit, 400.0 is not.
    fixture::EffectArt wide = fixture::UniformEffectArt({4}, 3, 1000);
    for (double dx : {400.0, 399.9}) {
        jObject_Monster* m = Monster(0, 3, 1000 + dx, 500);
        jObject_Effect* e = Spawn(4001, 1000, 500, 40, &wide);
        e->m_byTargetKind = 2;
        e->m_byHitCount = 3;
        ASSERT_TRUE(TestEffectHitMonster(e, m));
        Hits(e);
        EXPECT_EQ(IsHitListed(e->m_anHitIds, 3), dx < 400.0) << dx;
        e->m_bActive = m->m_bActive = false;
    }
    jObject_Monster* a = Monster(0, 3, 1010, 500);
    Monster(1, 4, 1010, 500);
    jObject_Effect* e = Spawn(4001, 1000, 500, 40);
    e->m_byTargetKind = 2;
    e->m_byHitCount = 3;
    // Both monsters stand on the same spot. The first step takes id 3 and stops; the second passes
    // over the listed id 3 and takes id 4, so the count goes from 3 to 1.
    Hits(e);
    EXPECT_TRUE(IsHitListed(e->m_anHitIds, 3));
    EXPECT_FALSE(IsHitListed(e->m_anHitIds, 4));
    Hits(e);
    EXPECT_TRUE(IsHitListed(e->m_anHitIds, 4));
    EXPECT_EQ(e->m_byHitCount, 1);
    EXPECT_EQ(a->m_nLastAttackerId, -1);  // another character's hit on a server monster is not ours to report
}

TEST_F(Ranged, MonsterClassesAndGuardsAreNotHit) {
    // Each refused row differs from the first in one property, so a failure points at the type,
    // the untouchable flag or the guard flag.
    struct Case {
        int type;
        bool untouchable, guard;
        bool hit;
    } cases[] = {{0, false, false, true}, {4, false, false, false}, {5, false, false, false},
                 {0, true, false, false}, {0, false, true, false}};
    for (const Case& c : cases) {
        jObject_Monster* m = Monster(0, 3, 1010, 500);
        m->m_nType = c.type;
        m->m_bUntouchable = c.untouchable;
        m->m_bHitGuard = c.guard;
        jObject_Effect* e = Spawn(4001, 1000, 500, 40);
        e->m_byTargetKind = 2;
        e->m_byHitCount = 3;
        Hits(e);
        EXPECT_EQ(IsHitListed(e->m_anHitIds, 3), c.hit) << c.type << c.untouchable << c.guard;
        e->m_bActive = m->m_bActive = false;
    }
}

TEST_F(Ranged, TheLocalPlayersHitIsReportedWithTheRangeFlagAndCastSerial) {
    jObject_Monster* m = Monster(2, 21, 1010, 500);
    m->m_wSpawnNo = 9;
    jObject_Effect* e = Spawn(4001, 1000, 500, kMe);
    e->m_byTargetKind = 2;
    e->m_byHitCount = 3;
    // The attack, skill, serial, id and spawn number all differ, so a field written at the wrong
    // offset shows up below.
    e->m_nAttack = 1234;
    e->m_nSkillId = 40123;
    e->m_nCastSerial = 77;
    Hits(e);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t>& p = g_FieldServer.m_Sent[0];
    // The size is asserted first because the checks below index up to byte 40.
    ASSERT_EQ(p.size(), 52u);
    auto i32 = [&](size_t at) {
        int32_t v;
        // Copied out because the bytes at an arbitrary offset need not be aligned for an int32_t.
        std::memcpy(&v, p.data() + at, 4);
        return v;
    };
    EXPECT_EQ(p[2] | (p[3] << 8), 69);
    EXPECT_EQ(p[12], kMe);
    EXPECT_EQ(p[14], 21);
    EXPECT_EQ(p[16], 9);
    EXPECT_EQ(i32(20), 1234);
    EXPECT_EQ(i32(28), 40123);
    EXPECT_EQ(p[32], 1);  // range flag
    EXPECT_EQ(p[33], 0);  // hit source
    EXPECT_EQ(i32(36), 77);
    EXPECT_EQ(p[40], 0);  // bonus
    EXPECT_EQ(m->m_nHitState, 3);
    EXPECT_EQ(m->m_nLastAttackerId, kMe);
    // The spark stands at the monster's x, not the effect's 1000, and 30 pixels above the
    // monster's y of 500.
    jObject_Effect* spark = FirstOfKind(2102);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetX(), 1010.0);
    EXPECT_EQ(spark->GetY(), 470.0);

    // A client-side monster takes the attack itself and turns; nothing is reported.
    jObject_Monster* local = Monster(3, -5, 990, 500);
    jObject_Effect* f = Spawn(4001, 1000, 500, kMe);
    f->m_byTargetKind = 2;
    f->m_byHitCount = 3;
    f->m_nAttack = 55;
    // Only one monster is hit a step, so the first one leaves and the shot can only reach the new
    // one.
    m->m_bActive = false;
    Hits(f);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
    EXPECT_EQ(local->m_nHitAttack, 55);
    EXPECT_EQ(local->m_nLastAttackerId, kMe);
    // It stands at 990, left of the effect at 1000, so direction 1 faces the shot.
    EXPECT_EQ(local->GetDirection(), 1);
}
