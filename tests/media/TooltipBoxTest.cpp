#include <gtest/gtest.h>

#include "TextFixture.h"
#include "media/jSpritePending.h"

class TooltipBox : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        g_sprTooltipPiece.m_Frames.assign(13, jSprite::Frame{8, 8});
        g_sprTooltipPiece.m_Frames[10] = {4, 6};
        g_sprTooltipPiece.m_Draws.clear();
    }
    void TearDown() override {
        g_sprTooltipPiece.m_Frames.clear();
        g_sprTooltipPiece.m_Draws.clear();
        TextTest::TearDown();
    }
    static std::vector<jSprite::DrawCall>& Draws() { return g_sprTooltipPiece.m_Draws; }
    static void ExpectDraw(size_t i, int frame, int x, int y, int w, int h, uint32_t colour) {
        ASSERT_LT(i, Draws().size());
        const auto& d = Draws()[i];
        EXPECT_EQ(d.frame, frame) << i;
        EXPECT_EQ(d.x, x) << i;
        EXPECT_EQ(d.y, y) << i;
        EXPECT_EQ(d.w, w) << i;
        EXPECT_EQ(d.h, h) << i;
        EXPECT_EQ(d.colour, colour) << std::hex << i;
    }
};

TEST_F(TooltipBox, LongLineBreaksAfterTheWordThatOverflows) {
    std::string words;
    for (int i = 0; i < 20; ++i) words += i ? " aaaa" : "aaaa";
    int h = m_mgr.AddBoxTextA(words.c_str(), 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(h, 15);  // 12 + 12 / 4
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(At(0).pItem->m_nWidth, 9 * 24 + 8 * 3);  // 240: the ninth word passed 220
    EXPECT_EQ(At(0).y, 0);
    EXPECT_EQ(TextAt(1), std::string(" aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa"));
    EXPECT_EQ(At(1).x, 0);
    EXPECT_EQ(At(1).y, 15);
    EXPECT_EQ(TextAt(2), " aaaa aaaa");
    EXPECT_EQ(At(2).y, 30);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 45);
    EXPECT_EQ(m_mgr.GetBoxPenX(), 0);
    EXPECT_EQ(m_mgr.GetBoxHeight(), 43);
}

TEST_F(TooltipBox, CommaListContinuesUnderTheStartOfItsSpan) {
    m_mgr.SetBoxWidth(100);
    m_mgr.AddBoxTextA("Sets: {0xFF0000}aa, bb, cc, dd, ee, ff{END}", 0, 1.0f, 0xFFFFFFFF);
    ASSERT_GE(Count(), 3);
    EXPECT_EQ(TextAt(0), "Sets: ");
    EXPECT_EQ(At(0).colour, 0xFFFFFFFFu);
    EXPECT_EQ(TextAt(1), "aa, bb, cc, dd");
    EXPECT_EQ(At(1).x, 33);
    EXPECT_EQ(At(1).y, 0);
    EXPECT_EQ(At(1).colour, 0xFFFF0000u);
    EXPECT_EQ(TextAt(2), ", ee, ff");
    EXPECT_EQ(At(2).x, 33);
    EXPECT_EQ(At(2).y, 15);
    EXPECT_EQ(At(2).colour, 0xFFFFFFFFu);  // the working colour returns after the wrap
}

TEST_F(TooltipBox, NewlinesAndScale) {
    int h = m_mgr.AddBoxTextA("ab\ncd", 0, 2.0f, 0xFFFFFFFF);
    EXPECT_EQ(h, 30);  // (int)(2 x 12), plus a quarter
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(0).scaledWidth, 24);
    EXPECT_EQ(At(1).y, 30);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 60);
}

