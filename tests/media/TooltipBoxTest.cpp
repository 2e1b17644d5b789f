#include <gtest/gtest.h>

#include "TextFixture.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "support/SpriteWriter.h"

namespace {

constexpr uint32_t kGrey = 0xFF969696, kGold = 0xFF966700, kRed = 0xFFC80000;

// The tooltip frame sprite: 13 white frames of 8 x 8, frame 10 (a gauge fill) of 4 x 6.
void LoadTooltipSprite() {
    std::vector<fixture::FrameRecord> frames(13);
    for (size_t i = 0; i < frames.size(); ++i) {
        int w = i == 10 ? 4 : 8, h = i == 10 ? 6 : 8;
        frames[i].hasImage = true;
        frames[i].image = fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), 0xFFFF));
    }
    MediaFile file(fixture::WriteSprite("Dialog_Tooltip_Piece", "piece", frames), u"Dialog_Tooltip_Piece.spr");
    ASSERT_TRUE(g_sprTooltipPiece.Read(file, true));
}

}  // namespace

class TooltipBox : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        LoadTooltipSprite();
    }
    void TearDown() override { g_sprTooltipPiece.Clear(); }
    // The x of the first text quad drawn, as a pixel position.
    float TextX(size_t i = 0) const { return m_quads.at(i).v[0].x + 0.5f; }
    float TextY(size_t i = 0) const { return m_quads.at(i).v[0].y + 0.5f; }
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
    m_dev.Clear(0xFFFFFFFF, 1.0f);
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFF00FF00);
    m_mgr.DrawTextBox(40, 40, false, false, false);
    // left 42, top 37, W 17, H 13.
    struct Probe {
        const char* what;
        int x, y;
        uint16_t want;
    } probes[] = {
        {"left edge", 28, 46, Rgb565(kGrey)},
        {"top edge", 49, 33, Rgb565(kGrey)},
        {"right edge", 69, 47, Rgb565(kGrey)},
        {"bottom edge", 49, 60, Rgb565(kGrey)},
        {"top-left corner", 28, 33, Rgb565(kGrey)},
        {"bottom-right corner", 66, 57, Rgb565(kGrey)},
        {"glyph", 40, 45, Rgb565(0xFF00FF00)},
        {"outside", 20, 20, 0xFFFF},
        {"outside right", 75, 47, 0xFFFF},
    };
    for (const Probe& p : probes) EXPECT_EQ(Px(p.x, p.y), p.want) << p.what;
    // The background is translucent black over what was there.
    uint16_t bg = Px(33, 50);
    EXPECT_NE(bg, 0xFFFF);
    EXPECT_NE(bg, 0x0000);
    EXPECT_EQ(Px(45, 45), bg);  // the glyph's empty last column shows the background
    EXPECT_EQ(m_mgr.GetBoxRight(), 42 + 17 + 9);
    EXPECT_EQ(m_mgr.GetBoxTop(false), 32);
    ASSERT_EQ(m_quads.size(), 1u);
    EXPECT_EQ(TextX(), 40);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 0);
}

TEST_F(TooltipBox, KeptTwentyPixelsInsideTheScreen) {
    struct Case {
        int dx, dy;
        int textX, textY;  // where the line is drawn
    } cases[] = {
        {10, 10, 10, 10},
        {10, 758, 10, 738},     // top + H = 748
        {1004, 10, 985, 10},    // left + W = 1004
        {1014, 763, 985, 738},
    };
    for (const Case& c : cases) {
        m_quads.clear();
        m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
        m_mgr.DrawTextBox(c.dx, c.dy, true, false, false);
        ASSERT_EQ(m_quads.size(), 1u);
        EXPECT_EQ(TextX(), c.textX) << c.dx;
        EXPECT_EQ(TextY(), c.textY) << c.dy;
        EXPECT_EQ(m_mgr.GetBoxRight(), c.textX + 2 + 17 + 9);
        EXPECT_EQ(m_mgr.GetBoxTop(false), c.textY - 3 - 5);
    }
}

TEST_F(TooltipBox, BesideBoxThatFitsStaysAndIsRed) {
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(20, 20, false, false, false);
    m_dev.Clear(0xFFFFFFFF, 1.0f);
    m_quads.clear();
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(100, 40, false, true, true);
    EXPECT_EQ(TextX(), 100);
    EXPECT_EQ(Px(100 + 2 - 14, 46), Rgb565(kRed));  // left edge in the beside colour
    EXPECT_EQ(m_mgr.GetBoxTop(true), 0);           // kept
}

TEST_F(TooltipBox, HighlightColour) {
    m_dev.Clear(0xFFFFFFFF, 1.0f);
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(40, 40, true, false, false);
    EXPECT_EQ(Px(28, 46), Rgb565(kGold));
}

