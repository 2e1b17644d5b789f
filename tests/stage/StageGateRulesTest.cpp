// The stage's per-step rules: the castle gates that hold the local player back while a war is
// fought, the automatic Seance summon with its refusals, and the escape countdown.
#include <string>

#include "features/CSeanceAlbum.h"
#include "IconBarsFixture.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Monster.h"
#include "world/jProject.h"
#include "support/OwnPetRide.h"
#include "support/GameListFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/StageRulesSound.h"

namespace {

// The castle states as the event sides message leaves them: each war's state, no flags.
void War(MyStage& stage, uint8_t war1, uint8_t war2) {
    uint8_t record[16] = {};
    // Both states go in on each call, so War(stage, 0, 3) hands over 0 for war 1 along with 3 for
    // war 2.
    record[12] = war1;
    record[14] = war2;
    stage.ApplyCastleState(record);
}

// Runs both castle gate rules against monsters placed by hand. A test sets the war and the map,
// fills slots with Gate() and reads where XAfterGates() leaves the player. A filled slot stays
// active until the test changes it.
class GateRules : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        // With each slot switched off first, the gates a test places are the only active monsters
        // the rules can meet.
        for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->m_bActive = false;
    }
    // A gate monster in a slot: kind, server id (its low 16 bits are the monster number), action.
    void Gate(int slot, int kind, int serverId, int action = 0) {
        jObject_Monster* m = project->GetMonster(slot);
        m->m_bActive = true;
        m->m_nKind = kind;
        m->m_nServerId = serverId;
        m->m_nAction = action;
    }
    // The player at x (y 500) after one step of both gate rules.
    double XAfterGates(double x) {
        me.SetPos(x, 500.0);
        // The previous position starts equal to the current one, so a test can see that a gate
        // moves both.
        me.SetPrevPos(x, 500.0);
        // Both wars' rules run whichever war is fought, so a case also shows that the rule of the
        // other war leaves the player alone.
        stage->CheckCastleGates1();
        stage->CheckCastleGates2();
        return me.GetX();
    }
};

TEST_F(GateRules, AStandingGateOfAFoughtWarSetsThePlayerBack) {
    struct Case {
        const char* what;
        uint8_t war1, war2;
        int theme, stage_;
        int kind, serverId, action;
        double x, expected;
    };
    // Limits are strict: with gate 2 standing, x 1260 is past 1250 and goes back to 1150, while
    // 1250 itself stays. A gate holds only on its own war's map, with that war in state 3, and not
    // in action 4 or 10. Server id 0x30002 has 2 in its low 16 bits, so it acts as gate 2.
    const Case cases[] = {
        {"inner gate 2 at 1260", 3, 0, 1107, 3, 1060010, 2, 0, 1260, 1150},
        {"inner gate 2 exactly at 1250", 3, 0, 1107, 3, 1060010, 2, 0, 1250, 1250},
        {"inner gate 2 destroyed (action 4)", 3, 0, 1107, 3, 1060010, 2, 4, 1260, 1260},
        {"inner gate 2 in action 10", 3, 0, 1107, 3, 1060010, 2, 10, 1260, 1260},
        {"inner gate 1", 3, 0, 1107, 3, 1060010, 1, 0, 301, 250},
        {"inner gate 3", 3, 0, 1107, 3, 1060010, 3, 0, 1901, 1880},
        {"inner gate 4", 3, 0, 1107, 3, 1060010, 4, 0, 2501, 2485},
        {"inner gate 5", 3, 0, 1107, 3, 1060010, 5, 0, 3601, 3550},
        {"inner gate number 6", 3, 0, 1107, 3, 1060010, 6, 0, 3601, 3601},
        {"monster number from the low 16 bits", 3, 0, 1107, 3, 1060010, 0x30002, 0, 1260, 1150},
        {"outer gate beyond 1400", 3, 0, 1103, 3, 1060009, 0, 0, 1400.5, 1380},
        {"outer gate exactly at 1400", 3, 0, 1103, 3, 1060009, 0, 0, 1400, 1400},
        {"outer gate of another number", 3, 0, 1103, 3, 1060009, 1, 0, 1500, 1500},
        {"inner gate kind on the outer map", 3, 0, 1103, 3, 1060010, 2, 0, 1500, 1500},
        {"outer gate kind on the inner map", 3, 0, 1107, 3, 1060009, 0, 0, 1500, 1500},
        {"war 1 not fought (state 2)", 2, 0, 1107, 3, 1060010, 2, 0, 1260, 1260},
        {"war 1 on another stage", 3, 0, 1107, 2, 1060010, 2, 0, 1260, 1260},
        {"war 1's state does not guard war 2's maps", 3, 0, 1127, 3, 1060010, 2, 0, 1260, 1260},
        {"war 2 inner gate", 0, 3, 1127, 3, 1060010, 2, 0, 1260, 1150},
        {"war 2 outer gate", 0, 3, 1123, 3, 1060009, 0, 0, 1401, 1380},
    };
    for (const Case& c : cases) {
        War(*stage, c.war1, c.war2);
        g_nTheme = c.theme, g_nStage = c.stage_;
        // Each case overwrites the same slot, so no gate of an earlier case is left standing.
        Gate(7, c.kind, c.serverId, c.action);
        EXPECT_EQ(XAfterGates(c.x), c.expected) << c.what;
        // The previous x has to follow the new one, while y keeps its 500.
        EXPECT_EQ(me.GetPrevX(), c.expected) << c.what;
        EXPECT_EQ(me.GetY(), 500.0) << c.what;
    }
}

