// Statics drawn through the toolkit's frame and the game's drawings by id, read back from the
// device's back buffer: the default picture, the ids that draw nothing, the caption styles, the
// flush that decides the font, the message box's text and the count window's caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/Edition.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/StaticRender.h"
#include "StaticRenderFixture.h"

namespace {

using fixture::StaticRenderFixture;

// Two frames of different colours show which one is drawn: state 1 must give the second, red frame
// and not one pixel of the green one. The expected numbers are 10 x 8 = 80 lit pixels at the
// dialog's 100, 100 plus the static's 30, 20.
TEST_F(StaticRenderFixture, AnUnlistedIdWithASpriteDrawsItsFrameAtTheOriginAndNoText) {
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{10, 8, 0x20C040}, {10, 8, 0xC02040}});
    ASSERT_TRUE(sprite);
    CGUIStatic* s = Add(23999, 30, 20);
    s->m_pSprite = sprite.get();
    s->m_nButtonState = 1;
    s->SetText(u"never shown");
    Draw(*s);
    const Lit frame = Count(fixture::Rgb565(0xC02040));
    EXPECT_EQ(frame.inside, 80);
    EXPECT_EQ(frame.left, 130);
    EXPECT_EQ(frame.top, 120);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    EXPECT_EQ(Count(fixture::Rgb565(0x20C040)).inside, 0);

    // With the sprite gone the text still stays hidden, so it is no fallback for a missing frame.
    s->m_pSprite = nullptr;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside + Count(fixture::Rgb565(0xC02040)).inside, 0);
}

TEST_F(StaticRenderFixture, TheIdsThatDrawNothingShowNeitherSpriteNorText) {
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{10, 8, 0x20C040}});
    ASSERT_TRUE(sprite);
    // Each id gets both a sprite and a text, so a zero count means the id suppressed them, not
    // that there was nothing to draw.
    for (int id : {10046, 11072, 12119, 14455, 18650, 36058, 70033, 70034, 70411, 70914}) {
        CGUIStatic* s = Add(id, 30, 20);
        s->m_pSprite = sprite.get();
        s->SetText(u"text");
        Draw(*s);
        EXPECT_EQ(Count(fixture::Rgb565(0x20C040)).inside, 0) << id;
        EXPECT_EQ(Count(kWhite565).inside, 0) << id;
        // The next id must be alone on the dialog, otherwise pixels of an earlier static could be
        // counted for it.
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticRenderFixture, EveryRenderEndsWithAnEmptyTextQueue) {
    for (int id : {23999, 12119, 14907, 24006, 31001, 29306}) {
        CGUIStatic* s = Add(id, 10, 10);
        s->SetText(u"AB");
        // Render is called directly, so the count read next is what the static itself left in the
        // queue. A line left there would come out with a later flush, possibly in another font.
        s->Render();
        EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0) << id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticRenderFixture, AWrappedCaptionWithoutTextDrawsNotEvenItsSprite) {
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{10, 8, 0x20C040}});
    ASSERT_TRUE(sprite);
    // No text is set here although the sprite is. For these ids an empty caption ends the drawing
    // before the frame, unlike 23999, which draws its frame whatever the text.
    for (int id : {14907, 14413}) {
        CGUIStatic* s = Add(id, 30, 20);
        s->m_pSprite = sprite.get();
        Draw(*s);
        EXPECT_EQ(Count(fixture::Rgb565(0x20C040)).inside, 0) << id;
        EXPECT_EQ(Count(kWhite565).inside, 0) << id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticRenderFixture, AWrappedCaptionWrapsAtTheWidthFromTwoPixelsAboveTheOrigin) {
    struct Case {
        // The second number is the distance between the tops of two lines. For 14907 the first
        // line starts at row 118 and the second at 133, ending at 144; for 14413 the second starts
        // at 136 and ends at 147.
        int id, line;
    } const cases[] = {{14907, 15}, {70942, 15}, {14413, 18}, {14913, 18}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 30, 20);
        s->SetSize(30, 12);  // "AAAA " fits, one more letter does not
        s->SetText(u"AAAA AAAA");
        Draw(*s);
        const Lit lit = Count(kWhite565);
        EXPECT_EQ(lit.left, 130) << c.id;
        EXPECT_EQ(lit.top, 100 + 20 - 2) << c.id;
        EXPECT_LT(lit.right, 130 + 30) << c.id;
        // Two lines of the 12-pixel font, the second one line height lower.
        EXPECT_EQ(lit.bottom, 100 + 20 - 2 + c.line + 12 - 1) << c.id;
        EXPECT_EQ(CountRow(kWhite565, 100 + 20 - 2 + c.line), 20) << c.id;  // four letters of 5 lit columns
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticRenderFixture, MovingTheDialogMovesTheDrawingsByTheSameAmount) {
    CGUIStatic* s = Add(14907, 30, 20);
    s->SetSize(200, 12);
    s->SetText(u"AB");
    Draw(*s);
    const Lit before = Count(kWhite565);
    // Nothing but the dialog's location changes between the two draws, so the static must work out
    // its place anew at each draw. The equal pixel count shows that nothing was clipped or wrapped
    // differently.
    m_dialog.SetLocation(m_dialog.m_x + 37, m_dialog.m_y + 11);
    Draw(*s);
    const Lit after = Count(kWhite565);
    EXPECT_EQ(after.left - before.left, 37);
    EXPECT_EQ(after.top - before.top, 11);
    EXPECT_EQ(after.inside, before.inside);
}

