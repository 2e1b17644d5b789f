// Dialog and button drawing, read back from the back buffer.
#include <cstdio>
#include <string>

#include "core/FrameCounter.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "media/text/FontSlots.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/GfxDevice.h"
#include "support/GuiHarness.h"
#include "support/FntWriter.h"
#include "core/Edition.h"
#include "gui/CGUIStatic.h"

namespace {

uint16_t Mix(uint32_t top, uint32_t below, int alpha) {
    auto ch = [&](int shift) {
        const int a = (top >> shift) & 0xFF, b = (below >> shift) & 0xFF;
        return static_cast<uint32_t>((a * alpha + b * (255 - alpha)) / 255);
    };
    return fixture::Rgb565((ch(16) << 16) | (ch(8) << 8) | ch(0));
}
int R5(uint16_t p) { return p >> 11; }
int G6(uint16_t p) { return (p >> 5) & 0x3F; }
int B5(uint16_t p) { return p & 0x1F; }
// Within one step of 565 quantisation.
::testing::AssertionResult Near(uint16_t got, uint16_t want) {
    if (std::abs(R5(got) - R5(want)) <= 1 && std::abs(G6(got) - G6(want)) <= 2 && std::abs(B5(got) - B5(want)) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << got << " vs " << want;
}

class DialogDrawTest : public fixture::GuiHarness {
protected:
    CGUIButton* AddButton(CGUIDialog* d, int id, int x, int y, const char16_t* caption = nullptr) {
        CGUIButton* b = nullptr;
        d->AddButton(id, x, y, Sprite({{40, 20, 0x0000F8}, {40, 20, 0x00F800}, {40, 20, 0xF80000}}), 0, true, &b);
        if (caption) b->SetText(caption);
        d->UpdateRects();
        return b;
    }
};

TEST_F(DialogDrawTest, AHiddenDialogDrawsNothing) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 100, 100, 0xF8F8F8);
    d->SetVisible(false);
    RenderFrame();
    EXPECT_EQ(Px(150, 150), 0);
}

TEST_F(DialogDrawTest, DefaultBackgroundUsesTheAlphaAndControlsStayOpaque) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 100, 0xF8F8F8);
    d->m_cAlpha = 0x80;
    AddButton(d, 5001, 10, 10);
    RenderFrame(0xFF000000u);
    EXPECT_TRUE(Near(Px(250, 150), Mix(0xF8F8F8, 0, 0x80)));
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x0000F8));
}

TEST_F(DialogDrawTest, FixedColourWindowsIgnoreTheAlpha) {
    CGUIDialog* white = MakeDialog(30032, 100, 100, 100, 100, 0xF8F8F8);
    white->m_cAlpha = 0x20;
    CGUIDialog* tinted = MakeDialog(16053, 300, 100, 100, 100, 0xF8F8F8);
    tinted->m_cAlpha = 0x20;
    RenderFrame(0xFF000000u);
    EXPECT_EQ(Px(150, 150), fixture::Rgb565(0xF8F8F8));
    EXPECT_TRUE(Near(Px(350, 150), Mix(0xF8F8F8, 0, 0xB4)));
}

TEST_F(DialogDrawTest, AuctionWindowsDimTheScreenAndDrawTheirCombosLast) {
    for (int id : {70692, 70712, 70773}) {
        CGUIDialog* d = MakeDialog(id, 300, 300, 100, 100, 0x000000);
        RenderFrame(0xFFF8F8F8u);
        EXPECT_TRUE(Near(Px(10, 10), Mix(0, 0xF8F8F8, 0x7F))) << id;
        d->SetVisible(false);
    }
}

TEST_F(DialogDrawTest, TheFiveCombosOf70712AreDrawnAfterEverythingElse) {
    CGUIDialog* d = MakeDialog(70712, 100, 100, 300, 300);
    for (int id : {70724, 70726, 70728, 70730, 70732}) AddButton(d, id, 10, 10);  // first in the array
    CGUIButton* cover = AddButton(d, 70740, 10, 10);
    cover->m_pSprite = Sprite({{40, 20, 0xF8F800}});
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x0000F8));  // a combo's frame over the later control
}

TEST_F(DialogDrawTest, PlainButtonFramesFollowHoverAndPress) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 10);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x0000F8));
    MouseMove(115, 115);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x00F800));
    Press(115, 115);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0xF80000));
    EXPECT_EQ(b->m_nState, 2);
}

