/*
 * Drives the font renderer and the queue of the font manager, then checks the items, staging
 * texels, textures and quads that come out. A text becomes an item in a row of a 512-texel page;
 * drawing turns the item into one or more quads, which the tests read back from m_quads or an
 * observer. EndFrame and Flush start a new generation, and that decides whether a full page may be
 * recycled or the ring must grow. Row and page positions depend on earlier texts in the same test,
 * so the order of GetTextItem calls matters.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TextFixture.h"

namespace {


// A distinct text of exactly n characters, all 6 pixels wide.
std::string Filler(int id, int n) {
    // n must cover the prefix, or resize cuts into the id and two fillers may become the same
    // text. Filler(39, 85) is "F39_" plus 81 letters, 510 pixels wide.
    std::string s = "F" + std::to_string(id) + "_";
    s.resize(static_cast<size_t>(n), 'A');
    return s;
}

float QuadWidth(const jTextQuad& p) { return p.v[1].x - p.v[0].x; }

}  // namespace

class TextRenderer : public TextTest {
protected:
    jFontRenderer& R() { return *m_mgr.GetRenderer(); }
    // Looked up on each call, so a SelectFont in the middle of a test changes the font of the
    // calls after it.
    jFont* Font() { return m_mgr.GetCurrentFont(); }
};

TEST_F(TextRenderer, SameTextIsRasterisedOnce) {
    int w1 = 0, w2 = 0;
    jTextItem* a = R().GetTextItem("Hello", Font(), &w1);
    jTextItem* b = R().GetTextItem("Hello", Font(), &w2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(w1, 30);
    // The second call finds the item already there and still has to report the width, 5 x 6 = 30.
    EXPECT_EQ(w2, 30);
    EXPECT_EQ(R().GetRasterizeCount(), 1);
    ASSERT_TRUE(m_mgr.SelectFont(m_font10.c_str()));
    // Font and text together identify an item, so the smaller font gets its own. The width pointer
    // may be null.
    jTextItem* c = R().GetTextItem("Hello", Font(), nullptr);
    EXPECT_NE(a, c);
    EXPECT_EQ(R().GetItemCount(), 2);
    EXPECT_EQ(c->m_nHeight, 10);
}

TEST_F(TextRenderer, ItemsFollowEachOtherInTheRowAndWrapToTheNext) {
    jTextItem* a = R().GetTextItem("abc", Font(), nullptr);
    EXPECT_EQ(a->m_nX, 0);
    EXPECT_EQ(a->m_nY, 0);
    jTextItem* b = R().GetTextItem("de", Font(), nullptr);
    EXPECT_EQ(b->m_nX, 18);
    EXPECT_EQ(b->m_nY, 0);
    // 18 + 12 + 480 = 510 leaves two texels: the next item moves whole to a new row.
    R().GetTextItem(Filler(0, 80).c_str(), Font(), nullptr);
    jTextItem* d = R().GetTextItem("xyz", Font(), nullptr);
    EXPECT_EQ(d->m_nX, 0);
    EXPECT_EQ(d->m_nY, 13);
    // No breaks shows that the item was moved, not split: 510 + 18 would pass 512, but 18 fits in
    // a fresh row.
    EXPECT_EQ(d->m_nBreaks, 0);
}

TEST_F(TextRenderer, GlyphLevelsLandInTheStagingArea) {
    R().GetTextItem("AB", Font(), nullptr);
    const uint8_t* s = R().GetStaging();
    // Each test glyph is level 15 except its last column.
    EXPECT_EQ(s[0], 15);
    EXPECT_EQ(s[4], 15);
    // Column 5 is the empty last column of "A" and column 6 the first of "B". Row 11, column 10 is
    // the last lit texel of "B"; row 12 lies below the 12-pixel glyphs.
    EXPECT_EQ(s[5], 0);
    EXPECT_EQ(s[6], 15);
    EXPECT_EQ(s[11 * 512 + 10], 15);
    EXPECT_EQ(s[12 * 512], 0);
}

TEST_F(TextRenderer, WideTextIsSplitIntoSegmentsSideBySide) {
    struct Case {
        int chars;
        int quads;
    } cases[] = {{85, 1}, {86, 2}, {170, 2}, {171, 3}, {400, 5}};
    for (const Case& c : cases) {
        jFontRenderer r(&m_dev);  // each text starts at the top-left texel of its own page
        std::vector<jTextQuad> quads;
        r.SetQuadObserver([&](const jTextQuad& q) { quads.push_back(q); });
        jTextItem* it = r.GetTextItem(Filler(0, c.chars).c_str(), Font(), nullptr);
        r.DrawItem(10, 20, 1.0f, 0, 0xFFFFFFFF, it);
        ASSERT_EQ(static_cast<int>(quads.size()), c.quads) << c.chars;
        // Quads sit half a pixel left of and above the requested position, so that texels line up
        // with Direct3D 9 pixel centres.
        float x = 10 - 0.5f, total = 0;
        for (const auto& p : quads) {
            EXPECT_FLOAT_EQ(p.v[0].x, x) << c.chars;  // side by side on screen
            EXPECT_FLOAT_EQ(p.v[0].y, 20 - 0.5f);
            EXPECT_EQ(p.mode, 0x10u);
            x += QuadWidth(p);
            total += QuadWidth(p);
        }
        EXPECT_FLOAT_EQ(total, c.chars * 6.0f) << c.chars;
    }
}

TEST_F(TextRenderer, FourthSegmentIsFoundByMeasuring) {
    jTextItem* it = R().GetTextItem(Filler(1, 400).c_str(), Font(), nullptr);
    // Five segments need four breaks, but the item stores three, after 85, 170 and 255 characters
    // (255 x 6 = 1530). The draw has to work out the one at 340 itself.
    EXPECT_EQ(it->m_nBreaks, 3);
    EXPECT_EQ(it->m_Breaks[0].index, 85);
    EXPECT_EQ(it->m_Breaks[0].offset, 510);
    EXPECT_EQ(it->m_Breaks[2].offset, 1530);
    R().DrawItem(0, 0, 1.0f, 0, 0xFFFFFFFF, it);
    ASSERT_EQ(m_quads.size(), 5u);
    float widths[5] = {510, 510, 510, 510, 360};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(QuadWidth(m_quads[i]), widths[i]) << i;
        // Rows of 12 + 1 texels, one per segment.
        EXPECT_FLOAT_EQ(m_quads[i].v[0].v, 13.0f * i / 512.0f) << i;
    }
}

TEST_F(TextRenderer, RingGrowsWithinAFrameAndRecyclesAfterIt) {
    // 39 rows of 12 + 1 fill a page; each filler takes a whole row.
    for (int i = 0; i < 39; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    EXPECT_EQ(R().GetPageCount(), 1);
    // 39 x 13 = 507 texel rows are taken, so a fortieth row does not fit. Page 1 holds items of
    // the current generation and can't be recycled, hence a second page.
    R().GetTextItem(Filler(39, 85).c_str(), Font(), nullptr);
    EXPECT_EQ(R().GetPageCount(), 2);  // the only other page began this generation
    EXPECT_EQ(R().GetItemCount(), 40);
    R().EndFrame(Font());
    // Next frame: filling page 2 recycles page 1, whose items are older.
    for (int i = 40; i < 40 + 39; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    EXPECT_EQ(R().GetPageCount(), 2);
    // Page 2 already held filler 39, so 38 more fill it and the last one recycles page 1. Its 39
    // items are forgotten: 40 + 39 - 39 = 40.
    EXPECT_EQ(R().GetItemCount(), 40);
    // A forgotten text is rasterised anew on its next use.
    int before = R().GetRasterizeCount();
    jTextItem* again = R().GetTextItem(Filler(0, 85).c_str(), Font(), nullptr);
    EXPECT_EQ(R().GetRasterizeCount(), before + 1);
    EXPECT_EQ(again->m_strText, Filler(0, 85));
}

TEST_F(TextRenderer, CurrentItemOnRecycledPageIsRasterisedAgain) {
    jTextItem* keep = R().GetTextItem("keep", Font(), nullptr);
    const jTextPage* first = keep->m_pPage;
    for (int i = 0; i < 39; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    R().EndFrame(Font());
    // Used again in the new generation, then page 1 is recycled under it.
    EXPECT_EQ(R().GetTextItem("keep", Font(), nullptr), keep);
    int before = R().GetRasterizeCount();
    for (int i = 100; i < 140; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    // The 40 fillers account for 40 runs; one more has to come from the item that was moved.
    EXPECT_GT(R().GetRasterizeCount(), before + 40);  // keep was drawn again
    EXPECT_EQ(keep->m_pPage, R().GetCurrentPage());
    EXPECT_EQ(keep->m_pPage, first);  // the recycled page is page 1 again
    EXPECT_EQ(R().GetTextItem("keep", Font(), nullptr), keep);
    EXPECT_EQ(keep->m_nWidth, 24);
}

TEST_F(TextRenderer, UploadsThroughTheRampOfTheDepth) {
    // One glyph row holds each level of the depth once, so texel x shows what level x turns into.
    fixture::FntGlyph g4{'A', 4, 1, {0, 1, 2, 3}};
    fixture::FntGlyph g16{'A', 16, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    auto b4 = fixture::WriteFnt({g4}, 4), b16 = fixture::WriteFnt({g16}, 16);
    jFont f4, f16;
    ASSERT_TRUE(f4.LoadFromMemory(b4.data(), b4.size()));
    ASSERT_TRUE(f16.LoadFromMemory(b16.data(), b16.size()));
    struct Case {
        jFont* font;
        std::vector<uint16_t> texels;  // A4R4G4B4: white with alpha v, opaque white at 255
    } cases[] = {
        {&f4, {0x0FFF, 0x8FFF, 0xCFFF, 0xFFFF}},
        {&f16, {0x0FFF, 0x3FFF, 0x4FFF, 0x5FFF, 0x6FFF, 0x7FFF, 0x8FFF, 0x9FFF, 0xAFFF, 0xBFFF, 0xCFFF, 0xDFFF,
                0xEFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
    };
    for (const Case& c : cases) {
        TestDisplay d(16, 16);
        jFontRenderer r(&d.dev);
        r.GetTextItem("A", c.font, nullptr);
        // The texels reach the pool texture at the end of the frame; before that they are just in
        // the staging area.
        r.EndFrame(c.font);
        ASSERT_EQ(d.PoolTextures(), 1);
        for (size_t x = 0; x < c.texels.size(); ++x)
            EXPECT_EQ(d.Texel(1, static_cast<int>(x), 0), c.texels[x]) << c.font->GetDepth() << " " << x;
    }
    // The displays made in the loop are gone, so the global has to point at the fixture's device
    // again.
    g_pD3DDevice = &m_dev;
}

TEST_F(TextRenderer, PageWithoutPoolTextureDrawsUntextured) {
    // Must run before the renderer asks for its page texture, so that the request finds no free
    // slot. Slot 0 then stands for no texture, and the quad is still drawn.
    while (m_dev.CreatePoolTexture(1, 1) != 0) {
    }  // all 255 slots in use
    jTextItem* it = R().GetTextItem("abc", Font(), nullptr);
    R().EndFrame(Font());
    R().DrawItem(0, 0, 1.0f, 0, 0xFFFFFFFF, it);
    ASSERT_EQ(m_quads.size(), 1u);
    EXPECT_EQ(m_quads[0].slot, 0);
    EXPECT_EQ(R().GetCurrentPage()->m_nTexture, 0);
}

TEST_F(TextRenderer, QuadGeometryScaleAndZ) {
    jTextItem* it = R().GetTextItem("ab", Font(), nullptr);
    R().SetZ(0.25f);
    R().DrawItem(100, 50, 1.5f, 0x100, 0x80FF0000, it);
    ASSERT_EQ(m_quads.size(), 1u);
    const auto& p = m_quads[0];
    EXPECT_EQ(p.mode, 0x110u);
    EXPECT_EQ(p.colour, 0x80FF0000u);
    EXPECT_FLOAT_EQ(p.v[0].x, 99.5f);
    EXPECT_FLOAT_EQ(p.v[2].x, 100 + 18 - 0.5f);
    EXPECT_FLOAT_EQ(p.v[2].y, 50 + 18 - 0.5f);
    // Scale changes the screen size, 12 x 1.5 = 18, but not the texture area, which stays 12
    // texels wide and high.
    EXPECT_FLOAT_EQ(p.v[2].u, 12 / 512.0f);
    EXPECT_FLOAT_EQ(p.v[2].v, 12 / 512.0f);
    EXPECT_FLOAT_EQ(p.v[0].z, 0.25f);
    EXPECT_FLOAT_EQ(p.v[0].rhw, 1.0f);
}

TEST_F(TextRenderer, FontWithoutGlyphsNeverMovesThePenBack) {
    jFont empty;
    auto bytes = fixture::WriteFnt({}, 16);
    ASSERT_TRUE(empty.LoadFromMemory(bytes.data(), bytes.size()));
    jTextItem* e = R().GetTextItem("abc", &empty, nullptr);
    EXPECT_EQ(e->m_nWidth, 0);
    jTextItem* a = R().GetTextItem("a", Font(), nullptr);
    // The zero-width item must leave the pen at 0; a step back would put the next item at a
    // negative x.
    EXPECT_EQ(a->m_nX, 0);
    R().DrawItem(0, 0, 1.0f, 0, 0xFFFFFFFF, e);
    EXPECT_TRUE(m_quads.empty());
}

TEST_F(TextRenderer, FlushDrawsTheQueueInOrderAndEmptiesIt) {
    m_mgr.DrawTextA(10, 10, "one", 1, 1.0f, 0xFF0000FF, 255, 0);
    m_mgr.DrawTextA(10, 30, "two", 1, 1.0f, 0xFF00FF00, 255, 0);
    EXPECT_EQ(Count(), 2);
    uint32_t gen = R().GetGeneration();
    m_mgr.Flush();
    EXPECT_EQ(Count(), 0);
    // A flush also ends the frame, so the generation moves on by one.
    EXPECT_EQ(R().GetGeneration(), gen + 1);
    ASSERT_EQ(m_quads.size(), 2u);
    EXPECT_EQ(m_quads[0].colour, 0xFF0000FFu);
    EXPECT_EQ(m_quads[1].colour, 0xFF00FF00u);
    // The page holds plain white; the text colour comes from the quad, so one item serves every
    // colour.
    EXPECT_EQ(m_display.Texel(m_quads[0].slot, 0, 0), 0xFFFF);
}

TEST_F(TextRenderer, FullQueueFlushesBeforeTheNextEntry) {
    for (int i = 0; i < 512; ++i) m_mgr.DrawTextA(0, 0, "x", 1, 1.0f, 0xFFFFFFFF, 255, 0);
    // 512 entries fill the queue without drawing. The flush comes when entry 513 needs room, which
    // leaves that entry alone in the queue.
    EXPECT_EQ(Count(), 512);
    EXPECT_TRUE(m_quads.empty());
    m_mgr.DrawTextA(0, 0, "y", 1, 1.0f, 0xFFFFFFFF, 255, 0);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(m_quads.size(), 512u);
}

TEST_F(TextRenderer, WithoutDeviceNothingIsQueued) {
    jFontManager m(nullptr);
    ASSERT_TRUE(m.SelectFont(m_font12.c_str()));
    EXPECT_EQ(m.DrawTextA(0, 0, "abc", 1, 1.0f, 0xFFFFFFFF, 255, 0), 0);
    EXPECT_EQ(m.DrawText(0, 0, u"abc", 1, 1.0f, 0xFFFFFFFF, 255, 0), 0);
    EXPECT_EQ(m.GetQueuedCount(), 0);
    m.Flush();
    EXPECT_EQ(m.GetQueuedCount(), 0);
    EXPECT_EQ(m.AddBoxTextA("abc", 0, 1.0f, 0xFFFFFFFF), 0);
}

TEST_F(TextRenderer, ItemQueuedAfterAFlushSurvivesAPageRecycle) {
    // Frame 1: "keep" on page 1, page 1 filled, the ring grows to page 2.
    jTextItem* keep = R().GetTextItem("keep", Font(), nullptr);
    for (int i = 0; i < 40; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    ASSERT_EQ(R().GetPageCount(), 2);
    m_mgr.Flush();
    // Frame 2: the queue fills up; the line's second span ("keep") is queued after the flush
    // that its first span caused, so it belongs to the next generation.
    for (int i = 0; i < 511; ++i) m_mgr.DrawTextA(0, 0, "x", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    // 511 entries plus "q" make 512, so "keep" is the one entry left after the flush.
    m_mgr.DrawTextA(0, 0, "q{0xFF0000}keep{END}", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    ASSERT_EQ(Count(), 1);
    // The entry points at the item itself. If the recycle dropped the item instead of moving it,
    // this pointer would dangle until the next flush.
    EXPECT_EQ(At(0).pItem, keep);
    // Still frame 2 after that flush: filling page 2 recycles page 1, where "keep" lives.
    for (int i = 100; i < 140; ++i) R().GetTextItem(Filler(i, 85).c_str(), Font(), nullptr);
    EXPECT_EQ(keep->m_pPage, R().GetCurrentPage());  // drawn again into the new page
    // Drops the 512 quads of the flush in the middle of the line, so the count below covers the
    // last entry alone.
    m_quads.clear();
    m_mgr.Flush();
    ASSERT_EQ(m_quads.size(), 1u);
    EXPECT_EQ(m_quads[0].colour, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(m_quads[0].v[1].x - m_quads[0].v[0].x, 24.0f);
}
