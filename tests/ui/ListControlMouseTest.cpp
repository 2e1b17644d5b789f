// The list control's mouse handling through the harness: presses, releases, double clicks,
// Shift and Control, drags and the wheel; the messenger requests 3114 and 3910 through the real
// send path to a loopback messenger server; the channel change's refusals and question; the
// member menus and the friend list's right release.
#include <cstring>
#include <string>

#include "support/GameListFixture.h"
#include "ListControlFixture.h"
#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "core/jWinApp.h"
#include "core/ChannelState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"

namespace {

// Drives a list control with mouse input and checks what it leaves behind: selected and clicked
// rows, row marks, scroll position, menus, message boxes and the bytes that reach a loopback
// server. Input takes two routes: the Press, Release and Click helpers work at screen points,
// while direct HandleMouse calls skip the window and the dialog and expose the return value.
// Outcomes also depend on globals such as the theme, the stage and the channel table, so SetUp
// puts a known state in place and TearDown clears it. A test that expects a request on the wire
// has to call ConnectMessenger before it clicks.
class ListControlMouse : public fixture::ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        fixture::ResetMessageBox();
        g_MyStage.ResetListControlFields();
        // On theme 1, stage 1 none of the map-bound channel refusals applies and the member menus
        // open, so a test that needs another map sets its own pair afterwards.
        g_nTheme = 1, g_nStage = 1;
    }
    // The globals outlive the fixture object, so whatever a test put in them would reach the next
    // one; a Shift left down, for instance, would turn a plain click into a range selection. The
    // base class goes last, since the steps before it still use inherited helpers.
    void TearDown() override {
        g_MessengerServer.Disconnect();
        g_MessengerServer.m_pRecordLog = nullptr;
        Key(plat::VK_SHIFT, false);
        Key(plat::VK_CONTROL, false);
        g_nTheme = g_nStage = 0;
        g_MyStage.ResetListControlFields();
        g_CommunityValues.nFriendCount = 0;
        std::memset(g_MyCharSelect.m_aServerTable, 0, sizeof g_MyCharSelect.m_aServerTable);
        g_MyCharSelect.SetChannelIndex(-1);
        g_szLetterSubject[0] = 0;
        ListControlTest::TearDown();
    }
    // Follows the order in which Windows reports a double click: down, up, double click, up. The
    // second button-down arrives as WM_LBUTTONDBLCLK, so the list sees the first press as an
    // ordinary selection before the double click.
    void DoubleClick(int x, int y) {
        Press(x, y);
        Release(x, y);
        plat::win::Post(m_wnd, plat::WM_LBUTTONDBLCLK, 0, plat::win::MakeLParam(x, y));
        Pump();
        Release(x, y);
    }
    // The messenger connection on a window of the test that stands for the client's own.
    bool ConnectMessenger(fixture::LoopbackMessengerPeer& peer) {
        const plat::win::Wnd msgWnd = m_messengerWnd.Create();
        if (!msgWnd) return false;
        // The application's window handle is replaced only while Connect runs and is put back on
        // both outcomes, so the rest of the test sees the handle it started with.
        const plat::win::Wnd saved = g_pWinApp->m_hWnd;
        g_pWinApp->m_hWnd = msgWnd;
        const bool ok = g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str());
        g_pWinApp->m_hWnd = saved;
        // A successful Connect is not yet enough to send. Messages are pumped for up to 5000 ms
        // until CanSend holds, and a timeout makes the whole call return false.
        return ok && fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // Held by the fixture and not by ConnectMessenger, so the window lasts as long as the
    // connection: TearDown disconnects before the members are destroyed.
    fixture::MessengerWindowProbe m_messengerWnd;
};

