// The chat rooms clicked: a room made with its limit, password and title in their fields, the
// limit's bounds, the list's cool-down, the password and title refusals, the remembered member
// row, the member panel's switch sliding the panel out, and a rejoin that keeps the room's whole
// number and never makes a new room.
#include "CommunitySession.h"
#include "gui/CGUIListBox.h"
#include "stage/MyStage.h"

namespace {

using fixture::Bytes;

// Clicks the chat room controls, or calls their handlers directly, and compares messenger records
// 3204 (make or rejoin a room) and 3214 (room list) with ones built byte by byte. The dialogs get
// just the controls a test places, so a control left out is itself a case. Received records pile
// up during a test, so the counts are running totals. Records waits for a number of them to
// arrive, while RecordsSettled sends a marker behind the click and waits for that, which shows
// that nothing more was sent.
class ChatRoomButtons : public fixture::CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    // The options dialog for a new room, as its opener leaves it, with a title and a password.
    CGUIDialog* Options(const std::u16string& title, const std::u16string& password, const std::u16string& limit) {
        CGUIDialog* d = Window(71490, 0, 0, 400, 300);
        StaticOf(d, 71492, limit);
        Box(d, 71493, password, 10, 150);
        Box(d, 71536, title, 10, 180);
        g_bChatRoomCreateMode = true;
        return d;
    }
    // The password field at 12 has four bytes and no terminator, so "1234" runs straight into the
    // title at 16. PutText checks no length and the title is written last, so a longer password
    // would lose its tail to the title. Bytes not written stay zero and are compared too.
    static Bytes RoomRequest(int32_t number, int32_t limit, const std::string& password, const std::string& title) {
        Bytes b = Record(3204, 80);
        Put32(b, 4, number);
        Put32(b, 8, limit);
        PutText(b, 12, password);
        PutText(b, 16, title);
        return b;
    }
    fixture::ScopedTextTables m_texts{
        fixture::NumberedTexts({1010087, 1030041, 1030043, 1044010, 1044024, 1010141}), {}};
};

TEST_F(ChatRoomButtons, ARoomIsMadeWithItsLimitPasswordAndTitleInTheirFields) {
    CGUIDialog* d = Options(u"ab", u"12", u"10");
    ClickOn(ButtonOf(d, 71494, 10, 10));  // the limit stays at 10
    EXPECT_EQ(std::u16string(d->GetStatic(71492)->GetText()), std::u16string(u"10"));
    ClickOn(ButtonOf(d, 71496, 60, 10));
    const std::vector<Bytes> sent = Records(3204, 1);
    ASSERT_EQ(sent.size(), 1u);
    // A new room goes out with -1 as its number. The password "12" leaves bytes 14 and 15 zero.
    EXPECT_EQ(sent[0], RoomRequest(-1, 10, "12", "ab"));
    EXPECT_FALSE(d->IsVisible());
}

TEST_F(ChatRoomButtons, TheLimitStaysBetweenTwoAndTen) {
    struct Row {
        const char16_t* shown;
        int button;
        const char16_t* after;
    } rows[] = {{u"2", 71495, u"2"},   {u"3", 71495, u"2"},  {u"0", 71495, u"2"},
                {u"9", 71494, u"10"}, {u"10", 71494, u"10"}, {u"5", 71494, u"6"}};
    CGUIDialog* d = Options(u"ab", u"", u"10");
    CGUIButton* up = ButtonOf(d, 71494, 10, 10);
    CGUIButton* down = ButtonOf(d, 71495, 60, 10);
    for (const Row& r : rows) {
        // The text is set before the click, so no row depends on the one before. The value 0 lies
        // below the range already, and lowering it must bring it up to 2.
        d->GetStatic(71492)->SetText(r.shown);
        ClickOn(r.button == 71494 ? up : down);
        EXPECT_EQ(std::u16string(d->GetStatic(71492)->GetText()), std::u16string(r.after)) << r.button;
    }
    // A hidden dialog is left alone.
    d->SetVisible(false);
    d->GetStatic(71492)->SetText(u"5");
    // Called directly because a hidden dialog cannot be clicked; had the handler acted, 5 would
    // have become 6.
    RaiseChatRoomLimit();
    EXPECT_EQ(std::u16string(d->GetStatic(71492)->GetText()), std::u16string(u"5"));
}

