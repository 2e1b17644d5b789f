// The answers of the game message box through real clicks: the fee warps that reach the
// loopback field server byte for byte, the messenger answers that reach the loopback messenger
// server with the name their question kept, and the small answers that send one request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "platform/OpenAddress.h"
#include "platform/Net.h"
#include "platform/Window.h"
#include "protocol/CCharSelServer.h"
#include "scenes/MyCharSelect.h"
#include "features/CTeamMatch.h"
#include "protocol/TradeMessages.h"
#include "core/jWinApp.h"
#include "support/ProtocolPeers.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "ui/events/KeptNameAnswers.h"
#include "gui/GuiEvents.h"
#include "support/FixtureDir.h"
#include "support/GameListFixture.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/NpcDialogSetUp.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListControl.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "tables/StringTbl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/WarpAnswers.h"
#include "AnswerSession.h"

namespace {

using fixture::Bytes;

// A window of the test's own where the character-select connection's socket events arrive, as
// the client's procedure handles them.
intptr_t CharSelProc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    // Messages other than the connection's own go to the default procedure, so that creating and
    // destroying the window works as for any window.
    if (msg != CCharSelServer::kSocketMessage) return plat::win::DefProc(w, msg, wp, lp);
    const int event = plat::win::LoWord(static_cast<uintptr_t>(lp));
    // By the convention of asynchronous sockets, the low word of lp is the event and the high word
    // an error code. An error closes the connection whatever the event is, so a failed read ends
    // in Close and not in Receive.
    if (plat::win::HiWord(static_cast<uintptr_t>(lp)) || event == plat::net::FdClose) {
        g_CharSelServer.Close();
    } else if (event == plat::net::FdRead) {
        // Receiving comes first, so that the packets completed by the bytes of this notification
        // can be handled in the same call.
        g_CharSelServer.Receive();
        g_CharSelServer.ProcessPackets();
    }
    return 0;
}

// Gives true when Connect returned 1 and the connection was seen to be up within three seconds. A
// failed Connect ends the test of the result at once, without the wait.
bool ConnectCharSel(const fixture::LoopbackCharSelPeer& peer) {
    // A window class stays registered for the whole process, so a later call must find it and not
    // register it again.
    if (!plat::win::ClassExists("AnswerCharSel")) plat::win::RegisterClass("AnswerCharSel", CharSelProc, 0);
    const plat::win::Wnd wnd = plat::win::CreateWindow("AnswerCharSel", "charsel", 0, 0, 0, 10, 10, 0, 949);
    if (!wnd) return false;
    const plat::win::Wnd saved = g_pWinApp->m_hWnd;
    // Connect runs with the application's main window swapped for the test's own, which is how the
    // connection's notifications come to CharSelProc. The real handle is put back before the
    // result is looked at, so neither outcome leaves the application pointing at the test window.
    // The early return above happens before the swap.
    g_pWinApp->m_hWnd = wnd;
    const bool ok = g_CharSelServer.Connect("127.0.0.1", peer.PortText().c_str()) == 1;
    g_pWinApp->m_hWnd = saved;
    // The wait has to pump messages: socket events arrive as window messages, and a plain sleep
    // would leave them lying in the queue.
    return ok && fixture::PumpMessagesUntil([] { return g_CharSelServer.IsConnected() != 0; }, 3000);
}

// Runs each test between two resets of the globals that the answers read or write. They belong to
// the process and not to the test, so a value left by one test would otherwise decide a refusal or
// an argument in the next. The base class is set up first and torn down last, so the resets run
// inside its session.
class MessageBoxAnswers : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        // Text() turns an id without a text into an empty string. With tables that failed to load,
        // an empty box could match an empty expectation, so the test stops here instead.
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ResetMyInfoState();
        g_NpcWarpSource = 0;
        g_byAccountFlag = 0;
        g_bWarpBlocked = g_bWarpPending = false;
        // Theme 2 stage 1 is the neutral place of these tests: the fee is charged there, and the
        // rows for wars, invitations and parties that stand on it meet no refusal because of the
        // map.
        g_nTheme = 2, g_nStage = 1;
        g_SystemMsg = CSystemMsg{};
        plat::dialog::ClearOpenUrlRecords();
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body at once and skips any clean-up at its end. The
        // values put back here are therefore neutral again even after a test that stopped halfway.
        g_NpcWarpSource = 0;
        g_byAccountFlag = 0;
        g_bWarpBlocked = g_bWarpPending = false;
        g_nTheme = g_nStage = 0;
        g_SystemMsg = CSystemMsg{};
        g_HeldItem.Reset();
        g_nUsePage = -1;
        g_GuildWarValues.bAnswerPending = 0;
        fixture::ResetMyInfoState();
        plat::dialog::ClearOpenUrlRecords();
        AnswerSession::TearDown();
    }
    // Where a guild war question is answered: the personal shop shown or not, the map, no notices.
    static void PlaceWarQuestion(CGUIDialog* shop, bool shopShown, int theme, int stage) {
        shop->SetVisible(shopShown);
        g_nTheme = theme, g_nStage = stage;
        // The notice list is emptied for every row, so that a notice found afterwards, or a count
        // of zero, belongs to this row and not to the one before.
        g_SystemMsg = CSystemMsg{};
    }
    static std::u16string Text(int id) {
        // A missing text comes as a null pointer. The empty string in its place lets callers
        // compare and join the result without a check of their own.
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }
    // The warp request of a target, a fee and an argument.
    static Bytes Warp(uint32_t seq, int theme, int stage, int x, int y, int fee, int arg) {
        // The header takes the first 12 bytes. Four 16-bit fields follow at 12 to 18 and two
        // 32-bit fields at 20 and 24, which makes 12 + 8 + 8 = 28, the length the header also
        // states. A new field has to change both the length and the resize.
        Bytes b = Header(133, 28, seq);
        b.resize(28, 0);
        Put16(b, 12, theme);
        Put16(b, 14, stage);
        Put16(b, 16, x);
        Put16(b, 18, y);
        Put32(b, 20, fee);
        Put32(b, 24, arg);
        return b;
    }

    // The wording is free, since the tests compare by id through Text(), but each id needs a
    // wording of its own: two equal texts would let a refusal for the wrong reason pass. The text
    // of 1051002 starts with a space because it is joined straight onto a member's name.
    fixture::ScopedTextTables m_texts{{{1100031, "Not enough money"},
                                       {1010144, "You cannot warp now"},
                                       {1040007, "Close the shop first"},
                                       {1061005, "No war on this map"},
                                       {1061006, "Not on this map"},
                                       {1061009, "Not in this place"},
                                       {1011012, "Only for beginners"},
                                       {1051034, "Not during a war"},
                                       {1051045, "Only the master may"},
                                       {1010201, "Choose a member"},
                                       {1051041, "No such member"},
                                       {1051088, "That is you"},
                                       {1051002, " - remove from the guild?"},
                                       {1061054, "Not during a guild war"},
                                       {1063036, "Not in a team match"},
                                       {1065197, "Not on the war field"},
                                       {1065207, "Not in the server war"}},
                                      {}};
};

