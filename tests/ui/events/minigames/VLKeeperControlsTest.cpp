// The VLKeeper windows' buttons by real clicks over a running game: ready and start by the
// permissions the server gave, the ranking request's ten-second wait, who may leave, getting
// out and the invitation's OK, with the requests checked at the loopback field server.
#include "MiniGameSession.h"

#include "core/AccountGrade.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIListBox.h"
#include "net/PacketSeq.h"

namespace {

using fixture::Bytes;

// Both refusal colours are compared as whole 32-bit values and differ in one byte, FF against FA,
// so a handler that used the other colour fails the test. In the cases below the first goes with
// 29280 and 29286, the second with 29281 and 29290.
constexpr uint32_t kColourA = 0xFFFF3232u, kColourB = 0xFFFA3232u;

// The handlers find the game through g_pVLKeeper, so the fixture points that at its own CVLKeeper
// and gives the game's two dialogs just the controls the tests tap. A test sets the state fields
// directly, taps, then reads the lists with Lines and the packets sent since the last Mark.
class VLKeeperControls : public fixture::MiniGameSession {
protected:
    void SetUp() override {
        MiniGameSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        g_nAccountGrade = 0;
        // This points into the fixture object itself, so TearDown must null it before the object
        // goes.
        g_pVLKeeper = &m_game;
        CGUIDialog& one = Global(m_one, 29249, 0, 0, 400, 150);
        int x = 10;
        for (int id : {29250, 29290, 29261}) {
            At(one, id, x, 10);
            x += 50;
        }
        EXPECT_TRUE(one.AddListBox(29260, 10, 40, 300, 100, nullptr, 0));
        // The second window starts at y 200, below the first one's 150, so a tap meant for one
        // cannot land on the other. Button 29290 exists in both.
        CGUIDialog& two = Global(m_two, 29262, 0, 200, 400, 200);
        x = 10;
        for (int id : {29286, 29263, 29290, 29280, 29281}) {
            At(two, id, x, 10);
            x += 50;
        }
        EXPECT_TRUE(two.AddListBox(29283, 10, 40, 300, 150, nullptr, 0));
    }
    void TearDown() override {
        g_pVLKeeper = nullptr;
        g_nAccountGrade = 0;
        MiniGameSession::TearDown();
    }
    static CGUIListBox* List(CGUIDialog& d, int id) {
        return static_cast<CGUIListBox*>(d.GetControl(id, GUI_CONTROL_LISTBOX));
    }
    // The lines of a list with their colours.
    static std::vector<std::pair<std::u16string, uint32_t>> Lines(CGUIDialog& d, int id) {
        std::vector<std::pair<std::u16string, uint32_t>> out;
        CGUIListBox* l = List(d, id);
        // A null list ends the loop at once and gives an empty result, so a list that was not
        // created is reported by the EXPECT in SetUp and not here.
        for (int i = 0; l && i < l->GetSize(); ++i) out.emplace_back(l->GetItem(i)->strText, l->GetItem(i)->dwColor);
        return out;
    }
    // The command is a 32-bit number right after the 12 header bytes. The tests expect 1 from
    // 29281, 2 from 29280, 3 from the two exits 29250 and 29263, and 5 from 29286.
    static Bytes Command(int command) {
        Bytes b = Blank(548, 16);
        Put32(b, 12, command);
        return b;
    }
    static Bytes Invite(int32_t id) {
        Bytes b = Blank(549, 16);
        Put32(b, 12, id);
        return b;
    }
    // The mode is a single byte at offset 12, unlike the 32-bit numbers of 548 and 549; the three
    // bytes after it stay as Blank made them.
    static Bytes Ranking(uint8_t mode) {
        Bytes b = Blank(557, 16);
        b[12] = mode;
        return b;
    }
    // Lists keep their lines and sent packets add up between taps, so each case starts here;
    // without it the exact comparisons would also see the earlier cases.
    void Clear() {
        List(m_one, 29260)->RemoveAllItems();
        List(m_two, 29283)->RemoveAllItems();
        Mark();
    }

