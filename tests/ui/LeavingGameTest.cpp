// Leaving the game through the settings menu, its confirmations and the special-server
// dialogs, by real clicks: what each check refuses with, the requests that reach the loopback
// field server before the leave (request 123 of a timed quest, the trade cancel 150, 670 and
// 672 of the special server), the one-second wait on the virtual clock, the scene the leave
// result hands over to and the log lines of both sequences.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "core/WorldLeaving.h"
#include "features/CTeamMatch.h"
#include "ui/events/SharedHandlerOps.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "net/PacketRecords.h"
#include "protocol/NoticeResults.h"
#include "protocol/RequestResults.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "support/FixtureDir.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/SpecialServer.h"
#include "AnswerSession.h"

namespace {

using fixture::Bytes;

// Each test runs in its own working folder, where the log and the option file land, with a session
// to the loopback field server. The leave state lives in globals, so it is put back both before
// and after every test.
class LeavingGame : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        // OptionFileWritten looks for the saved options in this folder.
        std::filesystem::create_directories(m_cwd.Dir().Path() / "data");
        g_Log.Open();
        fixture::ResetMyInfoState();
        Reset();
        // An ordinary place: theme 2 is neither the dungeon's 1500 nor a match theme such as 10,
        // so a test that wants a refusal has to set it up itself.
        g_nTheme = 2, g_nStage = 1;
        g_nScene = kSceneStage;
        // ExpectStayed compares with this phase to tell that no leave has begun.
        g_nScenePhase = kPhaseRun;
    }
    void TearDown() override {
        Reset();
        ResetOptionData();
        g_nTheme = g_nStage = 0;
        g_nScene = 0;
        g_nScenePhase = 0;
        fixture::ResetMyInfoState();
        AnswerSession::TearDown();
    }
    // Also called between the cases of a table. It leaves the connection, the theme, the scene
    // phase and the guild-war state alone, so a loop that has gone through a leave must restore
    // those itself.
    static void Reset() {
        g_nTimedQuestActive = 0;
        g_nTimedQuestId = -1;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_nMemberGrade = 0;
        g_bToCharSelect = g_bReturnToCharSelect = 0;
        g_bLeaving = false;
        g_MyStage.m_nLeaveKind = 0;
        // Differs from the 400 of a leave to character select and the 120 of quitting, so either
        // one shows that the leave wrote it.
        g_MyStage.m_nLeaveCountdown = 200;
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        g_nServerMoveState = 0;
        g_byTargetServer = 0;
        g_bKeepCharSelectMusic = g_bListedPlayer = 0;
        ResetRequestResults();
        g_abMessengerStayFlags[0] = g_abMessengerStayFlags[1] = 0;
        g_nReservedSlotItem = 0;
        g_nDisplayFlag400Steps = kDisplayFlag400Steps;
        g_bDisplayFlag400 = 0;
        // A fresh object, since a notice left from an earlier case would be found by NoticeSlot.
        g_SystemMsg = CSystemMsg{};
        g_nSelectionState = 0;
        g_nSelectionValue = -1;
        g_TeamMatch.Reset();
        g_MyStage.ResetSelectionBlock();
        std::memset(g_MyCharSelect.m_aServerTable, 0, sizeof g_MyCharSelect.m_aServerTable);
        g_MyCharSelect.SetServerIndex(0);
        g_MyCharSelect.SetChannelIndex(-1);
    }
    // An id without a text gives an empty string, because building a string from a null pointer is
    // undefined.
    static std::u16string Text(int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }
    std::string Log() const {
        const auto bytes = fixture::ReadAll(m_cwd.Dir().Path() / "Vesk.log");
        return std::string(bytes.begin(), bytes.end());
    }
    bool OptionFileWritten() const { return std::filesystem::exists(m_cwd.Dir().Path() / "data" / "OptinData.tbl"); }
    // The settings menu with its buttons.
    void ShowMenu() {
        m_menu = MakeDialog(17000, 100, 100, 120, 240);
        m_menu->SetVisible(true);
        for (int i = 0; i < 3; ++i) {
            // An array literal indexed on the spot, a compiler extension in C++. It puts 17015 at
            // height 39, 17023 at 78 and 17025 at 117.
            const int id = (int[]){17015, 17023, 17025}[i];
            EXPECT_TRUE(m_menu->AddButton(id, 28, 39 + 39 * i, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}}), 0,
                                          true, nullptr));
        }
        // The buttons were added after the dialog was made, and a click by position needs their
        // rectangles up to date.
        m_menu->UpdateRects();
    }
    CGUIControl* MenuButton(int id) { return m_menu->GetControl(id, GUI_CONTROL_BUTTON); }
    // Nothing of a leave has happened.
    void ExpectStayed() {
        EXPECT_FALSE(g_bLeaving);
        // The phase is atomic; load gives the comparison a plain value it can copy and print.
        EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
        EXPECT_EQ(g_MyStage.m_nLeaveKind, 0);
        EXPECT_TRUE(g_FieldServer.IsConnected());
    }
    // The quest id takes two bytes at offset 12 and the last two stay zero: quest 412 gives 16
    // bytes in all.
    static Bytes QuestAbandon(uint32_t seq, int quest) {
        Bytes b = Header(123, 16, seq);
        b.resize(16, 0);
        Put16(b, 12, quest);
        return b;
    }

    fixture::ScopedCwd m_cwd{"leaving_game"};
    // The texts differ from each other, so a box with the wrong message fails the comparison, as
    // with the two refusals during a game, one for each way out.
    fixture::ScopedTextTables m_texts{{{1032016, "Give up the timed quest?"},
                                       {1030034, "Not during a game"},
                                       {1030037, "Not during a game (quit)"},
                                       {1064024, "Not inside a dungeon"},
                                       {1061010, "Leave during the war?"},
                                       {100031, "Quit the game?"},
                                       {150003, "That server is full"},
                                       {1065013, "Move to the special server?"},
                                       {1050933, "Answer your messenger first"},
                                       {1113072, "An item is running"},
                                       {1010165, "Leave the special server?"},
                                       {1065015, "Return from the special server?"},
                                       {1065036, "The server move is closed"}},
                                      {}};
    CGUIDialog* m_menu = nullptr;
};

