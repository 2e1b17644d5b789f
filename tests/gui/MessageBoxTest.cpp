// The game message box: the kind's frame and buttons, placement, the sticky kinds, the answer
// sent to the event handler, and what the box looks like in the back buffer.
#include <algorithm>
#include <string>
#include <vector>

#include "core/QuitFlag.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/MessageBoxFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleGuiSprites.h"
#include "gui/GuiEvents.h"

namespace {

// Words of 25 six-pixel characters: at the measuring width of 155 each takes a line of its own.
std::u16string Lines(int n) {
    // A word is 25 x 6 = 150 pixels wide, so one fits into 155 while two need at least 300. The
    // spaces go only between words, so n words give exactly n lines.
    std::u16string t;
    for (int i = 0; i < n; ++i) t += (i ? u" " : u"") + std::u16string(25, u'a');
    return t;
}

class MessageBoxTest : public fixture::MessageBoxFixture {};

TEST_F(MessageBoxTest, KindsGiveTheirFrameAndButtons) {
    struct Case {
        int kind, lines, single;
        int frame;
        std::vector<Button> buttons;
    };
    const Case cases[] = {
        {31102, 1, 0, 0, {{31002, 150, 59}}},
        {31102, 3, 0, 0, {{31002, 150, 59}}},   // 48 pixels: still the small frame
        {31102, 4, 0, 4, {{31002, 150, 100}}},  // taller: the tall frame moves the buttons to y 100
        {10115, 3, 0, 3, {{10116, 108, 59}, {37036, 150, 59}}},
        {10115, 4, 0, 7, {{10116, 108, 100}, {37036, 150, 100}}},
        {31105, 1, 1, 3, {{31006, 150, 59}}},
        {31105, 1, 0, 3, {{31006, 108, 59}, {70582, 150, 59}}},
        {31103, 1, 0, 0, {{31004, 150, 59}}},
        {29296, 1, 0, 9, {{37036, 302, 369}}},
        {37617, 1, 0, 6, {{37618, 202, 407}}},
        {19042, 1, 0, 11, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset box, so a frame or button left by the case before cannot
        // satisfy the checks.
        fixture::ResetMessageBox();
        // Lines are 16 pixels high: three make 48 and keep the kind's own frame, four make 64 and
        // switch frame 0 to 4 and frame 3 to 7.
        Show(Lines(c.lines), c.kind, 1, 0, 0, 0, c.single);
        const fixture::BoxFrame want = fixture::MessageBoxFrame(c.frame);
        EXPECT_EQ(g_nMessageBoxKind, c.kind);
        EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_MessageBoxDialog.m_nBackgroundFrame, c.frame) << c.kind << " " << c.lines;
        EXPECT_EQ(g_MessageBoxDialog.m_width, want.w) << c.kind;
        EXPECT_EQ(g_MessageBoxDialog.m_height, want.h) << c.kind;
        // The order counts as well. For 31105 the single flag drops the second button and moves
        // the first from x 108 to 150, where a lone button sits.
        EXPECT_EQ(Buttons(), c.buttons) << c.kind << " " << c.lines << " " << c.single;
    }
}

TEST_F(MessageBoxTest, TextWidthAndBandFollowTheKind) {
    struct Case {
        // 31102 has no width in its row and gets 140; the other four bring their own.
        int kind, width;
    } cases[] = {{31102, 140}, {31106, 210}, {70876, 220}, {50531, 160}, {75020, 220}};
    for (const Case& c : cases) {
        Show(u"x", c.kind);
        CGUIStatic* text = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_width, c.width) << c.kind;
        EXPECT_EQ(text->m_nTextTop, 12);
        // The text band ends 33 above the box's bottom edge: for frame 0, which is 100 high, that
        // is 67.
        EXPECT_EQ(text->m_nTextBottom, g_MessageBoxDialog.m_height - 33) << c.kind;
        EXPECT_TRUE(text->m_bKeep);
    }
}

