// The shadow's fighting: which targets it keeps, its reach, the busy actions, and the skill use
// that lends it the local player and gives everything back.
#include <cstring>

#include "PlayerShadowFixture.h"
#include "objects/jObject_Monster.h"
#include "stage/MyStage.h"

namespace {

using shfix::Draws;
using shfix::kStandY;

// The first seed from 1 up whose first draw modulo 4 is r (and, when given, whose second draw
// modulo 20 is n).
unsigned SeedFor(int r, int n = -1) {
    // The search has no upper limit, so it returns only if a fitting seed exists: r must lie in 0
    // to 3 and n in 0 to 19, since no remainder can match a larger value. A negative n leaves the
    // second draw free.
    for (unsigned seed = 1;; ++seed) {
        const std::vector<int> d = Draws(seed, 2);
        if (d[0] % 4 == r && (n < 0 || d[1] % 20 == n)) return seed;
    }
}

// Fixture for the target and skill choice tests. The shadow holds a class 5 weapon, so skills
// registered with class 5 match it until a test swaps the item.
class ShadowFight : public shfix::ShadowWorld {
protected:
    ShadowFight() {
        s->m_AvatarWeapon.m_nItemId = 8030001;  // weapon class 5
        me->SetDirection(-1);
    }
    // Sets up a monster that already sits in the world's slot. The id given here is what
    // SetTargetMonster takes, not the slot number. Alpha, death state and kind are left as they
    // were, so a test that depends on them sets them itself.
    jObject_Monster* Monster(int slot, int id, double x, double y, int8_t facing) {
        jObject_Monster* m = world->GetMonster(slot);
        m->m_bActive = m->m_bShow = true;
        m->m_nServerId = id;
        m->SetPos(x, y);
        m->SetDirection(facing);
        return m;
    }
    // List A (code 1) or B (code 3) with these (entry, skill id) pairs.
    static void List(int code, const std::vector<std::pair<int, int>>& entries) {
        int capacity = 0;
        _SKILL_INFO* list = g_MyInfoState.SkillList(code, &capacity);
        // Emptied first, so that an entry from an earlier call cannot count as a match. The entry
        // numbers passed in must be below the capacity.
        for (int i = 0; i < capacity; ++i) list[i] = _SKILL_INFO{};
        for (auto [i, id] : entries) {
            list[i].nSkillID = id;
            // Level 4 picks the column of the skill's value rows that the lend tests expect. The
            // cooldown of 33 does not keep the shadow from using the entry, and being nonzero it
            // shows up if the use changes it.
            list[i].cLevel = 4;
            list[i].nCoolTime = 33;
        }
    }
};

TEST_F(ShadowFight, OnlyActiveOpaqueLivingMonstersOfOtherKindsAreKept) {
    struct Case {
        const char* what;
        float alpha;
        int32_t death;
        uint8_t type;
        bool kept;
    } cases[] = {
        {"plain", 255.0f, 0, 0, true}, {"alpha 254", 254.0f, 0, 0, false}, {"alpha 254.5", 254.5f, 0, 0, true},
        {"state 1", 255.0f, 1, 0, false}, {"state 2", 255.0f, 2, 0, true},  {"kind 4", 255.0f, 0, 4, false},
        {"kind 5", 255.0f, 0, 5, false},  {"kind 6", 255.0f, 0, 6, true},
    };
    // The rows share slot 7, so each one writes alpha, death state and kind again and inherits
    // nothing from the row before.
    for (const Case& c : cases) {
        jObject_Monster* m = Monster(7, 4001, 600, kStandY, 1);
        m->m_fAlpha = c.alpha;
        m->m_nDeath = c.death;
        m->m_nType = c.type;
        // The monster at 600 is 200 pixels from the shadow at 400, beyond any reach, so the chase
        // decides about keeping the target without an attack getting in the way.
        Place(400, kStandY, 420, kStandY);
        s->SetTargetMonster(4001);
        s->ChaseTarget();
        // A dropped target reads -1. The rows put the alpha limit between 254 and 254.5, and show
        // that death state 2 keeps the target while state 1 loses it.
        EXPECT_EQ(s->m_nTargetMonsterId, c.kept ? 4001 : -1) << c.what;
        m->m_bActive = false;
    }
}

TEST_F(ShadowFight, ReachIs80WithTheSameFacing120AgainstItAndUnder100PixelsInY) {
    struct Case {
        double dx, dy;
        int8_t facing;  // the monster's; the shadow faces +1
        // The limits are exclusive: with equal facings 79 is in reach and 80 is not, with opposite
        // facings 119 is and 120 is not, and in y 99 is and 100 is not. Negative offsets check
        // that the distance counts without its sign.
        bool inReach;
    } cases[] = {{79, 0, 1, true},   {80, 0, 1, false},  {119, 0, -1, true}, {120, 0, -1, false},
                 {50, 99, 1, true},  {50, 100, 1, false}, {-79, 0, 1, true},  {50, -99, -1, true}};
    s->m_AvatarWeapon.m_nItemId = 0;  // no skill: only the approach is seen
    for (const Case& c : cases) {
        Monster(2, 4002, 400 + c.dx, kStandY - c.dy, c.facing);
        Place(400, kStandY, 420, kStandY);
        // Reach depends on both facings, and a row such as dx -79 ends with the shadow turned to
        // -1, so the facing is set anew for each row.
        s->SetDirection(1);
        s->SetTargetMonster(4002);
        // No outcome below expects 5, so a speed of 0 or 1 afterwards proves that ChaseTarget
        // wrote it.
        s->m_fSpeed = 5.0f;
        s->ChaseTarget();
        if (c.inReach) {
            EXPECT_EQ(s->m_fSpeed, 0.0f) << c.dx << "," << c.dy;
            // In reach the shadow stops and turns to the target: the monster at dx -79 turns it
            // from +1 to -1.
            EXPECT_EQ(s->GetDirection(), c.dx > 0 ? 1 : -1) << c.dx << "," << c.dy;
        } else if (c.dy < 100 && c.dy > -100) {
            EXPECT_EQ(s->m_fSpeed, 1.0f) << "runs at the walking speed: " << c.dx;
        } else {
            EXPECT_EQ(s->m_fSpeed, 0.0f) << c.dy;
            EXPECT_EQ(s->m_nTargetMonsterId, -1) << "out of reach in y: dropped";
        }
    }
}

TEST_F(ShadowFight, BusyActionsNeitherFollowNorChase) {
    Monster(1, 4003, 440, kStandY, 1);
    for (int action = 0; action < 32; ++action) {
        // Busy are 10 to 13, 17 to 19 and 21 to 31. The gaps matter: 14 to 16 and 20 still follow.
        const bool busy = (action >= 10 && action <= 13) || (action >= 17 && action <= 19) || action >= 21;
        Place(400, kStandY, 950, kStandY);  // far enough to follow, and too far: a warp
        // A warp in the pass before leaves this at 1, which would fail the check for a busy
        // action.
        s->m_byReportState = 0;
        s->ChangeAction(action);
        s->m_fSpeed = 0.0f;
        s->m_nAttackCooldown = 0;
        // The monster is 40 pixels away, well in reach, and the owner 550 away, so a shadow that
        // is not busy has reason both to attack and to follow.
        s->SetTargetMonster(4003);
        s->Think();
        if (busy) {
            EXPECT_EQ(s->m_fSpeed, 0.0f) << action;
            EXPECT_EQ(s->m_bFollowing, 0) << action;
            EXPECT_EQ(s->m_byReportState, 0) << action;
            // A busy shadow does nothing about its target but does not forget it either.
            EXPECT_EQ(s->m_nTargetMonsterId, 4003) << action;
        } else {
            EXPECT_EQ(s->m_bFollowing, 1) << action;
            EXPECT_EQ(s->m_byReportState, 1) << action;
        }
    }
}

TEST_F(ShadowFight, OnlyTheThreeWeaponRangesUseSkills) {
    // Pairs of skill id and weapon class. With classes 5 and 6 both in the list, an accepted
    // weapon finds a match, and a refusal comes from the item id alone.
    Skills({{31101, 5}, {31107, 6}});
    List(1, {{0, 31101}, {1, 31107}});
    struct Case {
        int32_t item;
        bool uses;
    } cases[] = {{8030000, false}, {8030001, true},  {8039999, true},   {8040000, true},  {8049999, true},
                 {8050000, false}, {18040000, true}, {18049999, true}, {18050000, false}, {0, false}};
    for (const Case& c : cases) {
        // Seeded again for each row, as a first draw of 2 or 3 modulo 4 would use no skill
        // whatever the weapon.
        plat::Srand(SeedFor(0));
        s->m_AvatarWeapon.m_nItemId = c.item;
        EXPECT_EQ(s->CastOwnerSkill(), c.uses) << c.item;
    }
}

TEST_F(ShadowFight, TheEntryIsTheDrawModuloTheMatchesOfTheWeaponClass) {
    // Each entry holds a skill of its own, so the skill the shadow took over tells the entry.
    Skills({{31101, 5}, {31107, 5}, {31103, 5}, {31104, 6}, {31108, 5}});
    // For weapon class 5 the matches are entries 2, 5 and 9; entry 7 is class 6 and is not
    // counted. The second draw counts through these three: 3 % 3 = 0 gives entry 2, and 19 % 3 = 1
    // gives entry 5.
    List(1, {{2, 31101}, {5, 31107}, {7, 31104}, {9, 31103}});
    // A first draw of 1 turns to this list. It has one match, so 7 % 1 = 0 picks entry 4.
    List(3, {{4, 31108}});
    struct Case {
        int r, n;
        int32_t skill;  // of (list 1, entry 2), (1, 5), (1, 9) or (3, 4)
    } cases[] = {{0, 0, 31101}, {0, 1, 31107}, {0, 2, 31103}, {0, 3, 31101}, {0, 19, 31107}, {1, 7, 31108}};
    for (const Case& c : cases) {
        // Cleared so that the skill of the row before cannot pass for this row's.
        s->m_nSkillID = 0;
        plat::Srand(SeedFor(c.r, c.n));
        ASSERT_TRUE(s->CastOwnerSkill()) << c.r << "/" << c.n;
        EXPECT_EQ(s->m_nSkillID, c.skill) << c.r << "/" << c.n;
    }
}

TEST_F(ShadowFight, HalfTheDrawsAndAListWithoutAMatchUseNoSkill) {
    Skills({{31101, 5}, {31104, 6}});
    List(1, {{3, 31101}});
    List(3, {{3, 31104}});  // of the other class only
    // Draw 1 picks list 3, which has no class 5 skill, and does not fall back to list 1; draws 2
    // and 3 use no list at all.
    for (int r : {1, 2, 3}) {
        plat::Srand(SeedFor(r));
        EXPECT_FALSE(s->CastOwnerSkill()) << r;
        EXPECT_EQ(s->m_nSkillID, 0) << r << ": no skill was carried out";
    }
}

// Everything of the local player the lend touches, to compare before and after.
struct LocalSnapshot {
    double x, y;
    int8_t facing;
    int32_t attack, spell, jump, motion, knock, skill, damage;
    int8_t targetKind, level;
    int16_t targets[6], cast, released;
    uint8_t strikes, motionKind, useKind, ranged;
    float value;
    int32_t w[4];
    int16_t c[4];
    int32_t kept, cooldown;
    // The cooldown is handed in because it lives in the skill list and not in the player. A field
    // added to the snapshot must be filled here and compared in operator== as well, or its loss
    // goes unseen.
    static LocalSnapshot Of(jObject_MyPlayer& p, int cooldown) {
        LocalSnapshot s{};
        p.GetPosition(&s.x, &s.y);
        s.facing = p.GetDirection();
        s.attack = p.m_nMotionState, s.spell = p.m_nSpellState, s.jump = p.m_nRideState, s.motion = p.m_nSkillStep;
        s.knock = p.GetKnockBack(), s.skill = p.m_nSkillID, s.damage = p.GetAttackDamage();
        s.targetKind = p.m_chSkillTargetKind, s.level = p.m_chSkillLevel;
        std::memcpy(s.targets, p.m_asSkillTargetId, sizeof s.targets);
        s.cast = p.m_sSkillEffectKind, s.released = p.m_sSkillTargetEffectKind;
        s.strikes = p.m_chSkillTargetCount, s.motionKind = p.m_byRangeStep, s.useKind = p.m_chSkillSpawnMode;
        s.ranged = p.m_bLaunchTargetEffect, s.value = p.m_fSkillValue;
        std::memcpy(s.w, g_MyInfoState.m_Combat.anW, sizeof s.w);
        std::memcpy(s.c, g_MyInfoState.m_Combat.asCombat, sizeof s.c);
        s.kept = g_MyInfoState.m_Combat.nShadowKept, s.cooldown = cooldown;
        return s;
    }
    // Compared field by field, because the padding between the members has no defined content.
    // Exact float comparison is right here: the values are to be put back, not computed again.
    bool operator==(const LocalSnapshot& o) const {
        return x == o.x && y == o.y && facing == o.facing && attack == o.attack && spell == o.spell &&
               jump == o.jump && motion == o.motion && knock == o.knock && skill == o.skill && damage == o.damage &&
               targetKind == o.targetKind && level == o.level && !std::memcmp(targets, o.targets, sizeof targets) &&
               cast == o.cast && released == o.released && strikes == o.strikes && motionKind == o.motionKind &&
               useKind == o.useKind && ranged == o.ranged && value == o.value && !std::memcmp(w, o.w, sizeof w) &&
               !std::memcmp(c, o.c, sizeof c) && kept == o.kept && cooldown == o.cooldown;
    }
};

// Fixture for the lend. The player's lent fields get nonzero values that differ from the shadow's,
// so a field that is cleared or swapped and not put back shows in the snapshot.
class ShadowLend : public ShadowFight {
protected:
    ShadowLend() {
        Skills({{31101, 5}});
        List(1, {{6, 31101}});
        me->SetPos(610, kStandY);
        me->m_nMotionState = 4, me->m_nSpellState = 2, me->m_nRideState = 1, me->m_nSkillStep = 9;
        me->SetKnockBack(12), me->m_nSkillID = 2022, me->m_nAttackDamage = 321;
        me->m_chSkillTargetKind = 2, me->m_chSkillLevel = 7;
        me->m_asSkillTargetId[0] = 44, me->m_asSkillTargetId[5] = 45;
        me->m_sSkillEffectKind = 1630, me->m_sSkillTargetEffectKind = 1632;
        me->m_chSkillTargetCount = 3, me->m_byRangeStep = 2, me->m_chSkillSpawnMode = 2, me->m_bLaunchTargetEffect = 1;
        me->m_fSkillValue = 1.5f;
        const int32_t w[4] = {1000, 2000, 3000, 4000};
        const int16_t c[4] = {10, 20, 30, 40};
        std::memcpy(g_MyInfoState.m_Combat.anW, w, sizeof w);
        std::memcpy(g_MyInfoState.m_Combat.asCombat, c, sizeof c);
        // Half of the player's own numbers, so the two sets cannot be mistaken for each other
        // after the skill.
        const int32_t sw[4] = {500, 1000, 1500, 2000};
        const int16_t sc[4] = {5, 10, 15, 20};
        std::memcpy(g_MyInfoState.m_Combat.anShadowW, sw, sizeof sw);
        std::memcpy(g_MyInfoState.m_Combat.asShadowCombat, sc, sizeof sc);
        g_MyInfoState.m_Combat.nShadowKept = 77;
        s->SetPos(380.04, kStandY);
        s->SetDirection(1);
    }
    // Index 6 must stay the entry that the constructor fills with the skill.
    int Cooldown() const { return g_MyInfoState.SkillList(1, nullptr)[6].nCoolTime; }
};

TEST_F(ShadowLend, ACarriedOutSkillLeavesTheLocalPlayerAsItWasAndGoesToTheShadow) {
    // An attack roll of exactly 1000: the strike's damage is 1000 x value row 1 (14 at level 4).
    g_MyInfoState.m_bLoaded = true;
    // Equal limits leave the roll no room: 1000 x 14 / 100 = 140, the damage checked below.
    g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1000;
    const LocalSnapshot before = LocalSnapshot::Of(*me, Cooldown());
    const int uses = me->m_nSkillUseCount;
    // List 1 has a single match, so the second draw needs no fixed value.
    plat::Srand(SeedFor(0));
    ASSERT_TRUE(s->CastOwnerSkill());
    EXPECT_TRUE(LocalSnapshot::Of(*me, Cooldown()) == before);
    EXPECT_EQ(me->m_nSkillUseCount, uses) << "the shadow's use does not count for the player";
    // What it left is the shadow's now: the strike's attack step 2 and its damage.
    EXPECT_EQ(s->m_nSkillID, 31101);
    // The player stood at 4 before and is back at 4 now, so this 2 can only come from the skill.
    EXPECT_EQ(s->m_nMotionState, 2);
    EXPECT_EQ(s->m_nSkillAttackValue, 140);
    EXPECT_EQ(s->m_bySkillUse, 1);
    EXPECT_EQ(s->m_chSkillLevel, 4);
    EXPECT_EQ(s->m_nSpellState, 0) << "the cleared spell state came along";
    EXPECT_EQ(s->m_byRangeStep, 24) << "value row 2 at level 4";
}

TEST_F(ShadowLend, ARefusedSkillAndANoSkillDrawStillPutEverythingBack) {
    for (int r : {0, 2}) {
        // Taken before the condition changes. The condition is not part of the snapshot, so
        // setting it does not upset the comparison.
        const LocalSnapshot before = LocalSnapshot::Of(*me, Cooldown());
        // Condition 35 refuses every skill.
        me->m_chCondition = r == 0 ? 35 : 0;
        plat::Srand(SeedFor(r));
        // Draw 0 chooses a skill that is then refused, while draw 2 never chooses one; both paths
        // must end with the player restored.
        EXPECT_FALSE(s->CastOwnerSkill()) << r;
        EXPECT_TRUE(LocalSnapshot::Of(*me, Cooldown()) == before) << r;
        EXPECT_EQ(s->m_nSkillID, 0) << r;
    }
}

TEST_F(ShadowLend, ATargetInReachIsAttackedAndTheCooldownStarts) {
    Monster(4, 4010, 420, kStandY, -1);
    Place(380, kStandY, 420, kStandY);
    s->SetTargetMonster(4010);
    plat::Srand(SeedFor(0));
    s->ChaseTarget();
    EXPECT_EQ(s->m_nAttackCooldown, 80);
    EXPECT_EQ(s->m_nMotionState, 2);
    // Reset by hand, so that a second attack would show as a new nonzero state.
    s->m_nMotionState = 0;
    s->ChaseTarget();
    EXPECT_EQ(s->m_nMotionState, 0) << "no second attack during the cooldown";
}

}  // namespace