// The click only raises the question. The quest is given up by the answer to it, so until then no
// request may go out and the menu stays up.
TEST_F(LeavingGame, ATimedQuestAsksFirstAndLeavesNothing) {
    StartField();
    ShowMenu();
    g_nTimedQuestActive = 1;
    g_nTimedQuestId = 412;
    ClickOn(MenuButton(17015));
    EXPECT_TRUE(fixture::MessageBoxShows(16020));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1032016));
    EXPECT_TRUE(Sent(0).empty());
    ExpectStayed();
    EXPECT_TRUE(m_menu->IsVisible());
}

// Nothing here calls for a question, so one click clears the three leftovers and goes straight on
// to the leave. Each field gets a value other than its empty one first, so that the clearing can
// be seen.
TEST_F(LeavingGame, TheCharacterSelectionChecksForgetTheRunningSelectionTheMatchAndTheLastChoice) {
    StartField();
    ShowMenu();
    CGUIDialog* running = MakeDialog(49082, 300, 300, 80, 40);
    running->SetVisible(false);
    g_nSelectionState = 2;
    g_nSelectionValue = 17;
    g_TeamMatch.m_nPhase = 23;
    g_TeamMatch.m_nCountdownA = 40;
    // On theme 10 leaving a match alone would set the phase to 0; the -1 expected below shows that
    // the match was reset as well.
    g_nTheme = 10, g_nStage = 21;
    g_MyStage.m_SelectionBlock.nFirstId = 5;
    g_MyStage.m_SelectionBlock.byKind = 3;
    g_MyStage.m_SelectionBlock.abName[0] = 'a';
    ClickOn(MenuButton(17015));
    EXPECT_EQ(g_nSelectionState, 0) << "a selection counted but not shown is given up too";
    EXPECT_EQ(g_nSelectionValue, -1);
    EXPECT_EQ(g_TeamMatch.m_nPhase, -1);
    EXPECT_EQ(g_TeamMatch.m_nCountdownA, -1);
    EXPECT_EQ(g_MyStage.m_SelectionBlock.nFirstId, -1);
    EXPECT_EQ(g_MyStage.m_SelectionBlock.byKind, 255);
    EXPECT_EQ(g_MyStage.m_SelectionBlock.abName[0], 0);
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
}

