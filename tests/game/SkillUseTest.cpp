// Using a skill from a slot: the use rules, the booking, the skill effects and the skill
// messages, on a stage of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "data/M000011Tbl.h"
#include "SkillRecords.h"
#include "game/SkillExecution.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "features/CItemProperty.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "protocol/CGembleSystem.h"
#include "support/BuffBarHolder.h"
#include "ui/InterfaceHelpers.h"
#include "support/MessageBoxProbe.h"
#include "support/ScrambledFileWriter.h"
#include "support/StageActionFixture.h"
#include "ui/ChatLine.h"

namespace {

using stageaction::StageActionTest;

using skillrec::Record;

// Each test loads its own skill records, puts a skill in a list and calls stage->UseSkill with the
// list, the entry and 0. The outcome is then read from the chat lines, the message box, the
// player's motion state or the packets sent. Much of this state is global, so SetUp and TearDown
// both put it back.
class SkillUse : public StageActionTest {
protected:
    // These ids include the texts the tests look for later, such as 1022035 in a chat line and
    // 1010062 in a box.
    SkillUse()
        : StageActionTest({1022035, 1120021, 1022064, 1062004, 1010080, 160007, 1015435, 1015441, 1010141, 1074120,
                           1100091, 1010062, 1030058, 1082015, 1080041, 1090073}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        // With both slots filled and HP and MP full, a test meets only the refusal it sets up
        // itself.
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        g_MyInfoState.m_aEquip[1].nItemID = 8110001;
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_nMP = g_MyInfoState.m_nMaxMP = 100;
        g_MyInfoState.m_cJob2 = 0;  // the second job of the records
        g_bEffectHide = false;
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
        // The global points at a member of the fixture, so TearDown has to clear it before the
        // fixture goes.
        g_pGembleSystem = &gamble;
    }
    void TearDown() override {
        g_nAccountGrade = 0;
        g_bWarpPending = false;
        // Writes to the stage, the player and the gamble dialog, so it runs ahead of the base
        // TearDown.
        ResetReturnRules();
        g_pGembleSystem = nullptr;
        // An empty table keeps one test's records from answering the next test's lookups.
        g_M000011Tbl = M000011Tbl();
        for (jObject_Effect& e : project->m_Effects) e.m_bActive = false;
        StageActionTest::TearDown();
    }
    // The gamble wheel whose dialog, when shown, holds skills back.
    CGembleSystem gamble;
    void Records(const std::vector<SkillDataRec>& recs) { skillrec::Load(recs); }
    // What the return skill's rules read, back at their defaults.
    void ResetReturnRules() {
        g_nTheme = 2, g_nStage = 1;
        g_bWarpBlocked = false;
        g_MyInfoState.m_bItemProcessBusy = 0;
        me.m_byBusyA = me.m_byBusyB = 0;
        me.m_nBusyC = 0;
        gamble.Dialog().SetVisible(false);
        g_pItemProperty = nullptr;
        stage->m_nActionLock = 0;
    }
    // Skill id at list 1 index 0, level 1.
    _SKILL_INFO& Learn(int32_t id, int index = 0) {
        int cap = 0;
        _SKILL_INFO* l = g_MyInfoState.SkillList(1, &cap);
        l[index] = _SKILL_INFO();
        l[index].nSkillID = id;
        l[index].cLevel = 1;
        return l[index];
    }
    int ActiveEffects(int kind) {
        int n = 0;
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) ++n;
        return n;
    }
};

// The refusal depends on weapon and skill together: without a weapon skill 2 passes and skill 9
// gets 1022035, while with 8090015 skill 2 gets 1120021 and skill 3 passes.
TEST_F(SkillUse, TheWeaponRulesOfTheNormalSet) {
    Records({Record(2, {}), Record(9, {}), Record(3, {}), Record(1002, {})});
    struct Case {
        int32_t weapon, skill, refusal;
    } cases[] = {
        {0, 2, 0}, {0, 9, 1022035}, {8090015, 2, 1120021}, {8090015, 3, 0}, {8010001, 1002, 0},
    };
    for (const Case& c : cases) {
        // A line left by the case before would satisfy HasLine or spoil the check for no lines.
        ClearLines();
        g_MyInfoState.m_aEquip[0].nItemID = c.weapon;
        Learn(c.skill);
        stage->UseSkill(1, 0, 0);
        if (c.refusal)
            EXPECT_TRUE(HasLine(c.refusal, 255, 50, 50, 1600)) << c.weapon << " " << c.skill;
        else
            EXPECT_TRUE(Lines().empty()) << c.weapon << " " << c.skill;
    }
}

