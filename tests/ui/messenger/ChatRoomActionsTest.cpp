// The chat rooms' area check with its reasons in order, the options dialog opened to make a
// room or, for the host only, to change it, joining a listed room with or without its
// password, restoring the minimised room window and inviting a player by name.
#include "protocol/MessengerGuild.h"
#include "MessengerActionsSession.h"
#include "platform/Crt.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

#include <memory>

namespace {

using fixture::Bytes;

// Keeps one hidden options dialog and one hidden room window ready for each test. Whether the room
// window is visible is what the tests use to mean being in a room, so a test that needs that state
// shows it itself. The handlers are free functions working on globals, so the tests drive them by
// clicks or direct calls and then read windows, system lines and sent records.
class ChatRoomActions : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        options = Window(71490, 520, 0, 200, 150);
        options->SetVisible(false);
        // The title, the password and the "4" below are stale on purpose: a test that opens the
        // dialog can then tell a real reset from controls that were blank from the start.
        Box(options, 71536, u"old title", 10, 40);
        Box(options, 71493, u"1234", 10, 70);
        StaticOf(options, 71492, u"4");
        ComboIn(options, 71491, 100);
        room = Window(71542, 0, 420, 300, 150);
        room->SetVisible(false);
    }
    // These globals outlive the fixture. The project pointer matters most: a test that stops early
    // at a failed ASSERT has already destroyed its local project by the time this runs, so the
    // global must not keep pointing at it.
    void TearDown() override {
        g_MyInfoState.m_nGuildWarState = 0;
        g_nCastleWarState = 0;
        g_pProject = nullptr;
        MessengerActionsSession::TearDown();
    }
    // Returns an empty string both for an empty box and for a missing one, so a comparison with ""
    // does not prove that the box exists. The zeroed buffer keeps the result terminated when
    // nothing is written.
    static std::u16string Typed(CGUIDialog* d, int id) {
        char16_t t[64] = {};
        if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->GetText(t);
        return t;
    }
    CGUIDialog* options = nullptr;
    CGUIDialog* room = nullptr;
    // Most ids get a numbered text that merely identifies them. The two rows joined at the end
    // carry a real %s instead, because their tests check the name put into the sentence.
    fixture::ScopedTextTables m_texts{Join(fixture::NumberedTexts({1050906, 1074359, 1050907, 1050908, 1100166, 1050909, 1050910, 1065197, 1065207,
                                1074285, 1050911, 1050912, 1044030, 1043022, 1044020, 1044023, 1044041, 1043018,
                                1050039, 1044029}), {{1043005, "%s is in a room"}, {1043003, "Remove %s?"}}), {}};
};

TEST_F(ChatRoomActions, TheAreaCheckGivesTheFirstReasonInOrderAsAWhiteLine) {
    struct Case {
        int theme, stage, text;
        // Rows that leave these out get 0, meaning no party, no guild war and no castle war. So
        // {2, 1, 1050909, 0, 2} sets the guild war alone and {2, 1, 1050911, 0, 0, 2} the castle
        // war alone.
        int partyLeader = 0, war = 0, castle = 0;
    } cases[] = {
        {2, 1, 1050906, 5},  {1500, 1, 1074359}, {35, 3, 1050907},   {23, 16, 1050908},  {102, 1, 1100166},
        {2, 1, 1050909, 0, 2}, {15, 22, 1050910}, {10, 41, 1065197}, {305, 0, 1065207},  {305, 2, 1065207},
        {2005, 1, 1074285}, {2, 1, 1050911, 0, 0, 2}, {10, 35, 1050911}, {103, 12, 1050912},
        // Both a party and a dungeon: the party is named first.
        {2005, 1, 1050906, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme << " stage " << c.stage << " text " << c.text);
        // A fresh message store for each row, since the count of exactly one line below would
        // otherwise include the lines of earlier rows.
        g_SystemMsg = CSystemMsg{};
        g_nTheme = c.theme, g_nStage = c.stage;
        // An index of -1 stands for no party here, so the table's default of 0 has to be turned
        // into it and not stored as it is.
        g_PartyTable.m_aEntries[0].nIndex = c.partyLeader ? c.partyLeader : -1;
        g_MyInfoState.m_nGuildWarState = c.war;
        g_nCastleWarState = c.castle;
        EXPECT_FALSE(CanOpenChatRoomHere());
        EXPECT_EQ(NoticeLines(), 1);
        EXPECT_TRUE(NoticeShown(c.text));
        EXPECT_EQ(LineColour(c.text), 0xFFFFFFu);
    }
    // The counterpart to the refusals: theme 2, stage 1 was refused above with a party, a guild
    // war or a castle war. With all three cleared the same place is allowed and adds no line, so
    // those refusals came from the states and not from the map.
    g_SystemMsg = CSystemMsg{};
    g_nTheme = 2, g_nStage = 1;
    g_PartyTable.m_aEntries[0].nIndex = -1;
    g_MyInfoState.m_nGuildWarState = g_nCastleWarState = 0;
    EXPECT_TRUE(CanOpenChatRoomHere());
    EXPECT_EQ(NoticeLines(), 0);
}

