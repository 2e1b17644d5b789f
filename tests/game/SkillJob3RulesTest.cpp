// Job line 3's skills with rules of their own: the stealth casts and the places that refuse
// them, the self casts the developer grades may use, the map-barred strikes, the condition and
// stance tests, the fixed speed, the casting strikes, the effect sweep of 33310 and the bonus
// of 33403's stance; and one such use sent to the field server.
#include <gtest/gtest.h>

#include <functional>

#include "SkillRecords.h"
#include "SkillUseHelpers.h"
#include "core/AccountGrade.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "scenes/MyCharSelect.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "world/jProject.h"
#include "support/CastleWarReply.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// Most tests put the player or the map into one state, run a record through Execute and compare
// the notices, the cast or strike step and the damage. The state lives largely in globals, so
// ResetPlaces runs in SetUp, between cases and again in TearDown. Execute clears the jump kind and
// the cooldown, so tests of those two build the skill entry by hand and call ExecuteSkill
// themselves.
class SkillJob3Rules : public StageActionTest {
protected:
    // Holds the ids of the notices that the cases look for, and the two developer lines that
    // Notices filters out.
    SkillJob3Rules()
        : StageActionTest({1090121, 1090072, 1074418, 1090007, 1090006, 1100064, 1100063, 1065060, 1065058, 1030027,
                           1061029, 1061026, 1063027, 1063024, 1065197, 1065207, 1074285, 1060034, 1060032, 1082015,
                           1080046, 1080045, 1010139, 1015440, 1015435, 1015441}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_cJob2 = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        // The magic roll is twice the physical one, so a damage shows which was used: at 150 % the
        // physical roll gives 1500 and the magic one 3000.
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1000;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = 2000;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        me.m_bActive = me.m_bShow = true;
        ResetPlaces();
    }
    void TearDown() override {
        // An ASSERT can end the stealth test while g_pItemProperty still points at that test's
        // local inventory. The reset clears the pointer before the base class takes anything down.
        ResetPlaces();
        g_nAccountGrade = 0;
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        for (jObject_Effect& e : project->m_Effects) e.m_bActive = false;
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    // Every place and feature the stealth rules read, back to where none refuses.
    void ResetPlaces() {
        // Theme 2, stage 1 is a place where no rule under test refuses, so a case changes only
        // what it is about.
        g_nTheme = 2, g_nStage = 1;
        stage->m_bPlayerCombat = false;
        g_nPetState = -1;
        g_nStateValueA = 0;
        fixture::ResetCastleWarState();
        g_MyCharSelect.SetChannelIndex(-1);
        g_FateWar.m_nState = 0;
        g_ChaosWar.m_nState = 0;
        g_ChaosServerWar.m_nState = 0;
        g_pItemProperty = nullptr;
    }
    // Runs one use of the record's skill at level 1 with the player free and the effects 0.
    bool Execute(const SkillDataRec& rec, std::vector<SkillDataRec> more = {}) {
        more.push_back(rec);
        skillrec::Load(more);
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        // The jump kind is cleared here with the other steps, so a value set before the call does
        // not reach the execution.
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        me.m_sSkillEffectKind = me.m_sSkillTargetEffectKind = 0;
        // Lines from an earlier use would otherwise be counted among this one's notices.
        ClearLines();
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    // The lines besides the developer lines the frame always shows.
    std::vector<stageaction::Line> Notices() {
        std::vector<stageaction::Line> out;
        // The developer lines are recognised by their text, so the count that remains is the
        // number of notices the skill itself raised.
        for (const auto& l : Lines())
            if (l.text != stageaction::TextOf(1015435) && l.text != stageaction::TextOf(1015441)) out.push_back(l);
        return out;
    }
    // Puts an active effect straight into a slot. The owner goes into m_nServerId, which the sweep
    // of 33310 compares with the player's index.
    jObject_Effect& Effect(int slot, int kind, int owner) {
        jObject_Effect& e = *project->GetEffect(slot);
        e.m_bActive = true;
        e.m_nKind = kind;
        e.m_nServerId = owner;
        return e;
    }
    _SKILL_INFO skill;
};

// Red, green and blue in the order the lines store them: the stealth refusals are green, the
// map-barred strikes' notice is red.
constexpr int kGreen[] = {0, 255, 0}, kRed[] = {255, 0, 0};

// Both stealth skills go through every place, because they differ in text and sometimes in
// outcome: theme 1000 refuses 31304 and lets 32304 through. Overlapping cases fix the order of the
// rules. Theme 1950 must give 1090072 and not the 1010139 of theme 1000, and for 32304 player
// combat on theme 102 gives the combat text 1065058, not the 1065060 of the theme alone.
TEST_F(SkillJob3Rules, TheStealthRefusalsInTheirOrderEachWithItsNotice) {
    // Two cases point the global g_pItemProperty at this object, so it has to outlive the loop
    // below.
    CItemProperty inventory;
    struct Case {
        const char* what;
        std::function<void()> set;
        int text31304, text32304;  // 0: carried out
    } cases[] = {
        {"arena 23-16", [] { g_nTheme = 23, g_nStage = 16; }, 1090121, 1090121},
        {"theme 1950 (before the 1000 rule)", [] { g_nTheme = 1950; }, 1090072, 1090072},
        {"theme 35-3", [] { g_nTheme = 35, g_nStage = 3; }, 1074418, 1074418},
        {"theme 66-6", [] { g_nTheme = 66, g_nStage = 6; }, 1090007, 1090006},
        {"theme 110-65", [] { g_nTheme = 110, g_nStage = 65; }, 1100064, 1100063},
        {"theme 102 in player combat", [this] { g_nTheme = 102, stage->m_bPlayerCombat = true; }, 1065060, 1065058},
        {"theme 102 alone", [] { g_nTheme = 102; }, 1065060, 1065060},
        {"player combat alone", [this] { stage->m_bPlayerCombat = true; }, 1065060, 1065058},
        {"a pet state", [] { g_nPetState = 3; }, 1030027, 1030027},
        {"state value 2", [] { g_nStateValueA = 2; }, 1061029, 1061026},
        {"state value 1", [] { g_nStateValueA = 1; }, 0, 0},
        {"a team-match map", [] { g_nTheme = 15, g_nStage = 21; }, 1063027, 1063024},
        {"a territory-war map, war not running", [] { g_nTheme = 10, g_nStage = 41; }, 1065197, 0},
        {"a territory-war map, war running",
         [] { g_nTheme = 10, g_nStage = 41, g_ChaosWar.m_nState = 1; }, 1065197, 1065197},
        {"the server war running elsewhere", [] { g_ChaosServerWar.m_nState = 1; }, 0, 1065207},
        {"the server war's field", [] { g_nTheme = 301, g_nStage = 1; }, 1065207, 1065207},
        {"the server war's lobby", [] { g_nTheme = 305, g_nStage = 0; }, 1065207, 0},
        {"the castle war's phase 2", [] { fixture::SendCastleWarState(77, 2, 11, 12); }, 1060034, 1060032},
        {"the castle war's phase 1", [] { fixture::SendCastleWarState(77, 1, 11, 12); }, 0, 0},
        {"the property inventory open",
         [&inventory] { inventory.m_bCombining = 1, g_pItemProperty = &inventory; }, 1082015, 1082015},
        {"the property inventory pending",
         [&inventory] { inventory.m_bCombining = 0, inventory.m_bExtracting = 1, g_pItemProperty = &inventory; }, 1080046,
         1080045},
        {"theme 1000", [] { g_nTheme = 1000; }, 1010139, 0},
    };
    for (const Case& c : cases)
        for (int id : {31304, 32304}) {
            // Without the reset the place set by the previous case would still hold, and its rule
            // could answer first.
            ResetPlaces();
            c.set();
            const int text = id == 31304 ? c.text31304 : c.text32304;
            const bool done = Execute(Record(id, {{5, 0.0f}, {5, 100.0f}}));
            EXPECT_EQ(done, text == 0) << c.what << " " << id;
            const auto lines = Notices();
            if (text == 0) {
                EXPECT_TRUE(lines.empty()) << c.what << " " << id;
                EXPECT_EQ(me.m_nSpellState, 2) << c.what << " " << id;
                EXPECT_EQ(me.m_sSkillEffectKind, id == 31304 ? 2505 : 2506) << c.what;
                continue;
            }
            // The first rule that refuses ends the checks, so a place that breaks two rules still
            // shows a single notice.
            ASSERT_EQ(lines.size(), 1u) << c.what << " " << id;
            EXPECT_EQ(lines[0].text, stageaction::TextOf(text)) << c.what << " " << id;
            EXPECT_EQ(lines[0].r, kGreen[0]) << c.what << " " << id;
            EXPECT_EQ(lines[0].g, kGreen[1]) << c.what << " " << id;
            EXPECT_EQ(lines[0].b, kGreen[2]) << c.what << " " << id;
            EXPECT_EQ(lines[0].life, 1000) << c.what << " " << id;
            EXPECT_EQ(me.m_nSpellState, 0) << "a refusal clears the cast step: " << c.what << " " << id;
        }
}

// Chances 100 and 0 leave the roll one outcome whatever the seed, so the four seeds must agree. A
// failed roll still returns true and shows only in the flag.
TEST_F(SkillJob3Rules, TheStealthRollSetsTheFlagButTheCastIsCarriedOutEitherWay) {
    struct Case {
        int id;
        float chance;
        uint8_t stealth;
    } cases[] = {{31304, 100.0f, 1}, {31304, 0.0f, 0}, {32304, 100.0f, 1}, {32304, 0.0f, 0}};
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 7u, 12345u, 99u}) {
            plat::Srand(seed);
            // The flag starts at the opposite of the expected value, so the cast itself must write
            // it; chance 0 has to clear a stealth that was on.
            me.SetStealth(c.stealth ? 0 : 1);
            ASSERT_TRUE(Execute(Record(c.id, {{5, 0.0f}, {5, c.chance}}))) << c.id << " seed " << seed;
            EXPECT_EQ(me.m_bStealth, c.stealth) << c.id << " chance " << c.chance << " seed " << seed;
            EXPECT_EQ(me.GetStealthChance(), c.chance);
            EXPECT_EQ(me.m_chSkillSpawnMode, 2);
            EXPECT_EQ(me.m_byRangeStep, 0);
        }
}

