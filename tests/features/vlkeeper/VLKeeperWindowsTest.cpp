// The board game's windows and lists, the ranking rows, and the game masters' trace files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "media/device/SafeFormat.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListControl.h"

namespace vlkeeperwindowstest {

namespace fs = std::filesystem;

// Creates the game with its windows on a test display and reads their controls back after texts,
// rankings or relays have been put in. The derived trace fixture adds a temporary working folder,
// where the account grade decides which files get written. The game pointer and the grade are
// globals, so they are set before each test and reset after it.
class VLKeeperWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        game = std::make_unique<CVLKeeper>();
        game->CreateWindows();
        g_pVLKeeper = game.get();
        g_nAccountGrade = 0;
    }
    void TearDown() override {
        // The global is cleared before the game is destroyed, so that it does not point at a dead
        // object in between.
        g_pVLKeeper = nullptr;
        game.reset();
        g_nAccountGrade = 0;
    }
    // Returns the message list of the chosen window, looked up by id and control type. A missing
    // control stays null through the cast, so callers check before they use it.
    CGUIListBox* List(bool duel) {
        CGUIDialog& d = duel ? game->m_DuelDialog : game->m_SoloDialog;
        return static_cast<CGUIListBox*>(d.GetControl(duel ? CVLKeeper::kDuelList : CVLKeeper::kSoloList, GUI_CONTROL_LISTBOX));
    }
    CGUIListControl* Rank(int id) {
        return static_cast<CGUIListControl*>(game->m_RankingDialog.GetControl(id, GUI_CONTROL_LISTCONTROL));
    }
    // Binary mode keeps the bytes as they are in the file, line ends included. A file that cannot
    // be opened reads as an empty string, so a comparison with expected text fails rather than
    // stops.
    static std::string Read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1015566, "Free swap"}, {1090086, "%d s"}, {1015565, "%d gold"}}, {}};
    std::unique_ptr<CVLKeeper> game;
};

TEST_F(VLKeeperWindows, TheWindowsHoldTheirControlsAndTheTrickTable) {
    EXPECT_EQ(game->m_SoloDialog.m_nID, 29249);
    EXPECT_EQ(game->m_DuelDialog.m_nID, 29262);
    EXPECT_EQ(game->m_RankingDialog.m_nID, 29287);
    for (int id : {29250, 29290, 29261}) EXPECT_NE(game->m_SoloDialog.GetButton(id), nullptr) << id;
    for (int id = 29251; id <= 29258; ++id) EXPECT_NE(game->m_SoloDialog.GetStatic(id), nullptr) << id;
    for (int id : {29286, 29263, 29290, 29280, 29281}) EXPECT_NE(game->m_DuelDialog.GetButton(id), nullptr) << id;
    for (int id = 29264; id <= 29279; ++id) EXPECT_NE(game->m_DuelDialog.GetStatic(id), nullptr) << id;
    EXPECT_NE(game->m_DuelDialog.GetIMEEditBox(29282), nullptr);
    EXPECT_NE(List(false), nullptr);
    EXPECT_NE(List(true), nullptr);
    // The offsets 23 and 394 are the left edges of the solo board and of the duel's second board;
    // the suction test builds its map positions from the same numbers.
    EXPECT_EQ(game->m_SoloDialog.GetStatic(29254)->m_x, 23);
    EXPECT_EQ(game->m_DuelDialog.GetStatic(29271)->m_x, 394);
    ASSERT_NE(Rank(29293), nullptr);
    ASSERT_NE(Rank(29294), nullptr);
    EXPECT_FALSE(Rank(29293)->GetVisible());
    // The cooldowns are the numbers that spending a trick multiplies by 40 to get ticks, for
    // example 30 x 40 = 1200 for the free swap.
    const int cooldown[] = {30, 80, 60, 50, 60, 40}, price[] = {2500, 8000, 20000, 10000, 8000, 12000};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(game->m_aTricks[k].nCooldown, cooldown[k]) << k;
        EXPECT_EQ(game->m_aTricks[k].nPrice, price[k]) << k;
    }
    EXPECT_EQ(std::u16string(game->m_aTricks[0].szName), u"Free swap");
}

