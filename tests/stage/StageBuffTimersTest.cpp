// The skill clock, one step at a time: cooldowns, the rule of each list's ids, skill 1's mana
// upkeep, the two bars' countdowns and the order of the passes.
#include <vector>

#include "IconBarsFixture.h"
#include "data/M000011Tbl.h"
#include "support/ScrambledFileWriter.h"

namespace {

// A table record whose three value rows give, at level L: mana cost 10 x L, first duration
// L seconds, second duration 0.5 + L / 4 seconds and a little (0.0199 s: the step count is
// truncated, 40.8 steps are 40).
SkillDataRec Rec(int id) {
    // At level 2 the record reads cost 20, first duration 2 s and second duration 0.5199 + 0.5 =
    // 1.0199 s. At 40 steps a second that is 40.796, which the clock cuts to 40; a rounding
    // conversion would give 41 and fail the reload tests.
    SkillDataRec r;
    r.id = id;
    for (int row = 0; row < 3; ++row) {
        SkillEffect fx;
        for (int l = 1; l <= kSkillLevels; ++l)
            fx.values[l - 1] = row == 0 ? 10.0f * l : row == 1 ? static_cast<float>(l) : 0.5199f + l / 4.0f;
        r.effects.push_back(fx);
    }
    return r;
}

// Drives the skill clock directly on the program-wide skill lists and the icon bars, so a test
// sets timers by hand, takes exact steps and reads the result from the same storage.
class BuffTimers : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        g_MyInfoState.m_bLoaded = true;
        stage->m_bLoaded = true;
        // Theme 3 stage 69 is a map where skill 1's upkeep runs; stage 70 of the same theme is the
        // no-upkeep case below. A test about another map overwrites the pair itself.
        g_nTheme = 3, g_nStage = 69;
        g_byMyPcBangType = 0;
        std::vector<SkillDataRec> recs;
        // These are the ids that own a table record. 53402, 9999 and 51201 are left out on
        // purpose: tests below use them to see what happens when a reload finds no record, so
        // adding them here would change those results.
        for (int id : {1, 3, 7, 21104, 51101, 61101, 103, 40001, 777, 778, 10103, 41103}) recs.push_back(Rec(id));
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
        for (int& a : g_anToggleIconAlpha) a = 255;
    }
    void TearDown() override {
        g_byMyPcBangType = 0;
        g_M000011Tbl = M000011Tbl();
        IconBarsTest::TearDown();
    }
    // Entry i of skill list k (storage order), holding that skill.
    _SKILL_INFO& Skill(int k, int i, int id, int level, bool active = true, int timer = 0) {
        // The lists share one array, and list k starts at its row's offset. The returned reference
        // points into that array, so it sees each step's changes. The cooldown is not written
        // here; a test that needs one sets it afterwards.
        _SKILL_INFO& s = g_MyInfoState.m_aSkillList[MyInfoState::kSkillListRows[k].nOffset + i];
        s.nSkillID = id;
        s.cLevel = static_cast<int8_t>(level);
        s.bValue3 = active;
        s.nBuffTime = timer;
        return s;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage->UpdateBuffTimers();
    }
};

}  // namespace

// A negative cooldown is not counted up: -4 becomes 0 in a single step, just as 1 does, and 0 then
// stays 0.
TEST_F(BuffTimers, ACooldownStepsDownToZeroAndStaysThere) {
    _SKILL_INFO& a = Skill(1, 0, 99001, 1);
    a.nCoolTime = 1;
    _SKILL_INFO& b = Skill(3, 19, 99002, 1);
    b.nCoolTime = -4;
    Steps(1);
    EXPECT_EQ(a.nCoolTime, 0);
    EXPECT_EQ(b.nCoolTime, 0);
    Steps(1);
    EXPECT_EQ(a.nCoolTime, 0);
}

