// The edit box's drawing, read back from the device's back buffer: the password mask with its
// caret after the last '*', the caret's blink on the virtual clock, the composition with its
// red clause underline (typed through the queue), and the candidate bar and list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EditBoxFixture.h"
#include "media/text/FontSlots.h"
#include "core/Edition.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "support/FntWriter.h"

using fixture::EditBoxHarness;

namespace {

constexpr uint32_t kBackground = 0x0000F8;  // the dialogs' blue
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kWhite = 0xFFFF;
// Black text, as the text service draws it: light blue (0x9CDBFF) inside a black outline.
constexpr uint16_t kBlackText = (0x9C >> 3) << 11 | (0xDB >> 2) << 5 | (0xFF >> 3);

class EditBoxDraw : public EditBoxHarness {
protected:
    void SetUp() override {
        EditBoxHarness::SetUp();
        // The test font with a narrower '*' (4 pixels, 3 lit), so a mask is told from letters.
        std::vector<fixture::FntGlyph> glyphs = fixture::MakeTestGlyphs(12, 16);
        for (fixture::FntGlyph& g : glyphs) {
            if (g.code != '*') continue;
            g.width = 4;
            g.levels.assign(4 * 12, 0);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 3; ++x) g.levels[static_cast<size_t>(y * 4 + x)] = 15;
        }
        const std::string font = m_dir.Write("star.fnt", fixture::WriteFnt(glyphs, 16)).string();
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        SelectFontSlot(1);
        fontHeight = g_pFontManager->GetFontHeight();
    }
    void TearDown() override {
        EditBoxHarness::TearDown();
    }
    // A focused box of the id in a dialog at (100, 100), its text at (110, y0).
    CGUIIMEEditBox* Box(int dialogId, int boxId, const char16_t* text, int dialogX = 100, int dialogY = 100) {
        CGUIDialog* d = MakeDialog(dialogId, dialogX, dialogY, 300, 80, kBackground);
        CGUIIMEEditBox* box = AddBox(d, boxId, text, 100, 1000, 10, 40, 200, 16);
        Focus(box);
        box->m_dwBlinkStart = plat::clock::Ms();
        return box;
    }
    bool Background(int x, int y) const { return Px(x, y) == fixture::Rgb565(kBackground); }
    int fontHeight = 0;
};

TEST_F(EditBoxDraw, PasswordBoxesShowOneStarPerCharacterAndTheCaretAfterTheLast) {
    CGUIIMEEditBox* pass = Box(40000, 30005, u"abc");
    pass->m_Buffer.SetCaret(0);
    RenderFrame();
    const int x0 = 110, y = 140 + 5;
    // Three stars of 4 pixels: lit 110-112, 114-116, 118-120; letters would run to 126.
    for (int x : {110, 112, 114, 116, 118, 120}) EXPECT_EQ(Px(x, y), kWhite) << x;
    for (int x : {113, 117}) EXPECT_TRUE(Background(x, y)) << x;
    for (int x : {124, 126}) EXPECT_TRUE(Background(x, y)) << x;
    // The caret: 2 pixels from x0 + 12 - 1, whatever the caret position.
    EXPECT_EQ(Px(x0 + 11, y), kYellow);
    EXPECT_EQ(Px(x0 + 12, y), kYellow);
    EXPECT_TRUE(Background(x0 + 13, y));
}

TEST_F(EditBoxDraw, TheOtherMaskedBoxesStarTheirText) {
    for (int id : {18664, 18665, 18666}) {
        CGUIIMEEditBox* box = Box(40000, id, u"ab");
        box->m_dwBlinkStart = 0;  // no caret in this frame
        RenderFrame();
        // Two outlined stars end at 116 (outline 117); "ab" would be lit up to 120.
        EXPECT_EQ(Px(112, 145), kWhite) << id;
        EXPECT_EQ(Px(114, 145), kWhite) << id;
        EXPECT_TRUE(Background(119, 145)) << id;
        box->m_pDialog->SetVisible(false);
    }
}

