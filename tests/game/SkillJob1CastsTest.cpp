// Job line 1's self casts through the execution: cast step 2 with the row's effect and nothing
// of a strike, the strict or lenient free check, and each family's own refusals (theme 102, the
// FateWar, hit points, the cooldown 13301 ignores, the developer grades, the property
// inventory, the barred maps of 10207).
#include <gtest/gtest.h>

#include <vector>

#include "SkillRecords.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "features/CItemProperty.h"
#include "features/fatewar/CFateWar.h"
#include "scenes/MyCharSelect.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// Runs one cast record at a time through ExecuteSkill, then reads the outcome from the player's
// fields, the stage's damage and the notice lines. ResetPlaces sets the baseline in which a cast
// goes through, and a test changes the condition it is about. Execute plants marker values before
// the use, so a field the cast leaves alone can be told from one it writes.
class SkillJob1Casts : public StageActionTest {
protected:
    // These are the text numbers of the notices that the tests below look for with HasLine.
    SkillJob1Casts()
        : StageActionTest({1074394, 1015440, 1082015, 1080044, 1090130, 1090121, 1090072, 1074418, 1100062, 1065057,
                           1030027}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        ResetPlaces();
        me.m_bActive = me.m_bShow = true;
    }
    // The skill table and the place, job and war values are globals that outlive a test, so they
    // are put back here, while the base fixture is still up.
    void TearDown() override {
        ResetPlaces();
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    // Baseline for every test: an ordinary map, grade 0, no combat or duel, no pet state, no
    // FateWar, no property inventory, the records' own job and 1000 hit points, which is above the
    // 500 of row 0. A test that sets one of these in a loop must set it again for each case or
    // call this afterwards.
    void ResetPlaces() {
        g_nTheme = 2, g_nStage = 1;
        g_nAccountGrade = 0;
        stage->m_bPlayerCombat = false;
        stage->m_bDuel = 0;
        g_nPetState = -1;
        g_MyCharSelect.SetChannelIndex(-1);
        g_FateWar.m_nState = 0;
        g_pItemProperty = nullptr;
        g_MyInfoState.m_cJob1 = 1;
        g_MyInfoState.m_nHP = 1000;
        me.m_bStealth = 0;
    }
    // Row 0 500, row 1 3.8.
    static SkillDataRec Rec(int id) { return Record(id, {{5, 500.0f}, {5, 3.8f}}); }
    // The record is loaded as it is passed, so a test that alters a field, such as b1, must do so
    // before the call. With free set to false the player's motion, spell, ride and hit states stay
    // as the test left them, which the tests of the free check and of a running cast step depend
    // on.
    bool Execute(const SkillDataRec& rec, int cooldown = 0, int buffTime = 0, bool free = true) {
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        skill.nCoolTime = cooldown;
        skill.nBuffTime = buffTime;
        if (free) {
            me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
            me.SetKnockBack(0);
        }
        // Markers that a cast is not expected to produce itself: an effect of -7 means no effect
        // was written, a reach of 9 means no reach was written, and 77 and 5 must survive because
        // a cast rolls no damage.
        me.m_sSkillEffectKind = -7;
        me.m_byRangeStep = 9;
        me.SetAttackDamage(77);
        stage->m_nSkillDamage = 5;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    _SKILL_INFO skill;
};

TEST_F(SkillJob1Casts, ACastStartsCastStep2WithItsEffectAndNothingOfAStrike) {
    struct Case {
        int id;
        int16_t effect;
        int reach;
    } cases[] = {{10107, 2205, 0}, {11107, 2205, 0}, {13104, 2701, 0}, {14508, 2723, 0}, {11208, 2751, 0},
                 {11408, 2751, 0}, {13208, 2720, 0}, {10605, 2642, 0}, {13607, 2658, 0}, {10309, 2213, 0},
                 {14310, 2732, 0}, {10104, 2204, 0}, {13101, 2700, 0}, {13301, 2706, 0}, {14304, 2707, 0},
                 {13404, 2709, 0}, {13501, 2710, 0}, {10408, 2514, 0}, {10409, 2516, 0}, {14411, 2728, 0},
                 {10310, 2214, 0}, {10308, 2212, 3}, {14309, 2731, 3}, {10207, 2209, 0}, {14211, 2730, 0}};
    // The spawn mode is zeroed for each case, so the 2 checked below has to come from this cast
    // and not from the one before.
    for (const Case& c : cases) {
        me.m_chSkillSpawnMode = 0;
        ASSERT_TRUE(Execute(Rec(c.id))) << c.id;
        EXPECT_EQ(me.m_nSpellState, 2) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, 0) << c.id;
        // Row 1 is 3.8, so 10308 and 14309 give 3: the fraction is dropped, not rounded to 4. The
        // other casts must replace the marker 9 with 0.
        EXPECT_EQ(me.m_byRangeStep, c.reach) << c.id << ": 10308's family takes the whole part of row 1";
        EXPECT_EQ(me.m_chSkillSpawnMode, 2) << c.id;
        EXPECT_EQ(me.m_chSkillTargetCount, 3) << c.id;
        EXPECT_EQ(me.m_nSkillID, c.id) << c.id;
        EXPECT_EQ(me.m_nMotionState, 0) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), 77) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, 5) << c.id;
    }
    // Checked once after the loop, as a cast that is carried out prints no notice.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SkillJob1Casts, TheFreeCheckIsStrictUnlessTheRowIsLenient) {
    struct Case {
        int id, ride;
        bool done;
    } cases[] = {{10107, 1, false}, {10605, 1, true}, {10608, 1, true}, {10605, 2, false},
                 {13603, 1, true},  {10308, 1, false}, {10207, 1, false}, {13301, 1, false}};
    // An accepted cast leaves the spell state at 2, so the states are cleared by hand before each
    // case and the ride state is the one that varies. Execute must not free the player here, since
    // that would zero the ride state. A lenient row such as 10605 passes with ride state 1 but is
    // still refused with 2.
    for (const Case& c : cases) {
        me.m_nMotionState = me.m_nSpellState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        me.m_nRideState = c.ride;
        EXPECT_EQ(Execute(Rec(c.id), 0, 0, false), c.done) << c.id << " ride " << c.ride;
    }
    me.m_nRideState = 0;
}