TEST_F(SkillUse, TheAlternateSetChecksSlot17Only) {
    Records({Record(9, {})});
    g_MyInfoState.m_bAltSkillSet = 1;
    // Slot 0 is empty, which refuses skill 9 with 1022035 in the normal set. That line staying
    // away shows that the alternate set does not look there.
    g_MyInfoState.m_aEquip[0].nItemID = g_MyInfoState.m_aEquip[1].nItemID = 0;
    int cap = 0;
    _SKILL_INFO* l = g_MyInfoState.SkillList(5, &cap);
    // Written by hand because Learn fills list 1 only, and the alternate set is used from list 5.
    l[0].nSkillID = 9, l[0].cLevel = 1;
    g_MyInfoState.m_aEquip[17].nItemID = 0;
    stage->UseSkill(5, 0, 0);
    EXPECT_FALSE(HasLine(1022035, 255, 50, 50, 1600));
    EXPECT_EQ(Lines().size(), 1u);  // the slot-17 refusal
    ClearLines();
    g_MyInfoState.m_aEquip[17].nItemID = 8500001;
    stage->UseSkill(5, 0, 0);
    EXPECT_TRUE(Lines().empty());
}

// A cost row of kind 1 is paid in MP and one of kind 0 in HP. MP may be spent to the last point,
// so 30 of 30 passes and 29 is refused. HP has to exceed the cost, so 30 of 30 is refused and 31
// passes.
TEST_F(SkillUse, CostsAreComparedWithTheCurrentValues) {
    struct Case {
        int kind;
        float cost;
        int mp, hp;
        int refusal;
    } cases[] = {
        {1, 30.0f, 30, 100, 0}, {1, 30.0f, 29, 100, 1062004}, {0, 30.0f, 100, 30, 1022064}, {0, 30.0f, 100, 31, 0},
    };
    for (const Case& c : cases) {
        ClearLines();
        Records({Record(1002, {{c.kind, c.cost}, {5, 100.0f}, {5, 1.0f}})});
        Learn(1002);
        g_MyInfoState.m_nMP = c.mp, g_MyInfoState.m_nHP = c.hp;
        // A 1 left by an earlier carried-out case would make a refused use look carried out.
        me.m_nMotionState = 0;
        stage->UseSkill(1, 0, 0);
        if (c.refusal)
            EXPECT_TRUE(HasLine(c.refusal, 255, 50, 50, 1600)) << c.kind << " " << c.mp << " " << c.hp;
        else
            EXPECT_EQ(me.m_nMotionState, 1) << c.kind << " " << c.mp << " " << c.hp;
    }
}

// With the first hold flag set, using 10408 sends request 406 with the list number at offset 12
// and the entry at offset 16, right behind the 12-byte header.
TEST_F(SkillUse, AHeldSkillAsksTheServerAndNothingIsCarriedOut) {
    Records({Record(10408, {}), Record(1002, {})});
    Connect();
    me.m_abSkillHold[0] = 1;
    Learn(10408, 4);
    stage->UseSkill(1, 4, 0);
    const auto got = Received(1);
    ASSERT_EQ(got.size(), 1u);
    const std::vector<uint8_t>& r = got.back();
    EXPECT_EQ(IdOf(r), 406);
    EXPECT_EQ(At<int32_t>(r, 12), 1);
    EXPECT_EQ(At<int32_t>(r, 16), 4);
    // The flag is still set, so an ordinary skill is held as well: no motion starts and no 118
    // goes out.
    Learn(1002, 0);
    stage->UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nMotionState, 0);
    EXPECT_TRUE(Sent(118).empty());
}