TEST_F(TooltipBox, FrameAroundABoxAtTheCursor) {
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(10, 10, false, false, false);
    // left 12, top 7, W 17, H 13.
    ASSERT_EQ(Draws().size(), 9u);
    ExpectDraw(0, 0, 0, 4, 38, 25, 0xDC000000);
    ExpectDraw(1, 1, 7, 2, 25, 4, 0xFF969696);
    ExpectDraw(2, 2, -3, 7, 4, 19, 0xFF969696);
    ExpectDraw(3, 3, 7, 29, 25, 4, 0xFF969696);
    ExpectDraw(4, 4, 38, 11, 4, 13, 0xFF969696);
    ExpectDraw(5, 5, -3, 2, 8, 8, 0xFF969696);
    ExpectDraw(6, 6, 31, 2, 8, 8, 0xFF969696);
    ExpectDraw(7, 7, -3, 22, 8, 8, 0xFF969696);
    ExpectDraw(8, 8, 31, 22, 8, 8, 0xFF969696);
    EXPECT_EQ(m_mgr.GetBoxRight(), 38);
    EXPECT_EQ(m_mgr.GetBoxTop(false), 2);
    ASSERT_EQ(m_dev.m_Polygons.size(), 1u);
    EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].x, 9.5f);
    EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].y, 9.5f);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 0);
}

TEST_F(TooltipBox, KeptTwentyPixelsInsideTheScreen) {
    struct Case {
        int dx, dy;
        int textX, textY;  // where the line is drawn
    } cases[] = {
        {10, 10, 10, 10},
        {10, 590, 10, 570},    // top + H = 580
        {780, 10, 761, 10},    // left + W = 780
        {790, 595, 761, 570},
    };
    for (const Case& c : cases) {
        m_dev.m_Polygons.clear();
        m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
        m_mgr.DrawTextBox(c.dx, c.dy, true, false, false);
        ASSERT_EQ(m_dev.m_Polygons.size(), 1u);
        EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].x, c.textX - 0.5f) << c.dx;
        EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].y, c.textY - 0.5f) << c.dy;
        EXPECT_EQ(Draws()[1].colour, 0xFF966700u);  // highlighted
        const int left = c.textX + 2, top = c.textY - 3;
        EXPECT_LE(left + 17, 780);
        EXPECT_LE(top + 13, 580);
        ExpectDraw(0, 0, left - 12, top - 3, 38, 25, 0xDC000000);
        Draws().clear();
    }
}

TEST_F(TooltipBox, BesideBoxThatDoesNotFitGoesLeftOfTheFirst) {
    m_mgr.AddBoxTextA("abcdefghij", 0, 1.0f, 0xFFFFFFFF);  // 60 wide: W 59
    m_mgr.DrawTextBox(600, 100, false, false, false);
    // First box: left 602, saved left 587, saved width 59.
    m_dev.m_Polygons.clear();
    Draws().clear();
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);  // W 17
    m_mgr.DrawTextBox(770, 100, false, true, false);
    ASSERT_EQ(m_dev.m_Polygons.size(), 1u);
    EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].x, 770 - (45 + 59 + 17 + 14) - 0.5f);
    EXPECT_EQ(m_mgr.GetBoxRight(), 17 + 14);
    const int left = 587 - (17 + 14);
    ExpectDraw(0, 0, left - 12, 97 - 3, 38, 25, 0xDC000000);
    EXPECT_EQ(Draws()[1].colour, 0xFFC80000u);
    EXPECT_EQ(m_mgr.GetBoxTop(true), 92);
    EXPECT_EQ(m_mgr.GetBoxTop(false), 92);  // the first box's, unchanged
}