TEST_F(EditBoxDraw, TheCaretShowsInTheFirstHalfOfEverySecond) {
    CGUIIMEEditBox* box = Box(40000, 30011, u"");
    box->m_dwBlinkStart = 0;  // far in the past: the first frame starts a cycle and draws none
    auto caret = [&] {
        RenderFrame();
        return Px(110, 145) == kYellow;
    };
    EXPECT_FALSE(caret());
    EXPECT_TRUE(caret());  // 0 ms
    struct Step {
        uint32_t advance;
        bool shown;
    };
    for (const Step& s : {Step{499, true}, Step{1, false}, Step{499, false}, Step{1, false}, Step{0, true},
                          Step{499, true}, Step{1, false}}) {
        plat::clock::AdvanceVirtual(s.advance);
        EXPECT_EQ(caret(), s.shown) << s.advance;
    }
    // An unfocused box draws no caret.
    plat::clock::AdvanceVirtual(500);
    box->OnFocusOut();
    EXPECT_FALSE(caret());
}

TEST_F(EditBoxDraw, TheCompositionSitsOnTheHighlightWithItsClauseUnderlinedInRed) {
    CGUIIMEEditBox* box = Box(40000, 30011, u"ab");
    plat::ime::InjectComposition(u"cde", {0, 1, 1});
    Pump();
    ASSERT_EQ(g_IMEInput.m_strComposition, u"cde");
    RenderFrame();
    const int x0 = 110, y0 = 140, left = x0 + 12 - 1;
    EXPECT_EQ(Px(left, y0 + 5), kYellow);            // the highlight's first column, left of the text
    EXPECT_EQ(Px(left + 2, y0 + 5), 0);              // composition text in the box's near-black
    EXPECT_EQ(Px(left + 19, y0 + 5), kYellow);       // its last column
    const int under = y0 + fontHeight;
    for (int x = left + 6; x < left + 18; ++x) EXPECT_EQ(Px(x, under), kRed) << x;
    EXPECT_NE(Px(left + 3, under), kRed);
    EXPECT_NE(Px(left + 18, under), kRed);
    (void)box;
}

TEST_F(EditBoxDraw, TheCandidateBarDrawsGuiSpriteZeroAboveTheBoxAndStaysOnScreen) {
    FillGUISprite(0, {{120, 24, 0x00F800}});
    for (int dialogX : {100, 950}) {
        CGUIIMEEditBox* box = Box(40000, 30011, u"", dialogX);
        plat::ime::Candidates list;
        list.pageSize = 3;
        list.items = {u"x", u"y", u"z"};
        plat::ime::InjectCandidates(list);
        Pump();
        ASSERT_EQ(g_IMEInput.GetCandidateCount(), 3);
        RenderFrame();
        const int x = dialogX == 100 ? 110 : 1024 - 120, y = 140 - 30;
        EXPECT_EQ(Px(x + 1, y + 1), fixture::Rgb565(0x00F800)) << dialogX;
        EXPECT_EQ(Px(x + 119, y + 23), fixture::Rgb565(0x00F800)) << dialogX;
        EXPECT_NE(Px(x - 1, y + 1), fixture::Rgb565(0x00F800)) << dialogX;
        // Entry j's text 10 pixels left of and 2 above (x + 27 + 29 j, y + 10), in black.
        for (int j = 0; j < 3; ++j) {
            const int tx = x + 17 + 29 * j;
            EXPECT_EQ(Px(tx + 1, y + 12), kBlackText) << dialogX << " " << j;
            EXPECT_EQ(Px(tx + 6, y + 12), fixture::Rgb565(0x00F800)) << dialogX << " " << j;
        }
        box->m_pDialog->SetVisible(false);
        plat::ime::InjectCloseCandidates();
        Pump();
    }
}

TEST_F(EditBoxDraw, AVerticalCandidateListNearTheBottomGoesAboveTheCaretLine) {
    CGUIIMEEditBox* box = Box(40000, 30011, u"", 100, 700);
    plat::ime::Candidates list;
    list.pageSize = 9;
    list.items = {u"x", u"y", u"z"};
    plat::ime::InjectCandidates(list);
    Pump();
    g_IMEInput.m_bVerticalCandidate = true;
    RenderFrame();
    // y = 740 + 23 would run past 768: the list moves up by 20 * 3 + 33 to 670. Entries read
    // "1 : x" (24 pixels); the grey box is (127, 670, 44, 70).
    const uint16_t grey = Px(128, 671);
    EXPECT_NE(grey, 0);
    EXPECT_EQ(Px(170, 699), grey);
    EXPECT_EQ(Px(126, 671), 0);
    EXPECT_EQ(Px(171, 671), 0);
    EXPECT_EQ(Px(128, 669), 0);
    EXPECT_EQ(Px(138, 681), kBlackText);  // the first entry's text at (137, 680), black
    (void)box;
}

}  // namespace