// For each id, job 1 passes, job 4 is refused, and job 4 with account grade 1 passes. The grade
// goes back to 0 before the faction check, since a grade left at 1 could hide that refusal.
TEST_F(SkillJob3Rules, TheSelfCastsLetTheDeveloperGradesPastTheJobChecks) {
    struct Case {
        int id, effect;
    } ids[] = {{31102, 2215}, {31202, 2216}, {32102, 2217}, {32202, 2218}, {31206, 2513}, {32206, 2512}};
    for (const Case& c : ids) {
        g_nAccountGrade = 0;
        g_MyInfoState.m_cJob1 = 1;
        ASSERT_TRUE(Execute(Record(c.id, {{5, 0.0f}}))) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id;
        EXPECT_EQ(me.m_nSpellState, 2);
        EXPECT_EQ(me.m_chSkillSpawnMode, 2);
        EXPECT_EQ(me.m_nSkillID, c.id);
        g_MyInfoState.m_cJob1 = 4;  // another job
        EXPECT_FALSE(Execute(Record(c.id, {{5, 0.0f}}))) << c.id;
        g_nAccountGrade = 1;
        EXPECT_TRUE(Execute(Record(c.id, {{5, 0.0f}}))) << "a developer of another job: " << c.id;
        g_nAccountGrade = 0;
        g_MyInfoState.m_cJob1 = 1;
        g_MyInfoState.m_cFaction = 2;  // another faction
        EXPECT_FALSE(Execute(Record(c.id, {{5, 0.0f}}))) << c.id;
        // The faction is global and would make the next id's first cast fail if it stayed at 2.
        g_MyInfoState.m_cFaction = -1;
        me.m_nRideState = 0;
    }
    // The strict free check: any jump kind refuses.
    skillrec::Load({Record(31102, {{5, 0.0f}})});
    skill = _SKILL_INFO();
    skill.nSkillID = 31102;
    skill.cLevel = 1;
    // Jump kind 1 is enough to refuse here, whereas 32406 is carried out in it.
    me.m_nRideState = 1;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(31102), 1, 0, 0));
}