    // Each id has its own wording, so a matching line also proves which text id the handler asked
    // for.
    fixture::ScopedTextTables m_texts{{{1030071, "Not everyone is ready."},
                                       {1030072, "You cannot get ready now."},
                                       {1030073, "Only between games."},
                                       {1010008, "Wait %d seconds."},
                                       {1074285, "No ranking now."},
                                       {1010039, "Not during a game."},
                                       {1010120, "Nobody to invite."},
                                       {1020031, "Not now."}},
                                      {}};
    // The game's own windows, tapped as the game's dialogs.
    CVLKeeper m_game;
    // The references bind to parts of m_game, and members are initialised in the order they are
    // declared, so these two must stay below it.
    CGUIDialog& m_one = m_game.m_SoloDialog;
    CGUIDialog& m_two = m_game.m_DuelDialog;
};

TEST_F(VLKeeperControls, ReadyAndStartGoOnlyInTheRoomWithThePermission) {
    // Command 0 means that no packet may go out, and a null line that no list text may appear. The
    // last two rows hold the permission but are in states 3 and 12, where a tap gives neither
    // packet nor text.
    const struct {
        int button, state;
        bool allowed;
        int command, signal;
        const char16_t* line;
        uint32_t colour;
    } cases[] = {
        {29280, 9, true, 2, 2, nullptr, 0},   {29280, 9, false, 0, 0, u"Not everyone is ready.", kColourA},
        {29281, 9, true, 1, 1, nullptr, 0},   {29281, 9, false, 0, 0, u"You cannot get ready now.", kColourB},
        {29280, 3, true, 0, 0, nullptr, 0},   {29281, 12, true, 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        Clear();
        m_game.m_nState = c.state;
        // One flag sets both fields, so the same table serves the two buttons without saying which
        // field each of them reads.
        m_game.m_bOpponentReady = m_game.m_bOpponentPresent = c.allowed ? 1 : 0;
        TapOn(m_two, c.button);
        const auto lines = Lines(m_two, 29283);
        if (c.command) {
            EXPECT_EQ(SentOf(548, 1), (std::vector<Bytes>{Command(c.command)})) << c.button;
            // A granted tap sends a second packet, 564, whose byte 12 carries the same number as
            // the command: 2 with 29280 and 1 with 29281.
            const auto signal = SentOf(564, 1);
            ASSERT_EQ(signal.size(), 1u) << c.button;
            EXPECT_EQ(signal[0][12], c.signal);
            EXPECT_EQ(signal[0].size(), 16u);
        } else {
            EXPECT_EQ(Sent(0).size(), 0u) << c.button << " " << c.state;
        }
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u) << c.button;
            EXPECT_EQ(lines[0].first, c.line);
            EXPECT_EQ(lines[0].second, c.colour);
        } else {
            EXPECT_TRUE(lines.empty()) << c.button << " " << c.state;
        }
    }
}

TEST_F(VLKeeperControls, TheRankingRequestWaitsTenSecondsAndShowsWhatIsLeft) {
    m_game.m_nState = 9;
    // The delay counts frames, 40 to a second: 85 / 40 is 2.125, and the text shows the whole
    // seconds, 2.
    m_game.m_nRankingDelay = 85;
    TapOn(m_two, 29290);
    EXPECT_EQ(Lines(m_two, 29283), (std::vector<std::pair<std::u16string, uint32_t>>{{u"Wait 2 seconds.", kColourB}}));
    EXPECT_TRUE(Lines(m_one, 29260).empty());
    EXPECT_EQ(Sent(0).size(), 0u);

    Clear();
    // The same wait in state 6, tapped in the first window, writes to that window's list and
    // leaves the other empty.
    m_game.m_nState = 6;
    TapOn(m_one, 29290);
    EXPECT_EQ(Lines(m_one, 29260), (std::vector<std::pair<std::u16string, uint32_t>>{{u"Wait 2 seconds.", kColourB}}));
    EXPECT_TRUE(Lines(m_two, 29283).empty());

    const struct {
        int state;
        uint8_t mode, sent;
    } cases[] = {{9, 0, 2}, {2, 1, 1}, {6, 0, 2}};
    for (const auto& c : cases) {
        Clear();
        m_game.m_nState = c.state;
        // The round before left the delay at 400, which would turn this tap into a waiting text.
        m_game.m_nRankingDelay = 0;
        // The byte sent follows this flag in the three rows: 1 when it is set, 2 when it is clear.
        m_game.m_bSinglePlay = c.mode;
        TapOn(m_two, 29290);
        EXPECT_EQ(SentOf(557, 1), (std::vector<Bytes>{Ranking(c.sent)})) << c.state;
        EXPECT_EQ(m_game.m_nRankingDelay, 400);
    }

    // Five seconds (200 frames) after a request the button tells the five seconds left.
    Clear();
    m_game.m_nState = 9;
    m_game.m_nRankingDelay = 0;
    TapOn(m_two, 29290);
    ASSERT_EQ(SentOf(557, 1), (std::vector<Bytes>{Ranking(2)}));
    ASSERT_EQ(m_game.m_nRankingDelay, 400);
    // The ticks are called directly, so no real time passes: 400 - 200 leaves 200 frames, and 200
    // / 40 gives the 5 in the text.
    for (int frame = 0; frame < 200; ++frame) m_game.TickRankingDelay();
    TapOn(m_two, 29290);
    EXPECT_EQ(Lines(m_two, 29283).back(), (std::pair<std::u16string, uint32_t>{u"Wait 5 seconds.", kColourB}));

    // Out of a game state: the text in both lists, nothing sent.
    Clear();
    m_game.m_nState = 3;
    // With no delay left, the refusal can only come from the state. The delay must still be 0
    // afterwards, because a refused request starts no new wait.
    m_game.m_nRankingDelay = 0;
    TapOn(m_two, 29290);
    const std::vector<std::pair<std::u16string, uint32_t>> none{{u"No ranking now.", kColourB}};
    EXPECT_EQ(Lines(m_one, 29260), none);
    EXPECT_EQ(Lines(m_two, 29283), none);
    EXPECT_EQ(Sent(0).size(), 0u);
    EXPECT_EQ(m_game.m_nRankingDelay, 0);
}