TEST_F(DialogDrawTest, CaptionIsGreenThenYellowWithAnUnderlineAsWideAsItsVisibleText) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 400, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 100, u"{0xFF0000}ab{}cd");
    b->m_pSprite = nullptr;  // the caption alone
    b->SetSize(60, 20);
    d->UpdateRects();
    RenderFrame();
    const int sx = 110, sy = 200;
    EXPECT_NE(Px(sx + 3, sy + 14), fixture::Rgb565(0xFFFF00));  // no underline while not hovered
    MouseMove(sx + 2, sy + 2);
    ASSERT_TRUE(b->m_bMouseOver);
    RenderFrame();
    const uint16_t yellow = fixture::Rgb565(0xFFFF00);
    // "ab{}cd" without the tag: 6 characters of 6 pixels.
    EXPECT_EQ(Px(sx, sy + 14), yellow);
    EXPECT_EQ(Px(sx + 35, sy + 14), yellow);
    EXPECT_NE(Px(sx + 36, sy + 14), yellow);
    EXPECT_NE(Px(sx, sy + 15), yellow);
}

TEST_F(DialogDrawTest, ATwoLineCaptionGetsTwoUnderlines) {
    // Dialog 200 wide: the wrap width is 40 pixels, so 12 characters take two lines.
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 100, u"abcdefghijkl");
    b->m_pSprite = nullptr;
    b->SetSize(60, 30);
    d->UpdateRects();
    MouseMove(112, 202);
    RenderFrame();
    const uint16_t yellow = fixture::Rgb565(0xFFFF00);
    const int sx = 110, sy = 200;
    EXPECT_EQ(Px(sx + 39, sy + 13), yellow);  // the first as wide as the wrap width
    EXPECT_NE(Px(sx + 40, sy + 13), yellow);
    EXPECT_EQ(Px(sx + 31, sy + 28), yellow);  // the second as wide as the rest: 72 - 40
    EXPECT_NE(Px(sx + 32, sy + 28), yellow);
}

// The text layer replays the layout of a caption drawn before: the frames after the first
// must be the first one pixel for pixel, each caption still under the buttons drawn after it.
TEST_F(DialogDrawTest, CaptionedFramesDrawTheSamePixelsOnceTheirLayoutsAreKept) {
    auto hash = [this] {
        const plat::gfx::Surface& s = *m_device->GetDevice()->BackBuffer();
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < s.H(); ++y)
            for (int x = 0; x < s.W() * 2; ++x) h = (h ^ s.Row(y)[x]) * 1099511628211ull;
        return h;
    };
    CGUIDialog* a = MakeDialog(5000, 100, 100, 300, 200, 0x404040);
    CGUIDialog* b = MakeDialog(5100, 250, 180, 300, 200, 0x204060);
    const char16_t* captions[] = {u"{0xFF0000}Ok{END}ay", u"a caption of two lines", u"plain", u"{0x00FF00}x{END}"};
    int k = 0;
    for (CGUIDialog* d : {a, b})
        for (int i = 0; i < 4; ++i, ++k) AddButton(d, d->m_nID + 1 + i, 10 + i * 30, 20 + i * 25, captions[k % 4]);
    AddButton(a, 14905, 10, 150, u"grey caption");
    AddButton(b, 14901, 10, 150, u"{0xFF0000}tagged{END} both ways");
    // A later button over the caption of an earlier one: the caption stays beneath it.
    CGUIButton* cover = AddButton(a, 5009, 40, 45);
    cover->m_pSprite = Sprite({{40, 20, 0xF8F800}});
    MouseMove(262, 202);  // hovers 5101 in the second dialog: yellow caption and underline
    RenderFrame();
    const uint64_t first = hash();
    ASSERT_GT(m_fonts->GetLayoutCount(), 0u);
    EXPECT_EQ(Px(145, 150), fixture::Rgb565(0xF8F800));
    for (int frame = 0; frame < 3; ++frame) {
        RenderFrame();
        EXPECT_EQ(hash(), first) << frame;
    }
}

}  // namespace