// One use has to leave its mark in three places: the player's motion and skill id, the entry's
// cooldown and flag, and request 118, whose bytes 12 and 13 match list 1 and entry 0.
TEST_F(SkillUse, ACarriedOutUseIsBookedAndSends118) {
    Records({Record(1002, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}})});
    Connect();
    _SKILL_INFO& s = Learn(1002);
    g_MyInfoState.m_nMP = 20;
    stage->UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nMotionState, 1);
    EXPECT_EQ(me.m_nSkillID, 1002);
    EXPECT_EQ(s.nCoolTime, 80);  // 2 s x 40
    EXPECT_TRUE(s.bValue3);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    EXPECT_EQ(r[12], 1);
    EXPECT_EQ(r[13], 0);
    EXPECT_EQ(r[14], 1);
    // The cooldown now refuses silently.
    me.m_nMotionState = 0;
    // The motion state was cleared by hand, so its staying at 0 shows that no second use began
    // while nCoolTime was still running.
    stage->UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nMotionState, 0);
}

// OnSkillUsed is called directly because UseSkill would refuse a cost of 30 with only 20 left. MP
// stops at 0 but HP stops at 1, so booking a cost cannot bring the player to 0 HP.
TEST_F(SkillUse, BookingTakesTheCostsWithTheirFloors) {
    Records({Record(1002, {{1, 30.0f}, {0, 30.0f}})});
    _SKILL_INFO& s = Learn(1002);
    g_MyInfoState.m_nMP = 20, g_MyInfoState.m_nHP = 20;
    EXPECT_TRUE(g_MyInfoState.OnSkillUsed(&s, g_M000011Tbl.Find(1002), 1, 0, false));
    EXPECT_EQ(g_MyInfoState.m_nMP, 0);
    EXPECT_EQ(g_MyInfoState.m_nHP, 1);
    // Without a record there is nothing to book, and the call reports false.
    EXPECT_FALSE(g_MyInfoState.OnSkillUsed(&s, nullptr, 1, 0, false));
}

// Only 1002 has a record while 1009 is learned, so the lookup finds nothing. The skill is not
// carried out for any tested grade; the grade decides only whether the box appears. Grades 0 and 4
// test just outside both ends of the range.
TEST_F(SkillUse, ASkillWithoutDataShowsTheBoxToGrades1To3Only) {
    Records({Record(1002, {})});
    Learn(1009);
    for (int grade : {0, 1, 3, 4}) {
        fixture::ResetMessageBox();
        g_nAccountGrade = grade;
        me.m_nMotionState = 0;
        stage->UseSkill(1, 0, 0);
        EXPECT_EQ(me.m_nMotionState, 0) << grade;
        const bool box = grade >= 1 && grade <= 3;
        EXPECT_EQ(fixture::MessageBoxShown(), box) << grade;
        if (box) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Not Exist in Table") << grade;
        }
    }
}

TEST_F(SkillUse, TheReturnSkillIsRefusedOnADungeonTheme) {
    Records({Record(91014, {})});
    Learn(91014);
    // This refusal is pure red (255, 0, 0), unlike the weapon and cost refusals in 255, 50, 50.
    g_nTheme = 1500;
    stage->UseSkill(1, 0, 0);
    EXPECT_TRUE(HasLine(1010141, 255, 0, 0, 1600));
    EXPECT_EQ(me.m_nMotionState, 0);
}