TEST_F(StaticRenderFixture, ACentredCaptionIsCentredOnTheOriginInItsFont) {
    UseTallFontInSlot1();
    // 14931 selects font 0; 22009 keeps the current font (font 1, tall, here).
    CGUIStatic* s = Add(14931, 100, 50);
    s->SetText(u"ABCD");
    // The tall font is selected right before drawing, so a height of 12 proves that 14931 switched
    // to font 0 by itself.
    SelectFontSlot(1);
    Draw(*s);
    Lit lit = Count(kWhite565);
    // The origin is 100 + 100 = 200. The right edge is inclusive, hence the + 1, and the tolerance
    // of one pixel covers the empty last glyph column and integer halving.
    EXPECT_NEAR((lit.left + lit.right + 1) / 2.0, 200, 1.0);
    EXPECT_EQ(lit.bottom - lit.top + 1, 12);

    m_dialog.RemoveAllControls();
    s = Add(22009, 100, 50);
    s->SetText(u"ABCD");
    // Selected again because the draw of 14931 may have left another font current, and 22009 takes
    // whatever is current.
    SelectFontSlot(1);
    Draw(*s);
    lit = Count(kWhite565);
    EXPECT_EQ(lit.bottom - lit.top + 1, kTallHeight);
}

TEST_F(StaticRenderFixture, TheCountCaptionMovesByTheKeptValueOfButton33003) {
    // The caption is recognised by comparing it with table text 1030077, so the table has to be
    // loaded for the second half of each case.
    fixture::ScopedTextTables texts({{1030077, "Special"}}, {});
    ASSERT_TRUE(texts.Loaded());
    CGUIButton* button = nullptr;
    ASSERT_TRUE(m_dialog.AddButton(33003, 0, 0, nullptr, 0, true, &button));
    CGUIStatic* s = Add(33001, 40, 30);
    s->SetSize(200, 12);
    struct Case {
        int kept, dx, dy;
    } const cases[] = {{0, 0, 0}, {12, -6, -10}, {15, 20, 0}, {16, -6, -10}, {13, 0, 0}};
    for (const Case& c : cases) {
        button->m_nKeptValue = c.kept;
        // Set anew in each pass, because the pass before left "Special" in the static.
        s->SetText(u"AB");
        Draw(*s);
        Lit lit = Count(kWhite565);
        EXPECT_EQ(lit.left, 140 + c.dx) << c.kept;
        EXPECT_EQ(lit.top, 130 + c.dy) << c.kept;
        // Text 1030077 starts 8 pixels up and left of the same place.
        s->SetText(u"Special");
        Draw(*s);
        lit = Count(kWhite565);
        EXPECT_EQ(lit.left, 140 - 8 + c.dx) << c.kept;
        EXPECT_EQ(lit.top, 130 - 8 + c.dy) << c.kept;
    }
    // 24012 has the same rule without the button's offsets.
    m_dialog.RemoveAllControls();
    s = Add(24012, 34, 27);
    s->SetSize(200, 12);
    s->SetText(u"AB");
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).left, 134);
    EXPECT_EQ(Count(kWhite565).top, 127);
}