TEST_F(TooltipBox, TitleDividerGaugesAndAlignment) {
    m_mgr.AddBoxTitleA("Title", 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 15 + 8);
    m_mgr.AddBoxTextA("abcdefghijklmnopqrst", 0, 1.0f, 0xFFFFFFFF);  // 120 wide
    m_mgr.AddBoxTextA("ab", 0x1000, 1.0f, 0xFFFFFFFF);
    m_mgr.AddBoxTextA("ab", 0x100000, 1.0f, 0xFFFFFFFF);
    const int bg[4] = {0, 0, 100, 100}, fill[4] = {0, 0, 50, 100};
    m_mgr.AddBoxGauge(9, bg, 1.0f, 1, 0xFF101010);
    int before = m_mgr.GetBoxPenY();
    m_mgr.AddBoxGauge(10, fill, 1.0f, 0, 0xFF20FF20);
    EXPECT_EQ(m_mgr.GetBoxPenY(), before + 6 + 1);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    // W = 120 - 1; the divider is frame 1 at (left - 2, top + 25, W, 1) in white.
    ASSERT_EQ(Draws().size(), 12u);
    const int left = 2, top = -3;
    ExpectDraw(9, 1, left - 2, top + 25, 119, 1, 0xFFFFFFFF);
    ExpectDraw(10, 9, 0 + left - 2, 68 + top, 119, 8, 0xFF101010);
    ExpectDraw(11, 10, 0 + left, 68 + top + 2, static_cast<int>(50 * 119 * 0.01) - 4, 6, 0xFF20FF20);
    // Centred and right-aligned lines inside the box width.
    bool centred = false, right = false;
    for (const auto& p : m_dev.m_Polygons) {
        centred |= p.v[0].x == (119 - 12) / 2 - 0.5f;
        right |= p.v[0].x == 119 - 12 - 0.5f;
    }
    EXPECT_TRUE(centred);
    EXPECT_TRUE(right);
}

TEST_F(TooltipBox, ShadowAndOutlinePassesAreBlack) {
    m_mgr.AddBoxTextA("ab", 0x10010, 1.0f, 0xFF00FF00);
    m_mgr.DrawTextBox(100, 100, false, false, false);
    ASSERT_EQ(m_dev.m_Polygons.size(), 8u);
    EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].x, 99 - 0.5f);
    EXPECT_FLOAT_EQ(m_dev.m_Polygons[0].v[0].y, 99 - 0.5f);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m_dev.m_Polygons[i].colour, 0xFF000000u);
    EXPECT_EQ(m_dev.m_Polygons[7].colour, 0xFF00FF00u);
}

TEST_F(TooltipBox, WidthSettingAndEarlierTextBelongToTheBox) {
    m_mgr.SetBoxWidth(-5);
    EXPECT_EQ(m_mgr.GetBoxWidth(), 170);
    m_mgr.DrawTextA(300, 300, "zzzz", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_mgr.GetBoxWidth(), 220);
    // The queued text widened the box to its x: W = 300 - 0 - 1.
    ExpectDraw(0, 0, 2 - 12, -3 - 3, 299 + 21, 13 + 12, 0xDC000000);
    EXPECT_EQ(m_dev.m_Polygons.size(), 2u);
}

TEST_F(TooltipBox, LimitsAreRefusedNotOverrun) {
    const int r[4] = {0, 0, 10, 100};
    for (int i = 0; i < 12; ++i) m_mgr.AddBoxGauge(10, r, 1.0f, 0, 0xFFFFFFFF);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(Draws().size(), 9u + 10u);  // frame pieces and ten gauges
    Draws().clear();
    // Each call finds room or flushes first; one call never queues past the end.
    for (int i = 0; i < 600; ++i) m_mgr.AddBoxTextA("x", 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(Count(), 600 - jFontManager::kQueueSize);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_dev.m_Polygons.size(), 600u);
    m_dev.m_Polygons.clear();
    std::string many;
    for (int i = 0; i < 600; ++i) many += "x\n";
    m_mgr.AddBoxTextA(many.c_str(), 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(Count(), jFontManager::kQueueSize);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_dev.m_Polygons.size(), 512u);
    // An invalid gauge frame draws nothing and adds no height.
    m_mgr.AddBoxGauge(40, r, 1.0f, 0, 0xFFFFFFFF);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 0);
}

TEST_F(TooltipBox, WideLinesConvertAndPreWrapAt150) {
    std::u16string longLine(40, u'a');  // 240 pixels
    m_mgr.SetBoxWidth(1000);
    m_mgr.AddBoxText(longLine.c_str(), 0, 1.0f, 0xFFFFFFFF, true);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(0).pItem->m_nWidth, 26 * 6);  // the character that passed 150 stays
    EXPECT_EQ(At(1).y, 15);
    m_mgr.ClearQueueAndAddBoxText(u"xy", 0, 1.0f, 0xFFFFFFFF);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(TextAt(0), "xy");
}