TEST_F(ChatRoomActions, ARoomWithFriendsNeedsATickedFriendAndStartsAtTen) {
    CGUIListControl* friends = ListOf(window, 71312, 2, true);
    AddRow(friends, {u"1", u"Abel"});
    CGUIButton* withFriends = ButtonOf(window, 71328, 235, 346);
    ClickOn(withFriends);
    EXPECT_TRUE(BoxSays(31102, 1044030));
    EXPECT_FALSE(options->IsVisible());

    // The tick is the row's own bSelected flag, set here directly. The first click found the row
    // present but unticked and was refused.
    friends->GetItem(0)->bSelected = true;
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(withFriends);
    ASSERT_TRUE(options->IsVisible());
    // The fixture put "4" here, so "10" shows that opening the dialog writes the starting value.
    EXPECT_EQ(std::u16string(options->GetStatic(71492)->GetText()), u"10");
    EXPECT_EQ(Typed(options, 71536), u"");
    EXPECT_EQ(Typed(options, 71493), u"");
    // Making a room shows the title box and hides the control 71491. The title box is hidden again
    // when a host changes an existing room, as the next test checks.
    EXPECT_TRUE(options->FindControl(71536)->GetVisible());
    EXPECT_FALSE(options->FindControl(71491)->GetVisible());
    EXPECT_TRUE(g_bChatRoomCreateMode);
    EXPECT_TRUE(g_CommunityValues.bFriendInvitesPending);

    // The plain create button does the same without the friends.
    options->SetVisible(false);
    OnChatRoomCreate();
    EXPECT_TRUE(options->IsVisible());
    EXPECT_FALSE(g_CommunityValues.bFriendInvitesPending);
    // A room window already open: nothing happens.
    options->SetVisible(false);
    room->SetVisible(true);
    OnChatRoomCreate();
    EXPECT_FALSE(options->IsVisible());
}

TEST_F(ChatRoomActions, OnlyTheHostChangesTheRoomsOptions) {
    room->SetVisible(true);
    ClickOn(ButtonOf(room, 71501, 10, 10));
    EXPECT_TRUE(BoxSays(31102, 1043022));
    EXPECT_FALSE(options->IsVisible());

    g_ChatRoom.bOwner = true;
    // Copies three bytes without a terminator, so the title reads as "Den" only while the byte
    // after them is zero.
    std::memcpy(g_ChatRoom.szTitle, "Den", 3);
    OnChatRoomOptions();
    ASSERT_TRUE(options->IsVisible());
    // The title is loaded into the box even though the box is hidden in this mode. It replaces the
    // fixture's "old title", so a value left from an earlier opening cannot remain.
    EXPECT_EQ(Typed(options, 71536), u"Den");
    EXPECT_FALSE(options->FindControl(71536)->GetVisible());
    EXPECT_FALSE(g_bChatRoomCreateMode);
}