TEST_F(StaticRenderFixture, TheMessageTextIsCentredOnTheDialogInItsBand) {
    // The text is centred on the dialog's width, 100 + 240 / 2 = 220; the static's own x of 30
    // plays no part.
    m_dialog.SetSize(240, 100);
    for (int id : {31001, 37001, 37776}) {
        CGUIStatic* s = Add(id, 30, 16);
        s->SetSize(180, 12);
        s->m_nTextTop = 12;
        s->m_nTextBottom = 67;
        s->m_dwTextColor = 0xFFFFFF00u;
        s->SetText(u"ABCDE");
        SelectFontSlot(3);
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(0xFFFF00));
        // Without lit pixels the edges below mean nothing, so the test stops here.
        ASSERT_GT(lit.inside, 0) << id;
        EXPECT_NEAR((lit.left + lit.right + 1) / 2.0, 100 + 120, 1.0) << id;
        // One line of 12: top = dialog y + 12 + 55 / 2 - 6.
        EXPECT_EQ(lit.top, 100 + 12 + 27 - 6) << id;
        EXPECT_EQ(lit.bottom - lit.top + 1, 12) << id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(StaticRenderFixture, TheMessageTextsLinesAreTheFontHeightAndOnePixelApart) {
    m_dialog.SetSize(240, 100);
    CGUIStatic* s = Add(31001, 30, 16);
    // A width of 40 holds one word but not both, which forces the break at the space.
    s->SetSize(40, 12);
    s->m_nTextTop = 12;
    s->m_nTextBottom = 67;
    s->SetText(u"AAAA AAAA");
    Draw(*s);
    const Lit lit = Count(kWhite565);
    // Two lines measured 12 apart centre the pair; they are drawn 13 apart.
    EXPECT_EQ(lit.top, 100 + 12 + 27 - 12);
    // With the top at 127 the second line starts at 140 and ends at 151. Row 139 is the gap, which
    // the next check expects to be empty.
    EXPECT_EQ(lit.bottom, lit.top + 13 + 12 - 1);
    EXPECT_EQ(CountRow(kWhite565, lit.top + 12), 0);
}

// Equal top and bottom are a valid band of height 0, not a missing one: the line is centred on row
// 140 and covers rows 134 to 145.
TEST_F(StaticRenderFixture, AMessageTextWithAnEmptyBandIsCentredOnThatLine) {
    m_dialog.SetSize(240, 100);
    CGUIStatic* s = Add(31001, 30, 16);
    s->SetSize(180, 12);
    s->m_nTextTop = 40;
    s->m_nTextBottom = 40;
    s->SetText(u"AB");
    Draw(*s);
    const Lit lit = Count(kWhite565);
    EXPECT_EQ(lit.top, 100 + 40 - 6);
    EXPECT_EQ(lit.bottom, 100 + 40 + 5);
}

TEST_F(StaticRenderFixture, AMessageTextIsCutAt255Bytes) {
    m_dialog.SetSize(400, 300);
    CGUIStatic* s = Add(31001, 0, 16);
    s->SetSize(300, 12);
    s->m_nTextTop = 12;
    s->m_nTextBottom = 200;
    // One word without spaces, so wrapping has to break inside it. The dialog, the band and the
    // width are large enough to show all 255 letters; a clipped line would lower the count and
    // look like an earlier cut.
    const std::u16string text(600, u'A');
    s->SetText(text.c_str());
    Draw(*s);
    // 255 letters of 5 x 12 lit pixels, wrapped over several lines.
    EXPECT_EQ(Count(kWhite565).inside, 255 * 5 * 12);
}

}  // namespace