TEST_F(MessageBoxTest, AnUnknownKindKeepsTheFrameAndAddsNoButton) {
    // Gives the box a frame that is not the common one, so that keeping it can be told from
    // falling back to a default.
    Show(u"wide", 31106);
    ASSERT_EQ(g_MessageBoxDialog.m_nBackgroundFrame, 12);
    Show(u"unknown", 12345);
    EXPECT_EQ(g_nMessageBoxKind, 12345);
    EXPECT_EQ(g_MessageBoxDialog.m_nBackgroundFrame, 12);
    EXPECT_EQ(g_MessageBoxDialog.m_width, fixture::MessageBoxFrame(12).w);
    // The buttons of the earlier kind are removed even though no row is found for the new one.
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"unknown");
}

TEST_F(MessageBoxTest, PlacementFollowsTheFlagsThePositionAndTheKeyConfigWindow) {
    // Frame 0 is 240 x 100 on a 1024 x 768 screen.
    struct Case {
        // Centred gives (1024 - 240) / 2 = 392 and (768 - 100) / 2 = 334; not centred puts the box
        // at the bottom, 768 - 100 = 668. A place other than (0, 0) wins over the centred flag,
        // but an open key window sends the box to the bottom even then. An open event panel does
        // the same to a centred box.
        int centred, x, y;
        bool keyConfig, eventPanel;
        int wantX, wantY;
    } cases[] = {
        {1, 0, 0, false, false, 392, 334},  {0, 0, 0, false, false, 392, 668},
        {1, 0, 5, false, false, 0, 5},      // x 0 with y set is an explicit place
        {0, 30, 40, false, false, 30, 40},  {1, 30, 40, true, false, 392, 668},
        {1, 0, 0, false, true, 392, 668},
    };
    uint8_t keyWindowOpen = 0;
    const uint8_t* const saved = g_pKeyConfigOpenFlag;
    // The global now points at a local variable, so it has to be put back before this test
    // returns.
    g_pKeyConfigOpenFlag = &keyWindowOpen;
    for (const Case& c : cases) {
        keyWindowOpen = c.keyConfig;
        g_bEventPanelOpen = c.eventPanel;
        Show(u"place", 31102, c.centred, c.x, c.y);
        EXPECT_EQ(g_MessageBoxDialog.m_x, c.wantX) << c.centred << " " << c.x << " " << c.y;
        EXPECT_EQ(g_MessageBoxDialog.m_y, c.wantY) << c.centred << " " << c.x << " " << c.y;
        // The bounding box has to follow each move, not only the position.
        EXPECT_EQ(g_MessageBoxDialog.m_rcBoundingBox.left, c.wantX);
        EXPECT_EQ(g_MessageBoxDialog.m_rcBoundingBox.bottom, c.wantY + 100);
    }
    g_pKeyConfigOpenFlag = saved;
}

TEST_F(MessageBoxTest, StickyKindsDropLaterCallsUntilTheirKindIsReset) {
    for (int sticky : {19042, 31113}) {
        fixture::ResetMessageBox();
        Show(u"wait", sticky);
        Show(u"later", 31102);
        EXPECT_EQ(g_nMessageBoxKind, sticky);
        EXPECT_EQ(fixture::MessageBoxText(), u"wait");
        // Any value other than the sticky kind lifts the block; hiding the box is not what this
        // test relies on.
        g_nMessageBoxKind = -1;
        Show(u"later", 31102);
        EXPECT_EQ(g_nMessageBoxKind, 31102);
        EXPECT_EQ(fixture::MessageBoxText(), u"later");
    }
}