// Each row pairs a question and its OK button with the target and the fee that must go out. Row
// one, for example, clicks 37042 with 1000 coins and expects theme 1, stage 1, position 975, 1480
// and fee 1000.
TEST_F(MessageBoxAnswers, EveryFeeWarpSendsItsTargetAndFeeAndClosesTheBox) {
    StartField();
    struct Case {
        int kind, ok;
        int theme, stage, x, y, fee;
    } cases[] = {
        {37533, 37042, 1, 1, 975, 1480, 1000},    {37534, 37043, 10, 3, 1645, 870, 1500},
        {37535, 37044, 16, 1, 1985, 1080, 1500},  {37536, 37045, 12, 1, 1040, 745, 3000},
        {37612, 37063, 20, 70, 55, 600, 3000},    {37613, 37064, 15, 2, 3580, 1035, 5000},
        {37690, 37073, 25, 1, 3510, 1276, 18000}, {37691, 37074, 26, 13, 1819, 990, 25000},
        {37692, 37075, 27, 1, 2399, 1325, 1200},  {37765, 37766, 50, 1, 735, 790, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        g_MyInfoState.m_i64Money = c.fee;  // exactly enough
        // The button's id doubles as the argument. It is nonzero and differs from row to row, so
        // an argument that was dropped, or left over from an earlier row, shows in the comparison.
        g_NpcWarpSource = c.ok;
        Mark();
        // The request has to carry the sequence number as it stood before the click, so it is read
        // before Answer sends anything.
        const uint32_t seq = g_PacketSeq;
        Answer(c.kind, c.ok);
        const std::vector<Bytes> sent = Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Warp(seq, c.theme, c.stage, c.x, c.y, c.fee, c.ok));
        EXPECT_EQ(g_NpcWarpSource, 0) << "the argument goes out once";
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

// Tests the limit from both sides: 999 coins against a fee of 1000 are refused, 1000 are enough.
// The refusal replaces the question with the notice box of kind 31102 and sets the kept source
// from 7 to 0, so the second request ends in argument 0.
TEST_F(MessageBoxAnswers, AFeeWarpBelowItsFeeAsksForMoneyAndUsesUpTheNpc) {
    StartField();
    g_MyInfoState.m_i64Money = 999;
    g_NpcWarpSource = 7;
    Answer(37533, 37042);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1100031));
    EXPECT_TRUE(SentOf(133).empty());
    EXPECT_EQ(g_NpcWarpSource, 0);
    // One more coin: the trip goes out, without the NPC the refused one took.
    g_MyInfoState.m_i64Money = 1000;
    const uint32_t seq = g_PacketSeq;
    Answer(37533, 37042);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Warp(seq, 1, 1, 975, 1480, 1000, 0));
    EXPECT_EQ(g_NpcWarpSource, 0);
}

// The rows set one waiver at a time. Account flag 2 is enough on an ordinary map, and two places
// are free without it. The last row stands on theme 98 but on stage 2 and carries flag 1, which
// shows that neither the theme alone nor just any flag waives the fee of 1500.
TEST_F(MessageBoxAnswers, TheFeeIsWaivedForTheAccountFlagAndOnTheFreeMaps) {
    StartField();
    struct Case {
        const char* what;
        uint8_t flag;
        int theme, stage;
        int fee;
    } cases[] = {
        {"account flag 2", 2, 2, 1, 0},
        {"theme 98 stage 1", 0, 98, 1, 0},
        {"theme 10 stage 38", 0, 10, 38, 0},
        {"account flag 1 pays", 1, 98, 2, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_byAccountFlag = c.flag;
        g_nTheme = c.theme, g_nStage = c.stage;
        // The free rows have no money at all, so a fee that was still checked would end in a
        // refusal and no request would go out.
        g_MyInfoState.m_i64Money = c.fee == 0 ? 0 : 5000;
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(37534, 37043);
        const std::vector<Bytes> sent = Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Warp(seq, 10, 3, 1645, 870, c.fee, 0));
    }
}