TEST_F(BuffTimers, TheFormListsKeepTheirCooldownsFrozenOutsideTheForm) {
    std::vector<_SKILL_INFO*> form;
    for (int k = 7; k <= 10; ++k) form.push_back(&Skill(k, 0, 99100 + k, 1));
    _SKILL_INFO& never = Skill(11, 0, 99111, 1);
    for (_SKILL_INFO* s : form) s->nCoolTime = 5;
    never.nCoolTime = 5;
    Steps(1);
    for (_SKILL_INFO* s : form) EXPECT_EQ(s->nCoolTime, 5) << s->nSkillID;
    // With the form flag set, lists 7 to 10 count from the next step on: the 5 that survived the
    // first step becomes 4. List 11 keeps its 5 in both states.
    me.m_bMusaForm = 1;
    Steps(1);
    for (_SKILL_INFO* s : form) EXPECT_EQ(s->nCoolTime, 4) << s->nSkillID;
    EXPECT_EQ(never.nCoolTime, 5) << "the twelfth list is never counted";
}

TEST_F(BuffTimers, PassiveSkillsAreHeldOnAndTimedOnesEndAfterTheirTime) {
    _SKILL_INFO& on = Skill(1, 0, 10101, 1, false);
    _SKILL_INFO& on6 = Skill(6, 0, 63504, 1, false);
    // A timer of n keeps the skill on for n steps and ends it on the next one. Here 2 goes to 1,
    // then to 0 with the skill still active, and the third step, which finds 0, switches it off.
    _SKILL_INFO& timed = Skill(0, 0, 7, 1, true, 2);
    _SKILL_INFO& off = Skill(3, 0, 31101, 1, false, 2);
    _SKILL_INFO& untouched = Skill(0, 1, 2018, 1, true, 2);
    Steps(1);
    EXPECT_TRUE(on.bValue3);
    EXPECT_TRUE(on6.bValue3);
    EXPECT_EQ(timed.nBuffTime, 1);
    EXPECT_EQ(off.nBuffTime, 2) << "an inactive timed skill does not count";
    Steps(1);
    EXPECT_EQ(timed.nBuffTime, 0);
    EXPECT_TRUE(timed.bValue3);
    Steps(1);
    EXPECT_FALSE(timed.bValue3);
    EXPECT_TRUE(untouched.bValue3);
    EXPECT_EQ(untouched.nBuffTime, 2) << "2018 has no rule";
}

TEST_F(BuffTimers, SkillFourIsLeftAloneOnThemeOneStage96) {
    _SKILL_INFO& four = Skill(0, 0, 4, 1, true, 0);
    g_nTheme = 1, g_nStage = 96;
    Steps(1);
    EXPECT_TRUE(four.bValue3);
    // One stage lower the usual rule applies again, and because the timer already stands at 0 the
    // skill ends in this very step.
    g_nTheme = 1, g_nStage = 95;
    Steps(1);
    EXPECT_FALSE(four.bValue3);
}

TEST_F(BuffTimers, ARepeatingSkillReloadsItsPeriodFromItsTable) {
    struct Case {
        int list, id, level, want;
    };
    const Case cases[] = {
        {0, 3, 2, 40},      // entry 82 + 2: 1.0199 s
        {2, 21104, 3, 50},  // entry 82 + 3: 1.2699 s
        {5, 51101, 4, 160}, // entry 41 + 4: 4 s
        {6, 61101, 1, 40},  // entry 41 + 1
        {8, 103, 1, 30},    // entry 82 + 1: 0.7699 s (the form list)
        {5, 53402, 2, 0},   // no table record: the timer is kept
    };
    // Needed for the case in list 8, a form list. The flag sits on the player and not in the skill
    // state, so the reset inside the loop does not undo it.
    me.m_bMusaForm = 1;
    for (const Case& c : cases) {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        _SKILL_INFO& s = Skill(c.list, 0, c.id, c.level, true, 0);
        Steps(1);
        EXPECT_EQ(s.nBuffTime, c.want) << c.id;
        EXPECT_TRUE(s.bValue3) << c.id;
        if (c.want == 0) continue;
        // The step that finds 0 only reloads and does not count as well: level 2 of skill 3 reads
        // 40 after the first step and 39 after this one.
        Steps(1);
        EXPECT_EQ(s.nBuffTime, c.want - 1) << c.id;
    }
}