TEST_F(SkillJob3Rules, TheMapBarredStrikesRefuseOnTheme102AndWhereTheFateWarRuns) {
    for (int id : {31306, 32306}) {
        const SkillDataRec rec = Record(id, {{5, 0.0f}, {5, 150.0f}});
        ResetPlaces();
        g_nTheme = 102;
        EXPECT_FALSE(Execute(rec)) << id;
        ASSERT_EQ(Notices().size(), 1u);
        EXPECT_TRUE(HasLine(1015440, kRed[0], kRed[1], kRed[2], 1600));

        ResetPlaces();
        // The war bars the strike only when its state, the channel and the map all match. The next
        // use changes the channel alone, from 5 to 4, and is carried out.
        g_FateWar.m_nState = 1, g_MyCharSelect.SetChannelIndex(5), g_nTheme = 10, g_nStage = 24;
        EXPECT_FALSE(Execute(rec)) << id;
        EXPECT_TRUE(HasLine(1015440, kRed[0], kRed[1], kRed[2], 1600));
        g_MyCharSelect.SetChannelIndex(4);  // not the war channel
        EXPECT_TRUE(Execute(rec)) << id;

        // The cooldown is tested first: a running cooldown refuses without the notice.
        ResetPlaces();
        g_nTheme = 102;
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        // Theme 102 would refuse with the red notice, so silence shows that the cooldown of 5 was
        // tested before the map.
        skill.nSkillID = id, skill.cLevel = 1, skill.nCoolTime = 5;
        ClearLines();
        EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(id), 1, 0, 0));
        EXPECT_TRUE(Notices().empty());

        ResetPlaces();
        // Reach 7 and damage 0 are marks that must survive the use. The result, 2000 x 150 % =
        // 3000, stays in the stage's m_nSkillDamage and does not go to the player's action.
        me.m_byRangeStep = 7;
        me.SetAttackDamage(0);
        ASSERT_TRUE(Execute(rec)) << id;
        EXPECT_EQ(stage->m_nSkillDamage, 3000) << "the magic roll x 150 %";
        EXPECT_EQ(me.GetAttackDamage(), 0) << "the damage is not handed to the action";
        EXPECT_EQ(me.m_byRangeStep, 7) << "no reach is set";
        EXPECT_EQ(me.m_sSkillEffectKind, id == 31306 ? 2509 : 2511);
        EXPECT_EQ(me.m_nMotionState, 6);
        EXPECT_EQ(me.m_chSkillSpawnMode, 1);
    }
}