TEST_F(MessageBoxAnswers, ABlockedWarpRefusesHidesTheNpcDialogAndSendsNothing) {
    StartField();
    fixture::BuildNpcDialog();
    g_NpcDialog.SetVisible(true);
    g_bWarpBlocked = true;
    // With money far above the fee of 18000, the refusal can come from the block alone.
    g_MyInfoState.m_i64Money = 100000;
    g_NpcWarpSource = 3;
    Answer(37690, 37073);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1010144));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    // Unlike the refusal for too little money, which sets it to 0, a blocked warp leaves the kept
    // source as it was.
    EXPECT_EQ(g_NpcWarpSource, 3);
    EXPECT_TRUE(SentOf(133).empty());
    fixture::DestroyNpcDialog();
}

TEST_F(MessageBoxAnswers, TheFriendAndRoomAnswersSendTheKeptNameAndForgetIt) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    MessengerCommunityData& d = g_MessengerServer.Community();
    struct Row {
        int kind, button;
        uint16_t opcode;
        bool room;
        int32_t answer;
    } rows[] = {
        {37504, 37008, 3604, false, 0},
        {37504, 37009, 3604, false, 1},
        {37505, 37010, 3207, true, 0},
        {37505, 37011, 3207, true, 1},
    };
    // The messenger's requests are counted per opcode from the start of the test, with no mark
    // between rows, so the number to wait for grows: 1 and 2 for 3604, then 1 and 2 for 3207.
    size_t n3604 = 0, n3207 = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        // A pointer to the whole array, and not to its first character, keeps sizeof *name at the
        // size of all 20 characters, so the memset below clears the full field.
        char16_t(*name)[20] = r.room ? &d.m_szRoomInviter : &d.m_szFriendRequester;
        std::memset(*name, 0, sizeof *name);
        // Eight bytes are the four UTF-16 units of the name. The terminator comes from the memset
        // before, which also removes the rest of a longer name.
        std::memcpy(*name, u"Mira", 8);
        Answer(r.kind, r.button);
        const size_t want = r.opcode == 3604 ? ++n3604 : ++n3207;
        const std::vector<Bytes> sent = MessengerSent(r.opcode, want);
        ASSERT_EQ(sent.size(), want);
        // The record has the opcode at 0, the answer at 4 and the name at 8 in single bytes, with
        // zeros up to 28. The opcode is stored low byte first: 3604 is 0x0E14 and goes out as 14
        // 0E.
        Bytes expected(28, 0);
        expected[0] = uint8_t(r.opcode), expected[1] = uint8_t(r.opcode >> 8);
        Put32(expected, 4, r.answer);
        std::memcpy(expected.data() + 8, "Mira", 4);
        EXPECT_EQ(sent.back(), expected);
        EXPECT_EQ((*name)[0], u'\0') << "the name is forgotten after either answer";
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

// A failed local test does not drop the answer. It turns OK into a refusal, so the messenger gets
// a 3401 for every row: with the shop open, button 37592 sends answer 1 just as Cancel does, and a
// notice tells the player why. The stages come in pairs on one theme, such as 72 refused and 73
// accepted on theme 21.
TEST_F(MessageBoxAnswers, TheInvitationIsRefusedWhenALocalTestFailsEvenOnOk) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    MessengerCommunityData& d = g_MessengerServer.Community();
    CGUIDialog* shop = MakeDialog(15000, 700, 500, 100, 100);
    struct Case {
        const char* what;
        int button;
        bool shopShown;
        int theme, stage;
        int32_t answer;
        int notice;  // 0: none
    } cases[] = {
        {"ok accepts", 37592, false, 2, 1, 0, 0},
        {"cancel refuses", 37593, false, 2, 1, 1, 0},
        {"ok with the shop open", 37592, true, 2, 1, 1, 1040007},
        {"ok on theme 21 stage 72", 37592, false, 21, 72, 1, 1061006},
        {"ok on theme 21 stage 73", 37592, false, 21, 73, 0, 0},
        {"ok on theme 3 stage 74", 37592, false, 3, 74, 1, 1061009},
        {"ok on theme 3 stage 69", 37592, false, 3, 69, 0, 0},
    };
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceWarQuestion(shop, c.shopShown, c.theme, c.stage);
        std::memset(d.m_szWarDeclarer, 0, sizeof d.m_szWarDeclarer);
        std::memcpy(d.m_szWarDeclarer, u"Oren", 8);
        Answer(37591, c.button);
        // The count rises in every row, refusals included, because each click must add exactly one
        // request.
        const std::vector<Bytes> sent = MessengerSent(3401, ++n);
        ASSERT_EQ(sent.size(), n);
        Bytes expected(28, 0);
        expected[0] = 3401 & 0xFF, expected[1] = 3401 >> 8;
        Put32(expected, 4, c.answer);
        std::memcpy(expected.data() + 8, "Oren", 4);
        EXPECT_EQ(sent.back(), expected);
        if (c.notice) {
            const int slot = NoticeSlot(Text(c.notice));
            ASSERT_GE(slot, 0);
            // The mask drops the top byte of the colour and compares red, green and blue alone, so
            // the check does not depend on the alpha value.
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFFu, 0xFF0000u);
            EXPECT_EQ(g_SystemMsg.GetLife(slot), 1000);
        } else {
            EXPECT_EQ(NoticeLines(), 0);
        }
    }
}