// Slots are taken in order. At 1300 the player is beyond both gate 2, which sends it to 1150, and
// gate 1, which sends it to 250. Gate 2 sits in slot 0, so the result is 1150 and gate 1 does not
// act on that new position.
TEST_F(GateRules, TheFirstGateThatMovesThePlayerEndsTheWalk) {
    War(*stage, 3, 0);
    g_nTheme = 1107, g_nStage = 3;
    Gate(0, 1060010, 2);
    Gate(1, 1060010, 1);
    EXPECT_EQ(XAfterGates(1300), 1150);
    // An inactive gate is passed over.
    project->GetMonster(0)->m_bActive = false;
    // The helper puts the player back at 1300 first; with slot 0 inactive the walk reaches gate 1
    // in slot 1.
    EXPECT_EQ(XAfterGates(1300), 250);
}

// The summon's conditions over an album ready to summon, with a card in slot 1.
class SeanceSummon : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        ResetAlbum();
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.ClearItemLists();
        g_MyInfoState.m_nBodyValue = 0, g_MyInfoState.m_nSeanceSummonIndex = 0;
        g_nTheme = 2, g_nStage = 1;
        // From here the setup meets the conditions for a summon: switch on, album ready, a card in
        // slot 1, and theme 2. The tests then take one of them away.
        stage->m_bAutoSeance = true;
        g_SeanceAlbum.m_bUseReady = true;
        g_SeanceAlbum.m_aSlots[1].nId = 7001;
        // The value differs from the 0 set above, so a test can recognise it among the arguments
        // of the skill use.
        g_MyInfoState.m_nSeanceSummonIndex = 4;
        trade.SetVisible(true);
        ASSERT_TRUE(trade.AddListBox(25010, 0, 0, 200, 100, nullptr, 0, &tradeList));
        g_GUIManager.m_Dialogs.Add(&trade);
    }
    void TearDown() override {
        // The manager holds a pointer to a dialog that is a member of this fixture, so it must be
        // taken out before the fixture is destroyed. The index is checked because a failed
        // assertion in SetUp() returns before the dialog is added, and TearDown() still runs.
        const int i = g_GUIManager.m_Dialogs.IndexOf(&trade);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        ResetAlbum();
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.ClearItemLists();
        g_MyInfoState.m_nBodyValue = 0, g_MyInfoState.m_nSeanceSummonIndex = 0;
        IconBarsTest::TearDown();
    }
    static void ResetAlbum() {
        g_SeanceAlbum.m_bSummonPending = g_SeanceAlbum.m_bUseReady = false;
        // An id of -1 marks a card slot as empty.
        g_SeanceAlbum.m_aSlots[0].nId = g_SeanceAlbum.m_aSlots[1].nId = -1;
    }
    // Counts the matching lines instead of finding one, so a test can tell a message written once
    // from one repeated on each step. Lines not in use are skipped, whatever text they hold.
    static int LinesOf(int textId) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && fixture::NumberedText(textId) == g_SystemMsg.m_aszText[i]) ++n;
        return n;
    }
    bool Summoned() const { return stage->m_nUseSkillCalls > 0; }

    fixture::StageRulesSound sound;
    fixture::ScopedTextTables texts{fixture::NumberedTexts({1034026, 1042022, 1034031}), {}};
    CGUIDialog trade{25000};
    CGUIListBox* tradeList = nullptr;
};