// The order shows in the cases that break two rules at once, where the earlier rule's text must
// win. Theme 100 with the warp blocked gives 1100091 and not 1010062, and a dungeon theme with a
// busy counter gives 1010141 and not 1030058.
TEST_F(SkillUse, TheReturnSkillsRulesInTheirOrder) {
    Records({Record(91014, {})});
    Learn(91014);
    // Static, so that the lambdas can name it without a capture; a lambda with a capture would not
    // convert to the plain function pointer in Case.
    static CItemProperty property;
    struct Case {
        const char* what;
        void (*set)(jObject_MyPlayer& me);
        int line;  // a red line (255, 0, 0, 1600); 0 none
        int box;   // a notice box of kind 31102 with this text; 0 none
    } cases[] = {
        {"a held map", [](jObject_MyPlayer&) { g_nTheme = 1, g_nStage = 52; }, 0, 1100091},
        {"every stage of theme 35", [](jObject_MyPlayer&) { g_nTheme = 35, g_nStage = 0; }, 0, 1100091},
        {"past the held stages", [](jObject_MyPlayer&) { g_nTheme = 1, g_nStage = 55; }, 0, 0},
        {"a team match", [](jObject_MyPlayer&) { g_nTheme = 10, g_nStage = 21; }, 0, 1100091},
        {"the held map before the warp", [](jObject_MyPlayer&) { g_nTheme = 100, g_bWarpBlocked = true; }, 0, 1100091},
        {"warps blocked", [](jObject_MyPlayer&) { g_bWarpBlocked = true; }, 0, 1010062},
        {"an item process running", [](jObject_MyPlayer&) { g_MyInfoState.m_bItemProcessBusy = 1; }, 0, 1010062},
        {"a dungeon theme", [](jObject_MyPlayer&) { g_nTheme = 1500; }, 1010141, 0},
        {"the dungeon before the busy counters", [](jObject_MyPlayer& me) { g_nTheme = 1500, me.m_byBusyA = 1; },
         1010141, 0},
        {"the first busy counter", [](jObject_MyPlayer& me) { me.m_byBusyA = 1; }, 1030058, 0},
        {"the second busy counter", [](jObject_MyPlayer& me) { me.m_byBusyB = 3; }, 1030058, 0},
        {"a negative counter is not above 0", [](jObject_MyPlayer& me) { me.m_byBusyA = me.m_byBusyB = 0x80; }, 0, 0},
        {"the busy value, negative too", [](jObject_MyPlayer& me) { me.m_nBusyC = -1; }, 1030058, 0},
        {"the first property window", [](jObject_MyPlayer&) { g_pItemProperty = &property, property.m_bCombining = 1; },
         0, 1082015},
        {"the busy counters before the property window",
         [](jObject_MyPlayer& me) { g_pItemProperty = &property, property.m_bCombining = 1, me.m_nBusyC = 2; }, 1030058,
         0},
        {"the second property window", [](jObject_MyPlayer&) { g_pItemProperty = &property, property.m_bExtracting = 1; },
         0, 1080041},
        {"the gamble dialog", [](jObject_MyPlayer&) { g_pGembleSystem->Dialog().SetVisible(true); }, 0, 1010062},
        {"nothing in the way", [](jObject_MyPlayer&) {}, 0, 0},
    };
    for (const Case& c : cases) {
        ResetReturnRules();
        // ResetReturnRules only drops the pointer to the property window, so its two flags are
        // cleared here.
        property.m_bCombining = property.m_bExtracting = 0;
        ClearLines();
        fixture::ResetMessageBox();
        c.set(me);
        stage->UseSkill(1, 0, 0);
        if (c.line) {
            EXPECT_TRUE(HasLine(c.line, 255, 0, 0, 1600)) << c.what;
            EXPECT_EQ(Lines().size(), 1u) << c.what;
        } else {
            EXPECT_TRUE(Lines().empty()) << c.what;
        }
        // Checked both ways: a case with a red line, or with no refusal, must not open the box.
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.box != 0) << c.what;
        if (c.box) {
            EXPECT_EQ(fixture::MessageBoxText(), stageaction::TextOf(c.box)) << c.what;
        }
        // Holds for the allowed cases too, so the motion state cannot tell a refused return from
        // an accepted one.
        EXPECT_EQ(me.m_nMotionState, 0) << c.what;
        EXPECT_FALSE(g_bWarpPending && c.box == 1100091) << c.what << ": the warp is not prepared on a held map";
        // ResetReturnRules leaves this flag alone, and an allowed case may have set it.
        g_bWarpPending = false;
    }
}

