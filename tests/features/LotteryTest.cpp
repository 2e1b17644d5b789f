// The lottery: grading tickets against a draw, the prizes of the pot, the draw selector, the
// purchase and random picks, and the draw records from the loopback field server.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "features/CLottery.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIStatic.h"
#include "net/CFieldServer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"

namespace {

// Builds the body of a draw record without its 12-byte packet header, so each offset here is 12
// less than in the whole 84-byte record. Tickets start at 12 and take five bytes each, which
// leaves room for ten before the winning numbers at 62. Slots not given stay zero. The copies use
// fixed sizes, so each ticket and the winning list must hold at least five bytes and the winners
// list at least four.
std::vector<uint8_t> DrawInfo(int32_t draw, int64_t pot, const std::vector<std::vector<uint8_t>>& tickets,
                              const std::vector<uint8_t>& winning, uint8_t bonus, const std::vector<uint8_t>& winners) {
    std::vector<uint8_t> b(84 - 12, 0);
    std::memcpy(b.data() + 0, &draw, 4);
    std::memcpy(b.data() + 4, &pot, 8);
    for (size_t k = 0; k < tickets.size(); ++k) std::memcpy(b.data() + 12 + 5 * k, tickets[k].data(), 5);
    std::memcpy(b.data() + 62, winning.data(), 5);
    b[67] = bonus;
    std::memcpy(b.data() + 68, winners.data(), 4);
    return b;
}

// Runs the global g_Lottery against the session's peer. That object outlives each test, so both
// ends of a test close it and hide its two windows. The fixture does not itself set the draw, pot,
// ranks or winner counts; a test that depends on them fills them in.
class Lottery : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_Lottery.Close();
        g_Lottery.m_MainWindow.SetVisible(false);
        g_Lottery.m_ResultsWindow.SetVisible(false);
    }
    void TearDown() override {
        g_Lottery.Close();
        g_Lottery.m_MainWindow.SetVisible(false);
        g_Lottery.m_ResultsWindow.SetVisible(false);
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // Writes the marks directly, so grading can be tested without a record. Number n sits at index
    // n - 1, with 1 for a winning number and 2 for the bonus. All numbers passed must be 1 to 30,
    // since a 0 would index before the array.
    void Draw(const std::vector<uint8_t>& winning, uint8_t bonus) {
        std::memset(g_Lottery.m_abyMarks, 0, sizeof g_Lottery.m_abyMarks);
        for (uint8_t n : winning) g_Lottery.m_abyMarks[n - 1] = 1;
        g_Lottery.m_abyMarks[bonus - 1] = 2;
    }
    // Frames the body with its header, sends it from the peer and pumps messages until done holds.
    // It returns false if the send fails or the limit passes first, so done must still be false
    // before the record arrives.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    std::u16string Static(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s ? std::u16string(s->GetText()) : u"<none>";
    }

    fixture::ScopedTextTables texts{{{1120138, "Pick five"}, {1120131, "How to play"}, {1120132, "Waiting"},
                                     {1120133, "First"}, {1120134, "Second"}, {1120135, "Third"},
                                     {1120136, "Fourth"}, {1120137, "No prize"}},
                                    {}};
};

// Ranks 1 to 4 stand for five matches, four with the bonus, four, and three; 0 is no prize. For
// instance 1 2 3 4 6 has four winning numbers plus bonus 6, so rank 2, while 1 2 6 8 9 has only
// two and the bonus adds nothing.
TEST_F(Lottery, TicketsAreGradedAgainstTheWinningAndBonusNumbers) {
    Draw({1, 2, 3, 4, 5}, 6);
    struct Case {
        std::vector<uint8_t> ticket;
        int rank;
    } const cases[] = {
        {{1, 2, 3, 4, 5}, 1}, {{1, 2, 3, 4, 6}, 2}, {{1, 2, 3, 4, 7}, 3}, {{1, 2, 3, 8, 9}, 4},
        {{1, 2, 10, 11, 12}, 0}, {{1, 2, 6, 8, 9}, 0},  // the bonus counts only beside four
        {{1, 2, 3, 0, 31}, 4}, {{1, 2, 200, 31, 255}, 0},  // numbers outside 1..30 match nothing
    };
    for (const Case& c : cases) {
        uint8_t t[CLottery::kPicks];
        std::memcpy(t, c.ticket.data(), 5);
        EXPECT_EQ(g_Lottery.GradeTicket(t), c.rank) << int(t[0]) << " " << int(t[4]);
    }
}

