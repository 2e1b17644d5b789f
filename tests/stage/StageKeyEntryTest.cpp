// The keyboard's entry checks and the order of its sections: which situations keep the keys
// from acting (and stop the walk where they say so), and the sections in their fixed order.
#include <functional>

#include "features/oxquiz/COXQuiz.h"
#include "features/CPvpLeague.h"
#include "features/CWedding.h"
#include "features/CKBQuiz.h"
#include "gui/CGUIButton.h"
#include "protocol/CGembleSystem.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyFixture.h"

using keyfix::StageKeyTest;
using keyfix::Trace;

namespace {

// The full trace of a call that nothing stops. Later tests cut it by count: the first 12 names end
// with BlockedStates and the first 13 with NpcDialog, so a section added before those points means
// new counts there.
const Trace kAllSections = {"CaptureAndChat", "DeadEscape", "DeveloperSwitches", "CashShop", "WhisperOfMonster",
                            "PetRide", "ViewMode", "GameBlocks", "Escape", "WindowKeys", "EnterAndTab",
                            "BlockedStates", "NpcDialog", "QuickSlots", "ActionKeys", "Climb", "DownKey",
                            "JumpAndWalk", "Developer"};

class KeyEntry : public StageKeyTest {};

// The line of that text id in the main list (-1 none): its slot.
int LineOf(const char16_t* text) {
    // Skips lines not in use, whose text does not count as shown, and returns the lowest slot that
    // matches.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]) == text) return i;
    return -1;
}

}  // namespace

TEST_F(KeyEntry, WithNothingInTheWayEverySectionRunsInItsOrder) {
    // No key is down: the sections are entered in any case, and each looks at the keys for itself.
    Press({});
    EXPECT_EQ(Step(), kAllSections);
}