TEST_F(ListControlMouse, APressSelectsTheRowUpToOnePastThePageAndASecondPressDeselects) {
    // The page is (100 + 2) / 22 = 4 whole rows, at positions 0 to 3. The row at position 4 is
    // only partly visible, yet a press on it must still select.
    CGUIListControl* l = MakeList(30000, 30001, {100}, 200, 100);  // four rows and part of a fifth
    AddRows(l, {u"a", u"b", u"c", u"d", u"e", u"f"});
    ASSERT_EQ(l->m_ScrollBar.GetPageSize(), 4);
    Click(RowX(l), RowY(l, 4));
    EXPECT_EQ(l->m_nSelected, 4) << "row = position + page is accepted";
    EXPECT_EQ(l->m_nClickedRow, 4);
    EXPECT_FALSE(l->m_bDrag) << "the release ends the drag";
    Click(RowX(l), RowY(l, 4));
    EXPECT_EQ(l->m_nSelected, -1);
    EXPECT_EQ(l->m_nClickedRow, 4) << "the clicked row keeps the old row";
    // With the scroll position at 1, the press at visible position 4 means row 1 + 4 = 5. Row 2 is
    // selected beforehand so that the press changes the selection and doesn't toggle it off.
    l->m_nSelected = 2;
    l->m_ScrollBar.SetTrackPos(1);
    Click(RowX(l), RowY(l, 4));
    EXPECT_EQ(l->m_nSelected, 5) << "from the scroll position";

    // For these ids the second press on the selected row does not deselect, unlike the ordinary
    // list above. The dialog id is derived from the list id so that each round gets a dialog of
    // its own.
    for (int id : {28014, 28016, 28018, 71349, 71355, 24342, 800101}) {
        CGUIListControl* k = MakeList(40000 + id % 1000, id, {100}, 200, 88);
        AddRows(k, {u"a", u"b"});
        k->HandleMouse(plat::WM_LBUTTONDOWN, RowX(k), RowY(k, 1), 0, 0);
        k->HandleMouse(plat::WM_LBUTTONDOWN, RowX(k), RowY(k, 1), 0, 0);
        EXPECT_EQ(k->m_nSelected, 1) << id << " keeps its row selected";
    }
}

TEST_F(ListControlMouse, TheListsChosenByTheirRadioButtonsRefusePressesAndReleases) {
    // A refused press returns false and leaves the selection at -1. The release is refused as
    // well, except for 71991, which takes the release although it refused the press.
    for (int id : {70401, 24122, 24145, 70307, 24164, 24171, 70351, 24178, 49224, 49237, 70676, 70002, 71991, 70817}) {
        CGUIListControl* l = MakeList(50000 + id % 1000, id, {100}, 200, 88);
        AddRows(l, {u"a", u"b"});
        EXPECT_FALSE(l->HandleMouse(plat::WM_LBUTTONDOWN, RowX(l), RowY(l, 1), 0, 0)) << id;
        EXPECT_EQ(l->m_nSelected, -1) << id;
        EXPECT_EQ(l->HandleMouse(plat::WM_LBUTTONUP, RowX(l), RowY(l, 1), 0, 0), id == 71991) << id;
    }
}

// The list is 132 high, so all six rows fit on the page and a row's position equals its index. The
// marks are read as a string, x for a marked row and a dot for an unmarked one.
TEST_F(ListControlMouse, ShiftAndControlExtendAndToggleAMultiSelection) {
    CGUIListControl* l = MakeList(30000, 30001, {100}, 200, 132, CGUIListControl::kMultiSelection);
    AddRows(l, {u"a", u"b", u"c", u"d", u"e", u"f"});
    auto marks = [&] {
        std::string m;
        for (int i = 0; i < l->GetSize(); ++i) m += l->GetItem(i)->bSelected ? 'x' : '.';
        return m;
    };
    Click(RowX(l), RowY(l, 1));
    EXPECT_EQ(marks(), ".x....");
    // The plain click on row 1 set the anchor. The Shift click on row 4 marks rows 1 to 4 and
    // leaves the anchor at 1, so a further Shift click would extend from the same row.
    Key(plat::VK_SHIFT, true);
    Click(RowX(l), RowY(l, 4));
    Key(plat::VK_SHIFT, false);
    EXPECT_EQ(marks(), ".xxxx.") << "Shift: the anchor to the row";
    EXPECT_EQ(l->m_nSelStart, 1);
    Key(plat::VK_CONTROL, true);
    Click(RowX(l), RowY(l, 2));
    Key(plat::VK_CONTROL, false);
    EXPECT_EQ(marks(), ".x.xx.") << "Control toggles the row";
    Click(RowX(l), RowY(l, 5));
    EXPECT_EQ(marks(), ".....x") << "a plain press: that row alone";
    EXPECT_EQ(l->GetSelectedIndex(-1), 5);
}