// Each rank-3 winner takes 5,000,000 and each rank-4 winner 500,000 off the pot first; rank 1 then
// shares 75% of the rest and rank 2 shares 25%. With winners 1, 2, 3, 4 and a pot of 100,000,000,
// 17,000,000 goes first and 83,000,000 is left: 62,250,000 for the one rank-1 winner and
// 20,750,000 / 2 = 10,375,000 for each rank-2 winner.
TEST_F(Lottery, ThePotIsSharedAfterTheFixedPrizesInSinglePrecision) {
    struct Case {
        int64_t pot;
        std::vector<uint8_t> winners;
        std::vector<uint8_t> ranks;
        int64_t winnings;
    } const cases[] = {
        {100000000, {1, 2, 3, 4}, {1}, 62250000},
        {100000000, {1, 2, 3, 4}, {2}, 10375000},
        {100000000, {1, 2, 3, 4}, {1, 3}, 67250000},
        {100000000, {0, 2, 3, 4}, {1}, 0},          // nobody won rank 1: no share, no division
        {100000000, {1, 0, 0, 0}, {2, 4}, 500000},  // nobody won rank 2
        // 0.75 x 123,456,789 is kept in single precision: 92,592,592 before the cut.
        {123456789, {1, 1, 0, 0}, {1}, 92592592},
        // A pot near the end of the range: four rank-1 tickets stop at the largest sum.
        {INT64_MAX, {1, 0, 0, 0}, {1, 1, 1, 1}, INT64_MAX},
        {INT64_MIN, {0, 0, 1, 1}, {3}, 5000000},
    };
    for (const Case& c : cases) {
        // The winnings add up over all tickets, so ranks left from the previous case would count
        // again.
        std::memset(g_Lottery.m_abyTicketRanks, 0, sizeof g_Lottery.m_abyTicketRanks);
        for (size_t k = 0; k < c.ranks.size(); ++k) g_Lottery.m_abyTicketRanks[k] = c.ranks[k];
        std::memcpy(g_Lottery.m_abyCurrentWinners, c.winners.data(), 4);
        g_Lottery.m_nPot = c.pot;
        g_Lottery.ComputePrizes(false);
        EXPECT_EQ(g_Lottery.m_nWinnings, c.winnings) << c.pot << " " << c.ranks.size();
    }
}

TEST_F(Lottery, TheResultsOfADrawShowTotalsAndPrizesPerWinner) {
    const uint8_t winners[4] = {2, 0, 3, 0};
    // The winner counts go in before SetViewedPot, because that call works out the totals and the
    // prizes per winner from them.
    std::memcpy(g_Lottery.m_abyViewedWinners, winners, 4);
    g_Lottery.SetViewedPot(100000000);
    // 100,000,000 - 30 x 500,000 = 85,000,000.
    EXPECT_EQ(std::u16string(g_Lottery.m_aszTotals[0]), u"63750000");
    // Two winners share the rank-1 total of 63,750,000. Rank 2 below keeps its 25% total, but with
    // no winner its prize per winner is 0.
    EXPECT_EQ(std::u16string(g_Lottery.m_aszPerWinner[0]), u"31875000");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszTotals[1]), u"21250000");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszPerWinner[1]), u"0");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszTotals[2]), u"15000000");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszPerWinner[2]), u"5000000");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszTotals[3]), u"500000");
    EXPECT_EQ(std::u16string(g_Lottery.m_aszPerWinner[3]), u"0");
    // A pot past the 32-bit range prints whole, in single precision.
    std::memset(g_Lottery.m_abyViewedWinners, 0, 4);
    // 75% of this pot is 30,000,000,000, but single-precision values of that size are 2,048 apart.
    // It lies halfway between two of them and rounds to the even one, 30,000,001,024.
    g_Lottery.SetViewedPot(int64_t{40000000000});
    EXPECT_EQ(std::u16string(g_Lottery.m_aszTotals[0]), u"30000001024");
}