TEST_F(SkillUse, TheQuizHallsLetOnlySkill1ThroughAndTheEventFieldsOnlySkills1To4) {
    // Both hall quizzes exist, as the loading scene leaves them.
    CKBQuiz quiz;
    // Both globals point at locals of this test and are put back at its end. The checks in the
    // loop are EXPECTs because an ASSERT would return early and leave the pointers dangling.
    g_pKBQuiz = &quiz;
    COXQuiz oxQuiz;
    COXQuiz* const savedOX = g_pOXQuiz;
    g_pOXQuiz = &oxQuiz;
    fixture::BuffBarHolder bar(18609);
    bar.Show({0, 1});  // the active-skill bar shows skill 1 in slot 18611
    Records({Record(1002, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}}), Record(3, {{5, 0.0f}, {5, 0.0f}, {5, 5.0f}}),
             Record(1, {})});
    enum Outcome { Held, CarriedOut, Refused1090073 };
    struct Case {
        int theme, stage;
        int32_t id;
        Outcome outcome;
    } cases[] = {
        {100, 40, 1002, Held},       {100, 43, 1002, Held},       {100, 40, 3, Held},
        {100, 44, 1002, CarriedOut}, {100, 40, 1, CarriedOut},    {100, 43, 1, CarriedOut},
        {102, 51, 1002, Refused1090073}, {102, 64, 1002, Refused1090073}, {102, 59, 1002, CarriedOut},
        {102, 58, 3, CarriedOut},    {102, 61, 1, CarriedOut},
    };
    for (const Case& c : cases) {
        ClearLines();
        g_nTheme = c.theme, g_nStage = c.stage;
        _SKILL_INFO& s = Learn(c.id);
        me.m_nMotionState = me.m_nSpellState = 0;
        // Starting from 100 means that a 255 in slot 1 can only come from this use of skill 1.
        for (int& a : g_anToggleIconAlpha) a = 100;
        stage->UseSkill(1, 0, 0);
        // What a carried-out use of the id leaves: the strike's step, the toggle's state, skill
        // 1's slot on the bar switched.
        const bool carried = c.id == 1002 ? me.m_nMotionState == 1 : c.id == 3 ? s.bValue3 : g_anToggleIconAlpha[1] == 255;
        EXPECT_EQ(carried, c.outcome == CarriedOut) << c.theme << "/" << c.stage << " " << c.id;
        // Tells the two refusals apart: a held skill must not produce the line.
        EXPECT_EQ(HasLine(1090073, 255, 0, 0, 1600), c.outcome == Refused1090073) << c.theme << "/" << c.stage << " " << c.id;
    }
    for (int& a : g_anToggleIconAlpha) a = 0;
    g_pKBQuiz = nullptr;
    g_pOXQuiz = savedOX;
}

TEST_F(SkillUse, TheGambleDialogPlacesItsBoxBesideTheMiddle) {
    Records({Record(91014, {})});
    Learn(91014);
    gamble.ShowMessage();
    stage->UseSkill(1, 0, 0);
    // An ASSERT, since the text and position below mean nothing unless the box is up.
    ASSERT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), stageaction::TextOf(1010062));
    // The x follows the screen width while y is fixed: a width of 1024 gives 512 - 85 = 427.
    EXPECT_EQ(g_MessageBoxDialog.m_x, GetScreenWidth() / 2 - 85);
    EXPECT_EQ(g_MessageBoxDialog.m_y, 300);
}

TEST_F(SkillUse, TheStagesActionLockAtOneHoldsEverySkillBack) {
    Records({Record(1002, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}})});
    _SKILL_INFO& s = Learn(1002);
    // Only the value 1 locks. A lock of 2 lets the use through just as 0 does, so the field is not
    // a plain on/off flag.
    for (int lock : {1, 2, 0}) {
        me.m_nMotionState = 0;
        // The skill is learned once, outside the loop, so the 80 booked under lock 2 would
        // otherwise refuse the use under lock 0.
        s.nCoolTime = 0;
        ClearLines();
        stage->m_nActionLock = lock;
        stage->UseSkill(1, 0, 0);
        EXPECT_EQ(me.m_nMotionState, lock == 1 ? 0 : 1) << lock;
        EXPECT_EQ(s.nCoolTime, lock == 1 ? 0 : 80) << lock;
        if (lock == 1) {
            EXPECT_TRUE(Lines().empty());
        }
    }
}