// The flag has to match the outcome in every case, so a refused use must leave it off. The two
// skills differ in their tests: 31401 is refused in conditions 1, 5 and 39 and in jump kind 1,
// while 32406 accepts kind 1 and is refused in kind 2.
TEST_F(SkillJob3Rules, TheFixedSpeedIsSetOnlyOnceTheStrikeIsCarriedOut) {
    struct Case {
        const char* what;
        int id;
        int condition;
        int rideState;
        bool done;
    } cases[] = {
        {"31401 free", 31401, 0, 0, true},       {"31401 condition 1", 31401, 1, 0, false},
        {"31401 condition 5", 31401, 5, 0, false}, {"31401 condition 39", 31401, 39, 0, false},
        {"31401 condition 2", 31401, 2, 0, true},  {"31401 jump kind 1", 31401, 0, 1, false},
        {"32406 free", 32406, 0, 0, true},       {"32406 jump kind 1", 32406, 0, 1, true},
        {"32406 jump kind 2", 32406, 0, 2, false},
    };
    for (const Case& c : cases) {
        const SkillDataRec rec = Record(c.id, {{5, 0.0f}, {5, 120.0f}});
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = c.id, skill.cLevel = 1;
        me.m_nMotionState = me.m_nSpellState = me.m_nHitState = 0;
        me.m_nRideState = c.rideState;
        me.m_chCondition = static_cast<uint8_t>(c.condition);
        // Cleared for each case, since a strike carried out earlier leaves it set.
        stage->m_bFixedSpeed = false;
        EXPECT_EQ(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(c.id), 1, 0, 0), c.done) << c.what;
        EXPECT_EQ(stage->m_bFixedSpeed, c.done) << c.what;
        if (c.done) {
            EXPECT_EQ(me.m_nMotionState, c.id == 31401 ? 15 : 17) << c.what;
            EXPECT_EQ(me.m_sSkillEffectKind, c.id == 31401 ? 1309 : 1315) << c.what;
            EXPECT_EQ(me.m_byRangeStep, 1) << c.what;
            // 1000 x 120 %, so this is the physical roll; the magic one would give 2400.
            EXPECT_EQ(me.GetAttackDamage(), 1200) << c.what;
        }
    }
    me.m_chCondition = 0;
    me.m_nRideState = 0;
}