TEST_F(Lottery, TheDrawSelectorOffersUpToThirtyEarlierDrawsNewestFirst) {
    // The selector is a control of the results window, and a lottery that was never opened has no
    // controls.
    g_Lottery.Open();
    CGUIComboBox* c = g_Lottery.m_ResultsWindow.GetComboBox(70875);
    ASSERT_NE(c, nullptr);
    g_Lottery.m_nCurrentDraw = 40;
    // The current draw is left out of the list: draw 40 offers 39 down to 10. Each fill replaces
    // the earlier items, so draw 3 later leaves just 2 and 1.
    g_Lottery.FillDrawSelector();
    ASSERT_EQ(c->GetNumItems(), 30);
    EXPECT_EQ(c->GetItem(0)->nData, 39);
    EXPECT_EQ(std::u16string(c->GetItem(0)->szText), u"39");
    EXPECT_EQ(c->GetItem(29)->nData, 10);
    EXPECT_EQ(c->m_nSelected, 0);
    g_Lottery.m_nCurrentDraw = 3;
    g_Lottery.FillDrawSelector();
    EXPECT_EQ(c->GetNumItems(), 2);
    g_Lottery.m_nCurrentDraw = 1;
    g_Lottery.FillDrawSelector();
    EXPECT_EQ(c->GetNumItems(), 0);
    // The results button of draw 1 asks for draw 1.
    Start();
    CGUIControl* results = g_Lottery.m_MainWindow.FindControl(70863);
    ASSERT_NE(results, nullptr);
    CLottery::OnGUIEvent(257, 70863, results);
    const auto sent = Received(915);
    ASSERT_EQ(sent.size(), 1u);
    // Received packets keep their 12-byte header, so index 12 is the first byte of the body, here
    // the draw asked for.
    EXPECT_EQ(sent[0][12], 1);
}

TEST_F(Lottery, APurchaseNeedsFiveNumbersAndSendsThemAscending) {
    Start();
    g_Lottery.Open();
    // Three numbers are too few, so the first Purchase shows the message and sends nothing. The
    // selection survives the refusal: freeing 7 and adding 2, 19 and 25 makes five out of the 30
    // and 12 still held.
    for (int n : {30, 7, 12}) g_Lottery.ToggleNumber(n);
    g_Lottery.Purchase();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Pick five");
    g_Lottery.ToggleNumber(7);  // a click on a selected number frees it
    for (int n : {2, 19, 25}) g_Lottery.ToggleNumber(n);
    g_Lottery.ToggleNumber(1);  // a sixth cannot be taken
    EXPECT_EQ(g_Lottery.m_nSelectedCount, 5);
    EXPECT_FALSE(g_Lottery.m_abySelection[0]);
    g_Lottery.Purchase();
    const auto sent = Received(914);
    ASSERT_EQ(sent.size(), 1u) << "only the whole ticket was sent";
    // Bytes 2 and 3 are the message id, 0x0392 = 914, low byte first, and 20 is the length of the
    // whole packet. The picks follow the header in ascending order, whatever the order of the
    // clicks, and three zero bytes fill up the end.
    const std::vector<uint8_t> want = {0x05, 0x01, 0x92, 0x03, 20, 0, 0xAB, 0x04, 0, 0, 0, 0, 2, 12, 19, 25, 30, 0, 0, 0};
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(g_Lottery.m_nSelectedCount, 0);
}

TEST_F(Lottery, RandomPicksFillOnlyTheMissingNumbersWithoutRepeats) {
    // The picks are random, so many rounds are run. Counting the flags as well as reading
    // m_nSelectedCount catches a repeated pick, which would raise the counter without setting a
    // new flag.
    for (int round = 0; round < 50; ++round) {
        g_Lottery.ClearSelection();
        g_Lottery.ToggleNumber(3);
        g_Lottery.ToggleNumber(28);
        g_Lottery.PickRandom();
        int count = 0;
        for (uint8_t s : g_Lottery.m_abySelection) count += s;
        ASSERT_EQ(count, 5);
        EXPECT_EQ(g_Lottery.m_nSelectedCount, 5);
        EXPECT_TRUE(g_Lottery.m_abySelection[2] && g_Lottery.m_abySelection[27]);
    }
}