// The menu is built here because ShowMenu has no button 17013. The modal flag stands for the
// window: it goes to 1 on the first click, is put back by hand, and must stay 0 on the second
// while a notice is up.
TEST_F(LeavingGame, TheKeyConfigurationOpensOnlyWithoutAQuestionUp) {
    StartField();
    m_menu = MakeDialog(17000, 100, 100, 120, 240);
    m_menu->SetVisible(true);
    ASSERT_TRUE(m_menu->AddButton(17013, 28, 117, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}}), 0, true, nullptr));
    m_menu->UpdateRects();
    g_MyStage.m_bModalUi = 0;
    ClickOn(MenuButton(17013));
    EXPECT_EQ(g_MyStage.m_bModalUi, 1) << "the key window opens";
    g_MyStage.m_bModalUi = 0;
    Show(u"question", 31102);
    ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
    ClickOn(MenuButton(17013));
    EXPECT_EQ(g_MyStage.m_bModalUi, 0) << "an open question keeps the window shut";
    ExpectStayed();
}

// The order matters: the quest request must go out while the connection is open, then comes the
// wait of a second, then the leave result that closes the connection. The countdown of 400 and
// leave kind 1 mark the way to character select.
TEST_F(LeavingGame, ConfirmingGivesTheQuestUpThenGoesToCharacterSelectAfterASecond) {
    StartField();
    g_nTimedQuestActive = 1;
    g_nTimedQuestId = 412;
    const uint32_t seq = g_PacketSeq;
    // Virtual time, so the wait is measured without the test itself taking a second. The unsigned
    // difference below stays right even if the counter wraps.
    const uint32_t before = plat::clock::Ms();
    Answer(16020, 16021);
    const std::vector<Bytes> sent = Sent(1);
    // Other requests may follow the first on this way out, so the count is left open and only the
    // first is compared.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], QuestAbandon(seq, 412));
    EXPECT_EQ(g_nTimedQuestActive, 0);
    EXPECT_GE(plat::clock::Ms() - before, 1000u) << "the main thread waits a second";
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_bReturnToCharSelect, 1);
    EXPECT_EQ(g_bToCharSelect, 0) << "the leave result took the flag";
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
    EXPECT_EQ(g_MyStage.m_nLeaveCountdown, 400);
    EXPECT_FALSE(g_FieldServer.IsConnected());
    EXPECT_EQ(g_nTheme, 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_NE(Log().find("Go to Character Select"), std::string::npos) << Log();
}

// The quest is active but its id is -1, so there is nothing to name in request 123 and it is left
// out. The answer 16023 still quits: leave kind 2, both log lines and the saved options.
TEST_F(LeavingGame, ATimedQuestWithoutAnIdSendsNothingButTheLeaveGoesOn) {
    StartField();
    g_nTimedQuestActive = 1;
    g_nTimedQuestId = -1;
    Answer(16022, 16023);
    EXPECT_TRUE(SentOf(123).empty());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 2);
    const std::string log = Log();
    const size_t end = log.find("End at MENU");
    ASSERT_NE(end, std::string::npos) << log;
    // The search starts at the first line's position, so an "[END]" written before it would not
    // count.
    EXPECT_NE(log.find("[END]", end), std::string::npos) << log;
    EXPECT_TRUE(OptionFileWritten());
}

