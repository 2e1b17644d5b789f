// The VLKeeper board after a move (message 552) through the loopback field server: a panel's
// start, its counters and gain, the removal with the falling blocks, the repair of a panel
// whose state does not fit, single play, and the developer notices.
#include "GroundFixture.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "protocol/PlayerValueMessagesPending.h"
#include "support/MessageBoxProbe.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace vlkeeperboardtest {

using groundfix::Bytes;
using Panel = CVLKeeper::Panel;

// The fields of one message 552, with defaults for an uneventful move: four counters at 0, the
// first panel, no removal, no blocks and an empty mask. Body() puts them at fixed byte offsets, so
// the order of the members here does not have to follow the message.
struct Board {
    int32_t game = 0, a = 0, b = 0, c = 0;
    bool first = true, removal = false;
    uint8_t cells[64];
    uint8_t mask[64] = {};
    // 0xFF is what an emptied cell holds in the tests below, so a default board has no blocks and
    // a test names just the cells it needs.
    Board() { std::memset(cells, 0xFF, sizeof cells); }
    Board& Cell(int x, int y, uint8_t kind) {
        // Cells run row by row, eight to a row, so (2, 3) is index 2 + 8 * 3 = 26. Both
        // coordinates must lie in 0..7; nothing here checks them.
        cells[x + 8 * y] = kind;
        return *this;
    }
    Bytes Body() const {
        // Layout of the 148 bytes: four int32 from 0, the two flags at 16 and 17, the cells at
        // 18..81 and the mask at 82..145; the last two bytes stay 0. The local b hides the counter
        // of the same name, hence this->b below.
        Bytes b(148, 0);
        const int32_t v[4] = {game, a, this->b, c};
        std::memcpy(b.data(), v, sizeof v);
        b[16] = first ? 1 : 0;
        b[17] = removal ? 1 : 0;
        std::memcpy(b.data() + 18, cells, 64);
        std::memcpy(b.data() + 82, mask, 64);
        return b;
    }
};

class VLKeeperBoard : public groundfix::GroundSession {
protected:
    void SetUp() override {
        GroundSession::SetUp();
        // The message reaches the game through this pointer, and with a null one it is ignored, as
        // the first test shows. Grade 0 keeps the developer notices silent until a test raises it.
        g_pVLKeeper = &game;
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        // Cleared while the game member still exists, since the fixture object is destroyed after
        // TearDown.
        g_pVLKeeper = nullptr;
        g_nAccountGrade = 0;
        GroundSession::TearDown();
    }
    void Send(const Board& b) { Deliver({Packet(552, b.Body())}); }
    // A started panel in a state.
    void Started(bool first, int state) {
        // A panel's first message starts it and leaves nState at -1, so the wanted state has to be
        // written after the send. On a panel already started this send would count as a move.
        Board b;
        b.first = first;
        Send(b);
        game.m_aPanels[first ? 0 : 1].nState = state;
    }

    CVLKeeper game;
};

TEST_F(VLKeeperBoard, WithoutTheGameNothingHappens) {
    g_pVLKeeper = nullptr;
    Board b;
    b.game = 5;
    Send(b);
    EXPECT_EQ(game.m_nGameNumber, 0);
    EXPECT_FALSE(game.m_aPanels[0].bStarted);
}

TEST_F(VLKeeperBoard, APanelsFirstMessageOnlyStartsIt) {
    Board b;
    // Removal and mask are set as well, to show that a starting panel takes the board and the game
    // number but applies no removal.
    b.game = 9, b.c = 4, b.first = false, b.removal = true;
    b.Cell(2, 3, 5);
    b.mask[0] = 1;
    Send(b);
    const Panel& p = game.m_aPanels[1];
    EXPECT_EQ(p.bStarted, 1);
    EXPECT_EQ(p.nStartState, 118);
    EXPECT_EQ(game.m_nGameNumber, 9);
    EXPECT_EQ(p.abBoard[2 + 8 * 3], 5);
    EXPECT_EQ(p.abShown[2 + 8 * 3], 5);
    EXPECT_EQ(p.nState, -1);
    // Slot 2 belongs to the second panel, slot 1 to the first and slot 0 to single play.
    EXPECT_EQ(game.m_abRemovalApplied[2], 0);
    EXPECT_FALSE(game.m_aPanels[0].bStarted);
}