TEST_F(ChatRoomActions, JoiningRefusesOrAsksForThePasswordOrConfirms) {
    CGUIListControl* rooms = ListOf(window, 71483, 4, true);
    CGUIButton* join = ButtonOf(window, 71488, 300, 346);
    ClickOn(join);
    EXPECT_TRUE(BoxSays(31102, 1044023)) << "no room selected";
    AddRow(rooms, {u"1", u"Tavern"});
    AddRow(rooms, {u"2", u"Den"});
    // Row 0 has no lock set, so the join goes straight to the confirm question 71537 and no
    // password dialog is needed yet.
    rooms->m_nSelected = 0;
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(join);
    EXPECT_TRUE(BoxSays(71537, 1043018));

    CGUIDialog* input = Window(33000, 0, 200, 200, 80);
    input->SetVisible(false);
    StaticOf(input, 33001, u"");
    Box(input, 33002, u"99", 10, 30);
    CGUIButton* ok = ButtonOf(input, 33003, 10, 50);
    // Marks the entry of the row selected next. Tavern was asked about without a password above,
    // so the two rows cover both branches.
    g_ChatRoom.abLocked[1] = 1;
    rooms->m_nSelected = 1;
    g_MessageBoxDialog.SetVisible(false);
    OnChatRoomJoin();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    ASSERT_TRUE(input->IsVisible());
    // Opening the dialog must set it up completely: the button gets its value 12, the box its
    // limit of 4 bytes, the prompt its text, and the "99" typed before is gone.
    EXPECT_EQ(ok->m_nKeptValue, 12);
    EXPECT_EQ(input->GetIMEEditBox(33002)->m_nByteLimit, 4);
    EXPECT_EQ(Typed(input, 33002), u"");
    EXPECT_EQ(std::u16string(input->GetStatic(33001)->GetText()), fixture::NumberedText(1044041));

    // The locked room is still selected, so this refusal shows that an open room window decides
    // the outcome whatever row is chosen.
    room->SetVisible(true);
    OnChatRoomJoin();
    EXPECT_TRUE(BoxSays(31102, 1044020)) << "already in a room";
}

TEST_F(ChatRoomActions, TheConfirmJoinsTheSelectedRoomByItsNumber) {
    CGUIListControl* rooms = ListOf(window, 71483, 4, true);
    AddRow(rooms, {u"1", u"Tavern"});
    AddRow(rooms, {u"7", u"Den"});
    // Row index 1 and room number 7 differ on purpose. The record must hold 6 at offset 4, the
    // shown number less one, so sending the row index or the number unchanged would fail.
    rooms->m_nSelected = 1;
    Answer(71537, 71538);
    const std::vector<Bytes> sent = Records(3204, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3204, 80);
    Put32(want, 4, 6);
    Put32(want, 8, 4);
    PutText(want, 16, "Den");
    // Compares the whole record, so a stray value in a byte not set above fails the test too.
    EXPECT_EQ(sent[0], want);
}

TEST_F(ChatRoomActions, RestoringClearsTheUnreadCountAndHidesTheMinimapButton) {
    CGUIDialog* minimap = Window(28000, 300, 0, 200, 100);
    CGUIButton* restore = ButtonOf(minimap, 71504, 10, 10);
    Box(room, 71548, u"", 10, 100);
    // A count other than zero, so that the 0 below can only come from the restore.
    g_nChatRoomUnread = 4;
    ClickOn(restore);
    EXPECT_TRUE(room->IsVisible());
    EXPECT_EQ(g_nChatRoomUnread, 0);
    EXPECT_FALSE(restore->GetVisible());
    EXPECT_TRUE(room->m_bFocus);
}

