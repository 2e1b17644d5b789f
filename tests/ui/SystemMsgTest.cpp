/*
 * The tests drive CSystemMsg, a list of six message slots, through adding, ageing, fading,
 * cutting, staff-only lines and its ties to the chat window. Most tests start from the emptied
 * list of FreshList, while others use a list just as constructed, which takes its first message in
 * the last slot. The list also reads globals: the chat dialog, the font manager, the account grade
 * and a switch. Tests set these before adding a message, and TearDown puts them back so that no
 * state leaks into the next test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "media/misc/CSystemMsg.h"
#include "gui/CGUIDialog.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "ui/CChatWindow.h"
#include "ui/UiMediaHooks.h"

namespace {

// Lists are static objects in the client; the tests keep theirs static too.
CSystemMsg& FreshList() {
    // One object serves every caller, so a second call also wipes the list an earlier reference
    // points to.
    static CSystemMsg list;
    list = CSystemMsg();
    list.m_nCount = 0;  // an empty list, so slots fill from the front
    return list;
}

// The chat window's dialog at that top edge and width (built), or unbuilt.
void PlaceChatWindow(bool built, int top, int width) {
    g_ChatDialog.m_nID = built ? 20000 : 0;
    g_ChatDialog.m_y = top;
    g_ChatDialog.m_width = width;
    g_ChatDialog.m_bFocus = false;
}

class SystemMsgTest : public ::testing::Test {
protected:
    // The lists make room for the interface's chat window.
    void SetUp() override { RegisterUiMediaHooks(); }
    void TearDown() override {
        PlaceChatWindow(false, 0, 0);
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        g_SystemMsg = CSystemMsg();
        // m_fonts dies with the fixture, so the global must not go on pointing at it. A manager
        // set by someone else is left in place.
        if (g_pFontManager == &m_fonts) g_pFontManager = nullptr;
    }
    // ASCII glyphs of the test font are 6 pixels wide.
    void UseTestFont() {
        m_dir.Write("t.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
        // ASSERT_TRUE leaves only this helper: if the font fails to load, the global stays unset
        // and the calling test still runs on.
        ASSERT_TRUE(m_fonts.SelectFont((m_dir.Path() / "t.fnt").string().c_str()));
        g_pFontManager = &m_fonts;
    }
    fixture::FixtureDir m_dir{"sysmsg"};
    jFontManager m_fonts{nullptr};
};

}  // namespace

TEST_F(SystemMsgTest, SevenAddsKeepTheLastSixInOrder) {
    CSystemMsg& m = FreshList();
    // The seventh add pushes out the first line and moves the rest forward, so slot s holds line s
    // + 2: slot 0 has "line2", red 2 and life 200.
    for (int i = 1; i <= 7; ++i) m.AddMsg(u"line" + std::u16string(1, char16_t(u'0' + i)), i, 0, 0, 100 * i);
    EXPECT_EQ(m.m_nCount, 6);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(std::u16string(m.GetText(slot)), u"line" + std::u16string(1, char16_t(u'2' + slot)));
        EXPECT_EQ(m.m_anRed[slot], slot + 2);
        EXPECT_EQ(m.GetLife(slot), 100 * (slot + 2));
        EXPECT_EQ(m.m_abUsed[slot], 1);
    }
}

TEST_F(SystemMsgTest, AddsToTheLastSlotOfAListAsConstructed) {
    static CSystemMsg m;
    // Unlike FreshList, the count is left as constructed, and the list behaves as if full: the
    // text lands in slot 5 and the count reads 6.
    m = CSystemMsg();
    m.AddMsg(u"one", 1, 2, 3, 240);
    EXPECT_EQ(std::u16string(m.GetText(5)), u"one");
    EXPECT_EQ(m.m_abUsed[4], 0);
    EXPECT_EQ(m.m_nCount, 6);
}

namespace {
struct TickCase {
    int life, after;
};
class SystemMsgTick : public ::testing::TestWithParam<TickCase> {};
// gtest finds this by argument-dependent lookup, so it must stay in TickCase's namespace. Without
// it the parameter would be printed as raw bytes.
void PrintTo(const TickCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(SystemMsgTick, DropsOneOrAThirdOfTheExcess) {
    CSystemMsg& m = FreshList();
    m.m_anLife[3] = GetParam().life;
    m.Tick();
    EXPECT_EQ(m.GetLife(3), GetParam().after);
}

// Above 1500 a tick takes a third of the excess, but at least one: 5000 loses 3500 / 3 = 1166 and
// gives 3834, while 1501 has a third of 0 and still loses 1. The result never falls below 0, even
// from -7.
INSTANTIATE_TEST_SUITE_P(Lives, SystemMsgTick,
                         ::testing::Values(TickCase{1503, 1502}, TickCase{1600, 1567}, TickCase{0, 0},
                                           TickCase{1500, 1499}, TickCase{1501, 1500}, TickCase{1, 0},
                                           TickCase{5000, 3834}, TickCase{-7, 0}));

TEST_F(SystemMsgTest, TickRunsOnUnusedSlotsToo) {
    CSystemMsg& m = FreshList();
    for (int& l : m.m_anLife) l = 10;
    m.Tick();
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(m.GetLife(slot), 9);
}

TEST_F(SystemMsgTest, AlphaIsFullUntilTheLifeFallsBelow768) {
    CSystemMsg& m = FreshList();
    // Alpha is life / 3 in whole numbers, capped at 255: 768 gives 256 and is capped, 766 gives
    // 255 by itself, and 2 gives 0.
    const std::vector<std::pair<int, int>> cases = {{1000, 255}, {768, 255}, {767, 255}, {766, 255},
                                                    {600, 200}, {3, 1},     {2, 0},     {0, 0}};
    for (const auto& [life, alpha] : cases) {
        m.m_anLife[0] = life;
        EXPECT_EQ(m.GetAlpha(0), alpha) << life;
    }
}

TEST_F(SystemMsgTest, ColourIsArgbAndSlotsOutsideGiveTheirDefaults) {
    CSystemMsg& m = FreshList();
    m.AddMsg(u"x", 0x12, 0x34, 0x56, 300);
    EXPECT_EQ(m.GetColor(0), 0x64123456u);  // alpha 300 / 3 = 100
    EXPECT_EQ(m.GetColor(6), 0xFFFFFFFFu);
    EXPECT_EQ(m.GetColor(-1), 0xFFFFFFFFu);
    EXPECT_EQ(m.GetText(6), nullptr);
    EXPECT_EQ(m.GetLife(6), 0);
}

TEST_F(SystemMsgTest, TextsAreCutAt255Characters) {
    CSystemMsg& m = FreshList();
    m.AddMsg(std::u16string(400, u'a'), 255, 255, 255, 10);
    EXPECT_EQ(std::u16string(m.GetText(0)), std::u16string(255, u'a'));
}

TEST_F(SystemMsgTest, GmLinesNeedAStaffGradeAndTheSwitch) {
    CSystemMsg& m = FreshList();
    struct Case { int grade; bool on; bool added; };
    // Grade 0 fails with the switch on, and grade 1 fails with it off, so both conditions are
    // needed.
    for (const Case c : {Case{0, true, false}, Case{1, false, false}, Case{1, true, true}, Case{3, true, true}}) {
        m = CSystemMsg();
        m.m_nCount = 0;
        g_nAccountGrade = c.grade;
        g_bDevMsg.Set(c.on);
        m.AddGMMsg(u"hp 10", 255, 50, 50, 3000);
        EXPECT_EQ(m.m_nCount, c.added ? 1 : 0) << c.grade << c.on;
        if (c.added) { EXPECT_EQ(std::u16string(m.GetText(0)), u"[GM]hp 10[개발자]"); }
    }
}

TEST_F(SystemMsgTest, WhiteNoticeGoesToTheMainListWithLife1000) {
    g_SystemMsg = CSystemMsg();
    AddWhiteSystemMsg(u"saved");
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(5)), u"saved");
    EXPECT_EQ(g_SystemMsg.GetColor(5), 0xFFFFFFFFu);
    EXPECT_EQ(g_SystemMsg.GetLife(5), 1000);
}

TEST_F(SystemMsgTest, ATextAsWideAsTheChatWindowLess10AddsAnEmptyBlackLine) {
    UseTestFont();
    PlaceChatWindow(true, 400, 70);  // wrap from 60 pixels: ten letters
    static CSystemMsg second;
    second = CSystemMsg();
    g_SystemMsg = CSystemMsg();
    // Nine letters of 6 pixels stay below the limit of 70 - 10 = 60, so no empty line follows. The
    // tenth letter reaches it exactly, which is enough.
    second.AddMsg(u"abcdefghi", 255, 255, 255, 1000);  // 54 pixels
    EXPECT_EQ(g_SystemMsg.m_abUsed[5], 0);
    second.AddMsg(u"abcdefghij", 255, 255, 255, 1000);  // 60 pixels
    EXPECT_EQ(std::u16string(second.GetText(5)), u"abcdefghij");
    // The empty line goes to the main list although the text went to another one.
    EXPECT_EQ(g_SystemMsg.m_abUsed[5], 1);
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(5)), u"");
    EXPECT_EQ(g_SystemMsg.GetLife(5), 1600);
    EXPECT_EQ(g_SystemMsg.GetColor(5), 0xFF000000u);
    // Into the main list itself: the text, then the empty line after it.
    g_SystemMsg.AddMsg(u"abcdefghijkl", 0, 200, 0, 1000);
    // The text first took slot 5, then the empty line moved it up to slot 4.
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(4)), u"abcdefghijkl");
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(5)), u"");
}

TEST_F(SystemMsgTest, AChatWindowAboveTheTopIsBroughtToTheFront) {
    CSystemMsg& m = FreshList();
    PlaceChatWindow(true, 10, 400);
    m.AddMsg(u"a", 0, 0, 0, 1);
    EXPECT_FALSE(g_ChatDialog.m_bFocus);
    // A top edge of 10 leaves the focus alone and 9 sets it. Placing the window again also clears
    // the focus flag.
    PlaceChatWindow(true, 9, 400);
    m.AddMsg(u"a", 0, 0, 0, 1);
    EXPECT_TRUE(g_ChatDialog.m_bFocus) << "the drawing pass brings a focused dialog to the top";
}