// The message lists lay out 16-pixel rows beside a 16-pixel scroll bar, the ranking lists
// 23-pixel rows.
TEST_F(VLKeeperWindows, TheListsTakeTheirScrollBarAndRowLayout) {
    for (bool duel : {false, true}) {
        CGUIListBox* l = List(duel);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_nSBWidth, 16) << duel;
        EXPECT_EQ(l->m_nItemHeight, 16) << duel;
    }
    for (int id : {29293, 29294}) {
        CGUIListControl* l = Rank(id);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_nSBWidth, 16) << id;
        EXPECT_EQ(l->m_nItemHeight, 23) << id;
    }
}

TEST_F(VLKeeperWindows, TextsGoOnlyToAShownListAndALongDuelTextWrapsInOneColour) {
    game->AddSoloMessage(u"hidden", 0xff00ff00);
    EXPECT_EQ(List(false)->GetSize(), 0) << "dropped, not queued";
    game->m_DuelDialog.SetVisible(true);
    // 37 letters and 3 blanks: more than 187 pixels.
    const std::u16string text = u"abcdefghij abcdefghij abcdefghij abcdefgh";
    // At 6 pixels a letter and 3 a blank, three words of ten letters take 186 pixels and fit the
    // 187; the last word needs a second line.
    game->AddDuelMessage(text.c_str(), 0xff123456);
    CGUIListBox* l = List(true);
    ASSERT_EQ(l->GetSize(), 2);
    std::u16string joined;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l->GetItem(i)->dwColor, 0xff123456u);
        // A blank at the break may stick out past the limit: 186 + 3 = 189. It is removed before
        // the width is measured.
        std::u16string line = l->GetItem(i)->strText;
        while (!line.empty() && line.back() == u' ') line.pop_back();
        size_t width = 0;  // the test font: 6 pixels a letter, 3 a blank
        for (char16_t ch : line) width += ch == u' ' ? 3 : 6;
        EXPECT_LE(width, 187u) << "a line fits 187 pixels, its last blank aside";
        joined += l->GetItem(i)->strText;
    }
    EXPECT_NE(joined.find(u"abcdefgh"), std::u16string::npos);
}

TEST_F(VLKeeperWindows, AListOfMoreThanOneHundredItemsDropsItsFirst) {
    game->m_SoloDialog.SetVisible(true);
    // Each text is one character of its own, so the first remaining line tells which ones were
    // dropped. Of 102 texts 101 remain, so just the first has gone and the list now begins with
    // the second.
    for (int i = 0; i < 102; ++i) game->AddSoloMessage(std::u16string(1, static_cast<char16_t>(u'!' + i)).c_str(), 0xffffffff);
    CGUIListBox* l = List(false);
    EXPECT_EQ(l->GetSize(), 101);
    EXPECT_EQ(std::u16string(l->GetItem(0)->strText), std::u16string(1, static_cast<char16_t>(u'!' + 1)));
}