TEST_F(ChatRoomActions, InvitingAPlayerInARoomTellsSoAndStillSendsTheInvitation) {
    CGUIDialog* prompt = Window(71543, 200, 100, 200, 100);
    prompt->SetVisible(false);
    StaticOf(prompt, 71334, u"");
    Box(prompt, 71335, u"", 10, 30);
    CGUIButton* invite = ButtonOf(prompt, 71332, 10, 60);
    CGUIButton* party = ButtonOf(prompt, 29515, 60, 60);
    room->SetVisible(true);
    // A slot counts as filled when its first character is not zero, so one character is enough.
    for (auto& slot : g_InviteNames) slot[0] = u'x';
    ClickOn(ButtonOf(room, 71543, 60, 10));
    EXPECT_TRUE(BoxSays(31102, 1050039)) << "all three slots filled";
    EXPECT_FALSE(prompt->IsVisible());

    // Frees the last slot and leaves the first two filled, so the prompt opens only if the search
    // goes past the first slot.
    g_InviteNames[2][0] = 0;
    g_MessageBoxDialog.SetVisible(false);
    OnChatRoomInviteAsk();
    ASSERT_TRUE(prompt->IsVisible());
    EXPECT_EQ(std::u16string(prompt->GetStatic(71334)->GetText()), fixture::NumberedText(1044029));
    // The prompt carries two confirm buttons, and opening it for a room has to show 71332 and hide
    // 29515.
    EXPECT_TRUE(invite->GetVisible());
    EXPECT_FALSE(party->GetVisible());

    // Two players of that name on the map: the one in a room is told of.
    auto project = std::make_unique<jProject>();
    g_pProject = project.get();
    jObject_Player* inRoom = project->GetPlayer(3);
    jObject_Player* free = project->GetPlayer(9);
    ASSERT_NE(inRoom, nullptr);
    ASSERT_NE(free, nullptr);
    for (jObject_Player* p : {inRoom, free}) {
        p->m_bActive = true;
        // Stored in lower case while the typed name is "Dalia", so the lookup must ignore case.
        // The message and the record below both keep the typed spelling.
        p->m_szName = u"dalia";
    }
    inRoom->m_nChatRoomValue = 4;
    prompt->GetIMEEditBox(71335)->SetText(u"Dalia");
    OnChatRoomInvite();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Dalia is in a room");
    // Cleared before the assertions that can leave the test, as the project is a local that dies
    // with it.
    g_pProject = nullptr;
    const std::vector<Bytes> sent = Records(3206, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3206, "Dalia"));
    EXPECT_EQ(g_MyStage.m_szMessengerTarget, u"Dalia") << "the stage keeps the name typed for the invitation";
    // The stage is a global, so the kept name would otherwise reach later tests.
    g_MyStage.m_szMessengerTarget.clear();
    EXPECT_FALSE(prompt->IsVisible());
    EXPECT_EQ(Typed(prompt, 71335), u"");
}

TEST_F(ChatRoomActions, AMemberIsKickedAfterTheQuestionButNeverTheOwnName) {
    const std::u16string saved = GetCharacterName();
    SetCharacterName(u"Alder");
    room->SetVisible(true);
    CGUIListControl* members = ListOf(room, 71503, 4, true, 10, 10, 280, 100);
    AddRow(members, {u"", u"ALDER"});
    AddRow(members, {u"", u"Brisk"});
    members->m_nSelected = 0;
    AskKickChatRoomMember();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "names compare without case";
    // Skips the question and calls the kick itself on the own row. It must send nothing, which the
    // counts of one for record 3218 further down confirm.
    KickChatRoomMember();
    members->m_nSelected = 1;
    AskKickChatRoomMember();
    EXPECT_TRUE(fixture::MessageBoxShows(71522));
    EXPECT_EQ(fixture::MessageBoxText(), u"Remove Brisk?");
    ClickOn(BoxButton(71523));
    const std::vector<Bytes> kicked = Records(3218, 1);
    ASSERT_EQ(kicked.size(), 1u);
    EXPECT_EQ(kicked[0], NameRecord(3218, "Brisk"));

    // A row button's question answered: the action on that row's member.
    g_nChatRoomRowAction = 0;
    Answer(71516, 71517);
    const std::vector<Bytes> acted = Records(3220, 1);
    ASSERT_EQ(acted.size(), 1u);
    EXPECT_EQ(acted[0], NameRecord(3220, "ALDER"));
    // Brisk is still selected and could be kicked, so the hidden window is what stops this call
    // and the count stays at one.
    room->SetVisible(false);
    KickChatRoomMember();
    EXPECT_EQ(RecordsSettled(3218).size(), 1u) << "only while the room window is shown";
    SetCharacterName(saved);
}

}  // namespace