TEST_F(MessageBoxAnswers, TheSmallAnswersSendTheirOneRequest) {
    StartField();
    struct Case {
        int kind, button;
        uint16_t id;
        uint8_t byte12;
    } cases[] = {
        {30027, 30028, 591, 0},
        {31118, 31012, 823, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Mark();
        Answer(c.kind, c.button);
        const std::vector<Bytes> sent = Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 16u);
        // The id sits in bytes 2 and 3, low byte first: 823 is 0x0337, so 0x37 | 0x03 << 8 gives
        // it back. The shift binds tighter than the or. Byte 12 is the first one after the header.
        EXPECT_EQ(sent[0][2] | sent[0][3] << 8, c.id);
        EXPECT_EQ(sent[0][12], c.byte12);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(MessageBoxAnswers, TheSupportAnswerQuitsAndLogsTheAddressOnlyFromAnOpenBox) {
    // The folder is changed before the log is opened, so that the log file is created in the
    // test's own directory, where it is read back below.
    fixture::ScopedCwd cwd("support_page");
    g_Log.Open();
    CGUIButton* ok = AddShownButton(31000, 37643);
    ok->m_pDialog->SetVisible(false);
    // A button in a hidden dialog can't be reached by a click, so the event is raised directly.
    // This proves that the handler itself looks at the dialog's visibility before it quits.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 37643, ok);
    EXPECT_FALSE(IsQuitRequested());
    EXPECT_TRUE(plat::dialog::OpenUrlRecords().empty());

    // The second button has the same control id in another dialog. What differs is that this
    // dialog is shown, and so the same event now quits.
    ok = AddShownButton(31001, 37643, 300, 300);
    ClickOn(ok);
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(ok->m_pDialog->IsVisible());
    // Comparing the whole list also proves that the address was recorded once, with nothing left
    // from the hidden box.
    EXPECT_EQ(plat::dialog::OpenUrlRecords(), std::vector<std::string>{g_strSupportPageAddress});
    const auto bytes = fixture::ReadAll(cwd.Dir().Path() / "Vesk.log");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_NE(log.find(g_strSupportPageAddress), std::string::npos) << log;
}

// Three of the rows send the kept source 5 and clear it. The other two send a fixed 1 and leave
// the 5 in place. Button 37072 also chooses its target by where the player stands: from theme 42
// stage 1 it goes to theme 3 stage 1, from stage 2 of the same theme to theme 27 stage 22.
TEST_F(MessageBoxAnswers, TheOffersWithoutAFeeWarpAtOnceWithTheirArgument) {
    StartField();
    fixture::BuildNpcDialog();
    struct Case {
        const char* what;
        int kind, ok;
        int theme, stage;  // where the player stands
        int toTheme, toStage, x, y, arg;
        int argAfter;
    } cases[] = {
        {"37047", 37537, 37047, 2, 1, 13, 21, 70, 4125, 5, 0},
        {"37049 keeps the script's argument", 37538, 37049, 2, 1, 14, 21, 110, 835, 1, 5},
        {"37071", 37635, 37071, 2, 1, 27, 21, 755, 560, 5, 0},
        {"37072 from theme 42 stage 1", 37636, 37072, 42, 1, 3, 1, 450, 800, 1, 5},
        {"37072 elsewhere", 37636, 37072, 42, 2, 27, 22, 300, 560, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every answer hides the NPC dialog and some use up the source, so both are set again for
        // each row. Otherwise a later row would pass or fail on what an earlier one left.
        g_NpcDialog.SetVisible(true);
        g_nTheme = c.theme, g_nStage = c.stage;
        g_NpcWarpSource = 5;
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(c.kind, c.ok);
        const std::vector<Bytes> sent = Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Warp(seq, c.toTheme, c.toStage, c.x, c.y, 0, c.arg));
        EXPECT_EQ(g_NpcWarpSource, c.argAfter);
        EXPECT_FALSE(g_NpcDialog.IsVisible());
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    fixture::DestroyNpcDialog();
}

TEST_F(MessageBoxAnswers, TheTradeAndMatchAnswersSendTheirChoice) {
    StartField();
    struct Case {
        int kind, button;
        uint16_t id;
        uint16_t length;
        std::vector<std::pair<int, int32_t>> ints;  // offset, value
    } cases[] = {
        {37501, 37002, 147, 20, {{12, 1}, {16, -1}}},
        {37501, 37003, 147, 20, {{12, 0}, {16, -1}}},
        {37502, 37005, 156, 16, {{12, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // An item is put on the mouse before each click, so that the -1 checked after request 147
        // must come from the answer.
        g_HeldItem.Set(8010001, 1, 4);
        Mark();
        Answer(c.kind, c.button);
        const std::vector<Bytes> sent = SentOf(c.id, 1);
        ASSERT_EQ(sent.size(), 1u);
        // The first 12 bytes are taken from the sent packet itself, so the comparison below judges
        // the length and the body, where the values not listed in the row must be zero. The
        // header's fixed part is checked on its own afterwards.
        Bytes expected(sent[0].begin(), sent[0].begin() + 12);
        expected.resize(c.length, 0);
        for (const auto& [at, v] : c.ints) Put32(expected, at, v);
        EXPECT_EQ(sent[0], expected);
        // The sequence word is the record row's; id, length and check word are fixed.
        const Bytes header = Header(c.id, c.length, 0);
        EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 8), Bytes(header.begin(), header.begin() + 8));
        if (c.id == 147) {
            EXPECT_EQ(g_HeldItem.nItemID, -1) << "the item on the mouse is let go";
        }
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(MessageBoxAnswers, TheItemQuestionsUseTheSlotTheBoxKept) {
    StartField();
    struct Case {
        int kind, ok;
    } cases[] = {{37532, 37041}, {37539, 37051}, {37556, 37558}, {37557, 37559}, {37563, 37564}, {37574, 37575}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        // The page counts from 1 and the inventory array from 0, so page 2 is m_aInven[1]. The
        // slot is sent as it is: byte 12 must be 2 and byte 13 must be 17.
        g_nUsePage = 2;
        g_MyInfoState.m_aInven[1][17].nItemID = 8010001;
        g_MyInfoState.m_aInven[1][17].sCount = 1;
        Mark();
        fixture::ResetMessageBox();
        // The slot is set after the reset and directly before the click, so the answer reads this
        // number from the box.
        g_MessageBoxDialog.m_nUserValue = 17;
        Answer(c.kind, c.ok);
        const std::vector<Bytes> sent = SentOf(111, 1);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 16u);
        EXPECT_EQ(sent[0][12], 2);
        EXPECT_EQ(sent[0][13], 17);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    g_nUsePage = -1;
}

// The first question keeps slot 7 and is cancelled, the second keeps slot 9 and is accepted. Had
// the 7 outlived the cancel, it could go out in byte 13 in place of the 9.
TEST_F(MessageBoxAnswers, ACancelGivesUpTheSlotItsQuestionKeptSoTheNextQuestionKeepsItsOwn) {
    StartField();
    struct Case {
        int kind, cancel;
    } cases[] = {{37556, 37036}, {37600, 31003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancel);
        fixture::ResetMessageBox();
        g_nUsePage = 2;
        // Both start with values that differ from the cleared ones, so that the -1 and 0xFF after
        // the cancel of kind 37600 can be told from values that were there before.
        SelectedPlayerIndex = 12;
        g_PendingUseItem.Set(8010001, 2, 5);
        Show(u"first question", c.kind, 1, 0, 0, 7);
        ASSERT_TRUE(fixture::MessageBoxShows(c.kind));
        ClickOn(BoxButton(c.cancel));
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        if (c.cancel == 31003) {
            EXPECT_EQ(SelectedPlayerIndex, -1);
            EXPECT_EQ(g_PendingUseItem.nPage, 0xFF);
            EXPECT_EQ(g_PendingUseItem.nSlot, 0xFF);
        }
        // The mark comes after the cancel, so the one request expected below is that of the second
        // question.
        Mark();
        Show(u"second question", 37556, 1, 0, 0, 9);
        ClickOn(BoxButton(37558));
        const std::vector<Bytes> sent = SentOf(111, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][12], 2);
        EXPECT_EQ(sent[0][13], 9) << "the second question's own slot";
    }
    // The TearDown above does not cover these two, so the test puts them back itself.
    g_PendingUseItem.Reset();
    SelectedPlayerIndex = 0;
}

TEST_F(MessageBoxAnswers, ThePartyAcceptIsRefusedDuringWarsMatchesAndWarFieldsElseSent) {
    StartField();
    struct Case {
        int war;
        bool match, warField;
        int theme, stage, refusal;
    } cases[] = {
        {1, false, false, 2, 1, 1061054}, {2, false, false, 2, 1, 1061054}, {0, true, false, 10, 21, 1063036},
        {0, false, true, 10, 41, 1065197},  {0, false, false, 305, 0, 1065207}, {0, false, false, 2, 1, 0},
    };
    // War states 1 and 2 refuse even on the neutral map. With state 0 the place decides: theme 10
    // stage 21, theme 10 stage 41 and theme 305 each have a refusal of their own. In the last row
    // nothing refuses, and request 156 carries 1 where the declining button 37005 sends 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        g_MyInfoState.m_nGuildWarState = c.war;
        g_nTheme = c.theme, g_nStage = c.stage;
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(37502, 37004);
        if (c.refusal) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), Text(c.refusal));
            EXPECT_TRUE(SentOf(156).empty());
            // A refused row ends here: its notice box is still open, so the check below for a
            // closed box would not hold for it.
            continue;
        }
        Bytes want = Header(156, 16, seq);
        want.resize(16, 0);
        Put32(want, 12, 1);
        const std::vector<Bytes> sent = SentOf(156, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], want);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(MessageBoxAnswers, TheHeldItemIsPutBackWhereItCameFrom) {
    StartField();
    g_HeldItem.Set(8010001, 3, 4);
    const uint32_t seq = g_PacketSeq;
    Answer(37527, 37034);
    Bytes want = Header(108, 20, seq);
    want.resize(20, 0);
    // Page 3 and slot 4, where the item was taken from, go into bytes 12 and 13, and the next two
    // bytes are both 99. The last four stay zero from the resize. An answer that let go of the
    // item before reading its place would fail here.
    want[12] = 3, want[13] = 4, want[14] = 99, want[15] = 99;
    const std::vector<Bytes> sent = SentOf(108, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MessageBoxAnswers, TheTeleportQuestionUsesTheFirstMovableItemOfItsOrder) {
    StartField();
    auto& page3 = g_MyInfoState.m_aInven[2];
    // The three items make the order of groups differ from the order of slots. Slot 1 comes first
    // in the page but belongs to the last group, and slot 5 has the first group but is locked. The
    // search must settle on slot 2, so the request names page 3, slot 2.
    page3[1].nItemID = 8890182;  // of the last group
    page3[2].nItemID = 8860111;  // of the second
    page3[5].nItemID = 8890200;  // of the first, but it may not move
    // The lock is written through its byte offset in the item record. If the layout of that record
    // changes, the 38 has to follow.
    reinterpret_cast<uint8_t*>(&page3[5])[38] = 1;
    g_bTeleportItemUsed = 0;
    Answer(37604, 37605);
    const std::vector<Bytes> sent = SentOf(111, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], 2);
    EXPECT_EQ(g_bTeleportItemUsed, 1);
    EXPECT_EQ(g_nMessageBoxKind, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // Nothing to take: nothing is sent, the box still closes.
    fixture::ResetMyInfoState();
    g_bTeleportItemUsed = 0;
    Mark();
    Answer(37604, 37605);
    EXPECT_TRUE(SentOf(111).empty());
    EXPECT_EQ(g_bTeleportItemUsed, 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MessageBoxAnswers, TheWarDeclarationNamesTheKeptGuildUnlessALocalTestRefuses) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    CGUIDialog* shop = MakeDialog(15000, 700, 500, 100, 100);
    struct Case {
        const char* what;
        bool shopShown;
        int theme, stage;
        int notice;       // 0: sent
        uint8_t byte22;  // of the sent record
    } cases[] = {
        {"sent", false, 2, 1, 0, 0},
        {"sent from theme 10 stage 6", false, 10, 6, 0, 1},
        {"the shop open", true, 2, 1, 1040007, 0},
        {"theme 20 stage 70", false, 20, 70, 1061005, 0},
        {"theme 3 stage 70", false, 3, 70, 1061009, 0},
    };
    // This count rises for sent rows alone, since a refused declaration goes no further than its
    // notice. That differs from the invitation above, where a refusal is itself sent.
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceWarQuestion(shop, c.shopShown, c.theme, c.stage);
        // The flag is cleared for each row, so that a 1 afterwards shows that this row sent its
        // declaration, and a 0 that its refusal left the flag alone.
        g_GuildWarValues.bDeclarePending = 0;
        std::memset(g_AskedNames.szNamed3160, 0, sizeof g_AskedNames.szNamed3160);
        std::memcpy(g_AskedNames.szNamed3160, u"Rivals", 12);
        Answer(37587, 37588);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        if (c.notice) {
            const int slot = NoticeSlot(Text(c.notice));
            ASSERT_GE(slot, 0);
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFFu, 0xFF0000u);
            EXPECT_EQ(g_SystemMsg.GetLife(slot), 1000);
            EXPECT_EQ(g_GuildWarValues.bDeclarePending, 0);
            continue;
        }
        const std::vector<Bytes> sent = MessengerSent(3400, ++n);
        ASSERT_EQ(sent.size(), n);
        // The name follows the opcode directly at byte 2 and its field ends before byte 22. That
        // byte is 1 for the declaration made from theme 10 stage 6 and 0 for the one from theme 2
        // stage 1.
        Bytes expected(24, 0);
        expected[0] = 3400 & 0xFF, expected[1] = 3400 >> 8;
        std::memcpy(expected.data() + 2, "Rivals", 6);
        expected[22] = c.byte22;
        EXPECT_EQ(sent.back(), expected);
        EXPECT_EQ(g_GuildWarValues.bDeclarePending, 1);
    }
    // The refusals sent nothing.
    EXPECT_EQ(messenger.RequestsOf(3400).size(), 2u);
    shop->SetVisible(false);
    g_GuildWarValues.bDeclarePending = 0;
    std::memset(g_AskedNames.szNamed3160, 0, sizeof g_AskedNames.szNamed3160);
}

TEST_F(MessageBoxAnswers, TheGuildLeaveAndItsQuestionGoToTheMessenger) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    // The flag starts at 0, so the 1 found after the click must have been set by the leave answer.
    g_GuildWarValues.bAnswerPending = 0;
    Answer(37589, 37590);
    const std::vector<Bytes> leave = MessengerSent(3402, 1);
    ASSERT_EQ(leave.size(), 1u);
    // The leave request is the bare opcode, two bytes long. The answers to 37594 are eight: the
    // opcode, two zero bytes and the choice at 4, which is 0 for button 37595 and 1 for 37596.
    EXPECT_EQ(leave[0], (Bytes{3402 & 0xFF, 3402 >> 8}));
    EXPECT_EQ(g_GuildWarValues.bAnswerPending, 1) << "the flag the messenger's answer clears";
    Answer(37594, 37595);
    Answer(37594, 37596);
    const std::vector<Bytes> answers = MessengerSent(3403, 2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (Bytes{3403 & 0xFF, 3403 >> 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(answers[1], (Bytes{3403 & 0xFF, 3403 >> 8, 0, 0, 1, 0, 0, 0}));
    g_GuildWarValues.bAnswerPending = 0;
    // Request 331 of kind 37608 is the header alone.
    Mark();
    // This answer goes to the field server and not to the messenger, which is why it is marked and
    // read through SentOf.
    Answer(37608, 37610);
    const std::vector<Bytes> sent = SentOf(331, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
}

// Level 5 still travels and level 6 is refused, so the limit itself is included. The trip is free,
// and its argument is a fixed 1: SetUp left the kept source at 0.
TEST_F(MessageBoxAnswers, TheBeginnersWarpIsForLevelFiveAndBelow) {
    StartField();
    g_MyInfoState.m_byLevel = 5;
    const uint32_t seq = g_PacketSeq;
    Answer(37507, 37014);
    const std::vector<Bytes> sent = SentOf(133, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Warp(seq, 99, 1, 948, 782, 0, 1));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_MyInfoState.m_byLevel = 6;
    Mark();
    Answer(37507, 37014);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1011012));
    EXPECT_TRUE(SentOf(133).empty());
}

// The fixture starts with a cleared inventory and no item is added, so the condition of free room
// is met. The request is the 12-byte header with no body.
TEST_F(MessageBoxAnswers, TheGiftAnswerAsksForTheGiftWithRoomInTheInventory) {
    StartField();
    Answer(37522, 37024);
    const std::vector<Bytes> sent = SentOf(2050, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MessageBoxAnswers, TheCharacterSelectAnswersSendRequest14WithTheSelectedCharacter) {
    fixture::LoopbackCharSelPeer charsel;
    // No answers: a reply would change the scene's selection under the test.
    charsel.SetReplies(14, {});
    ASSERT_TRUE(ConnectCharSel(charsel));
    const int saved = g_MyCharSelect.m_nSelectedSlot;
    g_MyCharSelect.m_nSelectedSlot = 2;
    struct Case {
        int kind, button;
        int32_t choice;
    } cases[] = {{31106, 31007, 0}, {31117, 31011, 1}};
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The slot is set again for each row, so the second request does not depend on what the
        // first answer did to the selection.
        g_MyCharSelect.m_nSelectedSlot = 2;
        Answer(c.kind, c.button);
        // The request travels through a real loopback socket, so the peer has to be given time to
        // receive it. The exact count after the wait then rules out a second request from the same
        // click.
        ASSERT_TRUE(charsel.WaitRequests(++n, 3000));
        const auto sent = charsel.Requests();
        ASSERT_EQ(sent.size(), n);
        const Bytes& r = sent.back().packet;
        ASSERT_EQ(r.size(), 20u);
        EXPECT_EQ(r[2] | r[3] << 8, 14);
        EXPECT_EQ(r[4] | r[5] << 8, 20);
        // After the header come two 32-bit values, the selected slot and the choice. For button
        // 31011 with slot 2 these are 2 and 1, which gives 12 + 8 = 20 bytes.
        Bytes body(r.begin() + 12, r.end());
        Bytes want(8, 0);
        Put32(want, 0, 2);
        Put32(want, 4, c.choice);
        EXPECT_EQ(body, want);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    g_MyCharSelect.m_nSelectedSlot = saved;
    // The connection is closed while the peer still exists, as the peer is destroyed at the end of
    // this scope.
    g_CharSelServer.Disconnect();
}

TEST_F(MessageBoxAnswers, TheDeletionNoticeAnswerHidesTheBoxAndStartsTheGame) {
    const int savedIndex = g_MyCharSelect.m_nServerIndex, savedMirror = g_MyCharSelect.m_nServerMirror;
    for (const bool sameServer : {true, false}) {
        SCOPED_TRACE(sameServer);
        // Index and mirror agree in the first round (3 and 3) and differ in the second (3 and 4).
        // The box must close in both, but sound 548 may be heard in the first alone.
        g_MyCharSelect.m_nServerIndex = 3;
        g_MyCharSelect.m_nServerMirror = sameServer ? 3 : 4;
        // The recorder is created anew in each round, so the sound of the first one can't count
        // for the second.
        fixture::ListSounds sounds;
        Answer(31116, 31010);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        // The start's sound: its own first step, taken only for the server the scene shows.
        EXPECT_EQ(sounds.Played(548), sameServer);
    }
    g_MyCharSelect.m_nServerIndex = savedIndex, g_MyCharSelect.m_nServerMirror = savedMirror;
}

TEST_F(MessageBoxAnswers, TheRelationProposalIsAnsweredWithItsNameAndNumber) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    uint8_t* proposal = g_MessengerServer.Community().m_RelationProposal;
    // The proposal record holds the name at byte 2 and the number at byte 24. The answer moves
    // them to 8 and 28, and puts the choice at 4.
    std::memset(proposal, 0, 28);
    std::memcpy(proposal + 2, "Stonehall", 9);
    proposal[24] = 1;
    Answer(37597, 37598);
    // The second click needs the same name again, so answering must leave the proposal in place.
    // The friend and room answers, in contrast, clear theirs.
    Answer(37597, 37599);
    const std::vector<Bytes> sent = MessengerSent(3159, 2);
    ASSERT_EQ(sent.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Bytes want(32, 0);
        want[0] = 3159 & 0xFF, want[1] = 3159 >> 8;
        // The index is also the expected choice: the first button sent 0 and the second 1.
        Put32(want, 4, i);
        std::memcpy(want.data() + 8, "Stonehall", 9);
        Put32(want, 28, 1);
        EXPECT_EQ(sent[i], want) << i;
    }
    std::memset(proposal, 0, 28);
}

TEST_F(MessageBoxAnswers, TheGuildMemberQuestionAsksAboutTheChosenRowAndItsAnswerNamesIt) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    CGUIDialog* guild = MakeDialog(14714, 50, 50, 450, 350);
    guild->SetVisible(true);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(guild->AddListControl(14099, 55, 102, 376, 218, 4, nullptr, 0, 0, &list));
    // The rows serve the cases below: 0 is an ordinary member, 1 has no name, and 2 is the player,
    // spelt differently from the "SELF" set below so that the comparison has to ignore case. The
    // name is in column 2, and a new row is the last one, at GetSize() - 1.
    for (const char16_t* name : {u"Ilse", u"", u"Self"}) {
        list->AddItem(u"grade", 0xFFFFFFFFu, 0, 0);
        list->SetItemText(list->GetSize() - 1, 1, u"40");
        list->SetItemText(list->GetSize() - 1, 2, name);
    }
    std::memcpy(g_MyInfoState.m_szName, u"SELF", 10);
    CGUIButton* ask = AddShownButton(14720, 37554, 600, 500);
    struct Case {
        const char* what;
        int war, grade, row;
        int box, notice;  // what refuses; both 0: the question
    } cases[] = {
        {"a guild war", 1, 10, 0, 0, 1051034},
        {"not the master", 0, 9, 0, 1051045, 0},
        {"no row", 0, 10, -1, 0, 1010201},
        {"no name", 0, 10, 1, 1051041, 0},
        {"own name, any case", 0, 10, 2, 1051088, 0},
        {"a member", 0, 10, 0, 0, 0},
    };
    // The order of the rows matters at the end: the accepted case has to be last, because it
    // leaves the question open for the click after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg{};
        g_MyInfoState.m_nGuildWarState = c.war;
        g_GuildValues.nGrade = c.grade;
        g_GuildValues.nAllianceId = -1;
        list->m_nSelected = c.row;
        ClickOn(ask);
        // Refusals come in two forms. A notice leaves no box at all, while the others open the
        // notice box of kind 31102 in place of the question.
        if (c.notice) {
            EXPECT_GE(NoticeSlot(Text(c.notice)), 0);
            EXPECT_FALSE(fixture::MessageBoxShown());
        } else if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), Text(c.box));
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(37553));
            EXPECT_EQ(fixture::MessageBoxText(), u"Ilse" + Text(1051002));
        }
    }
    // The question's OK names the member, then asks for the member list.
    ClickOn(BoxButton(37555));
    const std::vector<Bytes> named = MessengerSent(3156, 1);
    ASSERT_EQ(named.size(), 1u);
    // The record is the opcode and a name field of 20 bytes. Request 3102 must follow, so that the
    // member list is fetched again after the change.
    Bytes want(22, 0);
    want[0] = 3156 & 0xFF, want[1] = 3156 >> 8;
    std::memcpy(want.data() + 2, "Ilse", 4);
    EXPECT_EQ(named[0], want);
    EXPECT_EQ(MessengerSent(3102, 1).size(), 1u);
    g_MyInfoState.m_nGuildWarState = 0;
    g_GuildValues.nGrade = -1;
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_nMemberGrade = 0;
}