// The question needs grade 9 or higher and war state 1 or 2. Grade 9 in state 1 and grade 10 in
// state 2 are asked, grade 10 in state 3 and grade 8 in state 1 leave at once. The text is the
// same on both ways; the kind, 37602 for character select and 37600 for quitting, keeps the chosen
// way for the second answer.
TEST_F(LeavingGame, AGuildOfficerAtWarIsAskedOnceMoreOnBothWays) {
    StartField();
    struct Case {
        int grade, war;
        int kind, ok;  // the timed-quest confirmation, then the question it leads to
        int asked;     // 0: leaves
    } cases[] = {
        {9, 1, 16020, 16021, 37602},
        {10, 2, 16022, 16023, 37600},
        {10, 3, 16020, 16021, 0},
        {8, 1, 16022, 16023, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << "/" << c.war << " " << c.ok);
        Reset();
        // A case that left has closed the connection, and the next one needs it for ExpectStayed.
        if (!g_FieldServer.IsConnected()) StartField();
        // Put back by hand, as Reset does not touch the phase a leave has moved on.
        g_nScenePhase = kPhaseRun;
        g_nMemberGrade = c.grade;
        g_MyInfoState.m_nGuildWarState = c.war;
        Answer(c.kind, c.ok);
        if (c.asked) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.asked));
            EXPECT_EQ(fixture::MessageBoxText(), Text(1061010));
            ExpectStayed();
        } else {
            EXPECT_TRUE(g_bLeaving);
        }
    }
    // The second question's OK leaves for good.
    Reset();
    // The last case of the table left the game, so the connection has to be opened again.
    StartField();
    g_nScenePhase = kPhaseRun;
    Answer(37602, 37603);
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// Character select is tried by a click in the menu and quitting through its confirmation. A paired
// game has its own text for each way, the dungeon uses 1064024 for both, and neither refusal sends
// a request or starts a leave.
TEST_F(LeavingGame, APairedGameOrADungeonRefusesBothLeaves) {
    StartField();
    ShowMenu();
    struct Case {
        const char* what;
        bool paired;
        int theme;
        int charSelectText, quitText;
    } cases[] = {
        {"paired", true, 2, 1030034, 1030037},
        {"dungeon", false, 1500, 1064024, 1064024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value of -1 in both places means no pair; 5 in both sets one up on an ordinary theme.
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = c.paired ? 5 : -1;
        g_nTheme = c.theme;
        // Shown again on every pass, so the click always has a visible button to land on.
        m_menu->SetVisible(true);
        ClickOn(MenuButton(17015));
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), Text(c.charSelectText));
        Answer(17024, 17014);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), Text(c.quitText));
        ExpectStayed();
        EXPECT_TRUE(Sent(0).empty());
        // Closes the last notice, which would otherwise still be up when the next case clicks the
        // menu.
        fixture::ResetMessageBox();
    }
}

// The cancel has to go out before the leave result closes the connection, or the server would
// never receive it. The trade is set up with items at different places in both lists, so the
// checks show that more than the first entry is emptied.
TEST_F(LeavingGame, QuittingDuringATradeCancelsItBeforeTheLeaveResult) {
    StartField();
    CGUIDialog* trade = MakeDialog(25000, 500, 300, 200, 200);
    trade->SetVisible(true);
    g_MyInfoState.m_abyModeFlag[0] = 1;
    g_MyInfoState.m_aItemListA[0].nItemID = 8010001;
    g_MyInfoState.m_aItemListB[3].nItemID = 8010002;
    g_MyInfoState.m_byField152 = 2;
    const uint32_t seq = g_PacketSeq;
    Answer(17024, 17014);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // The cancel is only a header, 12 bytes long, and carries the running sequence.
    EXPECT_EQ(sent[0], Header(150, 12, seq));
    EXPECT_FALSE(trade->IsVisible());
    EXPECT_EQ(g_MyInfoState.m_aItemListA[0].nItemID, 0) << "the trade's lists are emptied";
    EXPECT_EQ(g_MyInfoState.m_aItemListB[3].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_byField152, 0xFF);
    // The leave result came after it: the connection is closed and the program quits.
    EXPECT_FALSE(g_FieldServer.IsConnected());
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 2);
    EXPECT_EQ(g_MyStage.m_nLeaveCountdown, 120);
    EXPECT_EQ(g_bReturnToCharSelect, 0);
}

