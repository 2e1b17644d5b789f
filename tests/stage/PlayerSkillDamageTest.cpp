// Another character's skill on the local player: evasion, the guard skills, the weapon factors,
// the WhisperOfMonster field, hit marks, the developer lines, the class-11 caster bonus, the
// reaction skills, the condition with its chance, pull and secondaries, and the pet's share.
#include <string>

#include "CharacterHitsFixture.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "support/BuffBarHolder.h"
#include "support/LearnedSkills.h"
#include "support/ItemPropertyHolder.h"

using chfix::Any;
using chfix::CharacterHits;
using chfix::kCaster;
using chfix::RollIs;
using chfix::SeedWhere;
using efffix::kMe;

namespace {

// A skill record whose value rows hold one value at every level, with its condition kind.
SkillDataRec SkillRecord(int id, std::initializer_list<float> rows, uint8_t condition = 0) {
    SkillDataRec rec;
    rec.id = id;
    rec.byHitExtra = condition;
    for (float v : rows) {
        SkillEffect fx;
        for (float& x : fx.values) x = v;
        rec.effects.push_back(fx);
    }
    return rec;
}

class SkillHits : public CharacterHits {
protected:
    void SetUp() override {
        CharacterHits::SetUp();
        g_nTheme = 2, g_nStage = 1;
        ClearHitState();
        me.SetDirection(1);
        me.SetPos(990, 500);  // below the effect's x: facing +1 faces it
    }
    void Records(const std::vector<SkillDataRec>& recs) {
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // A skill effect of another player at (1000, 500).
    jObject_Effect* Skill(int kind, int attack, int skill = 10101) {
        jObject_Effect* e = Spawn(kind, 1000, 500, kCaster);
        e->m_nAttack = attack;
        e->m_nSkillId = skill;
        e->m_bySkillLevel = 3;
        return e;
    }
    // The caster as a remote player of class 11 with its class skill level.
    jObject_Player* ClassCaster(int level) {
        jObject_Player* p = project->GetPlayer(9);
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = kCaster;
        p->m_chCharClass = 11;
        p->m_nClassSkillLevel = static_cast<int8_t>(level);
        return p;
    }
    void Guard() { me.m_nHitState = 1; }
    void HitMe(jObject_Effect* e) { HitLocalPlayerBySkill(*stage, *e); }
};

}  // namespace

TEST_F(SkillHits, EvasionIsSevenTenthsOfTheChance) {
    // 0.7 x E lies just below 7 for E 10 and just below 70 for E 100.
    struct Case {
        int evasion, roll;
        bool evaded;
    } cases[] = {{10, 6, true}, {10, 7, false}, {100, 69, true}, {100, 70, false}, {0, 1, false}};
    for (bool guarded : {true, false}) {
        for (const Case& c : cases) {
            ClearHitState();
            me.SetDirection(1);
            if (guarded) Guard();
            g_MyInfoState.m_nEvasion = static_cast<int8_t>(c.evasion);
            jObject_Effect* e = Skill(1100, 100);
            plat::Srand(SeedWhere({RollIs(c.roll)}));
            HitMe(e);
            const int cell = guarded ? me.m_nHitDamage : me.m_nPendingDamage;
            EXPECT_EQ(cell == -1, c.evaded) << guarded << " " << c.evasion << " " << c.roll << " " << cell;
            EXPECT_EQ(me.m_nHitState, guarded ? 2 : 0);
            if (!guarded && c.evaded) {
                EXPECT_EQ(me.m_nSentHitState, 0);
                EXPECT_EQ(me.GetDirection(), 1);  // turned toward the effect on its right
            }
            e->m_bActive = false;
        }
    }
}

TEST_F(SkillHits, GuardSkillsReadRowsTwoAndFour) {
    Records({SkillRecord(10110, {0, 0, 150, 0, 99}), SkillRecord(11110, {0, 0, 200, 0, -1})});
    struct Case {
        const char* what;
        int8_t level10110, level11110;
        uint8_t before10110;
        uint8_t want10110, want11110;
        int low, high;  // the guard damage
    } cases[] = {
        // 150 % of 100, x 0.5 = 75 spread by up to 7 or 8.
        {"10110 triggers", 1, 0, 0, 1, 0, 68, 83},
        // 11110's row 2 replaces p, its trigger never fires, 10110's does: 200 % x 0.5 = 100.
        {"both levels", 1, 1, 0, 1, 0, 90, 110},
        // Without a level the trigger is kept (p stays 0: the damage is raised to 1).
        {"kept at level 0", 0, 0, 1, 1, 0, 1, 1},
        {"no guard skill", 0, 0, 0, 0, 0, 45, 55},
    };
    for (const Case& c : cases) {
        ClearHitState();
        Guard();
        me.m_nGuard10110Level = c.level10110;
        me.m_nGuard11110Level = c.level11110;
        me.m_bGuard10110 = c.before10110;
        me.m_bGuard11110 = 0;
        jObject_Effect* e = Skill(1100, 100);
        HitMe(e);
        EXPECT_EQ(me.m_bGuard10110, c.want10110) << c.what;
        EXPECT_EQ(me.m_bGuard11110, c.want11110) << c.what;
        EXPECT_TRUE(me.m_nHitDamage >= c.low && me.m_nHitDamage <= c.high) << c.what << " " << me.m_nHitDamage;
        e->m_bActive = false;
    }
    // A level beyond the rows reads 0 through the bounded accessor: no share, and the trigger
    // needs a draw of 0 (the draws: evasion, then the trigger's).
    ClearHitState();
    Guard();
    me.m_nGuard10110Level = 100;
    me.m_nGuard11110Level = 0;
    me.m_bGuard10110 = 1;
    plat::Srand(SeedWhere({Any(), [](int v) { return v % 100 != 0; }}));
    HitMe(Skill(1100, 100));
    EXPECT_EQ(me.m_bGuard10110, 0);
    EXPECT_TRUE(me.m_nHitDamage >= 45 && me.m_nHitDamage <= 55) << me.m_nHitDamage;
    // A level without the skill's record turns the trigger off.
    g_M000011Tbl = M000011Tbl();
    me.m_nGuard10110Level = 1;
    me.m_bGuard10110 = 1;
    Guard();
    HitMe(Skill(1100, 100));
    EXPECT_EQ(me.m_bGuard10110, 0);
}

TEST_F(SkillHits, WeaponFactorsByKind) {
    struct Case {
        int kind;
        int attack;  // above level 0 + bonus 0: the damage is the attack (defence 0)
        bool casterIsPlayer;
        int want;
    } cases[] = {
        {1222, 20, false, 6},   // 20 x 0.35 truncates to 6
        {1227, 20, false, 6},   {1319, 20, false, 6}, {1320, 2, false, 1},  // 2 x 0.35 = 0.7, raised to 1
        {1600, 20, false, 3},   {1700, 20, false, 3},  // 20 x 0.17
        {1221, 20, false, 20},  // the attacker is no player: unchanged
        {1221, 20, true, 4},    // a player's unknown weapon: x 0.22
    };
    g_MyInfoState.m_byLevel = 0;
    for (const Case& c : cases) {
        ClearHitState();
        jObject_Player* p = project->GetPlayer(9);
        p->m_bActive = c.casterIsPlayer;
        p->m_nServerId = c.casterIsPlayer ? kCaster : -1;
        jObject_Effect* e = Skill(c.kind, c.attack);
        // Draws: the evasion roll, then the spread that adds nothing (Rand() % 5 = 2 for 20).
        plat::Srand(SeedWhere({Any(), [](int v) { return v % 5 == 2; }}));
        HitMe(e);
        EXPECT_EQ(me.m_nPendingDamage, c.want) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(SkillHits, TheDamageCutOfPlayerCombatAndTheMinimum) {
    g_nPvPDamageCut = 30;
    stage->m_bPlayerCombat = true;
    g_nTheme = 10, g_nStage = 63;  // the arena allows attacks on players
    for (bool guarded : {true, false}) {
        ClearHitState();
        me.SetDirection(1);
        if (guarded) Guard();
        HitMe(Skill(1100, 20));
        // 20 (guarded x 0.5 = 10) less 30 is below 1.
        EXPECT_EQ(guarded ? me.m_nHitDamage : me.m_nPendingDamage, 1) << guarded;
    }
    stage->m_bPlayerCombat = false;
}

TEST_F(SkillHits, OnTheBattleFieldNoDamageButTheHitIsNamed) {
    g_nTheme = 103, g_nStage = 12;
    for (bool guarded : {true, false}) {
        ClearHitState();
        me.SetDirection(-1);
        if (guarded) {
            Guard();
            me.SetDirection(1);
        }
        me.m_nHitPlayerId = -1;
        HitMe(Skill(1100, 100, 10204));
        EXPECT_EQ(guarded ? me.m_nHitDamage : me.m_nPendingDamage, -1) << guarded;
        EXPECT_EQ(me.m_nHitPlayerId, kCaster);
        EXPECT_EQ(me.m_nHitAttackId, 10204);
        EXPECT_EQ(me.m_bHitAttackFlag, 3);
        EXPECT_EQ(me.GetDirection(), 1);  // the effect is to the right
    }
}

TEST_F(SkillHits, HitMarksAreTakenOnlyByKinds1600To1700) {
    struct Case {
        int kind;
        uint8_t mark;
        int wantA, wantB;
    } cases[] = {{1650, 1, 8, 9}, {1100, 1, 0, -1}, {1650, 0, 55, 66}};
    for (bool guarded : {true, false}) {
        for (const Case& c : cases) {
            ClearHitState();
            me.SetDirection(1);
            if (guarded) Guard();
            me.m_nHitValueA = 55, me.m_nHitValueB = 66;
            jObject_Effect* e = Skill(c.kind, 100);
            e->m_bHitMark = c.mark;
            e->m_nHitMarkA = 8, e->m_nHitMarkB = 9;
            HitMe(e);
            EXPECT_EQ(me.m_nHitValueA, c.wantA) << c.kind << " " << int(c.mark);
            EXPECT_EQ(me.m_nHitValueB, c.wantB) << c.kind << " " << int(c.mark);
            e->m_bActive = false;
        }
    }
}

TEST_F(SkillHits, DeveloperLinesUseTheDataTextsBounded) {
    fixture::ScopedTextTables texts({{1062012, "atk %d"}, {1062013, "%s%n dmg"}}, {});
    ASSERT_TRUE(texts.Loaded());
    g_nAccountGrade = 1;
    g_bDevMsg.Set(true);
    g_SystemMsg = CSystemMsg();
    HitMe(Skill(1100, 4));  // level 10 + 0 against 4: a coin, then at least 1
    std::vector<std::u16string> lines;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (const char16_t* t = g_SystemMsg.GetText(i)) lines.push_back(t);
    const std::u16string attack = u"[GM]atk 4[개발자]";
    bool sawAttack = false, sawDamage = false;
    for (const auto& l : lines) {
        sawAttack |= l == attack;
        // A format that is not one integer conversion is shown as it is, the number after it.
        sawDamage |= l.rfind(u"[GM]%s%n dmg", 0) == 0;
    }
    EXPECT_TRUE(sawAttack);
    EXPECT_TRUE(sawDamage);
    g_bDevMsg.Set(false);
    g_nAccountGrade = 0;
}

TEST_F(SkillHits, TheClassElevenCasterBonus) {
    Records({SkillRecord(10602, {0, 50, 0})});
    struct Case {
        int skill;
        int bonus;
        float row1;
        int want;
    } cases[] = {
        {10604, 2, 50, 8},    // 4 (20 x 0.22 of a player) + trunc(0.5 x 2 x 4)
        {52605, 2, 50, 8},    {10101, 2, 50, 4},  // not a bonus skill
        {10604, 0, 50, 4},    // no skill-hit bonus
        {10604, 2, 200, 4},   // 200 as a signed byte is -56: no bonus
    };
    for (const Case& c : cases) {
        Records({SkillRecord(10602, {0, c.row1, 0})});
        ClearHitState();
        ClassCaster(1);
        me.m_nSkillHitBonus = c.bonus;
        jObject_Effect* e = Skill(1100, 20, c.skill);
        plat::Srand(SeedWhere({Any(), [](int v) { return v % 5 == 2; }}));
        HitMe(e);
        EXPECT_EQ(me.m_nPendingDamage, c.want) << c.skill << " " << c.bonus << " " << c.row1;
        e->m_bActive = false;
    }
}

TEST_F(SkillHits, ReactionSkillsRollOnlyWhenSwitchedOnAndLearned) {
    Records({SkillRecord(13408, {0, 0, 100}), SkillRecord(14208, {0, 0, 100}), SkillRecord(14408, {0, 0, 100})});
    fixture::SetLearnedSkills({{13408, 1}, {14208, 1}, {14408, 1}});
    struct Case {
        uint8_t armed1, armed2, armed3;
        uint8_t want1, want2, want3;
    } cases[] = {
        {1, 1, 1, 1, 1, 0},  // 14208 armed: 14408 is not rolled
        {1, 0, 1, 1, 0, 1},  // 14208 off: 14408 instead
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClearHitState();
        me.m_bProcArmed1 = c.armed1, me.m_bProcArmed2 = c.armed2, me.m_bProcArmed3 = c.armed3;
        me.m_bCounterRollA = me.m_bCounterRollB = me.m_bCounterRollC = 0;
        HitMe(Skill(1100, 100));
        EXPECT_EQ(me.m_bCounterRollA, c.want1);
        EXPECT_EQ(me.m_bCounterRollB, c.want2);
        EXPECT_EQ(me.m_bCounterRollC, c.want3);
    }
    // An unlearned skill leaves its result as it was.
    fixture::SetLearnedSkills({});
    me.m_bProcArmed1 = 1;
    me.m_bCounterRollA = 7;
    HitMe(Skill(1100, 100));
    EXPECT_EQ(me.m_bCounterRollA, 7);
}

TEST_F(SkillHits, TheConditionChance) {
    // q = 50: c = trunc(0.4 x 50) = 20; skill 112 (ordinary) and the guarded weak skills
    // trunc(0.15 x 50) = 7; a condition guard of 40 keeps 0.4 (40 / 100 = 0), 150 makes it
    // negative. Draws: evasion, spread, r1, r2.
    struct Case {
        const char* what;
        bool guarded;
        int skill;
        int conditionGuard;
        int r1;
        bool starts;
    } cases[] = {
        {"at c", false, 10101, 0, 20, true},         {"above c", false, 10101, 0, 21, false},
        {"guard 40", false, 10101, 40, 20, true},     {"guard 40 above", false, 10101, 40, 21, false},
        {"guard 150", false, 10101, 150, 1, false},   {"skill 112", false, 112, 0, 7, true},
        {"skill 112 above", false, 112, 0, 8, false}, {"guarded 13204", true, 13204, 0, 7, true},
        {"guarded 13204 above", true, 13204, 0, 8, false}, {"guarded 112", true, 112, 0, 20, true},
    };
    for (const Case& c : cases) {
        ClearHitState();
        me.SetDirection(1);
        if (c.guarded) Guard();
        me.m_nConditionGuard = c.conditionGuard;
        jObject_Effect* e = Skill(1100, 100, c.skill);
        e->m_fHitExtraValue = 50.9f;
        e->m_byHitExtra = 5;
        plat::Srand(SeedWhere({RollIs(50), Any(), RollIs(c.r1), Any()}));
        HitMe(e);
        EXPECT_EQ(me.m_nPendingCondition, c.starts ? 5 : 37) << c.what;
        e->m_bActive = false;
    }
    me.m_nConditionGuard = 0;
}

TEST_F(SkillHits, WhatAStartedConditionDoes) {
    struct Case {
        uint8_t kind;
        int buff;  // shown on the buff bar; 0 none
        int wantPending;
        int wantPower;
        bool pulled;
    } cases[] = {
        {2, 0, 2, 30, false},      {9, 0, 9, 30, false},       {12, 0, 12, 30, false},
        {4, 0, 4, 77, false},      {38, 0, 38, 77, true},      {5, 31202, 37, 77, false},
        {2, 10205, 37, 77, false}, {9, 11207, 37, 77, false},  {4, 10205, 4, 77, false},
    };
    fixture::BuffBarHolder bar;
    for (const Case& c : cases) {
        ClearHitState();
        me.SetDirection(1);
        me.m_bPulled = 0;
        me.m_nConditionBase = 77;
        if (c.buff)
            bar.Show({c.buff});
        else
            bar.Show({});
        jObject_Effect* e = Skill(1100, 100);
        e->m_fHitExtraValue = 250.0f;  // c = 100
        e->m_byHitExtra = c.kind;
        e->m_byAttackBonus = 30;
        e->SetPos(1010.6, 500);
        e->SetDirection(-1);
        HitMe(e);
        EXPECT_EQ(me.m_nPendingCondition, c.wantPending) << int(c.kind);
        EXPECT_EQ(me.m_nConditionBase, c.wantPower) << int(c.kind);
        EXPECT_EQ(me.m_bPulled != 0, c.pulled) << int(c.kind);
        if (c.pulled) {
            EXPECT_EQ(me.m_nPullX, 1010);
            EXPECT_EQ(me.GetDirection(), -1);
        }
        e->m_bActive = false;
    }
    bar.Show({});
    // A pulled player does not turn toward the next attacker.
    me.m_bPulled = 1;
    me.SetDirection(-1);
    HitMe(Skill(1100, 100));
    EXPECT_EQ(me.GetDirection(), -1);
    me.m_bPulled = 0;
}

TEST_F(SkillHits, TheItemOfPage4AndTheOneDamageSkills) {
    g_MyInfoState.m_aInven[3][17].nItemID = 8990078;
    jObject_Effect* e = Skill(1100, 100);
    e->m_fHitExtraValue = 250.0f;
    e->m_byHitExtra = 5;
    HitMe(e);
    EXPECT_EQ(me.m_nPendingCondition, 37);  // no primary condition
    g_MyInfoState.m_aInven[3][17] = _ITEM_INFO();
    for (int skill : {31302, 32302}) {
        for (bool guarded : {true, false}) {
            ClearHitState();
            me.SetDirection(1);
            if (guarded) Guard();
            HitMe(Skill(1100, 100, skill));
            EXPECT_EQ(guarded ? me.m_nHitDamage : me.m_nPendingDamage, 1) << skill << " " << guarded;
        }
    }
}

TEST_F(SkillHits, Condition7ReportsTheSkill) {
    for (int skill : {0, 10307}) {
        g_FieldServer.m_Sent.clear();
        jObject_Effect* e = Skill(1100, 100, skill);
        e->m_fHitExtraValue = 250.0f;
        e->m_byHitExtra = 7;
        HitMe(e);
        ASSERT_EQ(g_FieldServer.m_Sent.size(), skill ? 1u : 0u) << skill;
        if (skill) {
            PKT_SKILL_CONDITION r;
            ASSERT_TRUE(r.Read(g_FieldServer.m_Sent[0].data(), g_FieldServer.m_Sent[0].size()));
            EXPECT_EQ(r.Get<int32_t>(12), kCaster);
            EXPECT_EQ(r.Get<int32_t>(16), 10307);
        }
        EXPECT_EQ(me.m_nPendingCondition, 37);
        e->m_bActive = false;
    }
}

TEST_F(SkillHits, SecondaryConditionsAndTheAttributeRoll) {
    Records({SkillRecord(13208, {0}, 4), SkillRecord(33206, {0}, 11)});
    struct Case {
        float chance13208, chance33206;
        bool guard;     // buff 31202 shown: the effect's own condition kind is blocked
        int guardLevel;  // the level of skill 31202; above 10 the attribute is not rolled
        int wantPending;
        bool wantRoll;
    } cases[] = {
        {100.0f, 0.0f, false, 0, 4, true},  {0.0f, 100.0f, false, 0, 11, true}, {0.0f, 100.0f, true, 10, 37, true},
        {0.0f, 0.0f, true, 11, 37, false},  {0.0f, 0.0f, false, 11, 37, true},
    };
    // The element rolls of the hit find a rate of 0: they never take hold, but each one leaves
    // its row in the property object.
    ItemPropertyHolder inv(0);
    fixture::BuffBarHolder bar;
    for (const Case& c : cases) {
        ClearHitState();
        inv.object.m_nActiveKind = 0;
        if (c.guard)
            bar.Show({31202});
        else
            bar.Show({});
        fixture::SetLearnedSkills({{31202, c.guardLevel}});
        jObject_Effect* e = Skill(1100, 100);
        e->m_byHitExtra = 6;  // with no chance of its own (q = 0)
        e->m_fCondChance13208 = c.chance13208;
        e->m_fCondChance33206 = c.chance33206;
        e->m_byAttackBonus = 21;
        e->m_byAttribute = 4, e->m_byAttributeLevel = 2;
        HitMe(e);
        EXPECT_EQ(me.m_nPendingCondition, c.wantPending) << c.chance13208 << " " << c.chance33206;
        if (c.wantPending != 37) { EXPECT_EQ(me.m_nConditionBase, 21); }
        EXPECT_EQ(inv.object.m_nActiveKind, c.wantRoll ? 4 : 0);
        e->m_bActive = false;
    }
    fixture::SetLearnedSkills({});
}

TEST_F(SkillHits, APrimaryConditionThatFailsItsResistanceEndsTheHit) {
    Records({SkillRecord(13208, {0}, 4)});
    g_MyInfoState.m_AilmentResist = {{5, 1000}};  // r2 <= 0 never holds
    jObject_Effect* e = Skill(1100, 100);
    e->m_fHitExtraValue = 250.0f;
    e->m_byHitExtra = 5;
    e->m_fCondChance13208 = 100.0f;
    e->m_byAttribute = 4, e->m_byAttributeLevel = 2;
    ItemPropertyHolder inv(10000);
    HitMe(e);
    EXPECT_EQ(me.m_nPendingCondition, 37);  // no secondary and no element roll after the failed primary
    EXPECT_EQ(inv.object.m_nActiveKind, 0);
}

TEST_F(SkillHits, ThePetStep) {
    ShowPet(1000);
    pet->m_cLevel.Set(10);
    pet->m_nStatN.Set(0);
    struct Case {
        int attack;
        int evasion;
        int8_t hits;
        int16_t target;
        uint8_t targetKind;
        int low, high;
        int8_t wantHits;
        bool wantHitOn;
    } cases[] = {
        {100, 0, 2, -1, 0, 18, 22, 1, true},    // (100 spread by 10) / 5
        {100, 0, 1, -1, 0, 18, 22, 0, false},   // the last hit
        {100, 0, 3, kMe, 1, 18, 22, 2, false},  // aimed at the pet's owner index
        {100, 100, 3, -1, 0, -1, -1, 2, true},  // evaded
        {4, 0, 3, -1, 0, 1, 1, 2, true},        // a coin's miss or 10 / 5 = 2... at least 1
    };
    for (const Case& c : cases) {
        pet->m_nEvasion.Set(c.evasion);
        pet->m_nDamage.Set(0);
        jObject_Effect* e = Skill(1100, c.attack);
        e->m_byHitCount = c.hits;
        e->m_nTargetId = c.target;
        e->m_byTargetKind = c.targetKind;
        plat::Srand(SeedWhere({Any(), [](int v) { return v % 2 == 0; }}));  // weak hits: the coin's miss
        HitLocalPetBySkill(*stage, *e);
        EXPECT_TRUE(pet->m_nDamage.Get() >= c.low && pet->m_nDamage.Get() <= c.high) << c.attack << " " << pet->m_nDamage.Get();
        EXPECT_EQ(e->m_byHitCount, c.wantHits) << c.attack;
        EXPECT_EQ(e->m_bShow, c.wantHitOn) << c.attack;
        e->m_bActive = false;
    }
    // A hidden pet is not touched.
    pet->m_bShow = false;
    pet->m_nDamage.Set(0);
    HitLocalPetBySkill(*stage, *Skill(1100, 100));
    EXPECT_EQ(pet->m_nDamage.Get(), 0);
}