TEST_F(KeyEntry, BlockingSituationsEndTheCallBeforeAnySection) {
    struct Case {
        const char* what;
        std::function<void(MyStage&, jProject&)> setUp;
        std::vector<int> keys;
        // True if the call must also set the walking speed to 0; false if the speed must stay as
        // it was.
        bool stopsWalking;
    };
    CGUIControl chatLine;
    // The id and the edit box type together make this the chat line. A case that uses it sets both
    // the focus pointer and the edit focus flag.
    chatLine.m_nID = 20001, chatLine.m_nType = GUI_CONTROL_EDITBOX;
    // The table runs from the plain exits to the holds that also stop the walk. An empty key list
    // means that the situation blocks without any key; the others block for the key they name.
    const Case cases[] = {
        {"stage not loaded", [](MyStage& s, jProject& p) { s.m_bLoaded = false; }, {}, false},
        {"no map", [](MyStage& s, jProject& p) { p.m_pMap = nullptr; }, {}, false},
        {"leaving", [](MyStage& s, jProject& p) { s.m_nLeaveKind = 1; }, {}, false},
        {"blackout", [](MyStage&, jProject&) { g_bStageBlackout = 1; }, {}, false},
        {"connection lost", [](MyStage&, jProject&) { g_FieldServer.SetConnectionLost(true); }, {}, false},
        {"GM typing in the chat line",
         [&](MyStage&, jProject&) { g_nAccountGrade = 1, g_pControlFocus = &chatLine, g_bEditFocus = true; }, {keyfix::kZ},
         false},
        {"league arena, Escape", [](MyStage&, jProject&) { g_nTheme = 105, g_nStage = 11, g_PvpLeague.m_bActive = g_PvpLeague.m_bCreated = 1; },
         {keyfix::kEscape}, false},
        {"league arena, state 3 without PvP",
         [](MyStage& s, jProject& p) { g_nTheme = 105, g_nStage = 11, g_PvpLeague.m_bActive = g_PvpLeague.m_bCreated = 1,
                           g_PvpLeague.m_nState = 3; },
         {}, false},
        {"pending state swallows Escape", [](MyStage&, jProject&) { g_abPendingState[2] = 1; }, {keyfix::kEscape}, false},
        {"box 31103 and Escape",
         [](MyStage&, jProject&) { g_MessageBoxDialog.SetVisible(true), g_nMessageBoxKind = 31103; }, {keyfix::kEscape}, false},
        {"control state 1", [](MyStage& s, jProject&) { s.m_pMyPlayer->m_nControlState = 1; }, {}, false},
        {"a gamble draw runs", [](MyStage&, jProject&) { g_pGembleSystem->SetStarted(true); }, {}, false},
        {"box argument 1",
         [](MyStage&, jProject&) { g_MessageBoxDialog.SetVisible(true), g_MessageBoxDialog.m_nUserValue = 1; }, {}, true},
        {"interface lock", [](MyStage&, jProject&) { g_nUiLockMode = 1; }, {}, true},
        {"OX quiz holding", [](MyStage&, jProject&) { g_nTheme = 100, g_nStage = 40, g_pOXQuiz->m_Lock.Set(1); }, {}, true},
        {"KB quiz running", [](MyStage&, jProject&) { g_nTheme = 100, g_nStage = 43, g_pKBQuiz->m_nState = 2; }, {}, true},
        {"WhisperOfMonster guardian hold",
         [](MyStage& s, jProject&) {
             g_pMyPlayer = s.m_pMyPlayer;  // the event holds the local player
             g_nTheme = 103, g_nStage = 11;
             g_WhisperOfMonster.m_nPhase = 3, g_WhisperOfMonster.m_bGuardianActive = 1;
             g_WhisperOfMonster.m_dwGuardianStart = 1;
         },
         {}, true},
        {"mini-game", [](MyStage&, jProject&) {}, {}, true},
        {"input lock 1", [](MyStage& s, jProject& p) { s.m_bInputLock1 = 1; }, {}, true},
        {"input lock 2", [](MyStage& s, jProject& p) { s.m_bInputLock2 = 1; }, {}, true},
        {"input lock 3", [](MyStage& s, jProject& p) { s.m_bInputLock3 = 1; }, {}, true},
        {"forced return", [](MyStage&, jProject&) { g_nForcedReturnMode = 2; }, {}, false},
    };
    CVLKeeper keeper;
    CGembleSystem wheel;
    // One object serves all the cases, and the global pointer to it is cleared after the loop,
    // before the object goes.
    g_pGembleSystem = &wheel;
    jObject_MyPlayer* const localPlayer = g_pMyPlayer;
    for (const Case& c : cases) {
        // Restarts the fixture for each case, so the stage and project that one case changed do
        // not reach the next. The loop ends after a SetUp, which leaves the fixture's own final
        // TearDown something to take down.
        TearDown();
        SetUp();
        me.m_nControlState = -1;  // the player outlives the fixture's restart
        // This row is recognised by its name, because the keeper is declared after the table and
        // the row's own set-up cannot reach it. Renaming the row would leave the case without its
        // dialog.
        const bool miniGame = std::string(c.what) == "mini-game";
        if (miniGame) keeper.m_SoloDialog.SetVisible(true), g_pVLKeeper = &keeper;
        c.setUp(*stage, *project);
        // Set after the case's set-up, so that a change of speed can come only from the key step.
        me.m_fSpeed = 5.0f;
        Press(c.keys);
        EXPECT_TRUE(Step().empty()) << c.what;
        EXPECT_EQ(me.m_fSpeed, c.stopsWalking ? 0.0f : 5.0f) << c.what;
        if (miniGame) g_pVLKeeper = nullptr;
        // These globals are put back by hand after every case: the return mode, the account grade
        // and the local player, which the guardian case replaces.
        g_nForcedReturnMode = 0;
        g_nAccountGrade = 0;
        g_pMyPlayer = localPlayer;
    }
    g_pGembleSystem = nullptr;
}

