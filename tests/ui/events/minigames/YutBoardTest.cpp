// The yut board, its rules window and the charge amount choice by real clicks: the throw button
// by the tickets held, the free-throw modes, the end request 698 at the loopback field server,
// and the two large amounts kept for level 110.
#include "MiniGameSession.h"

#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "ui/events/minigames/YutBoard.h"

namespace {

using fixture::Bytes;

// This refusal is compared word for word and is not among the ids in m_texts. Level 110 itself is
// accepted in the cases below.
constexpr char16_t kLargeCharge[] = u"To avoid any Refund, only above 110 lv can charge this value.";

// The board and the rules window are the program's global dialogs, while the charge dialog belongs
// to the fixture. Tests put g_YutNori and the inventory into a chosen state, show the window with
// Board or Charge, tap, and then compare the control visibility, the game fields and the packets.
class YutBoard : public fixture::MiniGameSession {
protected:
    void SetUp() override {
        MiniGameSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
        CGUIDialog& board = Global(g_Dialog71642, 71642, 0, 0, 500, 200);
        int x = 10;
        for (int id : {71643, 71645, 71650, 71651}) {
            At(board, id, x, 10);
            x += 60;
        }
        // The board begins with 71643 as its one visible control. A test that taps another button
        // has to show it first, because the taps are real clicks.
        for (int id : {71646, 71647, 71648, 71649}) StaticAt(board, id, 10, 100)->SetVisible(false);
        for (int id : {71645, 71650, 71651}) board.FindControl(id)->SetVisible(false);
        CGUIDialog& rules = Global(g_Dialog71652, 71652, 0, 250, 300, 100);
        rules.SetVisible(false);
        At(rules, 71653, 10, 10);
        m_charge = &Global(m_chargeDialog, 71654, 0, 400, 400, 100);
        m_charge->SetVisible(false);
        // Box i has the id 71658 + i, so indexes 3 and 4 are 71661 and 71662, the two that need
        // level 110. The first box starts ticked.
        for (int i = 0; i < 5; ++i) m_boxes[i] = CheckOf(m_charge, 71658 + i, 10 + 50 * i, 10, i == 0);
        At(*m_charge, 71655, 10, 50);
    }
    void TearDown() override {
        Reset();
        MiniGameSession::TearDown();
    }
    // The game, the inventory and the level are globals that outlive a test, so this runs in SetUp
    // and TearDown, and between rounds where tickets must not carry over. Index 3 is the inventory
    // page that Hold calls 4, as pages count from 1.
    static void Reset() {
        g_YutNori.Release();
        g_YutNori.m_nServerCounter = 0;
        for (auto& slot : g_MyInfoState.m_aInven[3]) slot = {};
        g_MyInfoState.m_byLevel = 0;
    }
    // The rectangles are brought up to date after showing, so that the tap that follows is aimed
    // at where the controls now are.
    void Board() {
        g_Dialog71642.SetVisible(true);
        g_Dialog71642.UpdateRects();
    }
    void Charge() {
        m_charge->SetVisible(true);
        m_charge->UpdateRects();
    }
    // The ids come out in ascending order, so one comparison proves both that the wanted box is
    // ticked and that no other is.
    std::vector<int> Ticked() const {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            if (m_boxes[i]->GetChecked()) out.push_back(71658 + i);
        return out;
    }
    // The end request carries a 2 in byte 12, and it is the same packet whether a result is
    // acknowledged or the rules are closed on an idle board.
    static Bytes YutEnd() {
        Bytes b = Blank(698, 16);
        b[12] = 2;
        return b;
    }