TEST_F(VLKeeperWindows, ARankingOfThreeNamesFillsTheOtherRowsWithDashes) {
    // The message has a 12-byte head and two tables of 320 bytes: 12 + 320 = 332 is the start of
    // the second, and 332 + 320 = 652 the end.
    std::vector<uint8_t> r(652, 0);
    // A table is ten names of 20 bytes, followed at offset 200 by three columns of ten 32-bit
    // values. Value v of row i lies at 200 + 40 * v + 4 * i and is set to base + 10 * i + v. The
    // names need no terminator of their own, as the buffer is zeroed.
    auto table = [&](int at, const std::vector<std::string>& names, int base) {
        for (size_t i = 0; i < names.size(); ++i) {
            std::memcpy(r.data() + at + 20 * i, names[i].data(), names[i].size());
            for (int v = 0; v < 3; ++v) {
                const int32_t value = base + 10 * static_cast<int>(i) + v;
                std::memcpy(r.data() + at + 200 + 40 * v + 4 * i, &value, 4);
            }
        }
    };
    // The first table feeds the total tab and the second today's, which is the one shown when the
    // message arrives. Different bases, 100 and 500, keep them apart.
    table(12, {"Tom", "Ann", "Bo", "Cy"}, 100);
    table(332, {"Ada", "Bob", "Cat"}, 500);
    game->OnRanking(r.data());
    ASSERT_TRUE(game->m_RankingDialog.IsVisible());
    CGUIListControl* today = Rank(29293);
    EXPECT_TRUE(today->GetVisible());
    EXPECT_FALSE(Rank(29294)->GetVisible());
    EXPECT_TRUE(game->m_RankingDialog.GetRadioButton(29288)->m_bChecked);
    EXPECT_FALSE(game->m_RankingDialog.GetRadioButton(29289)->m_bChecked);
    ASSERT_EQ(today->GetSize(), 10);
    const uint32_t colours[] = {0xffecff4c, 0xffff9001, 0xffff3c22};
    const char16_t* names[] = {u"Ada", u"Bob", u"Cat"};
    for (int i = 0; i < 3; ++i) {
        const ListCtrlItem* row = today->GetItem(i);
        EXPECT_EQ(row->vecText[0], names[i]);
        EXPECT_EQ(row->dwColor, colours[i]);
        EXPECT_EQ(row->vecText[1], FormatFilled(u"%d", {int64_t{500 + 10 * i}}));
        // For the first row the third value is 502, shown as 496.
        EXPECT_EQ(row->vecText[3], FormatFilled(u"%d", {int64_t{500 + 10 * i + 2 - 6}})) << "the third value less 6";
    }
    // Rows without a name still fill the list up to ten. Their third column reads 0, so the
    // subtraction of 6 does not apply to them.
    for (int i = 3; i < 10; ++i) {
        const ListCtrlItem* row = today->GetItem(i);
        EXPECT_EQ(row->vecText[0], u"---") << i;
        EXPECT_EQ(row->dwColor, 0xff00adbcu);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(row->vecText[c], u"0") << i << "," << c;
    }
    // The total tab shows the other table.
    game->ShowRanking(0);
    // Row 3 is the fourth name, which just the total table has; in today's table the same row
    // holds dashes.
    EXPECT_EQ(Rank(29294)->GetItem(3)->vecText[0], u"Cy");
    // Changing the tab empties the list that is left, so its rows have to be built again when it
    // comes back.
    EXPECT_EQ(today->GetSize(), 0);
    EXPECT_EQ(game->m_nRankingTab, 1);
}

TEST_F(VLKeeperWindows, TheRankingDelayAllowsARequestOnlyInTheWaitingStates) {
    for (int state : {2, 6, 9}) {
        game->m_nState = state;
        EXPECT_TRUE(game->CanRequestRanking()) << state;
    }
    game->m_nState = 5;
    EXPECT_FALSE(game->CanRequestRanking());
    // The state allows a request again, so the refusal that follows comes from the delay alone.
    game->m_nState = 9;
    game->m_nRankingDelay = 2;
    EXPECT_FALSE(game->CanRequestRanking());
    game->TickRankingDelay();
    game->TickRankingDelay();
    // The third tick on a delay of 2 checks that the count stops at 0 and does not turn negative.
    game->TickRankingDelay();
    EXPECT_EQ(game->m_nRankingDelay, 0);
    EXPECT_TRUE(game->CanRequestRanking());
}

// Runs the trace writers in a temporary working folder that already has data/VLKeeper, so a test
// can look at exactly the files its account grade produced.
class VLKeeperTraces : public VLKeeperWindows {
protected:
    void SetUp() override {
        VLKeeperWindows::SetUp();
        fs::create_directories(cwd.Path() / "data" / "VLKeeper");
        g_nMyPlayerIndex = 7;
        // A duel as side A against player 20, the same number Trace() uses as the sender of the
        // received relay.
        game->Start(0, 1, 20);
        // 255 is the empty cell, which the dump prints as -1. The first and last cells get kinds
        // and one mask cell is set, so swapped rows and columns or a missed end would show up in
        // the text.
        std::memset(board, 255, sizeof board);
        board[0] = 3, board[63] = 14;
        mask[1] = 1;
    }
    void TearDown() override {
        g_nMyPlayerIndex = -1;
        VLKeeperWindows::TearDown();
    }
    // Every trace: a relay sent, one received from the server, a board dump.
    void Trace() {
        game->SendRelay(6, 1, 2, 3, 4, 5, 6);
        // The sender stands at offset 12 and the code at 16; the six bytes from 20 are the relay's
        // cell values, all empty here.
        std::vector<uint8_t> r(28, 0);
        const int32_t sender = 20, code = 27;
        std::memcpy(r.data() + 12, &sender, 4);
        std::memcpy(r.data() + 16, &code, 4);
        for (int i = 20; i < 26; ++i) r[i] = 255;
        game->RecvRelay(r.data());
        game->WriteBoardLog(board, mask, game->m_BoardA);
    }
    fs::path Folder() const { return cwd.Path() / "data" / "VLKeeper"; }