TEST_F(KeyEntry, ControlStateZeroStopsTheWalkAndSetsPhaseThreeOnEveryCall) {
    me.m_nControlState = 0;
    // Speed and phase are set anew in each pass, so a stop that worked only on the first call
    // would fail in the second. The held Right key shows that walking input does not get through.
    for (int i = 0; i < 3; ++i) {
        me.m_fSpeed = 7.0f;
        me.m_nActionPhase = 0;
        Hold({keyfix::kRight});
        EXPECT_TRUE(Step().empty());
        EXPECT_EQ(me.m_fSpeed, 0.0f);
        EXPECT_EQ(me.m_nActionPhase, 3);
    }
}

TEST_F(KeyEntry, BlockingDialogsLetOnlyEscapeThrough) {
    // With each of these dialogs open alone, Z ends the call at the entry while Escape reaches
    // every section.
    for (int id : {70692, 70712, 70773, 70000, 71687}) {
        fixture::ScopedGameDialog dialog(id, 0, 0);
        Press({keyfix::kZ});
        EXPECT_TRUE(Step().empty()) << id;
        Press({keyfix::kEscape});
        EXPECT_EQ(Step(), kAllSections) << id;
    }
    // The opposite rule: this dialog stops Escape at the entry and lets Enter through.
    fixture::ScopedGameDialog dialog(71642, 0, 0);
    Press({keyfix::kEscape});
    EXPECT_TRUE(Step().empty());
    Press({keyfix::kEnter});
    EXPECT_EQ(Step(), kAllSections);
}

TEST_F(KeyEntry, ANormalAccountInTheChatLineGetsPastTheEntryChecks) {
    CGUIControl chatLine;
    chatLine.m_nID = 20001, chatLine.m_nType = GUI_CONTROL_EDITBOX;
    g_pControlFocus = &chatLine, g_bEditFocus = true;
    // The focused edit box stops the keys later, in the blocked states.
    const Trace upToBlockedStates(kAllSections.begin(), kAllSections.begin() + 12);
    // The same key ends the call at the entry for account grade 1. Here it goes on to
    // BlockedStates, whose name is still in the trace because the section is entered before it
    // stops the rest.
    Press({keyfix::kZ});
    EXPECT_EQ(Step(), upToBlockedStates);
    // A game master pressing Escape there is let through too.
    g_nAccountGrade = 1;
    Press({keyfix::kEscape});
    EXPECT_EQ(Step(), upToBlockedStates);
    g_nAccountGrade = 0;
}

TEST_F(KeyEntry, QuizAndEventHoldsLetEnterThrough) {
    // The same hold ends the call in the blocking table, where no key is pressed; Enter is what
    // makes the difference here.
    g_nTheme = 100, g_nStage = 40, g_pOXQuiz->m_Lock.Set(1);
    Press({keyfix::kEnter});
    EXPECT_EQ(Step(), kAllSections);
}

TEST_F(KeyEntry, TheBusyWeddingRefusesEscapeAndWindowKeysButNotMovement) {
    fixture::ScopedTextTables texts({{1041028, "busy wedding"}}, {});
    ASSERT_TRUE(texts.Loaded());
    CWedding wedding;
    wedding.m_MoneyListDlg.SetVisible(true);
    g_pWedding = &wedding;
    // Clears the global when the test ends, also when the ASSERT inside the loop returns early,
    // and before the local wedding object is destroyed.
    struct Unset {
        ~Unset() { g_pWedding = nullptr; }
    } unset;
    for (int key : {int(keyfix::kEscape), int(keyfix::kS), int(keyfix::kW)}) {
        // A fresh message list for each key, so that the line found below was written by this key
        // and not by the one before.
        g_SystemMsg = CSystemMsg();
        Press({key});
        EXPECT_TRUE(Step().empty()) << key;
        const int line = LineOf(u"busy wedding");
        ASSERT_GE(line, 0) << key;
        EXPECT_EQ(g_SystemMsg.GetColor(line), 0xFFFFFFFFu) << key;
        EXPECT_EQ(g_SystemMsg.GetLife(line), 1000) << key;
    }
    g_SystemMsg = CSystemMsg();
    // The list dialog is still open, yet Right passes all the sections and no refusal is written.
    Press({keyfix::kRight});
    EXPECT_EQ(Step(), kAllSections);
    EXPECT_EQ(LineOf(u"busy wedding"), -1);
}