// The page holds (88 + 2) / 22 = 4 of the 20 rows, so the scroll position can go up to 16 and none
// of the values checked here is cut off at an end.
TEST_F(ListControlMouse, DraggingAboveTheFirstRowScrollsUpAndTheWheelScrollsThreeLinesANotch) {
    CGUIListControl* l = MakeList(30000, 30001, {100}, 200, 88);
    for (int i = 0; i < 20; ++i) l->AddItem(u"r", 0xFFFFFFFFu, 0, 0);
    l->m_ScrollBar.SetTrackPos(10);
    Press(RowX(l), RowY(l, 0));
    EXPECT_EQ(l->m_nSelected, 10);
    EXPECT_TRUE(l->m_bDrag);
    // The moves the list gets while the button is held (above it, the dialog passes none on).
    auto move = [&](int y) { return l->HandleMouse(plat::WM_MOUSEMOVE, RowX(l), y, 0, 0); };
    // A move above the text area scrolls by one row however far away the mouse is, and the
    // selection follows to the new top row: 10 becomes 9, then 8.
    EXPECT_FALSE(move(l->m_rcText.top - 30));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 9);
    EXPECT_EQ(l->m_nSelected, 9);
    move(l->m_rcText.top - 31);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 8) << "one row per move";
    // Back inside the page nothing scrolls; the selection is the scroll position plus the row
    // under the mouse, 8 + 2 = 10.
    move(RowY(l, 2));
    EXPECT_EQ(l->m_nSelected, 10);
    // Below the page the position goes from 8 to 9 and the selection goes to the last whole row, 9
    // + 4 - 1 = 12.
    move(l->m_rcText.bottom + 30);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 9) << "below the page: down one";
    EXPECT_EQ(l->m_nSelected, 12) << "the last row of the new page";
    Release(RowX(l), RowY(l, 2));
    EXPECT_FALSE(l->m_bDrag);
    move(l->m_rcText.top - 30);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 9) << "no drag after the release";

    auto wheel = [&](int delta) {
        // The wheel distance travels in the high word of wParam. The cast to 16 bits first keeps a
        // negative distance intact: -240 becomes 0xFF10 and no sign bits spill over.
        const uintptr_t wp = static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16;
        return l->HandleMouse(plat::WM_MOUSEWHEEL, RowX(l), RowY(l, 1), wp, 0);
    };
    EXPECT_TRUE(wheel(120));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 6) << "-(120 / 120) x 3 lines";
    // A distance of -240 is two notches toward the end: 6 + 2 x 3 = 12. The 119 that follows is
    // less than one notch, and 119 / 120 gives 0, so the position stays.
    wheel(-240);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 12);
    wheel(119);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 12) << "the division truncates toward zero";
}

TEST_F(ListControlMouse, WithNoRowHeightEveryPressIsRefusedAndADragScrollsUp) {
    CGUIListControl* l = MakeList(30000, 30001, {100}, 200, 88);
    AddRows(l, {u"a", u"b", u"c", u"d", u"e", u"f", u"g"});
    l->m_ScrollBar.SetTrackPos(3);
    // The height is cleared after MakeList has laid the list out, so the page size is still the
    // one worked out from rows of 22. A row can't be found by dividing by this height.
    l->m_nItemHeight = 0;
    EXPECT_FALSE(l->HandleMouse(plat::WM_LBUTTONDOWN, RowX(l), RowY(l, 0), 0, 0));
    // The drag flag is set by hand because the refused press never starts one. The move is 40
    // pixels inside the text area and still scrolls up by one, from 3 to 2.
    l->m_bDrag = true;
    l->HandleMouse(plat::WM_MOUSEMOVE, RowX(l), l->m_rcText.top + 40, 0, 0);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 2);
}