// A vertical speed of either sign counts as off the ground, even in an action that is otherwise
// allowed. Action 8 is refused right beside the allowed 9.
TEST_F(SkillJob3Rules, TheStandingStrikesNeedTheGroundAndActions0Or9) {
    struct Case {
        float vertical;
        int action;
        bool done;
    } cases[] = {{0.0f, 0, true}, {0.0f, 9, true}, {0.5f, 0, false}, {-0.25f, 9, false}, {0.0f, 3, false},
                 {0.0f, 8, false}};
    for (int id : {31506, 32506})
        for (const Case& c : cases) {
            // Execute touches neither the vertical speed nor the action, so both reach the checks
            // as set here.
            me.m_fVerticalSpeed = c.vertical;
            me.m_nAction = c.action;
            const bool done =
                Execute(Record(id, {{5, 0.0f}, {5, 200.0f}, {5, 0.0f}, {5, 2.5f}, {5, 3.0f}}));
            EXPECT_EQ(done, c.done) << id << " vertical " << c.vertical << " action " << c.action;
            if (c.done) {
                EXPECT_EQ(me.m_nMotionState, 25);
                EXPECT_EQ(me.m_byRangeStep, 3) << "the reach from row 4";
                EXPECT_EQ(me.m_fSkillValue, 2.5f) << "the parameter from row 3";
                EXPECT_EQ(me.GetAttackDamage(), 2000);
                EXPECT_EQ(me.m_sSkillEffectKind, 0);
            }
        }
    me.m_fVerticalSpeed = 0.0f;
    me.m_nAction = 0;
}

// The rows are read as percentage, reach and value: 2000 x 50 % = 1000, reach 4 and value 1.5.
// These skills set the cast step and leave the motion step at 0.
TEST_F(SkillJob3Rules, TheCastingStrikesSetTheCastStepAndTheirRows) {
    for (int id : {31312, 32312}) {
        ASSERT_TRUE(Execute(Record(id, {{5, 0.0f}, {5, 50.0f}, {5, 4.0f}, {5, 1.5f}}))) << id;
        EXPECT_EQ(me.m_nSpellState, 2);
        EXPECT_EQ(me.m_nMotionState, 0);
        EXPECT_EQ(me.m_sSkillEffectKind, id == 31312 ? 2574 : 2575);
        EXPECT_EQ(me.m_sSkillTargetEffectKind, 0);
        EXPECT_EQ(me.m_byRangeStep, 4);
        EXPECT_EQ(me.m_fSkillValue, 1.5f);
        EXPECT_EQ(me.GetAttackDamage(), 1000) << "the magic roll x 50 %";
    }
}

TEST_F(SkillJob3Rules, TheCastingStrikesCheckThePlayerIsFreeBeforeTheirDamage) {
    for (int id : {31312, 32312}) {
        skillrec::Load({Record(id, {{5, 0.0f}, {5, 50.0f}, {5, 4.0f}, {5, 1.5f}})});
        skill = _SKILL_INFO();
        skill.nSkillID = id, skill.cLevel = 1;
        me.m_nMotionState = me.m_nSpellState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        me.m_nRideState = 2;
        // The 5 is a mark. Had the damage been worked out before the busy check, it would have
        // become 2000 x 50 % = 1000.
        stage->m_nSkillDamage = 5;
        EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(id), 1, 0, 0)) << id;
        EXPECT_EQ(stage->m_nSkillDamage, 5) << id << ": a cast refused as busy computes no damage";
    }
    me.m_nRideState = 0;
}