    fixture::ScopedTextTables m_texts{{{1140095, "No yut tickets."}}, {}};
    CGUIDialog m_chargeDialog;
    CGUIDialog* m_charge = nullptr;
    CGUICheckBox* m_boxes[5] = {};
};

TEST_F(YutBoard, StartingShowsTheThrowButtonOnlyWithTicketsHeld) {
    const struct {
        int stacks;
        bool throwShown;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        Reset();
        // The stacks lie in slots 3 and 8 with two tickets each, so two stacks must count as 4. If
        // the 9 of the other item were counted too, the sum would be 13.
        for (int i = 0; i < c.stacks; ++i) Hold(4, 3 + 5 * i, 8980254, 2);
        Hold(4, 0, 8980255, 9);  // another item counts for nothing
        Board();
        // The tap hides the start button, so the second round has to show it again before it can
        // be clicked.
        g_Dialog71642.FindControl(71643)->SetVisible(true);
        TapOn(g_Dialog71642, 71643);
        EXPECT_EQ(CountYutTickets(), 2 * c.stacks);
        EXPECT_EQ(Shown(g_Dialog71642, 71645), c.throwShown) << c.stacks;
        EXPECT_FALSE(Shown(g_Dialog71642, 71643));
        for (int id : {71646, 71647, 71651}) EXPECT_TRUE(Shown(g_Dialog71642, id)) << id;
        // The board enters state 3 with or without tickets; what the tickets decide is whether the
        // throw button 71645 appears.
        EXPECT_EQ(g_YutNori.m_nBoardState, 3);
        EXPECT_EQ(g_YutNori.m_bBoardActive, 1);
    }
}

TEST_F(YutBoard, AThrowWithoutTicketsGoesOnlyInTheFreeModes) {
    // State is the board state after the tap: 9 when the throw goes, 3 when it stays where it was.
    // With no ticket, results 5 and 4 throw and result 3 is refused; with one ticket result 3
    // throws as well.
    const struct {
        int tickets, mode, state;
        bool refused;
    } cases[] = {{0, 5, 9, false}, {0, 4, 9, false}, {0, 3, 3, true}, {1, 3, 9, false}};
    // The mode is the last throw's result: a 4 or a 5 earns a throw without a ticket.
    for (const auto& c : cases) {
        Reset();
        if (c.tickets) Hold(4, 0, 8980254, 1);
        g_YutNori.m_nBoardState = 3;
        g_YutNori.m_nThrowResult = c.mode;
        Board();
        g_Dialog71642.FindControl(71645)->SetVisible(true);
        TapOn(g_Dialog71642, 71645);
        EXPECT_EQ(g_YutNori.m_nBoardState, c.state) << c.mode << " " << c.tickets;
        EXPECT_EQ(Refused(u"No yut tickets."), c.refused) << c.mode << " " << c.tickets;
    }
}

TEST_F(YutBoard, AcknowledgingAResultEndsItAtTheServerAndStartsTheBoardAgain) {
    g_YutNori.m_nBoardState = 9;
    g_YutNori.m_nThrowResult = 4;
    Board();
    for (int id : {71648, 71649, 71650}) g_Dialog71642.FindControl(id)->SetVisible(true);
    TapOn(g_Dialog71642, 71650);
    EXPECT_EQ(SentOf(698, 1), (std::vector<Bytes>{YutEnd()}));
    // The board starts again in its entry layout: the start button back, the play controls and
    // the prize lines hidden, the window on the entry background.
    EXPECT_TRUE(Shown(g_Dialog71642, 71643));
    for (int id : {71645, 71646, 71647, 71648, 71649, 71650, 71651}) EXPECT_FALSE(Shown(g_Dialog71642, id)) << id;
    EXPECT_EQ(g_Dialog71642.m_nBackgroundFrame, 0);
    EXPECT_TRUE(g_Dialog71642.IsVisible());
    EXPECT_EQ(g_YutNori.m_nThrowResult, -1);
    EXPECT_EQ(g_YutNori.m_nBoardState, 0);
    EXPECT_EQ(g_YutNori.m_nAnimCountdown, 80);
    // The board stays active although its state is back to 0: acknowledging starts a new round and
    // does not close the game.
    EXPECT_EQ(g_YutNori.m_bBoardActive, 1);
}

TEST_F(YutBoard, TheRulesReturnToARunningGameAndEndAnIdleOne) {
    // State 3 counts as a running game, so closing the rules shows the board again and no 698 may
    // go out.
    g_YutNori.m_nBoardState = 3;
    Board();
    g_Dialog71642.FindControl(71651)->SetVisible(true);
    TapOn(g_Dialog71642, 71651);
    EXPECT_TRUE(g_Dialog71652.IsVisible());
    EXPECT_FALSE(g_Dialog71642.IsVisible());
    TapOn(g_Dialog71652, 71653);
    EXPECT_FALSE(g_Dialog71652.IsVisible());
    EXPECT_TRUE(g_Dialog71642.IsVisible()) << "the running game comes back";
    EXPECT_EQ(SentOf(698).size(), 0u);

    // For the idle half the windows are set by hand as if the rules were open. In state 0 the same
    // button sends the end request and leaves the board hidden.
    g_YutNori.m_nBoardState = 0;
    g_Dialog71642.SetVisible(false);
    g_Dialog71652.SetVisible(true);
    TapOn(g_Dialog71652, 71653);
    EXPECT_EQ(SentOf(698, 1), (std::vector<Bytes>{YutEnd()}));
    EXPECT_FALSE(g_Dialog71642.IsVisible());
}

TEST_F(YutBoard, ExactlyOneChargeBoxStaysTickedAndTheLargeOnesNeedLevel110) {
    // A refused choice falls back to 71658. The row that taps 71660 finds it already ticked, and
    // the tap must not untick it.
    const struct {
        int level, box;
        std::vector<int> ticked;
        bool refused;
    } cases[] = {{109, 71662, {71658}, true}, {109, 71661, {71658}, true}, {109, 71660, {71660}, false},
                 {110, 71662, {71662}, false}, {1, 71659, {71659}, false}};
    for (const auto& c : cases) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        // The middle box starts ticked, so the fall-back to the first box can be told from a tap
        // that changed nothing.
        for (int i = 0; i < 5; ++i) m_boxes[i]->SetChecked(i == 2);
        Charge();
        TapOn(*m_charge, c.box);
        EXPECT_EQ(Ticked(), c.ticked) << c.level << " " << c.box;
        EXPECT_EQ(Refused(kLargeCharge), c.refused) << c.level << " " << c.box;
    }
}