// State 0 sends request 670 and closes the box but stays in the game, state 1 sends it and leaves,
// and state 2 does neither and keeps the box. The leaving case stands last because it ends the
// connection.
TEST_F(LeavingGame, TheSpecialServerLeaveSendsItsRequestAndLeavesOnlyFromTheSpecialServer) {
    StartField();
    struct Case {
        int state;
        bool leaves;
    } cases[] = {{0, false}, {2, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Reset();
        if (!g_FieldServer.IsConnected()) StartField();
        g_nScenePhase = kPhaseRun;
        g_nServerMoveState = c.state;
        Mark();
        const uint32_t before = plat::clock::Ms();
        Answer(30047, 30048);
        const std::vector<Bytes> sent = SentOf(670, c.state == 2 ? 0 : 1);
        if (c.state == 2) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "an unknown state does nothing";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 16u);
        // The byte after the header tells the direction: 0 to leave the special server, 1 to enter
        // it.
        EXPECT_EQ(sent[0][12], 0);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_bLeaving, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
            // The confirmation of a timed quest waits a second on this same clock; here it must
            // not move at all.
            EXPECT_EQ(plat::clock::Ms(), before) << "no wait on this way";
            EXPECT_TRUE(OptionFileWritten());
            // This way reaches character select without the log line that the menu's way writes.
            EXPECT_EQ(Log().find("Go to Character Select"), std::string::npos);
        }
    }
}

// Either hold refuses with a line among the system notices, white for the messenger and red for
// the item, and keeps the entry dialog up. Only the free case sends request 670 and closes the
// dialog.
TEST_F(LeavingGame, TheSpecialServerEntryIsRefusedWhileAnswersOrItemsHoldThePlayer) {
    StartField();
    CGUIDialog* entry = MakeDialog(30043, 300, 200, 250, 300);
    struct Case {
        const char* what;
        bool messenger, item;
        int notice;
        uint32_t colour;
    } cases[] = {
        {"messenger", true, false, 1050933, 0xFFFFFF},
        {"item", false, true, 1113072, 0xFF0000},
        {"free", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied per case, so the notice found can't be the one from the case before.
        g_SystemMsg = CSystemMsg{};
        g_abMessengerStayFlags[1] = c.messenger;
        g_nReservedSlotItem = c.item ? 8890001 : 0;
        entry->SetVisible(true);
        Mark();
        Answer(30044, 30045);
        const std::vector<Bytes> sent = SentOf(670, c.notice ? 0 : 1);
        if (c.notice) {
            EXPECT_TRUE(sent.empty());
            const int slot = NoticeSlot(Text(c.notice));
            ASSERT_GE(slot, 0);
            // The mask drops the top byte, and only the red, green and blue parts are compared.
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFFu, c.colour);
            EXPECT_TRUE(entry->IsVisible());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0][12], 1);
            EXPECT_FALSE(entry->IsVisible());
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        }
    }
    // The NPC's own button asks nothing and sends the header-only 672.
    Mark();
    ClickOn(AddShownButton(40000, 30051, 600, 500));
    const std::vector<Bytes> npc = SentOf(672, 1);
    ASSERT_EQ(npc.size(), 1u);
    EXPECT_EQ(npc[0], Header(672, 12, 0)) << "its row carries no sequence";
}

// The target channel gives only its state; users and capacity come from the channel the player is
// on. Room means users times 10 below capacity times 9: 89 of 100 gives 890 against 900 and asks,
// 90 gives 900 against 900 and is refused. With 29000 of 32767 it is 290000 against 294903, so the
// products must not be cut to 16 bits.
TEST_F(LeavingGame, TheServerMoveNeedsServerNineOpenAndRoomBelowNineTenths) {
    StartField();
    struct Case {
        const char* what;
        uint8_t targetState;
        int users, capacity;
        bool asks;
    } cases[] = {
        {"room", 1, 89, 100, true},
        {"exactly nine tenths", 1, 90, 100, false},
        {"closed target", 0, 10, 100, false},
        {"no capacity", 1, 0, 0, false},
        {"negative capacity", 1, 0, -5, false},
        {"large counts", 1, 29000, 32767, true},
    };
    // Reset leaves no channel chosen (-1), so server 1, channel 3 is picked before the loop reads
    // it.
    g_MyCharSelect.SetServerIndex(1);
    g_MyCharSelect.SetChannelIndex(3);
    CGUIButton* move = AddShownButton(30059, 30062, 300, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _CHANNEL_INFO* here = g_MyCharSelect.Channel(1, 3);
        _CHANNEL_INFO* target = g_MyCharSelect.Channel(1, kServerMoveChannel);
        ASSERT_NE(here, nullptr);
        ASSERT_NE(target, nullptr);
        target->byState = c.targetState;
        here->dwUsers = static_cast<uint32_t>(c.users);
        // The cast stores -5 as 65531. That the case is still refused shows the capacity is read
        // back as a signed number.
        here->wCapacity = static_cast<uint16_t>(c.capacity);
        // A click can hide the button's dialog, so it is shown again for the next case.
        move->m_pDialog->SetVisible(true);
        ClickOn(move);
        if (c.asks) {
            EXPECT_TRUE(fixture::MessageBoxShows(30060));
            EXPECT_EQ(fixture::MessageBoxText(), Text(1065013));
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), Text(150003));
        }
        fixture::ResetMessageBox();
    }
    // The move itself: server 9, the music kept, a leave towards character selection.
    Answer(30060, 30061);
    EXPECT_EQ(g_byTargetServer, 9);
    EXPECT_EQ(g_bKeepCharSelectMusic, 1);
    EXPECT_EQ(g_nDisplayFlag400Steps, 400);
    EXPECT_EQ(g_bDisplayFlag400, 1) << "the 400-step display flag raised for the way out";
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 1);
    EXPECT_TRUE(OptionFileWritten());
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "the server move leaves the box as it is";
}