TEST_F(VLKeeperBoard, AGainShowsFortyFramesInTwoPanelsAndEightyInSinglePlay) {
    Started(true, 2);
    Board b;
    // The start carried c = 0, so the gain is 5 - 0 = 5.
    b.c = 5;
    Send(b);
    EXPECT_EQ(game.m_aPanels[0].nGain, 5);
    EXPECT_EQ(game.m_aPanels[0].nGainTimer, 40);
    // A growth past the int range is held at its top.
    game.m_aPanels[0].nC = -2000000000;
    // 2000000000 - (-2000000000) is 4000000000, above the int32 top of 2147483647; plain 32-bit
    // arithmetic would wrap to a negative gain.
    b.c = 2000000000;
    Send(b);
    EXPECT_EQ(game.m_aPanels[0].nGain, INT32_MAX);

    CVLKeeper single;
    single.m_bSinglePlay = 1;
    g_pVLKeeper = &single;
    Board s;
    s.first = false;  // not read in single play
    Send(s);
    ASSERT_TRUE(single.m_aPanels[0].bStarted);
    s.c = 5, s.a = 2, s.b = 1;
    single.m_aPanels[0].anAnim[0] = single.m_aPanels[0].anAnim[1] = single.m_aPanels[0].anAnim[2] = 9;
    Send(s);
    const Panel& p = single.m_aPanels[0];
    EXPECT_EQ(p.nGain, 5);
    EXPECT_EQ(p.nGainTimer, 80);
    EXPECT_EQ(p.nATimer, 80);
    EXPECT_EQ(p.anAnim[0], 0);
    EXPECT_EQ(p.anAnim[1], 0);
    EXPECT_EQ(p.anAnim[2], 0);
    EXPECT_FALSE(single.m_aPanels[1].bStarted);
}

TEST_F(VLKeeperBoard, ARemovalTakesTheMaskedBlocksAndTheBoardFalls) {
    Started(true, 3);
    Panel& p = game.m_aPanels[0];
    // Block 4 lies at (1, 7), index 57; the message masks that cell and sends 6 for it. The old
    // kind has to reach abRemoved before the new one overwrites the board.
    p.abBoard[1 + 8 * 7] = 4;
    for (int32_t& v : p.anSelection) v = 2;
    Board b;
    b.removal = true;
    b.mask[1 + 8 * 7] = 1;
    b.Cell(1, 7, 6);  // the block that fell into the emptied cell
    Send(b);
    EXPECT_EQ(p.nState, 7);
    EXPECT_EQ(p.abRemoved[1 + 8 * 7], 4);
    EXPECT_EQ(p.abBoard[1 + 8 * 7], 6);
    EXPECT_EQ(p.abShown[1 + 8 * 7], 6);
    // Two panels count their falls without animation; the single play test expects the same eight
    // as animated ones.
    EXPECT_EQ(game.m_nFalls, 8);
    EXPECT_EQ(game.m_nAnimatedFalls, 0);
    for (int32_t v : p.anSelection) EXPECT_EQ(v, -1);
    EXPECT_EQ(game.m_abRemovalApplied[1], 1);
    EXPECT_EQ(game.m_nLogWrites, 0);  // the log step writes only while its debug setting is on
    game.m_bDebugLog = true;
    Send(b);
    EXPECT_EQ(game.m_nLogWrites, 1);
}