TEST_F(SkillJob1Casts, TheCooldownRefusesAllBut13301And13304) {
    // Execute builds a new skill entry on each call, so the cooldown of 5 applies to each id
    // separately.
    for (int id : {10107, 10104, 13404, 10308, 10310, 10207}) EXPECT_FALSE(Execute(Rec(id), 5)) << id;
    for (int id : {13301, 14301, 13304, 14304}) EXPECT_TRUE(Execute(Rec(id), 5)) << id;
}

TEST_F(SkillJob1Casts, Theme102AndTheFateWarRefuseWithTheirNotices) {
    struct Case {
        int id, theme, stage;
        bool fateWar;
        int text;  // 0: carried out
        int r, g, b;
    } cases[] = {
        {10104, 102, 1, false, 1074394, 255, 0, 0},  {11108, 102, 1, false, 1074394, 255, 0, 0},
        {13101, 102, 1, false, 1074394, 255, 0, 0},  {14101, 102, 1, false, 1074394, 255, 0, 0},
        {13404, 102, 1, false, 1074394, 255, 255, 0}, {10409, 102, 1, false, 1074394, 255, 255, 0},
        {13301, 102, 1, false, 1015440, 255, 0, 0},  {13304, 102, 1, false, 0, 0, 0, 0},
        {10310, 102, 1, false, 1015440, 255, 0, 0},  {10107, 102, 1, false, 0, 0, 0, 0},
        {10409, 10, 25, true, 1015440, 255, 0, 0},   {10407, 10, 25, true, 0, 0, 0, 0},
        {13404, 15, 21, true, 1015440, 255, 0, 0},   {11310, 10, 25, true, 1015440, 255, 0, 0},
        {10409, 10, 25, false, 0, 0, 0, 0},
    };
    // One theme gives different answers by family: on 102, 10104 prints 1074394 in red, 13404 the
    // same text in yellow, 13301 prints 1015440, and 13304 is carried out. The last case repeats
    // the FateWar map of 10409 with the war off and must pass, so the map alone does not refuse.
    for (const Case& c : cases) {
        // Lines pile up between uses; without this an earlier refusal could satisfy HasLine or
        // spoil the check for no lines.
        ClearLines();
        g_nTheme = c.theme, g_nStage = c.stage;
        g_FateWar.m_nState = c.fateWar ? 1 : 0;
        g_MyCharSelect.SetChannelIndex(c.fateWar ? 5 : -1);
        EXPECT_EQ(Execute(Rec(c.id)), c.text == 0) << c.id << " on " << c.theme;
        if (c.text) {
            EXPECT_TRUE(HasLine(c.text, c.r, c.g, c.b, 1600)) << c.id << " on " << c.theme;
        } else {
            EXPECT_TRUE(Lines().empty()) << c.id << " on " << c.theme;
        }
    }
}