TEST_F(ChatRoomButtons, ARefusedPasswordEmptiesItsBoxAndNothingIsSent) {
    struct Row {
        const char16_t* password;
        bool accepted;
    } rows[] = {{u"1234", true}, {u"12a", false}, {u"1 2", false}, {u"", true}};
    // The records accepted so far: 1 after "1234", still 1 after both refusals, 2 after the empty
    // password.
    size_t made = 0;
    CGUIDialog* d = Options(u"room", u"", u"4");
    CGUIButton* ok = ButtonOf(d, 71496, 60, 10);
    for (const Row& r : rows) {
        const std::u16string password = r.password;
        SCOPED_TRACE(std::string(password.begin(), password.end()));
        // A refusal leaves the message box up and an accepted request closes the options dialog,
        // so both are put back. Otherwise BoxSays could pass on the box of an earlier row.
        g_MessageBoxDialog.SetVisible(false);
        d->SetVisible(true);
        d->GetIMEEditBox(71493)->SetText(r.password);
        ClickOn(ok);
        if (r.accepted) {
            const std::vector<Bytes> sent = Records(3204, ++made);
            ASSERT_EQ(sent.size(), made);
            const std::string field(reinterpret_cast<const char*>(sent.back().data() + 12), 4);
            EXPECT_EQ(field, std::string(password.begin(), password.end()) + std::string(4 - password.size(), '\0'));
        } else {
            EXPECT_TRUE(BoxSays(31102, 1010087));
            EXPECT_TRUE(d->GetIMEEditBox(71493)->m_Buffer.m_text.empty());
            EXPECT_EQ(RecordsSettled(3204).size(), made);
        }
    }
}

TEST_F(ChatRoomButtons, AnEmptyOrFilteredTitleIsRefusedWhileTheTitleBoxIsShown) {
    CGUIDialog* d = Options(u"", u"", u"4");
    ClickOn(ButtonOf(d, 71496, 60, 10));
    EXPECT_TRUE(BoxSays(31102, 1030043));
    EXPECT_TRUE(d->IsVisible());
    EXPECT_TRUE(RecordsSettled(3204).empty());
}

TEST_F(ChatRoomButtons, TheListIsAskedForOnceWithinItsCoolDown) {
    CGUIDialog* list = Window(71300, 0, 0, 400, 300);
    CGUIButton* refresh = ButtonOf(list, 71486, 10, 10);
    ClickOn(refresh);
    ClickOn(refresh);
    std::vector<Bytes> sent = RecordsSettled(3214);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Record(3214, 136));
    EXPECT_EQ(g_nChatRoomListCooldown, kChatRoomListCooldown);
    // The search waits for the same cool-down; once it has run out it sends the text.
    Box(list, 71484, u"fun");
    // This leaves the counter at 1, so the first search must still be held back; the one tick
    // after it brings the counter to 0 and lets the second through.
    for (int i = 0; i < kChatRoomListCooldown - 1; ++i) TickChatRoomListCooldown();
    CGUIButton* search = ButtonOf(list, 71485, 60, 10);
    ClickOn(search);
    EXPECT_TRUE(RecordsSettled(3214).size() == 1u);
    TickChatRoomListCooldown();
    ClickOn(search);
    sent = Records(3214, 2);
    ASSERT_EQ(sent.size(), 2u);
    Bytes want = Record(3214, 136);
    // A search has 1 at offset 4 and its text from 8, where the plain refresh has zeros.
    Put32(want, 4, 1);
    PutText(want, 8, "fun");
    EXPECT_EQ(sent[1], want);
}

TEST_F(ChatRoomButtons, ASearchWithoutItsBoxIsRefused) {
    Window(71300, 0, 0, 400, 300);
    SearchChatRooms();
    EXPECT_TRUE(BoxSays(31102, 1044010));
    EXPECT_EQ(g_nChatRoomListCooldown, 0);
}

TEST_F(ChatRoomButtons, ARowButtonRemembersItsRowAndARowWithoutAMemberDoesNothing) {
    CGUIDialog* room = Window(71542, 0, 0, 700, 400);
    CGUIListControl* members = ListOf(room, 71503, 4, true);
    for (const char16_t* n : {u"a", u"b", u"c", u"d"}) members->AddItem(n, 0xFFFFFFFF, 0, 0);
    // Button 71509 stands for row 3, the last of the four members counted from 0. Button 71510 is
    // one row further, where there is no member, so no box opens and the remembered row stays 3.
    ClickOn(ButtonOf(room, 71509, 600, 10));
    EXPECT_TRUE(BoxSays(71516, 1044024));
    EXPECT_EQ(g_nChatRoomRowAction, 3);
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(ButtonOf(room, 71510, 600, 40));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nChatRoomRowAction, 3);
}