TEST_F(ListControlMouse, ADoubleClickOnAContactSendsRequest3114WithTheEarlierRowsName) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer));
    auto& records = fixture::MessengerRecords();
    records.clear();
    CGUIDialog* d = MakeDialog(CGUIListControl::kMessengerDialog, 100, 100, 500, 300);
    CGUIListControl* a = MakeList(d, 14100, {35, 95}, 150, 110);
    CGUIListControl* b = MakeList(d, 14102, {35, 95}, 150, 110);
    // The second list is moved to the right of the first. Both are 150 wide, so they span 10 to
    // 160 and 200 to 350 in the dialog and a click can hit just one of them.
    b->SetLocation(200, 20);
    b->UpdateRects();
    const char16_t* names[3] = {u"Ann", u"\uAC00Bo", u"A-name-of-twenty-two"};
    for (const char16_t* n : names) {
        b->AddItem(u"12", 0xFFFFFFFFu, 0, 1);
        b->SetItemText(b->GetSize() - 1, 1, n);
    }
    AddRows(a, {u"x"});
    // Row 1 is selected first, and the lone double click then lands on row 2. The two rows have
    // different names, so the bytes received show which row the request was built from.
    Click(RowX(b), RowY(b, 1));
    ASSERT_EQ(b->m_nSelected, 1);
    // The double click message alone: the row held before it is row 1.
    plat::win::Post(m_wnd, plat::WM_LBUTTONDBLCLK, 0, plat::win::MakeLParam(RowX(b), RowY(b, 2)));
    Pump();
    Release(RowX(b), RowY(b, 2));
    EXPECT_EQ(a->m_nSelected, -1);
    EXPECT_EQ(b->m_nSelected, -1) << "both lists end unselected";
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !peer.RequestsOf(3114).empty(); }, 5000));
    const auto sent = peer.RequestsOf(3114);
    ASSERT_EQ(sent.size(), 1u);
    // The record is 22 bytes: the request number in two bytes, low byte first, then a name field
    // of 20 bytes filled up with zeros.
    ASSERT_EQ(sent[0].record.size(), 22u);
    EXPECT_EQ(sent[0].record[0] | sent[0].record[1] << 8, 3114);
    // "\uAC00" is 0xB0 0xA1 in code page 949.
    const std::vector<uint8_t> name(sent[0].record.begin() + 2, sent[0].record.end());
    std::vector<uint8_t> want(20, 0);
    const uint8_t text[] = {0xB0, 0xA1, 'B', 'o'};
    std::memcpy(want.data(), text, sizeof text);
    EXPECT_EQ(name, want) << "the earlier row's second column";
    ASSERT_EQ(records.size(), 1u);

    // A whole double click (the first click selects the row), then a long name cut to 19 bytes.
    DoubleClick(RowX(b), RowY(b, 2));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.RequestsOf(3114).size() == 2; }, 5000));
    const auto cut = peer.RequestsOf(3114)[1].record;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cut.data() + 2)), "A-name-of-twenty-tw");
    EXPECT_EQ(cut[21], 0);
    // No row held before the message: nothing is sent.
    plat::win::Post(m_wnd, plat::WM_LBUTTONDBLCLK, 0, plat::win::MakeLParam(RowX(b), RowY(b, 0)));
    Pump();
    // The condition is never true, so this pumps for the full 200 ms and gives an unwanted request
    // time to arrive before the count is checked.
    fixture::PumpMessagesUntil([] { return false; }, 200);
    EXPECT_EQ(peer.RequestsOf(3114).size(), 2u);
    EXPECT_EQ(a->m_nSelected, -1);
    EXPECT_EQ(b->m_nSelected, -1);
}