TEST_F(TooltipBox, BesideBoxThatDoesNotFitGoesLeftOfTheFirst) {
    m_mgr.AddBoxTextA("abcdefghij", 0, 1.0f, 0xFFFFFFFF);  // 60 wide: W 59
    m_mgr.DrawTextBox(800, 100, false, false, false);
    // First box: left 802, saved left 787, saved width 59.
    m_quads.clear();
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);  // W 17
    m_mgr.DrawTextBox(994, 100, false, true, false);
    ASSERT_EQ(m_quads.size(), 1u);
    EXPECT_EQ(TextX(), 994 - (45 + 59 + 17 + 14));
    EXPECT_EQ(m_mgr.GetBoxRight(), 17 + 14);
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
    m_dev.Clear(0xFF0000FF, 1.0f);
    m_mgr.DrawTextBox(20, 20, false, false, false);
    // left 22, top 17, W = 120 - 1. The divider: frame 1 at (left - 2, top + 25, W, 1) in white.
    const int left = 22, top = 17;
    EXPECT_EQ(Px(left + 50, top + 25), 0xFFFF);
    EXPECT_NE(Px(left + 50, top + 24), 0xFFFF);
    // Full-width bar at (x + left - 2, y + top, J, 8); fill at (x + left, y + top + 2, 50% of J - 4, 6).
    EXPECT_EQ(Px(left + 100, 68 + top + 1), Rgb565(0xFF101010));
    EXPECT_EQ(Px(left + 10, 68 + top + 3), Rgb565(0xFF20FF20));
    const int fillEnd = left + static_cast<int>(50 * 119 * 0.01) - 4;
    EXPECT_EQ(Px(fillEnd - 1, 68 + top + 3), Rgb565(0xFF20FF20));
    EXPECT_EQ(Px(fillEnd + 1, 68 + top + 3), Rgb565(0xFF101010));
    // Centred and right-aligned lines inside the box width.
    bool centred = false, right = false;
    for (size_t i = 0; i < m_quads.size(); ++i) {
        centred |= TextX(i) == 20 + (119 - 12) / 2;
        right |= TextX(i) == 20 + 119 - 12;
    }
    EXPECT_TRUE(centred);
    EXPECT_TRUE(right);
}

TEST_F(TooltipBox, ShadowAndOutlinePassesAreBlack) {
    m_mgr.AddBoxTextA("ab", 0x10010, 1.0f, 0xFF00FF00);
    m_mgr.DrawTextBox(100, 100, false, false, false);
    ASSERT_EQ(m_quads.size(), 8u);
    EXPECT_EQ(TextX(), 99);
    EXPECT_EQ(TextY(), 99);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m_quads[i].colour, 0xFF000000u);
    EXPECT_EQ(m_quads[7].colour, 0xFF00FF00u);
}

TEST_F(TooltipBox, WidthSettingAndEarlierTextBelongToTheBox) {
    m_mgr.SetBoxWidth(-5);
    EXPECT_EQ(m_mgr.GetBoxWidth(), 170);
    m_mgr.DrawTextA(300, 300, "zzzz", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    m_mgr.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_mgr.GetBoxWidth(), 220);
    // The queued text widened the box to its x: W = 300 - 0 - 1, so the right edge is far out.
    EXPECT_EQ(m_mgr.GetBoxRight(), 2 + 299 + 9);
    EXPECT_EQ(m_quads.size(), 2u);
}

TEST_F(TooltipBox, LimitsAreRefusedNotOverrun) {
    const int r[4] = {0, 0, 10, 100};
    for (int i = 0; i < 12; ++i) m_mgr.AddBoxGauge(10, r, 1.0f, 0, 0xFFFFFFFF);
    EXPECT_EQ(m_mgr.GetBoxPenY(), 10 * (6 + 1));  // the two refused gauges add no height
    m_mgr.DrawTextBox(0, 0, false, false, false);
    // Each call finds room or flushes first; one call never queues past the end.
    for (int i = 0; i < 600; ++i) m_mgr.AddBoxTextA("x", 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(Count(), 600 - jFontManager::kQueueSize);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_quads.size(), 600u);
    m_quads.clear();
    std::string many;
    for (int i = 0; i < 600; ++i) many += "x\n";
    m_mgr.AddBoxTextA(many.c_str(), 0, 1.0f, 0xFFFFFFFF);
    EXPECT_EQ(Count(), jFontManager::kQueueSize);
    m_mgr.DrawTextBox(0, 0, false, false, false);
    EXPECT_EQ(m_quads.size(), 512u);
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