TEST_F(MessageBoxAnswers, TheTwoNameAnswerNeedsBothNamesAndHidesItsDialog) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    CGUIDialog* entry = MakeDialog(14960, 300, 300, 300, 150);
    entry->SetVisible(true);
    CGUIIMEEditBox* first = nullptr;
    CGUIIMEEditBox* second = nullptr;
    ASSERT_TRUE(entry->AddIMEEditBox(14962, u"", 19, 120, 20, 30, 120, 16, true, &first));
    ASSERT_TRUE(entry->AddIMEEditBox(14963, u"", 19, 120, 20, 60, 120, 16, true, &second));
    first->SetText(u"Anna");
    // With the second field still empty the click must change nothing on screen. That it also sent
    // nothing shows below, where the list of 3300 requests holds a single entry after the second
    // click.
    Answer(37650, 37651);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "one name is not enough";
    EXPECT_TRUE(entry->IsVisible());
    second->SetText(u"Bert");
    Answer(37650, 37651);
    const std::vector<Bytes> sent = MessengerSent(3300, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Two name fields of 20 bytes follow the opcode, at 2 and 22, which gives 2 + 20 + 20 = 42.
    Bytes want(42, 0);
    want[0] = 3300 & 0xFF, want[1] = 3300 >> 8;
    std::memcpy(want.data() + 2, "Anna", 4);
    std::memcpy(want.data() + 22, "Bert", 4);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(entry->IsVisible());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace
