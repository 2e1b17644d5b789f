// The mini-game lobby, the room name window and the five-in-a-row board by real clicks: the
// chosen game's question, the refusals, invitations sent and answered from the peer, giving up
// during a round and leaving after it, with the mini-game record checked byte for byte.
#include "MiniGameSession.h"

#include <cstring>

#include "features/CWorldMap.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/COmokMatch.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"

namespace {

using fixture::Bytes;

// Builds the three global dialogs the lobby code works on: the game list 29201, the name window
// 29206 and the board 29223. The last two start hidden, so a test that finds one visible knows
// that the code under test, or ShowBoard, opened it. Answers are given through the shared message
// box, whose kind number says which question is up.
class MiniGameLobby : public fixture::MiniGameSession {
protected:
    void SetUp() override {
        MiniGameSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        CGUIDialog& list = Global(g_Dialog29201, 29201, 0, 200, 300, 150);
        for (int i = 0; i < 3; ++i) m_radios[i] = RadioAt(list, kRadios[i], 1, 10, 10 + 30 * i);
        At(list, 29204, 100, 100);
        At(list, 29205, 150, 100);
        CGUIDialog& name = Global(g_Dialog29206, 29206, 320, 200, 200, 100);
        name.SetVisible(false);
        StaticAt(name, 29207, 10, 10, u"-");
        At(name, 29209, 10, 60);
        CGUIDialog& board = Global(g_Dialog29223, 29223, 0, 0, 600, 180);
        board.SetVisible(false);
        EXPECT_TRUE(board.AddListBox(29229, 300, 10, 250, 150, nullptr, 0));
        At(board, 29231, 10, 10);
    }
    void TearDown() override {
        MiniGameSession::TearDown();
    }
    // The board is hidden by SetUp, so its control rectangles are refreshed once it is shown and
    // before a click is aimed at them.
    void ShowBoard() {
        g_Dialog29223.SetVisible(true);
        g_Dialog29223.UpdateRects();
    }
    // The text is read from the control itself, so it works while the static is hidden. A \"?\"
    // means that the control was not found, which an empty title could not tell apart.
    static std::u16string Title() {
        auto* s = static_cast<CGUIStatic*>(g_Dialog29206.GetControl(29207, GUI_CONTROL_STATIC));
        return s ? std::u16string(s->GetText()) : u"?";
    }
    static CGUIListBox* BoardList() {
        return static_cast<CGUIListBox*>(g_Dialog29223.GetControl(29229, GUI_CONTROL_LISTBOX));
    }
    // The exit button and the OK of its question.
    void ExitBoard() {
        TapOn(g_Dialog29223, 29231);
        ASSERT_TRUE(fixture::MessageBoxShows(29233));
        EXPECT_EQ(fixture::MessageBoxText(), u"Leave the board?");
        ClickOn(BoxButton(29234));
    }
    // Puts the local player at an open board first, then lets the peer send command 1, the
    // invitation. The packet comes in over the connection, so messages are pumped for up to 3
    // seconds until question 29220 is up; clicking a button before that would hit nothing.
    void InviteFrom(int32_t sender) {
        m_me.m_cBoardGameA = m_me.m_cBoardGameB = 1;
        m_me.m_bSignOpen = 1;
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(396, RelayFrom(sender, 1))));
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return fixture::MessageBoxShows(29220); }, 3000));
    }

    static constexpr int kRadios[3] = {29203, 29243, 29246};
    CGUIRadioButton* m_radios[3] = {};
    fixture::ScopedTextTables m_texts{{{1030007, "%s gave up."},
                                       {1030021, "Already in a game."},
                                       {1030023, "Choose a game."},
                                       {1030054, "Five in a row"},
                                       {1030056, "Make a five-in-a-row room?"},
                                       {1030074, "Third game"},
                                       {1020007, "You are busy."},
                                       {1020031, "Not now."},
                                       {1030004, "%s invites you."},
                                       {810000, "Leave the board?"},
                                       {810002, "Play the second game?"},
                                       {810003, "Play the third game?"},
                                       {1100005, "Go to %s?"},
                                       {1100049, "You are there."},
                                       {1030047, "Not in this state."}},
                                      {}};
};

TEST_F(MiniGameLobby, WithoutAChosenGameTheListStaysAndNothingIsAsked) {
    TapOn(g_Dialog29201, 29204);
    EXPECT_GE(NoticeSlot(u"Choose a game."), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_Dialog29201.IsVisible());
}

TEST_F(MiniGameLobby, EachGameAsksItsOwnQuestionAndTheListGoes) {
    const struct {
        int radio, kind;
        const char16_t* text;
    } cases[] = {{0, 29212, u"Make a five-in-a-row room?"}, {1, 29244, u"Play the second game?"},
                 {2, 29247, u"Play the third game?"}};
    for (const auto& c : cases) {
        // The round before has hidden the list, so it is shown again. The radios are set directly
        // and not by a click, so the other two are cleared by hand to leave exactly one game
        // chosen.
        g_Dialog29201.SetVisible(true);
        m_radios[c.radio]->SetChecked(true);
        for (int i = 0; i < 3; ++i)
            if (i != c.radio) m_radios[i]->SetChecked(false);
        TapOn(g_Dialog29201, 29204);
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << c.kind;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.kind;
        EXPECT_FALSE(g_Dialog29201.IsVisible()) << c.kind;
    }
}

TEST_F(MiniGameLobby, TheRoomQuestionsOpenTheNameWindowWithTheGamesHiddenTitle) {
    m_radios[0]->SetChecked(true);
    TapOn(g_Dialog29201, 29204);
    ASSERT_TRUE(fixture::MessageBoxShows(29212));
    ClickOn(BoxButton(29213));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_Dialog29206.IsVisible());
    EXPECT_EQ(Title(), u"Five in a row");
    EXPECT_FALSE(Shown(g_Dialog29206, 29207));

    // Hidden again so that the next check proves that the third game's OK opens the window by
    // itself, with its own title in place of the first one.
    g_Dialog29206.SetVisible(false);
    Answer(29247, 29248);
    EXPECT_TRUE(g_Dialog29206.IsVisible());
    EXPECT_EQ(Title(), u"Third game");

    // The name window's make button closes the window; off the room maps nothing is asked for.
    TapOn(g_Dialog29206, 29209);
    EXPECT_FALSE(g_Dialog29206.IsVisible());
    EXPECT_EQ(Sent(0).size(), 0u);
}

// A five-in-a-row room is made where a shop may stand: a player in a special state is told so
// and nothing goes out; once free, the room request 395 goes out from the player's place.
TEST_F(MiniGameLobby, AFiveInARowRoomIsRefusedInASpecialStateAndAskedForOtherwise) {
    m_radios[0]->SetChecked(true);
    TapOn(g_Dialog29201, 29204);
    ASSERT_TRUE(fixture::MessageBoxShows(29212));
    ClickOn(BoxButton(29213));
    ASSERT_EQ(Title(), u"Five in a row");
    // Theme 1, stage 2 lets the request through, whereas the session's own 4 and 2 would end
    // without one, and the refusal could not be told from that.
    g_nTheme = 1, g_nStage = 2;  // a room map
    m_me.SetPos(300.0, 400.0);
    m_me.m_cSpecialState = 1;
    Mark();
    TapOn(g_Dialog29206, 29209);
    EXPECT_GE(NoticeSlot(u"Not in this state."), 0);
    EXPECT_TRUE(SentOf(395).empty());
    m_me.m_cSpecialState = 0;
    // Shown again before the second click, so the test does not depend on whether the refusal
    // closed the window.
    g_Dialog29206.SetVisible(true);
    g_Dialog29206.UpdateRects();
    TapOn(g_Dialog29206, 29209);
    const auto sent = SentOf(395, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The position is read low byte first: x = 300 is 0x012C, so byte 24 holds 0x2C and byte 25
    // holds 0x01; y = 400 is 0x0190, in bytes 28 and 29.
    EXPECT_EQ(sent[0][24] | sent[0][25] << 8, 300);
    EXPECT_EQ(sent[0][28] | sent[0][29] << 8, 400);
}

TEST_F(MiniGameLobby, ABusyOrSeatedPlayerIsRefusedBeforeAnyGameIsAsked) {
    // A game is chosen throughout, so neither refusal can be the one for a missing choice. The
    // busy flag is cleared before the second half, which leaves the board game value as the sole
    // reason there.
    m_radios[0]->SetChecked(true);
    m_me.m_byBusyA = 1;
    TapOn(g_Dialog29201, 29204);
    EXPECT_GE(NoticeSlot(u"You are busy."), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    m_me.m_byBusyA = 0;

    m_me.m_cBoardGameB = 1;
    TapOn(g_Dialog29201, 29204);
    EXPECT_TRUE(Refused(u"Already in a game."));
    EXPECT_TRUE(g_Dialog29201.IsVisible());
}

TEST_F(MiniGameLobby, AnInvitationGoesToTheSelectedPlayerUnlessBusy) {
    g_nSelectedPlayerId = 42;
    m_me.m_byBusyA = 1;
    Answer(29218, 29219);
    EXPECT_GE(NoticeSlot(u"Not now."), 0);
    m_me.m_byBusyA = 0;
    Answer(29218, 29219);
    // Nothing is marked between the two answers, so finding exactly one record also shows that the
    // busy attempt sent none.
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(42, 1)}));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MiniGameLobby, RefusingAPeersInvitationForgetsTheInviter) {
    AddPlayer(3, 42, u"Birch");
    InviteFrom(42);
    // Receiving the invitation has selected its sender, which gives the answer its target.
    // Refusing sends command 3 and drops the selection afterwards; the countdown goes to -1 so
    // that the closed question cannot be answered a second time.
    EXPECT_EQ(g_nSelectedPlayerId, 42);
    ClickOn(BoxButton(29222));
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(42, 3)}));
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    EXPECT_EQ(g_nMsgBoxAutoCountdown, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MiniGameLobby, AcceptingKeepsTheInviterAndSendsTheOwnMap) {
    AddPlayer(3, 42, u"Birch");
    InviteFrom(42);
    ClickOn(BoxButton(29221));
    // Command 2 carries the accepting player's own place, theme 4 and stage 2 from the session,
    // where the refusal leaves both at -1.
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(42, 2, 4, 2)}));
    EXPECT_EQ(g_nSelectedPlayerId, 42);
    EXPECT_EQ(g_nMsgBoxAutoCountdown, -1) << "the answered invitation no longer answers itself";
}

TEST_F(MiniGameLobby, GivingUpInARoundKeepsTheBoardAndLeavingAfterItSends444) {
    // Player 42 is selected but not added to the map, so the later exit finds nobody with that id
    // and takes the path for an opponent who has gone.
    g_nSelectedPlayerId = 42;
    m_me.m_bSignOpen = 1;
    ASSERT_TRUE(g_OmokGame.Open(1));
    // State 2 stands for a running round, in which the exit button's OK means giving up: command 6
    // goes out and the board stays open. In state 3, further down, the same button leaves the
    // board and sends 444.
    g_OmokGame.SetState(2);
    ShowBoard();
    ExitBoard();
    Bytes gaveUp = MiniGameRecord(42, 6, -1, -1, 1);
    const char text[] = "Tester gave up.";
    // The announcement starts at byte 56 in one-byte characters, while the board's own list shows
    // it in UTF-16. Its 15 characters are copied without the terminator.
    std::memcpy(gaveUp.data() + 56, text, sizeof text - 1);
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{gaveUp}));
    EXPECT_TRUE(g_Dialog29223.IsVisible());
    ASSERT_EQ(BoardList()->GetSize(), 1);
    EXPECT_EQ(std::u16string(BoardList()->GetItem(0)->strText), u"Tester gave up.");
    EXPECT_EQ(g_OmokGame.m_bLeave, 1);
    EXPECT_EQ(g_nSelectedPlayerId, 42);

    // The round is over: the other player has left the map, so the board is left for good.
    Mark();
    g_OmokGame.SetState(3);
    ExitBoard();
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(42, 444)}));
    EXPECT_FALSE(g_Dialog29223.IsVisible());
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    EXPECT_EQ(m_me.m_bSignOpen, 0);
    EXPECT_EQ(m_me.m_cBoardGameA, -1);
    EXPECT_FALSE(g_OmokGame.IsActive());
}

TEST_F(MiniGameLobby, LeavingAfterARoundWithTheOtherPlayerStillHereOnlyResetsThatPlayer) {
    // Here player 42 is on the map, so leaving clears that player's board signs, flag and title
    // and sends no record; the selection stays at 42 as well. The signs and the flag are set
    // beforehand to values that differ from the expected ones, so the reset can be seen.
    jObject_Player* other = AddPlayer(5, 42, u"Birch");
    other->m_abBoardSign[0] = other->m_abBoardSign[1] = 1;
    other->m_byBoardFlag = 1;
    other->m_szBoardTitle = u"room";
    g_nSelectedPlayerId = 42;
    ShowBoard();
    ExitBoard();
    EXPECT_EQ(other->m_abBoardSign[0], 255);
    EXPECT_EQ(other->m_abBoardSign[1], 255);
    EXPECT_EQ(other->m_byBoardFlag, 0);
    EXPECT_EQ(std::u16string(other->m_szBoardTitle.c_str()), u"");
    EXPECT_FALSE(g_Dialog29223.IsVisible());
    EXPECT_EQ(SentOf(396).size(), 0u);
    EXPECT_EQ(g_nSelectedPlayerId, 42);
}

TEST_F(MiniGameLobby, TheGiveUpAnnouncementIsCutWholeCharactersShortOfItsField) {
    // A name of 100 two-byte characters fills the 200-byte field before the rest of the text.
    m_me.m_szName = std::u16string(100, u'\uAC00').c_str();
    g_nSelectedPlayerId = 42;
    ASSERT_TRUE(g_OmokGame.Open(1));
    g_OmokGame.SetState(2);
    ShowBoard();
    ExitBoard();
    const auto sent = SentOf(396, 1);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // The field runs from byte 56 to 255, 200 bytes, and its end has to stay zero. That leaves
    // room for 99 characters of two bytes, 198 in all, at bytes 56 to 253. The hundredth would
    // fill 254 and 255, so it is dropped whole. U+AC00 is B0 A1 in the Korean code page.
    for (size_t i = 56; i < 56 + 198; i += 2) {
        ASSERT_EQ(r[i], 0xB0) << i;
        ASSERT_EQ(r[i + 1], 0xA1) << i;
    }
    EXPECT_EQ(r[254], 0) << "no half character";
    EXPECT_EQ(r[255], 0);
}

TEST_F(MiniGameLobby, TheNextRoundAndLeavingTheRoomTellTheServer) {
    g_nSelectedPlayerId = 42;
    ASSERT_TRUE(g_OmokGame.Open(1));
    g_OmokGame.SetState(3);
    ASSERT_NE(g_OmokGame.GetMatch(), nullptr);
    g_OmokGame.GetMatch()->Place(7, 7);
    // Makes sure the stone is really there, as otherwise the empty cell after the answer would
    // prove nothing.
    ASSERT_NE(g_OmokGame.GetMatch()->GetCell(7, 7), 0);
    Answer(29236, 29237);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_OmokGame.GetMatch()->GetCell(7, 7), 0) << "the board is cleared";
    EXPECT_TRUE(g_OmokGame.GetMatch()->History().empty());
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(42, 5)}));

    Mark();
    m_me.m_cBoardGameA = m_me.m_cBoardGameB = 1;
    m_me.m_bSignOpen = 1;
    Answer(29215, 29216);
    // This record names no target, unlike the one sent by the board's exit button, which still
    // carries 42.
    EXPECT_EQ(SentOf(396, 1), (std::vector<Bytes>{MiniGameRecord(-1, 444)}));
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    EXPECT_EQ(m_me.m_cBoardGameA, -1);
    EXPECT_EQ(m_me.m_bSignOpen, 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// The world map's question about a picked map: its OK routes to the picked record's map,
// keeping the destination name only while the map's flag asks for it, then the name goes.
class WorldMapPick : public MiniGameLobby {
protected:
    void SetUp() override {
        MiniGameLobby::SetUp();
        // The message list is global, so it is copied whole for TearDown to put back. Its lines
        // are then marked unused and its count set to 0, or RouteSays could find a text left by an
        // earlier test.
        m_savedLines2 = g_SystemMsg2;
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg2.m_abUsed[i] = 0;
        g_SystemMsg2.m_nCount = 0;
    }
    void TearDown() override {
        g_SystemMsg2 = m_savedLines2;
        // Both pointers lead to records that are locals of the test body and are gone by now, so
        // they are cleared before other code can follow them.
        g_WorldMap.m_pHover = g_WorldMap.m_pSelected = nullptr;
        g_WorldMap.m_bShowTarget = false;
        g_MyStage.ResetRoute();
        MiniGameLobby::TearDown();
    }
    static _WORLDMAP_INFO Record(int theme, int stage, const char16_t* name) {
        // The record starts zeroed because the copy below brings no terminator: the zero after the
        // name is what ends it. The name must therefore be shorter than the field.
        _WORLDMAP_INFO r{};
        std::u16string_view n(name);
        std::copy(n.begin(), n.end(), r.m_szName);
        r.m_nTheme = theme;
        r.m_nStage = stage;
        return r;
    }
    // The click on a marker asks the question; its OK answers it.
    void PickAndConfirm(const _WORLDMAP_INFO& record) {
        // The map keeps the record's address, not a copy, so the caller's record has to outlive
        // this call; a temporary passed in would leave the map with a dead pointer.
        g_WorldMap.m_pHover = &record;
        g_WorldMap.Select();
        ASSERT_TRUE(fixture::MessageBoxShows(29239));
        EXPECT_EQ(fixture::MessageBoxText(), std::u16string(u"Go to ") + record.m_szName + u"?");
        ClickOn(BoxButton(29240));
    }
    // Whether the second system message list (where the route speaks) shows a text.
    static bool RouteSays(const std::u16string& text) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg2.m_abUsed[i] && text == g_SystemMsg2.GetText(i)) return true;
        return false;
    }
    CSystemMsg m_savedLines2;
};

TEST_F(WorldMapPick, TheOkRoutesToThePickedMapAndClearsTheKeptName) {
    const _WORLDMAP_INFO far = Record(9, 3, u"Far Hills");
    // A destination name set before the pick (a quest goal's NPC) that the map shows.
    g_MyStage.SetRouteNpc(u"Smith");
    g_WorldMap.m_bShowTarget = true;
    PickAndConfirm(far);
    EXPECT_TRUE(g_MyStage.m_bRouteGuide);
    EXPECT_EQ(g_MyStage.m_nRouteTheme, 9);
    EXPECT_EQ(g_MyStage.m_nRouteStage, 3);
    // The guide flag is still set although the name is empty, so the name was taken into account
    // before it was cleared.
    EXPECT_EQ(g_MyStage.m_szRouteNpc[0], 0) << "the pending text is cleared after the hand-over";
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_pControlMouseOver, nullptr);
    EXPECT_FALSE(RouteSays(u"You are there."));
    EXPECT_EQ(Sent(0).size(), 0u) << "the route is the client's own";
}

TEST_F(WorldMapPick, ThePlayersOwnMapSaysSoAndWithoutAPickNothingIsRouted) {
    // The session stands on theme 4, stage 2.
    const _WORLDMAP_INFO here = Record(4, 2, u"Home");
    PickAndConfirm(here);
    EXPECT_TRUE(RouteSays(u"You are there."));
    EXPECT_FALSE(g_MyStage.m_bRouteGuide) << "no name kept: the guidance ends at once";

    // The pick was lost (a click beside the markers) before the question was answered.
    g_MyStage.ResetRoute();
    const _WORLDMAP_INFO far = Record(9, 3, u"Far Hills");
    g_WorldMap.m_pHover = &far;
    // The first Select takes the record under the mouse and asks; the second, with nothing under
    // it, drops the pick while the question stays up. The OK then just closes the box. The route
    // was reset beforehand, so the theme of -1 shows that neither this answer nor the earlier one
    // to Home has left a route.
    g_WorldMap.Select();
    ASSERT_TRUE(fixture::MessageBoxShows(29239));
    g_WorldMap.m_pHover = nullptr;
    g_WorldMap.Select();
    ClickOn(BoxButton(29240));
    EXPECT_FALSE(g_MyStage.m_bRouteGuide);
    EXPECT_EQ(g_MyStage.m_nRouteTheme, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace
