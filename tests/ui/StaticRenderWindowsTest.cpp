// The statics of the storage, option-choice, name board, stat-point, trade and wedding money
// windows, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIRadioButton.h"
#include "media/text/jFontManager.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderState.h"
#include "StaticRenderFixture.h"

namespace {

// The windows read their values from globals, so these are reset both before and after each test:
// before, to start from known values, and after, so that a failed test leaves nothing to others.
class StaticWindows : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_MyInfoState.m_i64StoreMoney = 0;
        g_MyInfoState.m_sStatEditFree = 0;
        g_bSecondStorage = 0;
        g_nSecondStorageMoney = 0;
        // Tab 0 starts open without an end (-1) and unlocked, the other three closed (0) and
        // locked. Tests that need another tab open must set both arrays.
        const int32_t expiry[4] = {-1, 0, 0, 0};
        std::memcpy(g_anStorageTabExpiry, expiry, sizeof expiry);
        const int32_t unlocked[4] = {1, 0, 0, 0};
        std::memcpy(g_MyInfoState.m_anStorageUnlocked, unlocked, sizeof unlocked);
        g_NameBoard = NameBoard{};
        g_MyInfoState.m_anField157[0] = g_MyInfoState.m_anField157[1] = 0;
    }
    // Radio buttons 24001-24004 with tab `checked` checked.
    void Tabs(int checked) {
        for (int t = 0; t < 4; ++t) {
            CGUIRadioButton* r = nullptr;
            // A failed assertion leaves this helper but not the calling test, which then goes on
            // with fewer tabs.
            ASSERT_TRUE(m_dialog.AddRadioButton(24001 + t, 1, 0, 0, nullptr, 0, true, t == checked, &r));
        }
    }
};

TEST(MoneyColour, FollowsTheDecimalOrderOfTheAmount) {
    struct Case {
        int64_t amount;
        uint32_t colour;
    } const cases[] = {
        {9999, 0xFFFFFFFFu},          {10000, 0xFF1EF6FFu},         {99999, 0xFF1EF6FFu},
        {100000, 0xFFFFEA1Eu},        {999999, 0xFFFFEA1Eu},        {1000000, 0xFF30FF1Eu},
        {9999999, 0xFF30FF1Eu},       {10000000, 0xFFFF8686u},      {99999999, 0xFFFF8686u},
        {100000000, 0xFFFA3232u},     {9999999999LL, 0xFFFA3232u},  {10000000000LL, 0xFFFF00FFu},
        {-1, 0xFFFFFFFFu},            {-20000000000LL, 0xFFFFFFFFu}, {0, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) EXPECT_EQ(GetMoneyColor(c.amount), c.colour) << c.amount;
}

TEST_F(StaticWindows, TheStorageMoneyIsRightAlignedInTheColourOfItsSize) {
    CGUIStatic* s = Add(24006, 20, 40);
    s->SetSize(150, 16);
    struct Case {
        int64_t amount;
        const char16_t* text;
        uint32_t rgb;
    } const cases[] = {{9999, u"9,999", 0xFFFFFF},
                       {10000, u"10,000", 0x1EF6FF},
                       {99999999, u"99,999,999", 0xFF8686},
                       {100000000, u"100,000,000", 0xFA3232}};
    for (const Case& c : cases) {
        g_MyInfoState.m_i64StoreMoney = c.amount;
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(c.rgb));
        // Stops before the edges are compared, since they say nothing when the colour is absent.
        ASSERT_GT(lit.inside, 0) << c.amount;
        // The text ends width - 3 pixels right of the origin (its last glyph column is empty).
        const int width = g_pFontManager->GetTextWidth(c.text);
        EXPECT_EQ(lit.left, 120 + 150 - width - 3) << c.amount;
        // The text's cell ends before column 120 + 150 - 3 = 267. Column 266 is the empty last
        // glyph column, which leaves 265 as the last lit one.
        EXPECT_EQ(lit.right, 120 + 150 - 3 - 2) << c.amount;
        EXPECT_EQ(lit.top, 140 + 3) << c.amount;
    }
}

TEST_F(StaticWindows, TheSecondStorageShowsItsOwnMoneyWhileItIsOn) {
    CGUIStatic* s = Add(24006, 20, 40);
    s->SetSize(150, 16);
    g_MyInfoState.m_i64StoreMoney = 100000000;  // red
    g_nSecondStorageMoney = 500;                 // white
    // The two amounts have different colours, so the colour alone tells which storage was read.
    // Switching the flag back must bring the first amount back, as neither value was touched.
    g_bSecondStorage = 1;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xFA3232)).inside, 0);
    EXPECT_EQ(Count(kWhite565).left, 120 + 150 - g_pFontManager->GetTextWidth(u"500") - 3);
    g_bSecondStorage = 0;
    Draw(*s);
    EXPECT_GT(Count(fixture::Rgb565(0xFA3232)).inside, 0);
}

TEST_F(StaticWindows, TradeMoneyLinesShowEachSide) {
    CGUIStatic* first = Add(25003, 20, 40);
    CGUIStatic* second = Add(25004, 20, 80);
    first->SetSize(150, 16);
    second->SetSize(150, 16);
    // The own offer and the partner's, as the trade contents (154) keep them.
    g_MyInfoState.m_anField157[0] = 10000;
    g_MyInfoState.m_anField157[1] = -5;  // a negative amount is white
    Draw(*first);
    EXPECT_EQ(Count(fixture::Rgb565(0x1EF6FF)).top, 143);
    Draw(*second);
    const Lit lit = Count(kWhite565);
    EXPECT_EQ(lit.top, 183);
    EXPECT_EQ(lit.left, 120 + 150 - g_pFontManager->GetTextWidth(u"-5") - 3);
}

// The expiry line shows local time, so the zone is fixed to UTC for these tests. The previous TZ
// is put back afterwards, or removed if there was none.
class StorageExpiry : public StaticWindows {
protected:
    void SetUp() override {
        StaticWindows::SetUp();
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        // Copied into a string, because the pointer from getenv may no longer be valid after
        // setenv changes the variable.
        if (tz) m_tz = tz;
        setenv("TZ", "UTC", 1);
        // The C library's zone data is refreshed from TZ here; the same call is needed after TZ is
        // restored.
        tzset();
    }
    void TearDown() override {
        if (m_hadTz) setenv("TZ", m_tz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
        StaticWindows::TearDown();
    }
    // The yellow line's width, or 0 when nothing was drawn.
    int DrawnWidth(CGUIStatic& s) {
        Draw(s);
        const Lit lit = Count(fixture::Rgb565(0xFFFF00));
        return lit.inside ? lit.right - lit.left + 1 : 0;
    }
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(StorageExpiry, ShowsTheCheckedTabsStateOrItsLocalDate) {
    // The state texts have two and four letters, so their widths tell them apart. The format takes
    // year, month, day and hour, without leading zeros.
    fixture::ScopedTextTables texts({{1017003, "AA"}, {1017004, "AAAA"}, {1074013, "%d-%d-%d %d"}}, {});
    ASSERT_TRUE(texts.Loaded());
    Tabs(2);
    CGUIStatic* s = Add(24016, 50, 50);
    // One less than the measured width, because the last glyph column has no lit pixels.
    auto widthOf = [](const char16_t* t) { return g_pFontManager->GetTextWidth(t) - 1; };
    g_anStorageTabExpiry[2] = -1;
    EXPECT_EQ(DrawnWidth(*s), widthOf(u"AA"));
    g_anStorageTabExpiry[2] = 0;
    EXPECT_EQ(DrawnWidth(*s), widthOf(u"AAAA"));
    // 2033-05-18 03:33:20 UTC, still to come.
    g_anStorageTabExpiry[2] = 2000000000;
    EXPECT_EQ(DrawnWidth(*s), widthOf(u"2033-5-18 3"));
    // Drawing a time still to come must leave the stored value alone; a passed one is changed, as
    // the next test shows.
    EXPECT_EQ(g_anStorageTabExpiry[2], 2000000000);
    // Any other negative value is an empty line.
    g_anStorageTabExpiry[2] = -7;
    EXPECT_EQ(DrawnWidth(*s), 0);
    // The tab read is the checked one: tab 0 shows its own value.
    g_anStorageTabExpiry[0] = -1;
    // Tab 2 is given the value that would show "AAAA", so "AA" can come from tab 0 alone.
    g_anStorageTabExpiry[2] = 0;
    static_cast<CGUIRadioButton*>(m_dialog.GetRadioButton(24001))->SetCheckedInternal(true, true, false);
    EXPECT_EQ(DrawnWidth(*s), widthOf(u"AA"));
}

// Drawing has a side effect here: the first draw shows the passed date and then sets both the
// expiry and the unlocked flag to 0, so the second draw shows the closed text. The checks depend
// on this order.
TEST_F(StorageExpiry, APassedTimeShowsItsDateOnceThenTheTabIsClosed) {
    fixture::ScopedTextTables texts({{1017004, "AAAA"}, {1074013, "%d-%d-%d %d"}}, {});
    ASSERT_TRUE(texts.Loaded());
    Tabs(1);
    CGUIStatic* s = Add(24016, 50, 50);
    g_anStorageTabExpiry[1] = 86400 * 2;  // 1970-01-03 00:00 UTC
    // Reset leaves this flag at 0, so without this line the check that drawing clears it would
    // prove nothing.
    g_MyInfoState.m_anStorageUnlocked[1] = 1;
    EXPECT_EQ(DrawnWidth(*s), g_pFontManager->GetTextWidth(u"1970-1-3 0") - 1);
    EXPECT_EQ(g_anStorageTabExpiry[1], 0);
    EXPECT_EQ(g_MyInfoState.m_anStorageUnlocked[1], 0) << "nothing more goes in or out of the closed tab";
    EXPECT_EQ(DrawnWidth(*s), g_pFontManager->GetTextWidth(u"AAAA") - 1);
}

TEST_F(StaticWindows, ChoiceCaptionsAndNoticesUseTheirTextsColoursAndPlaces) {
    // Each entry has the same text, so the cases differ in colour and place alone. No text is set
    // on the statics; what they draw comes from this table.
    fixture::ScopedTextTables texts({{1010076, "AB"}, {1012001, "AB"}, {1140270, "AB"}, {1110001, "AB"}, {1140262, "AB"}},
                                    {});
    ASSERT_TRUE(texts.Loaded());
    struct Case {
        int id;
        uint32_t rgb;
        int dx, dy;
    } const cases[] = {{24101, 0x00FF00, -2, 2}, {24110, 0x00FF00, 0, 2}, {24348, 0xFFFFFF, -2, 2},
                       {24194, 0xFF0000, 0, 2},  {24349, 0xFFFFFF, 0, -4}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 40, 40);
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(c.rgb));
        EXPECT_EQ(lit.left, 140 + c.dx) << c.id;
        EXPECT_EQ(lit.top, 140 + c.dy) << c.id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticWindows, TheOwnTextRowsArePlacedFromTheirOwnOrigins) {
    struct Case {
        int id, dx, dy;
    } const cases[] = {{24220, 0, 2}, {24221, 25, 27}, {24224, 25, 102}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 30, 20);
        s->SetText(u"AB");
        Draw(*s);
        const Lit lit = Count(kWhite565);
        EXPECT_EQ(lit.left, 130 + c.dx) << c.id;
        EXPECT_EQ(lit.top, 120 + c.dy) << c.id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticWindows, TheNameBoardValuesUseTheFormatOnlyFromASecondValueOfOne) {
    fixture::ScopedTextTables texts({{1064154, "%d/%d"}}, {});
    ASSERT_TRUE(texts.Loaded());
    CGUIStatic* s = Add(24319, 0, 0);
    g_NameBoard.nFirst = 7;
    g_NameBoard.nThird = 5;
    // Measures the first line alone, rows 104 to 115. Count would include the third value, which
    // is drawn in the same white further down. The start values lie outside the screen, so right
    // stays -1 when nothing is lit.
    auto firstLineWidth = [&] {
        Draw(*s);
        int left = 1 << 20, right = -1;
        for (int y = 104; y < 116; ++y)
            for (int x = 0; x < 1024; ++x)
                if (At(x, y) == kWhite565) left = std::min(left, x), right = std::max(right, x);
        return right < 0 ? 0 : right - left + 1;
    };
    g_NameBoard.nSecond = 0;
    EXPECT_EQ(firstLineWidth(), g_pFontManager->GetTextWidth(u"7") - 1);
    // A second value of 0 shows the first number by itself; 1 brings in the table's format and
    // gives "7/1".
    g_NameBoard.nSecond = 1;
    EXPECT_EQ(firstLineWidth(), g_pFontManager->GetTextWidth(u"7/1") - 1);
    // The third value on its own line 42 pixels lower.
    EXPECT_EQ(CountRow(kWhite565, 146), 5);
}

TEST_F(StaticWindows, TheFreeStatPointsBecomeTheStaticsText) {
    CGUIStatic* s = Add(24331, 10, 10);
    g_MyInfoState.m_sStatEditFree = -12;
    Draw(*s);
    // The text is read after the draw, because it is the drawing that writes the number into the
    // static. The field is signed, so the minus sign must survive.
    EXPECT_EQ(std::u16string(s->GetText()), u"-12");
    EXPECT_EQ(Count(kWhite565).left, 110);
}

class WeddingList : public StaticWindows {
protected:
    // Fills one row of one page; all pages lie one after another in a single array, kPageRows
    // entries each. strncpy adds no terminator to a name that fills the whole field, so keep names
    // shorter than that.
    static void Row(CWedding& w, int page, int r, const char* first, const char* second, int64_t amount) {
        CWedding::MoneyEntry& row = w.m_aMoneyList[CWedding::kPageRows * page + r];
        std::strncpy(row.szFirst, first, sizeof row.szFirst);
        std::strncpy(row.szSecond, second, sizeof row.szSecond);
        row.nAmount = amount;
    }
    // Returns the white pixels of one id drawn alone, so anything above 0 means the id showed its
    // text.
    int LitOf(int id) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 0, 0);
        Draw(*s);
        return Count(kWhite565).inside;
    }
    fixture::ScopedWedding m_wedding;
};

TEST_F(WeddingList, ARowWithoutAmountShowsNeitherNamesNorAmount) {
    m_wedding->m_abTabSelected[0] = 1;
    Row(*m_wedding.operator->(), 0, 0, "AB", "CD", 1500);
    // Row 1 has both names filled in, so the three empty results below come from its amount of 0.
    // The ids form three runs starting at 29548, 29558 and 29568, two for names and one for
    // amounts, and the last digit's distance from 8 gives the row.
    Row(*m_wedding.operator->(), 0, 1, "AB", "CD", 0);
    EXPECT_GT(LitOf(29548), 0);
    EXPECT_GT(LitOf(29558), 0);
    EXPECT_GT(LitOf(29568), 0);
    EXPECT_EQ(LitOf(29549), 0);
    EXPECT_EQ(LitOf(29559), 0);
    EXPECT_EQ(LitOf(29569), 0);
}

TEST_F(WeddingList, RowsArePlacedByTheirIndexOnTheDialog) {
    m_wedding->m_abTabSelected[0] = 1;
    Row(*m_wedding.operator->(), 0, 2, "AB", "CD", 1500);
    m_dialog.RemoveAllControls();
    CGUIStatic* amount = Add(29570, 5, 5);
    Draw(*amount);
    Lit lit = Count(kWhite565);
    // Rows are 23 pixels apart, so row 2 is 46 below the first at 98. The static's own place of 5,
    // 5 is not used.
    EXPECT_EQ(lit.top, 100 + 98 + 46);
    // Amounts end at column 476 of the dialog whatever their length, while names are centred on
    // column 301.
    EXPECT_EQ(lit.left, 100 + 476 - g_pFontManager->GetTextWidth(u"1,500"));
    m_dialog.RemoveAllControls();
    CGUIStatic* name = Add(29560, 5, 5);
    Draw(*name);
    lit = Count(kWhite565);
    EXPECT_EQ(lit.top, 100 + 98 + 46);
    EXPECT_NEAR((lit.left + lit.right + 1) / 2.0, 100 + 301, 1.0);
}

TEST_F(WeddingList, PageFiveShowsNoAmountsBelowItsFourthRow) {
    m_wedding->m_abTabSelected[1] = 1;
    // Flags 1 and 5 are both set, and page 5 is the one shown. The rows are filled on page 5
    // alone, so taking the first flag instead would find nothing.
    m_wedding->m_abTabSelected[5] = 1;  // the last flag set counts
    Row(*m_wedding.operator->(), 5, 3, "AB", "CD", 10);
    Row(*m_wedding.operator->(), 5, 6, "AB", "CD", 10);
    // Id 29571 is row 3, the last row of this page with an amount; 29574 is row 6, which stays
    // empty although its amount is 10.
    EXPECT_GT(LitOf(29571), 0);
    EXPECT_EQ(LitOf(29574), 0);
    // The names of that row still follow their own rule.
    EXPECT_GT(LitOf(29554), 0);
}

// With no flag set the two kinds of text part ways: names fall back to page 0, while amounts need
// a page that is really shown.
TEST_F(WeddingList, WithoutAShownPageNamesFollowPageZeroAndAmountsShowNothing) {
    Row(*m_wedding.operator->(), 0, 0, "AB", "CD", 10);
    EXPECT_GT(LitOf(29548), 0);
    EXPECT_EQ(LitOf(29568), 0);
}

TEST_F(WeddingList, TheTotalIsRightAlignedByHandInYellow) {
    m_wedding->m_nMoneyTotal = 123456;
    m_dialog.RemoveAllControls();
    CGUIStatic* s = Add(29546, 40, 60);
    s->SetSize(100, 12);
    Draw(*s);
    const Lit lit = Count(fixture::Rgb565(0xFFFF00));
    // The right end is the static's x plus its width plus 122, here column 362, and the text's
    // width is taken off from there. The line also lies 27 pixels above the static's origin, at
    // row 133.
    EXPECT_EQ(lit.left, 140 + 100 + 122 - g_pFontManager->GetTextWidth(u"123,456"));
    EXPECT_EQ(lit.top, 160 - 27);
}

TEST_F(StaticWindows, TheListNoticesDrawTheirTexts) {
    fixture::ScopedTextTables texts({{1065090, "AB"}, {1140067, "AB"}, {1015139, "AB"}}, {});
    ASSERT_TRUE(texts.Loaded());
    struct Case {
        int id, dx, dy;
        uint32_t rgb;
    } const cases[] = {{30058, -105, 10, 0xFFFFFF}, {35202, 0, 2, 0xFFFFFF}, {29306, -2, 2, 0x00FF00}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 200, 40);
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(c.rgb));
        EXPECT_EQ(lit.left, 300 + c.dx) << c.id;
        EXPECT_EQ(lit.top, 140 + c.dy) << c.id;
        m_dialog.RemoveAllControls();
    }
}

}  // namespace