TEST_F(BuffTimers, SkillOneIsPaidForOnlyWhileMoving) {
    _SKILL_INFO& one = Skill(0, 0, 1, 3, true, 2);
    g_MyInfoState.m_nMP = 100;
    Steps(1);
    EXPECT_EQ(one.nBuffTime, 2) << "standing still";
    EXPECT_EQ(stage->m_nReportValue, 3);
    me.m_fSpeed = 4.0f;
    // Movement lets the timer run from 2 to 0, but reaching 0 costs nothing yet. The following
    // step finds the 0, takes 10 x 3 = 30 mana (100 to 70) and reloads 3 s x 40 = 120 steps.
    Steps(2);
    EXPECT_EQ(one.nBuffTime, 0);
    EXPECT_EQ(g_MyInfoState.m_nMP, 100);
    Steps(1);
    EXPECT_EQ(one.nBuffTime, 120) << "entry 41 + 3: 3 s";
    EXPECT_EQ(g_MyInfoState.m_nMP, 70) << "cost of level 3";
    EXPECT_TRUE(one.bValue3);
}

TEST_F(BuffTimers, SkillOneSwitchesOffWhenThePaymentWouldLeaveNoMana) {
    // The timer starts at 0, so the payment is due in the first step even though no speed is set:
    // standing still holds back the countdown, not a payment already due. Level 2 costs 20, which
    // takes the whole 20 mana, and reaching 0 is enough to switch the skill off.
    _SKILL_INFO& one = Skill(0, 0, 1, 2, true, 0);
    g_MyInfoState.m_nMP = 20;
    stage->AddSkillStateIcon(1, 50);
    stage->AddBuffIcon(1, 50);
    stage->AddIconBar2Icon(31001);
    stage->AddIconBar2Icon(1);
    // Set again after the icons were added, so the 100 expected in slot 1 comes from the step
    // alone. Skill 31001 fills slot 0 to show that a neighbour keeps its 255.
    g_anToggleIconAlpha[0] = g_anToggleIconAlpha[1] = 255;
    Steps(1);
    EXPECT_EQ(g_MyInfoState.m_nMP, 0);
    EXPECT_FALSE(one.bValue3);
    EXPECT_EQ(states.Dialog().GetControlCount(), 0);
    EXPECT_EQ(buffs.Dialog().GetControlCount(), 0);
    EXPECT_EQ(g_anToggleIconAlpha[1], 100) << "the toggle slot of skill 1";
    EXPECT_EQ(g_anToggleIconAlpha[0], 255);
}

TEST_F(BuffTimers, SkillOneCostsNothingWhereItsUpkeepDoesNotRun) {
    struct Case {
        const char* what;
        int theme, stage;
        uint8_t cafe;
        int dead;
        int flagList, flagId;
    };
    // Skill, level, timer and mana match the test above, where the payment goes through on theme 3
    // stage 69. A row departs from that setting in its map, its cafe type, the dead flag or
    // another active skill, so an unchanged 20 mana points to that condition.
    const Case cases[] = {
        {"theme 1 stage 96", 1, 96, 0, 0, -1, 0},
        {"no-upkeep map", 3, 70, 0, 0, -1, 0},
        {"cafe type 2", 3, 69, 2, 0, -1, 0},
        {"dead", 3, 69, 0, 1, -1, 0},
        {"flag A", 3, 69, 0, 0, 0, 3},
        {"flag B", 3, 69, 0, 0, 2, 21104},
        {"flag C", 3, 69, 0, 0, 5, 51101},
    };
    for (const Case& c : cases) {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        _SKILL_INFO& one = Skill(0, 0, 1, 2, true, 0);
        // The timer of 9 keeps this skill active and away from its own reload during the single
        // step.
        if (c.flagList >= 0) Skill(c.flagList, 1, c.flagId, 1, true, 9);
        g_nTheme = c.theme, g_nStage = c.stage;
        g_byMyPcBangType = c.cafe;
        me.m_bDead = c.dead;
        g_MyInfoState.m_nMP = 20;
        Steps(1);
        EXPECT_EQ(g_MyInfoState.m_nMP, 20) << c.what;
        EXPECT_TRUE(one.bValue3) << c.what;
        EXPECT_EQ(one.nBuffTime, 0) << c.what;
    }
}