TEST_F(ListControlMouse, APressOnAnUnreadLetterSendsRequest3910AndCopiesTheSubject) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer));
    CGUIDialog* d = MakeDialog(71300, 100, 100, 600, 400);
    CGUIListControl* in = MakeList(d, 71349, {60, 80, 60}, 250, 110);
    CGUIListControl* out = MakeList(d, 71355, {60, 80, 60}, 250, 110);
    out->SetLocation(300, 20);
    out->UpdateRects();
    // The third argument is the letter's key and the fourth its state, where 0 is unread and 1
    // read. Only the unread letters here lead to a request.
    in->AddItemEx(u"0101", u"Hello there", 0x01020304, 0, 0, 0xFFFFFFFFu, 0);
    in->AddItemEx(u"0102", u"Read one", 7, 1, 0, 0xFFFFFFFFu, 0);
    out->AddItemEx(u"0103", u"Sent", -2, 0, 0, 0xFFFFFFFFu, 0);

    // Press and release are kept apart to show that the subject is copied by the press, before the
    // release changes the letter's state.
    Press(RowX(in), RowY(in, 0));
    EXPECT_EQ(std::u16string(g_szLetterSubject), u"Hello there");
    Release(RowX(in), RowY(in, 0));
    EXPECT_EQ(in->GetItem(0)->nState, 1) << "the release marks it read";
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.RequestsOf(3910).size() == 1; }, 5000));
    // 3910 is 0x0F46, sent as 46 0F and followed by two zero bytes. The key 0x01020304 comes next,
    // low byte first, and the byte at offset 9 is the box, 0 for received letters.
    const std::vector<uint8_t> want = {0x46, 0x0F, 0, 0, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0};
    EXPECT_EQ(peer.RequestsOf(3910)[0].record, want);

    Click(RowX(in), RowY(in, 1));
    EXPECT_EQ(std::u16string(g_szLetterSubject), u"Read one");
    Click(RowX(out), RowY(out, 0));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.RequestsOf(3910).size() == 2; }, 5000));
    // The key -2 goes out as FE FF FF FF, so negative keys keep all their 32 bits.
    const std::vector<uint8_t> sentBox = {0x46, 0x0F, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0};
    EXPECT_EQ(peer.RequestsOf(3910)[1].record, sentBox) << "box 1 for the sent letters";
    fixture::PumpMessagesUntil([] { return false; }, 100);
    EXPECT_EQ(peer.RequestsOf(3910).size(), 2u) << "the read letter sent nothing";
}