TEST_F(SkillJob1Casts, TheWarBarredCastsTestTheJobBeforeTheirNotices) {
    // Another job's 13404 or 10409 on theme 102 is refused by its job, silently.
    g_nTheme = 102;
    // The previous test shows both casts printing 1074394 on theme 102 when the job fits. With b1
    // at 2 against the player's job 1 nothing is printed, so the job test has to come before the
    // map notice.
    for (int id : {13404, 10409}) {
        SkillDataRec rec = Rec(id);
        rec.b1 = 2;
        ClearLines();
        EXPECT_FALSE(Execute(rec)) << id;
        EXPECT_TRUE(Lines().empty()) << id;
    }
}

TEST_F(SkillJob1Casts, TheHitPointsMustExceedRow0) {
    struct Case {
        int id, hp;
        bool done;
    } cases[] = {{10104, 500, false}, {10104, 501, true}, {11108, 500, false}, {13101, 500, true}, {13101, 1, true}};
    // Row 0 is 500 and the comparison is strict: 10104 is refused at 500 and carried out at 501.
    // 13101 has no such test and passes even with 1 hit point.
    for (const Case& c : cases) {
        g_MyInfoState.m_nHP = c.hp;
        EXPECT_EQ(Execute(Rec(c.id)), c.done) << c.id << " at " << c.hp;
    }
    EXPECT_TRUE(Lines().empty()) << "the hit points refuse silently";
}

TEST_F(SkillJob1Casts, TheDeveloperGradesSkipTheJobOfTheSharedBodyAnd10207) {
    g_MyInfoState.m_cJob1 = 4;  // another job than the records'
    // With grade 0 the foreign job refuses all five; the same ids are then tried with grade 1 to
    // show which of them let the grade replace the job.
    for (int id : {10308, 10309, 13310, 10207, 10107}) EXPECT_FALSE(Execute(Rec(id))) << id;
    g_nAccountGrade = 1;
    for (int id : {10308, 10309, 13310}) {
        ASSERT_TRUE(Execute(Rec(id))) << id;
        EXPECT_EQ(me.m_nSpellState, 2) << id;
    }
    EXPECT_FALSE(Execute(Rec(10107))) << "the plain casts still check the job";
    // 10207 of another job is carried out without a cast step and without its effect.
    ASSERT_TRUE(Execute(Rec(10207)));
    // The spell state is the 0 that Execute set when freeing the player and the effect is still
    // its marker, so this path writes neither. The skill number below shows that the use did go
    // through.
    EXPECT_EQ(me.m_nSpellState, 0);
    EXPECT_EQ(me.m_sSkillEffectKind, -7);
    EXPECT_EQ(me.m_chSkillSpawnMode, 2);
    EXPECT_EQ(me.m_nSkillID, 10207);
    // Of its own job it casts as anyone does.
    g_MyInfoState.m_cJob1 = 1;
    ASSERT_TRUE(Execute(Rec(10207)));
    EXPECT_EQ(me.m_nSpellState, 2);
    EXPECT_EQ(me.m_sSkillEffectKind, 2209);
}

TEST_F(SkillJob1Casts, ThePropertyInventoryRefuses10308AndClearsTheCastStep) {
    CItemProperty property;
    // The global now points at a local object, so it has to be null again before the test returns.
    // While it is null, as in the other tests, 10308 casts without looking at any inventory.
    g_pItemProperty = &property;
    struct Case {
        bool combining, extracting;
        int text;
    } cases[] = {{true, false, 1082015}, {false, true, 1080044}, {false, false, 0}};
    for (const Case& c : cases) {
        ClearLines();
        property.m_bCombining = c.combining;
        property.m_bExtracting = c.extracting;
        for (int id : {10308, 13309}) {
            EXPECT_EQ(Execute(Rec(id)), c.text == 0) << id << " " << c.text;
            if (c.text) {
                EXPECT_TRUE(HasLine(c.text, 0, 255, 0, 1000)) << id;
                EXPECT_EQ(me.m_nSpellState, 0) << id << ": the cast step is cleared";
            }
        }
    }
    // The other casts of the shared body do not look at it.
    property.m_bCombining = true;
    // The flag that refuses 10308 is set again at this point, yet 10309 goes through.
    EXPECT_TRUE(Execute(Rec(10309)));
    g_pItemProperty = nullptr;
}