TEST_F(MessageBoxTest, ASecondBoxReplacesTheButtonsAndKeepsAPositiveUserValue) {
    Show(u"first", 10115, 1, 0, 0, 5);
    EXPECT_EQ(g_MessageBoxDialog.m_nUserValue, 5);
    Show(u"second", 31102, 1, 0, 0, 7);
    // A user value above 0 survives the next call, so 7 is ignored. Only after it is set to 0
    // below does the box take the new value, 9.
    EXPECT_EQ(g_MessageBoxDialog.m_nUserValue, 5);
    EXPECT_EQ(Buttons(), (std::vector<Button>{{31002, 150, 59}}));
    // A box hidden by code with its buttons still on it loses them too.
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.m_nUserValue = 0;
    Show(u"third", 10115, 1, 0, 0, 9);
    EXPECT_EQ(g_MessageBoxDialog.m_nUserValue, 9);
    // Exactly the two buttons of 10115, with the one left over from the second box gone.
    EXPECT_EQ(Buttons().size(), 2u);
}

TEST_F(MessageBoxTest, TheTextIsCutTo511Units) {
    // The lengths lie on both sides of the limit: 510 and 511 stay whole, 512 and 2000 are cut to
    // 511.
    for (size_t n : {size_t{510}, size_t{511}, size_t{512}, size_t{2000}}) {
        Show(std::u16string(n, u'z'), 31102);
        EXPECT_EQ(fixture::MessageBoxText().size(), std::min<size_t>(n, 511)) << n;
    }
}

TEST_F(MessageBoxTest, KindsCloseTheSmallInputBoxes) {
    // Both dialogs are made visible first, so that the box has something to close.
    CGUIDialog* input = MakeDialog(33000, 10, 10, 100, 50);
    CGUIDialog* twoFields = MakeDialog(15100, 10, 100, 100, 50);
    CGUIButton* ok = nullptr;
    input->AddButton(33003, 5, 5, nullptr, 4, true, &ok);
    ASSERT_NE(ok, nullptr);
    input->SetVisible(true);
    input->m_bFocus = true;
    twoFields->SetVisible(true);
    Show(u"notice", 31102);
    EXPECT_FALSE(input->IsVisible());
    EXPECT_FALSE(input->m_bFocus);
    // Closing the input box also resets the extra value of its button, besides hiding the dialog
    // and taking its focus.
    EXPECT_EQ(ok->m_nExtraValue, 0);
    EXPECT_FALSE(twoFields->IsVisible());
    EXPECT_TRUE(g_MessageBoxDialog.m_bFocus);
}

TEST_F(MessageBoxTest, TheBoxDrawsItsFrameAndOkButton) {
    Show(u"Hello", 31102);
    DrawBox();
    const int x0 = g_MessageBoxDialog.m_x, y0 = g_MessageBoxDialog.m_y;
    ASSERT_EQ(x0, 392);
    ASSERT_EQ(y0, 334);
    const uint16_t box = fixture::Rgb565(fixture::kBoxRgb), ok = fixture::Rgb565(fixture::ButtonColour(261));
    EXPECT_EQ(Px(x0 + 2, y0 + 2), box);
    EXPECT_EQ(Px(x0 + 237, y0 + 97), box);
    // One pixel outside the frame on the left and on the right stays black, which fixes its width
    // at 240.
    EXPECT_EQ(Px(x0 - 1, y0), 0u);
    EXPECT_EQ(Px(x0 + 240, y0 + 99), 0u);
    // OK at (150, 59), 40 x 20.
    EXPECT_EQ(Px(x0 + 150, y0 + 59), ok);
    // The last pixel of the button: 150 + 40 - 1 = 189 and 59 + 20 - 1 = 78. The next two reads,
    // one pixel outside, must show the frame again.
    EXPECT_EQ(Px(x0 + 189, y0 + 78), ok);
    EXPECT_EQ(Px(x0 + 149, y0 + 59), box);
    EXPECT_EQ(Px(x0 + 190, y0 + 78), box);
}

TEST_F(MessageBoxTest, AHiddenBoxDrawsNothing) {
    Show(u"Hello", 31102);
    g_MessageBoxDialog.SetVisible(false);
    DrawBox();
    // This point lies inside the place of the box, which starts at (392, 334), so a drawn frame
    // would colour it.
    EXPECT_EQ(Px(400, 340), 0u);
}

}  // namespace