TEST_F(YutBoard, ConfirmingALargeAmountBelowLevel110IsRefused) {
    // Ticked is a box index, and -1 leaves the five boxes empty, which gives amount 0 and no
    // refusal. The amount is returned for refused rows as well: level 109 with index 3 shows the
    // refusal and still returns 58.
    const struct {
        int level, ticked, amount;
        bool refused;
    } cases[] = {{109, 3, 58, true}, {109, 4, 116, true}, {109, 2, 35, false}, {120, 4, 116, false}, {109, -1, 0, false}};
    for (const auto& c : cases) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        for (int i = 0; i < 5; ++i) m_boxes[i]->SetChecked(i == c.ticked);
        Charge();
        TapOn(*m_charge, 71655);
        EXPECT_EQ(Refused(kLargeCharge), c.refused) << c.ticked;
        // The direct call below can raise the same refusal again, so the box from the click is put
        // away first.
        if (g_MessageBoxDialog.IsVisible()) fixture::ResetMessageBox();
        // A click gives no return value, so the handler is called once more by hand to read the
        // amount.
        EXPECT_EQ(ConfirmChargeAmount(m_charge->FindControl(71655)), c.amount) << c.ticked;
        if (g_MessageBoxDialog.IsVisible()) fixture::ResetMessageBox();
    }
    EXPECT_EQ(Sent(0).size(), 0u) << "the choice itself sends nothing";
}

}  // namespace
