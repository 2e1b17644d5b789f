// Push buttons: press and release, and caption sizing.
#include <cstring>

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/text/jFontManager.h"
#include "net/PacketSeq.h"
#include "support/GuiHarness.h"

#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

// Checks push buttons and self-sizing captions. The button tests send input either through the
// harness queue or straight into HandleMouse, with 513 as press and 514 as release, then read the
// recorded events and the button's state fields. The caption tests use no mouse: they call
// SetTextAutoSize and StripCaptionTags and compare sizes and text.
class ButtonTest : public fixture::GuiHarness {
protected:
    CGUIButton* AddButton(CGUIDialog* d, int id, int x, int y) {
        CGUIButton* b = nullptr;
        // In a dialog at (100, 100) a button added at (10, 10) has its corner at (110, 110), so
        // (120, 115) lies inside its 40 x 20 frame.
        d->AddButton(id, x, y, Sprite({{40, 20, 0x0000FF}, {40, 20, 0x00FF00}, {40, 20, 0xFF0000}}), 0, true, &b);
        d->UpdateRects();
        return b;
    }
};

TEST_F(ButtonTest, ClickInsideSendsOneEvent) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    AddButton(d, 5001, 10, 10);
    MouseMove(120, 115);
    Click(120, 115);
    // ASSERT stops the test here, since the next lines index the first event.
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    EXPECT_EQ(fixture::HarnessEvents()[0].event, 257);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 5001);
}

TEST_F(ButtonTest, ReleaseOutsideReturnsTrueAndSendsNoEvent) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 10);
    EXPECT_TRUE(b->HandleMouse(513, 120, 115, 0, 0));
    EXPECT_TRUE(b->m_bPressed);
    EXPECT_EQ(b->m_nState, 2);
    // (300, 300) is inside the dialog but off the button. The release still returns true because
    // it ends a pending press.
    EXPECT_TRUE(b->HandleMouse(514, 300, 300, 0, 0));
    EXPECT_FALSE(b->m_bPressed);
    EXPECT_TRUE(fixture::HarnessEvents().empty());
    EXPECT_FALSE(b->HandleMouse(514, 120, 115, 0, 0));  // no press: nothing
    EXPECT_TRUE(fixture::HarnessEvents().empty());
}

TEST_F(ButtonTest, PressOutsideChangesNothingButTheResizeAccumulator) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 10);
    // Starts non-zero so that the reset shows, although the press itself is refused.
    g_nChatResizeAccum = 7;
    EXPECT_FALSE(b->HandleMouse(513, 300, 300, 0, 0));
    EXPECT_FALSE(b->m_bPressed);
    EXPECT_EQ(b->m_nState, 0);
    EXPECT_EQ(g_nChatResizeAccum, 0);
}

TEST_F(ButtonTest, SetTextAutoSizeWrapsAtTheDialogWidthLessForty) {
    // The test font: 6 pixels per character. Dialog 100 wide: the limit is 60 pixels.
    CGUIDialog* d = MakeDialog(5000, 0, 0, 100, 100);
    struct Case {
        const char16_t* text;
        int w, h;
    };
    // Each height is (text width / 60 + 1) lines of 15 pixels: 54 gives one line, exactly 60
    // already gives two, and 120 gives three.
    for (const Case& c : {Case{u"123456789", 54, 15}, Case{u"1234567890", 60, 30}, Case{u"12345678901", 60, 30},
                          Case{u"12345678901234567890", 60, 45}}) {
        CGUIStatic s(d);
        EXPECT_TRUE(s.SetTextAutoSize(c.text));
        EXPECT_EQ(s.m_width, c.w) << static_cast<int>(std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(s.m_height, c.h);
    }
}

TEST_F(ButtonTest, SetTextAutoSizeInANarrowDialogKeepsOneLine) {
    // 40 less 40 leaves a limit of 0, and the text then stays on one line: 6 x 6 = 36 pixels.
    CGUIDialog* d = MakeDialog(5000, 0, 0, 40, 100);
    CGUIStatic s(d);
    EXPECT_TRUE(s.SetTextAutoSize(u"abcdef"));
    EXPECT_EQ(s.m_width, 36);
    EXPECT_EQ(s.m_height, 15);
    EXPECT_TRUE(s.SetTextAutoSize(nullptr));
    EXPECT_EQ(s.m_szText[0], 0);
}

TEST_F(ButtonTest, AutoSizedCaptionsKeepAtMost511Characters) {
    CGUIStatic s(nullptr);
    std::u16string longText(700, u'x');
    s.SetTextAutoSize(longText.c_str());
    EXPECT_EQ(std::char_traits<char16_t>::length(s.m_szText), 511u);
}

TEST_F(ButtonTest, StripCaptionTagsDropsColourTagsAndResetsPerCaption) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    // Only closed or open tags starting with 0x or EN go; "{}", "{ab}" and a lone "}" stay. An
    // unclosed tag swallows the rest, and "next" follows it to show that nothing carries over.
    for (const Case& c : {Case{u"{0xFF0000}red{} and", u"red{} and"}, Case{u"{EN}x}y", u"x}y"},
                          Case{u"{0x1}{EN2}ab", u"ab"},
                          Case{u"{ab}", u"{ab}"}, Case{u"open {0x12", u"open "}, Case{u"next", u"next"}}) {
        char16_t out[512];
        StripCaptionTags(c.in, out, 512);
        EXPECT_EQ(std::u16string(out), std::u16string(c.out));
    }
}

TEST_F(ButtonTest, MovingOffAPressedButtonLeavesIt) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = AddButton(d, 5001, 10, 10);
    MouseMove(120, 115);
    EXPECT_TRUE(b->m_bMouseOver);
    Press(120, 115);
    // The move alone cancels the press, so the later release has nothing to report.
    MouseMove(300, 300);
    EXPECT_FALSE(b->m_bPressed);
    EXPECT_FALSE(b->m_bMouseOver);
    Release(300, 300);
    EXPECT_TRUE(fixture::HarnessEvents().empty());
}

}  // namespace