// Leave and return close their dialog and ask, the two close buttons only close it, and the entry
// keeps its dialog in every case. The entry asks at levels 60 and 194 and does nothing at 195. The
// bar on the server move is answered with its own text even at 59, one below the lowest level that
// asks.
TEST_F(LeavingGame, TheSpecialServerButtonsAskOrCloseTheirDialog) {
    struct Case {
        const char* what;
        int id, level;
        bool blocked;
        int kind, text;  // kind 0: no box
        bool dialogStays;
    } cases[] = {
        {"leave asks", 30049, 80, false, 30047, 1010165, false},
        {"return asks", 30065, 80, false, 30063, 1065015, false},
        {"close", 30050, 80, false, 0, 0, false},
        {"second close", 30066, 80, false, 0, 0, false},
        {"entry at level 60", 30046, 60, false, 30044, 1065013, true},
        {"entry at level 194", 30046, 194, false, 30044, 1065013, true},
        {"entry at 59 while blocked", 30046, 59, true, 31102, 1065036, true},
        {"entry at 195", 30046, 195, false, 0, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMessageBox();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        // Message 668 with code 1 bars the server move, code 2 lifts the bar.
        PKT_SC_668 move;
        // The message is built and passed to its handler, so the bar is set the way the server
        // would set it and not by writing to a flag.
        move.Init();
        move.Set<int32_t>(12, c.blocked ? 1 : 2);
        OnServerMoveState(move);
        // Set after the handler has run, so every case starts from move state 0 whatever the
        // message did to it.
        g_nServerMoveState = 0;
        // Every case gets a dialog id and a place of its own: 30043 at 100, then 30143 at 160, and
        // so on, 60 apart.
        CGUIButton* b = AddShownButton(30043 + 100 * n, c.id, 100 + 60 * n, 400);
        ++n;
        ClickOn(b);
        if (c.kind) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
            EXPECT_EQ(fixture::MessageBoxText(), Text(c.text));
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown());
        }
        EXPECT_EQ(b->m_pDialog->IsVisible(), c.dialogStays);
        // Hidden so that a dialog that stayed up can't take the click of a later case.
        b->m_pDialog->SetVisible(false);
    }
}

// Nine tenths exactly is already full: 899 of 1000 gives 8990 against 9000 and passes, 900 gives
// 9000 against 9000 and does not. The case 0 of 1 forbids dividing first, since 9/10 would round
// down to 0 and refuse an empty server. A capacity of zero or less never has room.
TEST(ServerRoom, IsBelowNineTenthsInIntegers) {
    struct Case {
        int users, capacity;
        bool room;
    } cases[] = {{0, 1, true}, {8, 10, true}, {9, 10, false}, {10, 10, false},
                 {899, 1000, true}, {900, 1000, false}, {0, 0, false}, {5, -1, false}};
    for (const Case& c : cases) EXPECT_EQ(ServerHasRoom(c.users, c.capacity), c.room) << c.users << "/" << c.capacity;
}

}  // namespace