// State 9 survives a removal, where state 3 in the test above turns into 7. Grade 1 gets the
// notice with the [GM] prefix, grade 2 without it, and grade 0 gets neither line nor box.
TEST_F(VLKeeperBoard, ARemovalInStateNineKeepsItWithTheNoticesForDevelopers) {
    struct Case {
        int grade;
        bool first;
        const char16_t* line;
        const char16_t* box;
    } const cases[] = {
        {1, true, u"[GM]버그났어요~", u"[GM]버그났어요~ 상태회복합니다"},
        {2, false, u"버그났어요~", u"버그났어요~ 상태회복합니다"},
        {0, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        // Assigning a new game keeps its address, so g_pVLKeeper stays valid, while the panels are
        // unstarted again and m_Lines is empty for the size check.
        game = CVLKeeper();
        fixture::ResetMessageBox();
        g_nAccountGrade = c.grade;
        Started(c.first, 9);
        Board b;
        b.first = c.first, b.removal = true;
        Send(b);
        EXPECT_EQ(game.m_aPanels[c.first ? 0 : 1].nState, 9);
        if (c.line) {
            ASSERT_EQ(game.m_Lines.size(), 1u);
            EXPECT_EQ(game.m_Lines[0].text, c.line);
            EXPECT_EQ(game.m_Lines[0].colour, 0xFFFFFFFFu);
            EXPECT_EQ(fixture::MessageBoxText(), c.box);
        } else {
            EXPECT_TRUE(game.m_Lines.empty());
            EXPECT_FALSE(fixture::MessageBoxShown());
        }
    }
}

TEST_F(VLKeeperBoard, AfterARemovalTheFirstBoardReplacesTheSecondUsesThePair) {
    Started(false, 2);
    Panel& p = game.m_aPanels[1];
    Board removal;
    removal.first = false, removal.removal = true;
    Send(removal);
    ASSERT_EQ(game.m_abRemovalApplied[2], 1);
    // The first board after it replaces the panel's board; no selection is consumed.
    Board next;
    next.first = false;
    next.Cell(0, 0, 3).Cell(1, 0, 3);
    // A selection is two x, y pairs, here (0, 0) and (1, 0): the cells 0 and 1 that the board
    // fills with kind 3.
    p.anSelection[0] = 0, p.anSelection[1] = 0, p.anSelection[2] = 1, p.anSelection[3] = 0;
    Send(next);
    EXPECT_EQ(p.nState, -1);
    EXPECT_EQ(p.abBoard[0], 3);
    EXPECT_EQ(p.abBoard[1], 3);
    EXPECT_EQ(game.m_abRemovalApplied[2], 0);
    // The second empties the selected pair.
    Send(next);
    // The message still carries kind 3 in both cells, yet they end at 0xFF: this time the
    // selection is applied to the panel's own board and the sent one is not copied over it.
    EXPECT_EQ(p.nState, 2);
    EXPECT_EQ(p.abBoard[0], 0xFF);
    EXPECT_EQ(p.abBoard[1], 0xFF);
}

TEST_F(VLKeeperBoard, APanelWithoutASelectionTakesThePendingOneOrIsLeftAtMinusOne) {
    g_nAccountGrade = 1;
    Started(true, 2);
    Panel& p = game.m_aPanels[0];
    p.abBoard[3] = p.abBoard[4] = 7;
    // The pending pairs (3, 0) and (4, 0) name cells 3 and 4, which hold kind 7. The panel adopts
    // them as its selection and empties those cells, which keeps it in state 2.
    game.m_anPendingSelection[0] = 3, game.m_anPendingSelection[1] = 0;
    game.m_anPendingSelection[2] = 4, game.m_anPendingSelection[3] = 0;
    Board b;
    Send(b);
    EXPECT_EQ(p.nState, 2);
    EXPECT_EQ(p.anSelection[0], 3);
    EXPECT_EQ(p.anSelection[2], 4);
    EXPECT_EQ(p.abBoard[3], 0xFF);
    EXPECT_EQ(p.abBoard[4], 0xFF);
    ASSERT_EQ(game.m_Lines.size(), 1u);
    EXPECT_EQ(game.m_Lines[0].text, u"[GM]보여지는게 이상한가 본다!!");
    EXPECT_EQ(game.m_Lines[0].colour, 0xFFFA3232u);
    // Nothing pending and nothing selected: state -1, nothing else repaired.
    for (int32_t& v : p.anSelection) v = -1;
    game.m_anPendingSelection[0] = -1;
    Send(b);
    EXPECT_EQ(p.nState, -1);
    // State 5 takes the board and clears the selection.
    p.nState = 5;
    p.anSelection[0] = 1;
    b.Cell(6, 6, 2);
    Send(b);
    EXPECT_EQ(p.nState, -1);
    EXPECT_EQ(p.anSelection[0], -1);
    EXPECT_EQ(p.abBoard[6 + 8 * 6], 2);
}

TEST_F(VLKeeperBoard, SinglePlayFallsAnimatedAndRepairsByState) {
    game.m_bSinglePlay = 1;
    Board b;
    Send(b);
    Panel& p = game.m_aPanels[0];
    ASSERT_TRUE(p.bStarted);
    b.removal = true;
    Send(b);
    EXPECT_EQ(p.nState, 7);
    EXPECT_EQ(game.m_nAnimatedFalls, 8);
    EXPECT_EQ(game.m_abRemovalApplied[0], 1);
    // After the removal the board replaces the panel's.
    b.removal = false;
    // The mark left by the removal decides here: the panel goes from state 7 to -1 with the new
    // board, and the mark returns to 0, so the sends after this one are judged by state.
    b.Cell(5, 5, 1);
    Send(b);
    EXPECT_EQ(p.nState, -1);
    EXPECT_EQ(p.abBoard[5 + 8 * 5], 1);
    EXPECT_EQ(game.m_abRemovalApplied[0], 0);
    // State 4 takes the board; any other state becomes 2 and clears the mark.
    p.nState = 4;
    b.Cell(5, 5, 2);
    Send(b);
    EXPECT_EQ(p.nState, -1);
    EXPECT_EQ(p.abBoard[5 + 8 * 5], 2);
    p.nState = 6;
    // In state 6 the sent kind 3 reaches abShown alone, while abBoard keeps the 2 from the message
    // before.
    p.abMarks[0] = 1;
    b.Cell(5, 5, 3);
    Send(b);
    EXPECT_EQ(p.nState, 2);
    EXPECT_EQ(p.abMarks[0], 0);
    EXPECT_EQ(p.abBoard[5 + 8 * 5], 2);  // not taken
    EXPECT_EQ(p.abShown[5 + 8 * 5], 3);
}

}  // namespace vlkeeperboardtest