// Kinds 1791 and 1793 to 1795 go when the player owns them. 1792 lies inside that span and stays,
// as do 1790 and 1796 on either side, and another owner's effects stay whatever their kind.
TEST_F(SkillJob3Rules, Skill33310TakesOnlyThePlayersOwnEarlierCompanionEffectsOutOfUse) {
    const int own = g_nMyPlayerIndex, other = own + 1;
    struct Case {
        int kind, owner;
        bool stays;
    } cases[] = {{1791, own, false},  {1793, own, false},  {1794, own, false},  {1795, own, false},
                 {1792, own, true},   {1790, own, true},   {1796, own, true},   {1791, other, true},
                 {1793, other, true}, {1795, other, true}, {1792, other, true}};
    int slot = 10;
    for (const Case& c : cases) Effect(slot++, c.kind, c.owner);
    // Row 4 is the reach and row 5 the value. 300.9 is cut to 300, which as a signed byte is 300 -
    // 256 = 44.
    ASSERT_TRUE(Execute(Record(33310, {{5, 0.0f}, {5, 0.0f}, {5, 150.0f}, {5, 3.0f}, {5, 2.0f}, {5, 300.9f}})));
    // The slots were filled in case order from 10, so the same count finds each case's effect
    // again.
    slot = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(project->GetEffect(slot)->m_bActive), c.stays)
            << "kind " << c.kind << " owner " << c.owner;
        ++slot;
    }
    EXPECT_EQ(me.m_sSkillEffectKind, 2639);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1791);
    EXPECT_EQ(me.m_nSpellState, 2);
    EXPECT_EQ(me.m_byRangeStep, 2);
    EXPECT_EQ(me.m_fSkillValue, 44.0f) << "300 as a signed byte";
    EXPECT_EQ(me.GetAttackDamage(), 3000) << "the magic roll x row 2";
}

// The stance's 20.9 is cut to 20 before it joins the percentage: 150 + 20 = 170 % of 1000 is 1700,
// where the uncut value would give 1709. The bonus needs the flag on and 33403 in the skill list;
// either one alone leaves 1500.
TEST_F(SkillJob3Rules, Skill33401AddsTheStanceBonusToItsPercentage) {
    const SkillDataRec stance = Record(33403, {{5, 0.0f}, {5, 0.0f}, {5, 20.9f}});
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    list[3] = _SKILL_INFO();
    list[3].nSkillID = 33403;
    list[3].cLevel = 1;
    struct Case {
        const char* what;
        bool on, learned;
        int damage;
    } cases[] = {{"stance on", true, true, 1700}, {"stance off", false, true, 1500}, {"not learned", true, false, 1500}};
    for (const Case& c : cases) {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        // Id 0 empties the entry while the flag stays on, which separates the learned test from
        // the stance test.
        list[3].nSkillID = c.learned ? 33403 : 0;
        ASSERT_TRUE(Execute(Record(33401, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}}), {stance})) << c.what;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.what;
        EXPECT_EQ(me.m_nMotionState, 2);
        EXPECT_EQ(me.m_sSkillEffectKind, 2682);
    }
    list[3] = _SKILL_INFO();
}

// Goes through UseSkill and a learned slot, not straight to ExecuteSkill, so it also covers what
// is sent after the cast. Chance 100 makes the stealth flag certain.
TEST_F(SkillJob3Rules, AStealthCastFromItsSlotReachesTheFieldServerAs118) {
    skillrec::Load({Record(31304, {{5, 0.0f}, {5, 100.0f}})});
    _SKILL_INFO& learned = skilluse::LearnInFirstEntry(31304);
    // The connection has to stand before the use, because the request is read back from what the
    // server received.
    Connect();
    stage->UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_bStealth, 1);
    EXPECT_EQ(me.m_nSkillID, 31304);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    // An empty result means no matching request, and the test must stop before it indexes the
    // bytes below.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[12], 1) << "the list";
    EXPECT_EQ(r[13], 0) << "the slot";
    EXPECT_EQ(r[14], 1) << "the level";
    // Empties the entry in the player's own list, which the reference points into.
    learned = _SKILL_INFO();
}

}  // namespace