TEST_F(SeanceSummon, ASummonUsesTheSkillOnceWithItsSoundAndDisplay) {
    stage->AutoSummonSeance();
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
    EXPECT_EQ(stage->m_anLastUseSkill[0], 0);
    // This is the summon index that SetUp() put in g_MyInfoState.
    EXPECT_EQ(stage->m_anLastUseSkill[1], 4);
    EXPECT_EQ(stage->m_anLastUseSkill[2], 1);
    // This flag is what holds back the following steps; while it is set, AutoSummonSeance() uses
    // no skill.
    EXPECT_TRUE(g_SeanceAlbum.m_bSummonPending);
    EXPECT_TRUE(sound.Played(534));
    // Summoned, the next steps leave it.
    stage->AutoSummonSeance();
    stage->AutoSummonSeance();
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
}

TEST_F(SeanceSummon, NothingHappensOutsideItsConditions) {
    struct Case {
        const char* what;
        void (*set)(MyStage&);
    };
    // Lambdas without captures convert to plain function pointers, so a case reaches the stage
    // through its parameter and the rest through globals.
    const Case cases[] = {
        {"switch off", [](MyStage& s) { s.m_bAutoSeance = false; }},
        {"already summoned", [](MyStage&) { g_SeanceAlbum.m_bSummonPending = true; }},
        {"theme 101", [](MyStage&) { g_nTheme = 101; }},
        {"album not ready", [](MyStage&) { g_SeanceAlbum.m_bUseReady = false; }},
        {"theme 0", [](MyStage&) { g_nTheme = 0; }},
        {"riding the pet", [](MyStage&) { fixture::RideOwnPet(true); }},
    };
    for (const Case& c : cases) {
        // Each pass restores the conditions before breaking one. Without this, theme 101 left by
        // one case would also refuse the cases after it and hide what they test.
        stage->m_bAutoSeance = true;
        g_SeanceAlbum.m_bSummonPending = false;
        g_SeanceAlbum.m_bUseReady = true;
        g_nTheme = 2;
        fixture::RideOwnPet(false);
        c.set(*stage);
        stage->AutoSummonSeance();
        // The call count is not reset between cases, so a summon in one case fails the later ones
        // too; the first name reported is the one to look at.
        EXPECT_FALSE(Summoned()) << c.what;
        EXPECT_EQ(LinesOf(1034026), 0) << c.what;
        EXPECT_FALSE(sound.Played(534)) << c.what;
    }
    // The last case leaves the player riding, and no further pass of the loop undoes it.
    fixture::RideOwnPet(false);
}

TEST_F(SeanceSummon, AnEmptyCardSlotAddsItsLineOnEveryStep) {
    g_SeanceAlbum.m_aSlots[1].nId = -1;
    g_SeanceAlbum.m_aSlots[0].nId = 7001;  // slot 0 does not count
    // The refusal is not remembered: three steps with slot 1 empty give three lines.
    for (int i = 0; i < 3; ++i) stage->AutoSummonSeance();
    EXPECT_EQ(LinesOf(1034026), 3);
    // The mask drops the top byte, so only the white of the colour is compared.
    EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_FALSE(Summoned());
}

TEST_F(SeanceSummon, AnOpenTradeWritesItsRedLineToTheTradeList) {
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
    stage->AutoSummonSeance();
    ASSERT_EQ(tradeList->GetSize(), 1);
    EXPECT_EQ(std::u16string(tradeList->GetItem(0)->strText), fixture::NumberedText(1042022));
    EXPECT_EQ(tradeList->GetItem(0)->dwColor, 0xFFFF0000u);
    // The refusal goes to the trade's own list and is not repeated among the system messages.
    EXPECT_EQ(LinesOf(1042022), 0);
    EXPECT_FALSE(Summoned());
}

TEST_F(SeanceSummon, TheKeyRunsWithoutTheSwitchAndNamesAnEarlierSummon) {
    stage->m_bAutoSeance = false;
    stage->SummonSeanceByKey();
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
    stage->SummonSeanceByKey();
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
    EXPECT_EQ(LinesOf(1034031), 1);
}

class EscapeCountdown : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        fixture::ResetMessageBox();
        g_nMessageBoxKind = -1;
        // The fractions show two kinds of rounding. The start records whole numbers, 100 and 300,
        // while the end places the player at 100.3 and 290.0, so the final x does not come from
        // the recorded 100.
        me.SetPos(100.26, 300.04);
        me.SetSpeed(5.0f);
        // Speed, motion state and action are given values here so that a test can see
        // StartEscape() stop the player.
        me.m_nMotionState = 3;
        me.ChangeAction(2);
    }
    void TearDown() override {
        fixture::ResetMessageBox();
        g_nMessageBoxKind = -1;
        IconBarsTest::TearDown();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage->StepEscape();
    }
    fixture::ScopedTextTables texts{fixture::NumberedTexts({1015459}), {}};
};