TEST_F(ListControlMouse, AChannelReleaseRunsTheRefusalsInOrderThenAsksForTheChannel) {
    auto rows = fixture::NumberedTexts({1065009, 150002, 150003, 1150067, 1063026, 1065207, 1065046, 1074285});
    rows.push_back({100035, "channel %d?"});
    fixture::ScopedTextTables texts{rows, {}};
    CGUIListControl* l = MakeList(28006, 28007, {40}, 200, 110);
    for (int i = 0; i < 3; ++i) l->AddItem(u"ch", 0xFFFFFFFFu, 0, 0);
    g_MyCharSelect.SetServerIndex(2);
    g_MyCharSelect.SetChannelIndex(0);
    // Fills one row of server 2, the server index chosen above. A capacity of -5 is stored as
    // 65531; the refusal expected for it needs a signed reading, since 0 users of 65531 would pass
    // the 90 percent limit.
    auto channel = [](int row, uint8_t state, uint32_t users, int16_t capacity) {
        _CHANNEL_INFO* c = g_MyCharSelect.Channel(2, row);
        c->byState = state;
        c->dwUsers = users;
        c->wCapacity = static_cast<uint16_t>(capacity);
    };
    struct Case {
        const char* what;
        int theme, stage, row;
        uint8_t state;
        uint32_t users;
        int16_t capacity;
        bool serverWar;
        int text;  // 0: the question
    };
    // The cases come in pairs around a limit: stage 28 is refused and stage 29 is asked about, and
    // 90 of 100 users is full while 89 is not. Channel 0 is the current one, so the other cases
    // use row 1 or 2.
    const Case cases[] = {
        {"WhisperOfMonster field", 103, 12, 1, 1, 1, 100, false, 1065009},
        {"the current channel", 1, 1, 0, 1, 1, 100, false, 150002},
        {"not open", 1, 1, 1, 2, 1, 100, false, 150003},
        {"theme 100 stage 41", 100, 41, 1, 1, 1, 100, false, 1150067},
        {"theme 104", 104, 1, 1, 1, 1, 100, false, 1150067},
        {"theme 15 stage 28", 15, 28, 1, 1, 1, 100, false, 1063026},
        {"theme 15 stage 29", 15, 29, 1, 1, 1, 100, false, 0},
        {"the server war", 301, 1, 1, 1, 1, 100, true, 1065207},
        {"theme 102", 102, 1, 1, 1, 1, 100, false, 1065046},
        {"90 percent", 1, 1, 1, 1, 90, 100, false, 150003},
        {"89 percent", 1, 1, 1, 1, 89, 100, false, 0},
        {"no capacity", 1, 1, 1, 1, 0, 0, false, 150003},
        {"a negative capacity", 1, 1, 2, 1, 0, -5, false, 150003},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        g_nTheme = c.theme, g_nStage = c.stage;
        channel(c.row, c.state, c.users, c.capacity);
        // Cleared so that the checks below can tell a refusal, which leaves the number at 0, from
        // a question, which stores the row plus one.
        g_nChannelNumber = 0;
        // Without this a press on the row selected by the case before would deselect it, and the
        // release would have no channel to work on.
        l->m_nSelected = -1;
        // Straight to the list: the box of the case before took the window's focus.
        EXPECT_TRUE(l->HandleMouse(plat::WM_LBUTTONDOWN, RowX(l), RowY(l, c.row), 0, 0));
        EXPECT_TRUE(l->HandleMouse(plat::WM_LBUTTONUP, RowX(l), RowY(l, c.row), 0, 0));
        ASSERT_TRUE(fixture::MessageBoxShown()) << c.what;
        // Refusals appear in box 31102 and the question in box 28008. Row 1 gives "channel 2?"
        // because channels are shown counting from 1.
        if (c.text) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.what;
            EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.text)) << c.what;
            EXPECT_EQ(g_nChannelNumber, 0) << c.what;
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(28008)) << c.what;
            EXPECT_EQ(fixture::MessageBoxText(), u"channel 2?") << c.what;
            EXPECT_EQ(g_nChannelNumber, c.row + 1) << c.what;
        }
        channel(c.row, 1, 1, 100);
    }
}

TEST_F(ListControlMouse, MemberListsOpenTheirMenuAtTheMouseByTheMenuRule) {
    CGUIDialog* menu = MakeDialog(28019, 0, 0, 80, 60);
    menu->SetVisible(false);
    CGUIListControl* l = MakeList(28015, 28014, {100}, 200, 220);
    for (int i = 0; i < 9; ++i) l->AddItem(u"m", 0xFFFFFFFFu, 0, 0);
    struct Case {
        int row, dy;
    };
    // The expected shifts fit 16 pixels upward for each row past row 5: row 6 gives (6 - 5) x 16 =
    // 16 and row 8 gives (8 - 5) x 16 = 48. Sideways the menu is centred on the mouse, half of its
    // width of 80 to the left.
    for (const Case& c : {Case{2, 0}, Case{5, 0}, Case{6, -16}, Case{8, -48}}) {
        // Hidden again for each case, since a menu still open from the case before would satisfy
        // the visibility check by itself.
        menu->SetVisible(false);
        l->m_nSelected = -1;
        const int x = RowX(l) + 7, y = RowY(l, c.row);
        Click(x, y);
        ASSERT_TRUE(menu->m_bVisible) << c.row;
        EXPECT_EQ(menu->m_x, x - 40) << c.row;
        EXPECT_EQ(menu->m_y, y + c.dy) << c.row;
        EXPECT_EQ(menu->m_rcBoundingBox.left, x - 40);
        EXPECT_TRUE(menu->m_bFocus);
        EXPECT_EQ(g_MyStage.m_sPopupRow, c.row);
    }
    g_nTheme = 102;
    menu->SetVisible(false);
    l->m_nSelected = -1;
    Click(RowX(l), RowY(l, 1));
    EXPECT_FALSE(menu->m_bVisible) << "not in theme 102";
}