// A step takes at most one of these expired icons off the bar. Both start at 0, yet 778 outlives
// the step that removes 777 and goes on the next.
TEST_F(BuffTimers, TwoExpiredUnknownBuffsGoOnTwoConsecutiveSteps) {
    stage->AddBuffIcon(777, 0);
    stage->AddBuffIcon(778, 0);
    stage->AddBuffIcon(40001, 0);
    Steps(1);
    EXPECT_FALSE(buffs.Shows(777));
    EXPECT_TRUE(buffs.Shows(778));
    Steps(1);
    EXPECT_FALSE(buffs.Shows(778));
    Steps(3);
    EXPECT_TRUE(buffs.Shows(40001)) << "40001 stays at 0";
}

TEST_F(BuffTimers, TheBuffBarCountsDownAndReloadsByItsGroups) {
    // Both skills are learned but inactive: the bar's reload needs the learned level, not a
    // running skill. Skill 3 at level 2 gives 40 steps, and 61101 at level 5 gives 5 s x 40 = 200.
    Skill(1, 0, 3, 2, false);
    Skill(1, 1, 61101, 5, false);
    stage->AddBuffIcon(3, 0);
    stage->AddBuffIcon(61101, 0);
    stage->AddBuffIcon(51101, 0);  // reloads, but is not learned
    stage->AddBuffIcon(9999, 0);   // no table record: neither counted nor removed
    stage->AddBuffIcon(7, 3);
    Steps(1);
    EXPECT_EQ(BuffTime()[0], 40) << "entry 82 + 2";
    EXPECT_EQ(BuffTime()[1], 200) << "entry 41 + 5";
    EXPECT_EQ(BuffTime()[2], 0);
    EXPECT_TRUE(buffs.Shows(51101));
    EXPECT_TRUE(buffs.Shows(9999));
    EXPECT_EQ(BuffTime()[4], 2);
    Steps(1);
    EXPECT_EQ(BuffTime()[0], 39);
}

TEST_F(BuffTimers, TheSkillStateBarRemovesThe6xxx01IdsAndKeepsAnUnrecordedTime) {
    Skill(1, 0, 51101, 2, false);
    stage->AddSkillStateIcon(61101, 0);
    stage->AddSkillStateIcon(51101, 0);
    stage->AddSkillStateIcon(51201, 0);  // reloads, but has no table record
    Steps(1);
    EXPECT_FALSE(states.Shows(61101));
    // 61101 has gone, so 51101 now stands at index 0 and 51201 at index 1. The 80 (2 s x 40) is
    // read after this second step, so the reload fell in it and not in the step that removed
    // 61101.
    Steps(1);
    EXPECT_EQ(StateTime()[0], 80) << "51101 reloads with entry 41 + 2";
    EXPECT_TRUE(states.Shows(51201));
    EXPECT_EQ(StateTime()[1], 0);
}

TEST_F(BuffTimers, ListOneEndsBeforeTheBarsCountAndListFourAfter) {
    // Both skills stand at 0 and end in the same step, and their icons both start at 3. The
    // leftover times therefore show the order of the passes: list 1, then the bars, then list 4.
    Skill(1, 0, 10103, 1, true, 0);
    Skill(4, 0, 41103, 1, true, 0);
    stage->AddBuffIcon(10103, 3);
    stage->AddSkillStateIcon(41103, 3);
    Steps(1);
    EXPECT_EQ(buffs.Dialog().GetControlCount(), 0);
    EXPECT_EQ(states.Dialog().GetControlCount(), 0);
    // The last icon's time is left behind where it stood.
    EXPECT_EQ(BuffTime()[0], 3) << "removed before the buff bar counted";
    EXPECT_EQ(StateTime()[0], 2) << "counted once before list 4 removed it";
}

TEST_F(BuffTimers, NothingRunsBeforeTheStageIsLoadedOrWithoutAPlayer) {
    _SKILL_INFO& s = Skill(0, 0, 7, 1, true, 5);
    s.nCoolTime = 3;
    stage->m_bLoaded = false;
    Steps(1);
    stage->m_bLoaded = true;
    stage->m_pMyPlayer = nullptr;
    Steps(1);
    project->m_pMap = nullptr;
    // The player is put back before the last step so that only the map is missing. A step that got
    // through would leave 2 and 4 instead of 3 and 5.
    stage->m_pMyPlayer = &me;
    Steps(1);
    EXPECT_EQ(s.nCoolTime, 3);
    EXPECT_EQ(s.nBuffTime, 5);
}