// Row 19 sets the buff time, 3 s x 40 = 120, whether or not row 18 is there. Row 18 only keeps the
// icon off the bar, and 33203 shows its icon in spite of it.
TEST_F(SkillUse, AStateRowPutsTheIconsUpUnlessARow18GoesWithIt) {
    fixture::BuffBarHolder bar;
    struct Case {
        int32_t id;
        bool row18;
        bool icon;
    } cases[] = {{1002, false, true}, {1002, true, false}, {33203, true, true}};
    for (const Case& c : cases) {
        bar.Show({});
        // Named lists, because a braced list cannot be an operand of the conditional operator.
        std::initializer_list<std::pair<int, float>> with18 = {{19, 3.0f}, {18, 1.0f}};
        std::initializer_list<std::pair<int, float>> without = {{19, 3.0f}};
        SkillDataRec rec = Record(c.id, c.row18 ? with18 : without);
        Records({rec});
        _SKILL_INFO& s = Learn(c.id);
        me.m_nMotionState = 0;
        stage->UseSkill(1, 0, 0);
        ASSERT_EQ(me.m_nSkillID, c.id) << "carried out";
        EXPECT_EQ(s.nBuffTime, 120) << "3 s of the state row x 40";
        EXPECT_EQ(bar.Shows(c.id), c.icon) << c.id << " " << c.row18;
    }
}

// The call returns null for ids 2001 and 999 and while effects are hidden, so its result needs a
// null check. When an effect is made, the third argument becomes its attack and the last one its
// parameter.
TEST_F(SkillUse, SkillEffectKinds) {
    EXPECT_EQ(stage->CreateMySkillEffect(&me, 2001, 0, 1, 0, 0), nullptr);
    EXPECT_EQ(stage->CreateMySkillEffect(&me, 999, 0, 1, 0, 0), nullptr);
    jObject_Effect* e = stage->CreateMySkillEffect(&me, 10000, 55, 1, 1, 9);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nAttack, 55);
    EXPECT_EQ(e->GetParameter(), 9);
    g_bEffectHide = true;
    EXPECT_EQ(stage->CreateMySkillEffect(&me, 10001, 0, 1, 0, 0), nullptr);
    g_bEffectHide = false;
}

TEST_F(SkillUse, TheSkillListAndTheMarks) {
    PKT_SKILL_LIST r;
    r.Init();
    // The id at offset 172 and the level at offset 252 together fill entry 0 of list 3.
    r.Set<int32_t>(172, 31101);
    r.Set<uint8_t>(252, 5);
    g_MyInfoState.ApplySkillList(r);
    int cap = 0;
    const _SKILL_INFO* l3 = g_MyInfoState.SkillList(3, &cap);
    EXPECT_EQ(l3[0].nSkillID, 31101);
    EXPECT_EQ(l3[0].cLevel, 5);
    EXPECT_EQ(g_MyInfoState.GetSkillUseCount(31101), 0);
    EXPECT_EQ(g_MyInfoState.GetSkillUseCount(0), 0);
    PKT_SC_910 m;
    m.Init();
    m.Set<int32_t>(16, 2);
    g_MyInfoState.OnSkillMarks(m);
    // Cleared after the first packet, so the 1 checked below comes from the step from 2 to 3
    // marks.
    g_MyInfoState.m_bStepSparkOnce = 0;
    m.Set<int32_t>(16, 3);
    g_MyInfoState.OnSkillMarks(m);
    EXPECT_EQ(g_MyInfoState.m_bStepSparkOnce, 1);
    EXPECT_EQ(g_MyInfoState.m_nPipCount, 3);
    // The same count arriving again must leave a running blink alone, so the 7 has to survive.
    g_MyInfoState.m_nPipBlinkAlpha = 7;
    g_MyInfoState.OnSkillMarks(m);
    EXPECT_EQ(g_MyInfoState.m_nPipBlinkAlpha, 7);
    PKT_SC_117 lv;
    lv.Init();
    lv.Set<uint16_t>(12, 44);
    lv.Set<uint8_t>(14, 7);
    g_MyInfoState.OnSkillLevel(lv);
    EXPECT_EQ(g_MyInfoState.m_wSkillPoint, 44);
    PKT_SEANCE_ALBUM_578 st;
    st.Init();
    // With 0 at offset 20, the id at offset 24 decides: 92002 turns the state on and the other id
    // sent here, 5, turns it off.
    st.Set<int32_t>(20, 0);
    st.Set<int32_t>(24, 92002);
    g_MyInfoState.OnCardSkillOrState(st);
    EXPECT_EQ(g_MyInfoState.m_bState92002, 1);
    st.Set<int32_t>(24, 5);
    g_MyInfoState.OnCardSkillOrState(st);
    EXPECT_EQ(g_MyInfoState.m_bState92002, 0);
}

}  // namespace