TEST_F(SkillJob1Casts, The10207FamilysRefusalsInTheirOrder) {
    struct Case {
        const char* what;
        int theme, stage;
        bool combat, pet;
        int text;
        bool clearsCast;
    } cases[] = {
        {"theme 23 stage 16", 23, 16, false, false, 1090121, true},
        {"theme 1911", 1911, 1, false, false, 1090072, true},
        {"theme 35 stage 3", 35, 3, false, false, 1074418, true},
        {"theme 10 stage 63", 10, 63, false, false, 1100062, false},
        {"theme 110 stage 68", 110, 68, false, false, 1100062, false},
        {"player combat", 2, 1, true, false, 1065057, false},
        {"a pet state", 2, 1, false, true, 1030027, false},
        {"the map ban before player combat", 23, 17, true, true, 1090121, true},
    };
    // The last case meets a banned map, player combat and a pet state at once; the notice 1090121
    // and the cleared step show that the map is tested first.
    for (const Case& c : cases) {
        ClearLines();
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_bPlayerCombat = c.combat;
        g_nPetState = c.pet ? 3 : -1;
        // A cast step still running: the map bans that reset clear it, the others leave it.
        me.m_nMotionState = me.m_nRideState = me.m_nHitState = 0;
        // The step survives into the use because Execute is told not to free the player. The
        // notices still appear with a cast running, so these refusals are decided ahead of the
        // free check, which would otherwise have the first word.
        me.m_nSpellState = 2;
        EXPECT_FALSE(Execute(Rec(10207), 0, 0, false)) << c.what;
        EXPECT_TRUE(HasLine(c.text, 0, 255, 0, 1000)) << c.what;
        EXPECT_EQ(me.m_nSpellState, c.clearsCast ? 0 : 2) << c.what;
    }
    // Drops the map, combat and pet state of the last case, leaving the duel flag as the sole
    // reason for the next refusal.
    ResetPlaces();
    // The duel flag refuses as player combat does.
    ClearLines();
    stage->m_bDuel = 1;
    EXPECT_FALSE(Execute(Rec(11209)));
    EXPECT_TRUE(HasLine(1065057, 0, 255, 0, 1000));
    stage->m_bDuel = 0;
}

TEST_F(SkillJob1Casts, The10207FamilyIsRefusedWhileItsStateRunsInStealthAndUnderProtection) {
    // The 40 is the entry's remaining buff time; the refusal comes from the skill entry itself and
    // not from a player state.
    EXPECT_FALSE(Execute(Rec(10207), 0, 40)) << "its state still runs";
    me.m_bStealth = 1;
    EXPECT_FALSE(Execute(Rec(13211))) << "in stealth";
    me.m_bStealth = 0;
    EXPECT_TRUE(Lines().empty()) << "both silently";
    int cap = 0;
    // The protection is a learned skill, 1001 at level 1, in the player's own list, and bValue3 is
    // its switch. The same entry refuses the cast with the switch on and lets it through with the
    // switch off, so being learned is not enough.
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    list[4] = _SKILL_INFO();
    list[4].nSkillID = 1001;
    list[4].cLevel = 1;
    list[4].bValue3 = true;
    EXPECT_FALSE(Execute(Rec(10207)));
    EXPECT_TRUE(HasLine(1090130, 0, 255, 0, 1000));
    list[4].bValue3 = false;
    EXPECT_TRUE(Execute(Rec(10207))) << "learned but off";
    // The list belongs to a global, so the entry is emptied to keep later tests from being refused
    // by it.
    list[4] = _SKILL_INFO();
}

TEST_F(SkillJob1Casts, EveryCastHasACase) {
    for (int32_t id : {10104, 10107, 10207, 10308, 10311, 10410, 11108, 11311, 13211, 13301, 14508})
        EXPECT_NE(FindSkillCase(id), nullptr) << id;
    // These numbers lie among the cast families but have no case, and the lookup answers null for
    // them, so a caller has to test its result.
    for (int32_t id : {10101, 10102, 13105, 14305}) EXPECT_EQ(FindSkillCase(id), nullptr) << id;
}

}  // namespace