TEST_F(EscapeCountdown, TheStartStopsThePlayerAndShowsItsBox) {
    stage->StartEscape();
    EXPECT_TRUE(stage->m_bEscape);
    EXPECT_EQ(stage->m_nEscapeCount, 200);
    EXPECT_EQ(stage->m_nEscapeX, 100);
    EXPECT_EQ(stage->m_nEscapeY, 300);
    EXPECT_TRUE(fixture::MessageBoxShows(19042));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1015459));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    EXPECT_EQ(me.m_nMotionState, 0);
    EXPECT_EQ(me.GetCountdown(), 0);
}

TEST_F(EscapeCountdown, TheTwoHundredthStepPlacesThePlayerTenHigherAndClosesTheBox) {
    stage->StartEscape();
    // The count starts at 200 and loses one per step, so 199 steps leave 1 with the box still
    // open, and the next step ends it.
    Steps(199);
    EXPECT_TRUE(stage->m_bEscape);
    EXPECT_EQ(stage->m_nEscapeCount, 1);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    Steps(1);
    EXPECT_FALSE(stage->m_bEscape);
    EXPECT_EQ(stage->m_nEscapeCount, 0);
    EXPECT_EQ(stage->m_nEscapeX, 0);
    EXPECT_EQ(stage->m_nEscapeY, 0);
    // The start was 100.26 and 300.04: x is rounded to a tenth, and y becomes 300.0 less 10.
    EXPECT_NEAR(me.GetX(), 100.3, 1e-4);
    EXPECT_NEAR(me.GetY(), 290.0, 1e-4);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, -1);
    // Over, further steps change nothing.
    Steps(5);
    EXPECT_NEAR(me.GetY(), 290.0, 1e-4);
}

TEST_F(EscapeCountdown, ASecondStartRestartsTheCount) {
    stage->StartEscape();
    Steps(150);
    stage->StartEscape();
    EXPECT_EQ(stage->m_nEscapeCount, 200);
    EXPECT_TRUE(fixture::MessageBoxShows(19042));
    // The first 150 steps had left 50, so without the restart the countdown would have ended long
    // before these 199 steps were done.
    Steps(199);
    EXPECT_TRUE(stage->m_bEscape);
}

// The end closes the box only while g_nMessageBoxKind is still the countdown's own, so a message
// that replaced it is not lost. The escape itself ends either way.
TEST_F(EscapeCountdown, TheEndLeavesABoxOfAnotherKindOpen) {
    stage->StartEscape();
    // The countdown's box gave way to another.
    g_nMessageBoxKind = 31102;
    Steps(200);
    EXPECT_FALSE(stage->m_bEscape);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
}

// A missing player stops the start before the flag is set or the box is shown, so no countdown is
// left running with no one to place.
TEST_F(EscapeCountdown, WithoutALocalPlayerNothingStarts) {
    stage->m_pMyPlayer = nullptr;
    stage->StartEscape();
    EXPECT_FALSE(stage->m_bEscape);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

}  // namespace

namespace {

// The stage's update step runs the three rules after the objects.
class StageRulesStep : public EscapeCountdown {
protected:
    void SetUp() override {
        EscapeCountdown::SetUp();
        stage->m_bLoaded = true;
        g_nTheme = 1107, g_nStage = 3;
        War(*stage, 3, 0);
        // The base setup put the player near x 100, short of the gates used here; 1260 is past
        // gate 2's limit of 1250.
        me.SetPos(1260.0, 500.0);
    }
};

// Two updates take the count from 200 to 199 and 198, one each. The gate appears only between
// them, so the move to 1150 comes from the second update, while the escape is still counting.
TEST_F(StageRulesStep, OneUpdateStepRunsTheGatesAndTheEscapeCount) {
    stage->StartEscape();
    stage->Update();
    EXPECT_EQ(stage->m_nEscapeCount, 199);
    // No gate stands yet: the player keeps its place.
    EXPECT_NEAR(me.GetX(), 1260.0, 1e-6);
    // The slot is filled by hand because Gate() belongs to another fixture. Kind 1060010 with
    // number 2 makes it inner gate 2, and its action is left as it was.
    jObject_Monster* gate = project->GetMonster(3);
    gate->m_bActive = true;
    gate->m_nKind = 1060010;
    gate->m_nServerId = 2;
    stage->Update();
    EXPECT_EQ(stage->m_nEscapeCount, 198);
    EXPECT_NEAR(me.GetX(), 1150.0, 1e-6);
}

}  // namespace