TEST_F(Lottery, BeforeTheLotteryOpensADrawRecordChangesOnlyTheData) {
    CLottery fresh;  // nothing opened it, so it has no windows
    auto body = DrawInfo(7, 100000000, {{1, 2, 3, 4, 6}, {9, 10, 11, 12, 13}}, {1, 2, 3, 4, 5}, 6, {1, 2, 3, 4});
    // OnDrawInfo is called directly here and reads the record from its header on, so twelve bytes
    // are put in front of the body.
    body.insert(body.begin(), 12, 0);
    fresh.OnDrawInfo(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(fresh.m_nCurrentDraw, 7);
    EXPECT_EQ(fresh.m_nPot, 100000000);
    EXPECT_EQ(fresh.m_abyTicketRanks[0], 2);
    EXPECT_EQ(fresh.m_abyTicketRanks[1], 0);
    // The first ticket has four winning numbers and the bonus, so rank 2: a quarter of the
    // 83,000,000 left after the fixed prizes, shared by two winners. The second ticket matches
    // nothing and adds 0.
    EXPECT_EQ(fresh.m_nWinnings, 10375000);
    EXPECT_FALSE(fresh.m_MainWindow.IsVisible());
    EXPECT_EQ(fresh.m_MainWindow.GetControlCount(), 0);
    // A short record is refused whole.
    fresh.OnDrawInfo(body.data(), 40);
    EXPECT_EQ(fresh.m_nCurrentDraw, 7);
}

TEST_F(Lottery, AnOpenLotteryShowsTheDrawItsTicketsGradesAndTheClaim) {
    Start();
    g_Lottery.Open();
    // Not drawn yet: the tickets wait and the claim stays hidden.
    auto body = DrawInfo(8, 2000000, {{1, 2, 3, 4, 5}}, {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0});
    ASSERT_TRUE(Deliver(913, body, [] { return g_Lottery.m_nCurrentDraw == 8; }));
    EXPECT_TRUE(g_Lottery.m_MainWindow.IsVisible());
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70865), u"Waiting");
    // Only one ticket is in the record. The second slot is all zeros and counts as no ticket, so
    // its line stays empty instead of showing the waiting text.
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70866), u"");
    EXPECT_FALSE(g_Lottery.m_MainWindow.FindControl(70861)->GetVisible());
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70854), u"8");
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70857), u"100,000");
    // Drawn, with a number out of range among the winning ones: it marks nothing.
    body = DrawInfo(9, 100000000, {{1, 2, 3, 4, 7}, {11, 12, 13, 14, 15}}, {1, 2, 3, 4, 40}, 6, {0, 0, 1, 0});
    // The draw number differs from the previous record's, so the wait cannot end on the old data.
    ASSERT_TRUE(Deliver(913, body, [] { return g_Lottery.m_nCurrentDraw == 9; }));
    EXPECT_EQ(g_Lottery.GetMark(40), 0);
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70865), u"Third") << "four of its numbers drawn, no bonus";
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70866), u"No prize");
    EXPECT_TRUE(g_Lottery.m_MainWindow.FindControl(70861)->GetVisible());
    // One rank-3 ticket wins the fixed 5,000,000. The main window groups the digits with commas,
    // while the results window prints them plain.
    EXPECT_EQ(Static(g_Lottery.m_MainWindow, 70856), u"5,000,000");
    // The claim asks first; the clear is sent at once.
    CLottery::OnGUIEvent(257, 70861, g_Lottery.m_MainWindow.FindControl(70861));
    EXPECT_TRUE(fixture::MessageBoxShows(70876));
    CLottery::OnGUIEvent(257, 70862, g_Lottery.m_MainWindow.FindControl(70862));
    const auto sent = Received(912);
    // A single message 912 shows that the claim button has sent none of its own while its question
    // is open; the one found is the clear's, with 2 as its first body byte.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 2);
}

TEST_F(Lottery, AResultRecordFillsTheResultsWindow) {
    Start();
    g_Lottery.Open();
    // This body is also laid out without the header: five winning numbers and the bonus from 4,
    // the winners per rank from 10 and the 8-byte pot at 16.
    std::vector<uint8_t> body(40 - 12, 0);
    const uint8_t numbers[6] = {3, 8, 13, 21, 30, 9};
    std::memcpy(body.data() + 4, numbers, 6);
    const uint8_t winners[4] = {1, 0, 2, 5};
    std::memcpy(body.data() + 10, winners, 4);
    const int64_t pot = 50000000;
    std::memcpy(body.data() + 16, &pot, 8);
    ASSERT_TRUE(Deliver(916, body, [] { return g_Lottery.m_ResultsWindow.IsVisible(); }));
    EXPECT_EQ(g_Lottery.m_abyViewedNumbers[5], 9);
    // 50,000,000 - 25 x 500,000 = 37,500,000.
    EXPECT_EQ(Static(g_Lottery.m_ResultsWindow, 70839), u"28125000");
    // Rank 1 gets 75% of 37,500,000, and with a single winner the total and the prize per winner
    // are the same.
    EXPECT_EQ(Static(g_Lottery.m_ResultsWindow, 70847), u"28125000");
    EXPECT_EQ(Static(g_Lottery.m_ResultsWindow, 70845), u"2");
    // This is the rank-4 prize per winner; the five winners together take 2,500,000.
    EXPECT_EQ(Static(g_Lottery.m_ResultsWindow, 70850), u"500000");
    EXPECT_FALSE(CLottery::IsEventMap());
}

}  // namespace