namespace {

class DialogRowsTest : public fixture::GuiHarness {
protected:
    CGUIButton* Solid(CGUIDialog* d, int id, int x, int y, uint32_t rgb) {
        CGUIButton* b = nullptr;
        d->AddButton(id, x, y, Sprite({{40, 20, rgb}}), 0, true, &b);
        d->UpdateRects();
        return b;
    }
};

TEST_F(DialogRowsTest, CharacterWindowDrawsItsStaticBeforeTheBackground) {
    CGUIDialog* d = MakeDialog(10000, 100, 100, 200, 200, 0x202020);
    CGUIStatic* first = nullptr;
    d->AddStatic(10030, 10, 10, Sprite({{40, 20, 0xF80000}}), 0, true, &first);
    d->UpdateRects();
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x202020));  // the background covers it
}

TEST_F(DialogRowsTest, CashPurchaseDrawsButton70035Last) {
    CGUIDialog* d = MakeDialog(70000, 100, 100, 200, 200);
    Solid(d, 70035, 10, 10, 0xF80000);
    Solid(d, 70001, 10, 10, 0x00F800);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0xF80000));
    d->SetVisible(false);
    CGUIDialog* plain = MakeDialog(5000, 100, 100, 200, 200);
    Solid(plain, 70035, 10, 10, 0xF80000);
    Solid(plain, 70001, 10, 10, 0x00F800);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x00F800));  // array order elsewhere
}

TEST_F(DialogRowsTest, Window71654LeavesOutControl70035) {
    CGUIDialog* d = MakeDialog(71654, 100, 100, 200, 200, 0x202020);
    Solid(d, 70035, 10, 10, 0xF80000);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x202020));
}

TEST_F(DialogRowsTest, ResurrectionWindowFollowsItsAnchorAfterDrawing) {
    CGUIDialog* anchor = MakeDialog(70575, 100, 50, 50, 50);
    anchor->SetVisible(false);
    CGUIDialog* d = MakeDialog(71070, 0, 0, 60, 60, 0xF8F8F8);
    RenderFrame();
    EXPECT_EQ(Px(5, 5), fixture::Rgb565(0xF8F8F8));  // drawn where it was
    EXPECT_EQ(d->m_x, 522);
    EXPECT_EQ(d->m_y, 50);
    EXPECT_EQ(d->m_rcBoundingBox.left, 522);
}

// The toolkit counts font slots from 1: its slot 1 is the table's first entry, slot 2 the
// second. Each entry here has its own glyph height, so the drawn text tells which was taken.
TEST_F(DialogDrawTest, FontSlotOneIsTheFirstEntryOfTheTableAndSlotTwoTheSecond) {
    for (int e = 0; e < kFontSlots; ++e) {
        const std::string name = "h" + std::to_string(e) + ".fnt";
        const std::string font = m_dir.Write(name, fixture::WriteFnt(fixture::MakeTestGlyphs(10 + 2 * e, 16), 16)).string();
        ASSERT_LT(font.size(), static_cast<size_t>(kFontNameBytes));
        std::snprintf(g_aBitmapFontPath[e], kFontNameBytes, "%s", font.c_str());
    }
    constexpr uint32_t kBack = 0x202020;
    // Rows of the dialog's area that hold anything but its background.
    auto textRows = [&](int x0, int y0, int w, int h) {
        int rows = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (Px(x, y) != fixture::Rgb565(kBack)) {
                    ++rows;
                    break;
                }
        return rows;
    };
    // A dialog that chooses no font draws its controls in the current one: after the toolkit's
    // slot 1 is selected, a button's caption shows the first entry.
    CGUIDialog* plain = MakeDialog(5000, 100, 100, 200, 60, kBack);
    CGUIButton* caption = nullptr;
    ASSERT_TRUE(plain->AddButton(5001, 10, 10, nullptr, 0, true, &caption));
    caption->SetSize(100, 20);
    caption->SetText(u"MMMM");
    plain->UpdateRects();
    SelectGuiFontSlot(1);
    RenderFrame();
    EXPECT_EQ(textRows(100, 100, 200, 60), 10 + 2);  // its outline adds a row above and below
    plain->SetVisible(false);
    // Dialog 12000 draws its controls in slot 2: a button's caption shows the second entry.
    CGUIDialog* skills = MakeDialog(12000, 400, 100, 200, 60, kBack);
    CGUIButton* button = nullptr;
    ASSERT_TRUE(skills->AddButton(12500, 10, 10, nullptr, 0, true, &button));
    button->SetSize(100, 20);
    button->SetText(u"MMMM");
    skills->UpdateRects();
    RenderFrame();
    EXPECT_EQ(textRows(400, 100, 200, 60), 12 + 2);  // its outline adds a row above and below
}

}  // namespace