    fixture::ScopedCwd cwd{"vlkeepertraces"};
    uint8_t board[64], mask[64] = {};
};

TEST_F(VLKeeperTraces, AnOrdinaryAccountWritesNoFile) {
    g_nAccountGrade = 0;
    Trace();
    EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(VLKeeperTraces, GradeThreeWritesTheBoardDumpOnly) {
    g_nAccountGrade = 3;
    Trace();
    EXPECT_FALSE(fs::exists(Folder() / "SendRelay.txt"));
    EXPECT_FALSE(fs::exists(Folder() / "RecvRelay.txt"));
    const std::string dump = Read(Folder() / "VLKeeper_Log.txt");
    // The dump has three parts: the board, the mask of deletions and the 16-row board of side A,
    // which is still empty after Start() and so prints as -1 throughout, each cell five characters
    // wide.
    std::string want = "[보드정보]\n3 -1 -1 -1 -1 -1 -1 -1 \n";
    for (int y = 1; y < 7; ++y) want += "-1 -1 -1 -1 -1 -1 -1 -1 \n";
    want += "-1 -1 -1 -1 -1 -1 -1 14 \n\n[지움정보]\n0 1 0 0 0 0 0 0 \n";
    for (int y = 1; y < 8; ++y) want += "0 0 0 0 0 0 0 0 \n";
    want += "\n[보드옮긴정보]\n";
    for (int y = 0; y < 16; ++y) want += " -1   -1   -1   -1   -1   -1   -1   -1  \n";
    want += "\n";
    EXPECT_EQ(dump, want);
}

TEST_F(VLKeeperTraces, GradesOneAndTwoTraceTheRelayCodes) {
    g_nAccountGrade = 2;
    Trace();
    // The sent trace holds the first argument of SendRelay(), which is 6; the cell values are not
    // written.
    EXPECT_EQ(Read(Folder() / "SendRelay.txt"), "UDP값: 6\n");
    EXPECT_EQ(Read(Folder() / "RecvRelay.txt"), "UDP값: 27\n");
    EXPECT_EQ(game->m_SideB.nSuctionKind, 0) << "code 27 is side A's suction";
    // The received relay is acted on as well as traced: code 27 from the opponent starts kind 202
    // on side A.
    EXPECT_EQ(game->m_SideA.nSuctionKind, 202);
}

TEST_F(VLKeeperTraces, ARelayTraceStopsGrowingAtOneMebibyte) {
    g_nAccountGrade = 1;
    {
        // The inner block closes the file, so all 1,048,576 bytes are on disk before the relay is
        // sent.
        std::ofstream f(Folder() / "SendRelay.txt", std::ios::binary);
        f << std::string(1 << 20, 'x');
    }
    game->SendRelay(3, -1, -1, -1, -1, -1, -1);
    // The file is already at the limit, so the new entry is left out whole and the size stays the
    // same.
    EXPECT_EQ(fs::file_size(Folder() / "SendRelay.txt"), static_cast<uintmax_t>(1 << 20));
}

TEST_F(VLKeeperTraces, AStartRemovesTheOldBoardDumpAndKeepsTheRelayFiles) {
    g_nAccountGrade = 1;
    Trace();
    // The temporary stream closes at the end of this statement, so the file is complete and no
    // longer open when Start() removes it.
    std::ofstream(cwd.Path() / "LogData.txt") << "old";
    ASSERT_TRUE(fs::exists(Folder() / "VLKeeper_Log.txt"));
    // A solo start clears the dump left by a duel, so the cleanup does not depend on the kind of
    // game that begins.
    game->Start(1, 1, -1);
    EXPECT_FALSE(fs::exists(Folder() / "VLKeeper_Log.txt"));
    EXPECT_FALSE(fs::exists(cwd.Path() / "LogData.txt"));
    EXPECT_TRUE(fs::exists(Folder() / "SendRelay.txt"));
    EXPECT_TRUE(fs::exists(Folder() / "RecvRelay.txt"));
}

}  // namespace vlkeeperwindowstest