TEST_F(KeyEntry, LinkBytesBlockOnlyWithDialog29223) {
    // Past the entry a linked player still stops at the blocked states (section 12).
    const Trace linked(kAllSections.begin(), kAllSections.begin() + 12);
    // Neither byte is 255, the value that counts as no link further down.
    stage->m_abyLinkBytes[0] = 1, stage->m_abyLinkBytes[1] = 2;
    Press({});
    EXPECT_EQ(Step(), linked);
    fixture::ScopedGameDialog dialog(29223, 0, 0);
    // The same bytes now end the call at the entry, because the dialog is open.
    EXPECT_TRUE(Step().empty());
    // One byte at 255 is enough to pass the entry even with the dialog open, but the other still
    // stops the player at the blocked states. Only with both at 255 do all the sections run.
    stage->m_abyLinkBytes[1] = 255;
    EXPECT_EQ(Step(), linked);
    stage->m_abyLinkBytes[0] = 255;
    EXPECT_EQ(Step(), kAllSections);
}

TEST_F(KeyEntry, LockDialogsAndBoxControlsStopTheWalk) {
    // The speed is set again for each id, so every dialog has to stop the walk by itself.
    for (int id : {37780, 37792, 37801}) {
        fixture::ScopedGameDialog dialog(id, 0, 0);
        me.m_fSpeed = 4.0f;
        EXPECT_TRUE(Step().empty()) << id;
        EXPECT_EQ(me.m_fSpeed, 0.0f) << id;
    }
    for (int id : {37779, 37800, 37809}) {
        // Here a control inside the message box causes the stop, not a dialog of its own. It is
        // taken out by its id at the end of the pass, so only one such button is present at a
        // time.
        CGUIButton* button = new CGUIButton(&g_MessageBoxDialog);
        button->m_nID = id;
        g_MessageBoxDialog.AddControl(button);
        me.m_fSpeed = 4.0f;
        EXPECT_TRUE(Step().empty()) << id;
        EXPECT_EQ(me.m_fSpeed, 0.0f) << id;
        g_MessageBoxDialog.RemoveControl(id);
    }
}

TEST_F(KeyEntry, DeathEndsTheCallAfterTheBlockedStates) {
    me.m_bDead = 1;
    // BlockedStates is the last section a dead player reaches; NpcDialog and all that follow are
    // left out.
    const Trace want(kAllSections.begin(), kAllSections.begin() + 12);
    EXPECT_EQ(Step(), want);
}

TEST_F(KeyEntry, FromTheNpcDialogueOnOnlyTheNormalControlStateRuns) {
    // States 0 and 1 already end the call at the entry. State 2 gets past it and stops after the
    // twelfth section.
    me.m_nControlState = 2;
    const Trace want(kAllSections.begin(), kAllSections.begin() + 12);
    EXPECT_EQ(Step(), want);
}

TEST_F(KeyEntry, FromTheQuickSlotsOnNothingRunsWithoutHitPoints) {
    g_MyInfoState.m_nHP = 0;
    // One section more than for a dead player: the NPC dialogue still runs at zero hit points, and
    // QuickSlots is the first that does not. The death flag is not set here, so the hit points are
    // a check of their own.
    const Trace want(kAllSections.begin(), kAllSections.begin() + 13);
    EXPECT_EQ(Step(), want);
}