TEST_F(ChatRoomButtons, ThePanelSwitchSlidesTheMemberPanelOpen) {
    CGUIDialog* room = Window(71542, 0, 0, 374, 356);
    ASSERT_TRUE(room->AddStatic(71500, 34, 0, nullptr, 0, false));
    CGUIButton* panelSwitch = ButtonOf(room, 71499, 350, 0);
    CGUIListControl* members = ListOf(room, 71503, 4, false, 353, 125, 284, 225);
    const CGUIControl* slide = room->FindControl(71500);
    ClickOn(panelSwitch);
    EXPECT_TRUE(members->m_bVisible);
    // The cap of 100 steps makes a panel that never arrives fail at the next check instead of
    // hanging the test.
    for (int step = 0; step < 100 && slide->m_x != 332; ++step) g_MyStage.UpdateSidePanels();
    EXPECT_EQ(slide->m_x, 332);
    // The window takes its wide form, in which alone the member list is drawn, the switch at its
    // right edge.
    EXPECT_GE(room->m_width, 666);
    EXPECT_EQ(panelSwitch->m_x, 332 + 311);
    // The switch at the wide window's edge lies inside the window and slides the panel back.
    EXPECT_TRUE(room->ContainsPoint(room->m_x + panelSwitch->m_x + 2, room->m_y + 2));
    ClickOn(panelSwitch);
    for (int step = 0; step < 100 && slide->m_x != 34; ++step) g_MyStage.UpdateSidePanels();
    EXPECT_EQ(slide->m_x, 34);
    EXPECT_TRUE(room->ContainsPoint(room->m_x + 2, room->m_y + 2));
    // Back in its narrow form the window must not catch the mouse at 645, where the switch of the
    // wide form was.
    EXPECT_FALSE(room->ContainsPoint(room->m_x + 332 + 311 + 2, room->m_y + 2));
}

TEST_F(ChatRoomButtons, ARejoinSendsTheRoomsWholeNumberAndNeverMakesANewRoom) {
    // Cut to one byte, 300 would become 44, so this number shows whether the whole value is sent.
    g_MessengerServer.Community().m_RoomNumber = 300;
    g_ChatRoom.byLimit = 6;
    std::memcpy(g_ChatRoom.szPassword, "4321", 4);
    std::memcpy(g_ChatRoom.szTitle, "hall", 4);
    RejoinChatRoom();
    const std::vector<Bytes> sent = Records(3204, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], RoomRequest(300, 6, "4321", "hall"));

    // The room ended: its password is wiped, and a rejoin has no room to ask for.
    CGUIDialog* room = Window(71542, 0, 0, 700, 400);
    CGUIListBox* log = nullptr;
    ASSERT_TRUE(room->AddListBox(71545, 10, 10, 200, 100, nullptr, 0, &log));
    log->AddItem(u"line", 0xFFFFFFFF, 0);
    g_bChatRoomMinimised = g_bChatRoomSecondFlag = true;
    ResetChatRoomState();
    // The explicit size compares all five bytes, so clearing just the first one would not pass.
    EXPECT_EQ(std::string(g_ChatRoom.szPassword, sizeof g_ChatRoom.szPassword), std::string(5, '\0'));
    EXPECT_EQ(g_MessengerServer.Community().m_RoomNumber, -1);
    EXPECT_FALSE(g_bChatRoomMinimised || g_bChatRoomSecondFlag);
    EXPECT_EQ(log->GetSize(), 0);
    // A 3204 record with -1 would ask for a new room, so with the number at -1 the rejoin must
    // send nothing and the total stays at 1.
    RejoinChatRoom();
    EXPECT_EQ(RecordsSettled(3204).size(), 1u);
}

TEST_F(ChatRoomButtons, TheRoomListIsRefusedOnTheMapsWithoutRooms) {
    Window(71300, 0, 0, 400, 300)->SetVisible(false);
    g_nTheme = 102;
    OpenChatRoomList();
    EXPECT_TRUE(NoticeShown(1010141));
    EXPECT_FALSE(FindGameDialog(71300)->IsVisible());
    g_nTheme = 2;
    OpenChatRoomList();
    EXPECT_TRUE(FindGameDialog(71300)->IsVisible());
    EXPECT_EQ(FindGameDialog(71300)->m_nUserValue, 14);
    EXPECT_EQ(Records(3214, 1).size(), 1u);
}

}  // namespace