TEST_F(ListControlMouse, ARightReleaseOnTheFriendListOpensItsMenuOnlyForOneMarkedRow) {
    fixture::ScopedTextTables texts{fixture::NumberedTexts({1044061}), {}};
    CGUIDialog* menu = MakeDialog(71322, 0, 0, 60, 40);
    menu->SetVisible(false);
    CGUIListControl* l = MakeList(71300, 71312, {100}, 200, 132);
    for (int i = 0; i < 5; ++i) l->AddItem(u"f", 0xFFFFFFFFu, 0, 0);
    // Only the first four of the five rows count as friends, so row 4 lies outside the range in
    // which marks are counted.
    g_CommunityValues.nFriendCount = 4;
    Click(RowX(l), RowY(l, 1));
    Click(RowX(l), RowY(l, 3));
    ASSERT_TRUE(l->GetItem(1)->bSelected && l->GetItem(3)->bSelected) << "each press toggles its row's mark";
    // The third argument makes this a right release. With rows 1 and 3 both marked it brings up
    // message 1044061 and no menu.
    Release(RowX(l), RowY(l, 3), true);
    EXPECT_FALSE(menu->m_bVisible);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1044061));

    fixture::ResetMessageBox();
    Click(RowX(l), RowY(l, 1));  // unmarks row 1
    l->GetItem(4)->bSelected = true;  // past the member count: not counted
    // Rows 3 and 4 are marked now, but only row 3 is below the friend count of 4. That leaves one
    // counted mark, so the menu opens and row 3 is stored for it.
    Release(RowX(l), RowY(l, 3), true);
    EXPECT_TRUE(menu->m_bVisible);
    EXPECT_EQ(g_MyStage.m_sMarkedRow, 3);
    EXPECT_FALSE(fixture::MessageBoxShown());

    // A press on the list while its menu is up hides the menu.
    Press(RowX(l), RowY(l, 0));
    EXPECT_FALSE(menu->m_bVisible);
    Release(RowX(l), RowY(l, 0));
}

TEST_F(ListControlMouse, ASelectionInOneContactListClearsTheOtherOnAMove) {
    CGUIDialog* d = MakeDialog(CGUIListControl::kMessengerDialog, 100, 100, 500, 300);
    CGUIListControl* a = MakeList(d, 14100, {35, 95}, 150, 110);
    CGUIListControl* b = MakeList(d, 14102, {35, 95}, 150, 110);
    b->SetLocation(200, 20);
    b->UpdateRects();
    AddRows(a, {u"1", u"2"});
    AddRows(b, {u"3", u"4"});
    // The selection is set directly, as a click on the second list would already clear the first
    // and hide what the next click does.
    b->m_nSelected = b->m_nClickedRow = 1;
    Click(RowX(a), RowY(a, 0));
    EXPECT_EQ(a->m_nSelected, 0);
    EXPECT_EQ(b->m_nSelected, -1);
    b->m_nSelected = b->m_nClickedRow = 1;
    // A plain move over the first list, with no press, is enough to clear the second one, and it
    // resets the clicked row along with the selected row.
    MouseMove(RowX(a), RowY(a, 1));
    EXPECT_EQ(b->m_nSelected, -1);
    EXPECT_EQ(b->m_nClickedRow, -1);
}

}  // namespace