TEST_F(VLKeeperControls, GradesOneToThreeLeaveInAnyStateOthersOnlyBetweenGames) {
    // Grades 1 and 2 leave in states 3 and 12, where grade 0 would be held back. Grade 4 lies just
    // past the range and is refused in state 3 like grade 0, which can leave in state 9.
    const struct {
        int grade, state;
        bool leaves;
    } cases[] = {{2, 3, true}, {2, 9, true}, {1, 12, true}, {0, 3, false}, {0, 9, true}, {4, 3, false}};
    for (const auto& c : cases) {
        Clear();
        g_nAccountGrade = c.grade;
        m_game.m_nState = c.state;
        TapOn(m_two, 29263);
        if (c.leaves) {
            EXPECT_EQ(SentOf(548, 1), (std::vector<Bytes>{Command(3)})) << c.grade << " " << c.state;
        } else {
            EXPECT_TRUE(Refused(u"Not during a game.")) << c.grade << " " << c.state;
            EXPECT_EQ(Sent(0).size(), 0u);
        }
    }
    // The one-player exit asks nothing, with or without a game.
    Clear();
    // Button 29250 sends command 3 even with no game object, while 29263 without one sends
    // nothing, as the next test shows.
    g_pVLKeeper = nullptr;
    TapOn(m_one, 29250);
    EXPECT_EQ(SentOf(548, 1), (std::vector<Bytes>{Command(3)}));
}

TEST_F(VLKeeperControls, GettingOutAndTheOnePlayerStartFollowTheState) {
    m_game.m_nState = 9;
    TapOn(m_two, 29286);
    EXPECT_EQ(SentOf(548, 1), (std::vector<Bytes>{Command(5)}));
    Clear();
    m_game.m_nState = 12;
    TapOn(m_two, 29286);
    EXPECT_EQ(Lines(m_two, 29283), (std::vector<std::pair<std::u16string, uint32_t>>{{u"Only between games.", kColourA}}));
    EXPECT_EQ(Sent(0).size(), 0u);

    m_game.m_nState = 2;
    // The 9 is a mark for the reset: the first tap, in state 2, must bring it to 0. The second tap
    // finds state 3 and must leave a new 9 alone.
    m_game.m_SideA.anScore[0] = 9;
    TapOn(m_one, 29261);
    EXPECT_EQ(m_game.m_nState, 3);
    EXPECT_EQ(m_game.m_nStateTimer, 400) << "the match reset: the countdown's 400 ticks";
    EXPECT_EQ(m_game.m_SideA.anScore[0], 0);
    m_game.m_SideA.anScore[0] = 9;
    TapOn(m_one, 29261);
    EXPECT_EQ(m_game.m_SideA.anScore[0], 9) << "only a game waiting to start starts";

    // Without a game the buttons do nothing.
    g_pVLKeeper = nullptr;
    for (int id : {29280, 29281, 29286, 29290, 29263}) TapOn(m_two, id);
    // The last Mark was in the Clear above, so this count also shows that the one-player start
    // sent nothing.
    EXPECT_EQ(Sent(0).size(), 0u);
}

TEST_F(VLKeeperControls, TheInvitationsOkNeedsAnOpponentAndAFreePlayer) {
    // An opponent id of -1 means there is nobody to invite, and the OK is answered with a message
    // box.
    m_game.m_nOpponentId = -1;
    Answer(29284, 29285);
    EXPECT_TRUE(Refused(u"Nobody to invite."));
    fixture::ResetMessageBox();

    m_game.m_nOpponentId = 42;
    // A busy player is told by a notice and not by a message box, so the invitation question can
    // stay open for another try.
    m_me.m_byBusyA = 1;
    Answer(29284, 29285);
    EXPECT_GE(NoticeSlot(u"Not now."), 0);
    EXPECT_TRUE(fixture::MessageBoxShows(29284)) << "the question stays";
    fixture::ResetMessageBox();
    // The flag is cleared before the third answer, which must then go through with the same
    // opponent id.
    m_me.m_byBusyA = 0;

    Answer(29284, 29285);
    EXPECT_EQ(SentOf(549, 1), (std::vector<Bytes>{Invite(42)}));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    Mark();
    // The opponent id is still 42 here, so it is the missing game that stops the request; the
    // question closes all the same.
    g_pVLKeeper = nullptr;
    Answer(29284, 29285);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(Sent(0).size(), 0u);
}

}  // namespace
