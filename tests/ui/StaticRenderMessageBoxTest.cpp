// The system message box, its toggle and the pairing list, read back from the back buffer.
#include <gtest/gtest.h>

#include <memory>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "support/SolidSprite.h"
#include "ui/StaticMouse.h"
#include "ui/StaticRenderMessageBox.h"
#include "StaticRenderFixture.h"

namespace {

class SystemMessageBox : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
        // The toggle's right press goes through the game's static mouse rules, also when this
        // suite runs alone.
        m_savedMouse = g_GuiGameHooks.staticMouse;
        g_GuiGameHooks.staticMouse = StaticMouse;
        m_dialog.m_nID = 19400;
        m_dialog.SetSize(300, 115);
        m_frame = fixture::MakeSolidSprite({{8, 8, 0xFFFFFF}});
        ASSERT_NE(m_frame, nullptr);
        m_area = Add(19401, 0, 15);
        m_area->SetSize(300, 100);
        m_area->m_pSprite = m_frame.get();
        m_toggle = Add(19403, 2, 0);
        m_toggle->SetSize(20, 15);
        m_toggle->m_pSprite = m_frame.get();
    }
    void TearDown() override {
        Reset();
        g_GuiGameHooks.staticMouse = m_savedMouse;
        StaticRenderFixture::TearDown();
    }
    decltype(g_GuiGameHooks.staticMouse) m_savedMouse = nullptr;
    static void Reset() {
        g_SystemMsg = CSystemMsg();
        g_bSystemMsgToggle = g_bSystemMsgHidden = 0;
        g_pControlMouseOver = nullptr;
        g_bDialogDrag = false;
        for (auto& n : g_PairNames) n[0] = 0;
    }
    // One frame of the dialog's controls on a white screen.
    void Frame() {
        m_display.Device().Clear(0xFFFFFFFFu, 1.0f);
        m_display.Device().BeginScene();
        m_dialog.RenderControls();
        m_display.Device().EndScene();
    }
    // Rows inside the box that hold red text.
    int RedRows() {
        int rows = 0;
        for (int y = 100; y < 215; ++y) rows += CountRow(fixture::Rgb565(0xFF0000), y) > 0;
        return rows;
    }
    std::unique_ptr<jSprite> m_frame;
    CGUIStatic* m_area = nullptr;
    CGUIStatic* m_toggle = nullptr;
};

TEST_F(SystemMessageBox, SixLinesRiseFromTheBottomOnTheLitBackground) {
    for (int k = 0; k < 6; ++k) g_SystemMsg.AddMsg(u"W", 255, 0, 0, 100000);
    g_pControlMouseOver = m_area;
    Frame();
    // The background darkens the white screen inside the box; the toggle's strip stays white.
    EXPECT_NE(At(150, 200), kWhite565);
    const int lit = RedRows();
    EXPECT_GT(lit, 0);
    // Without the mouse over it the background is clear and the lines stay.
    g_pControlMouseOver = nullptr;
    Frame();
    EXPECT_EQ(At(150, 200), kWhite565);
    EXPECT_EQ(RedRows(), lit);
    // Six lines take six font heights: the oldest starts that far above the bottom edge + 4.
    SelectFontSlot(0);
    const int h = g_pFontManager->GetFontHeight();
    int top = -1, bottom = -1;
    for (int y = 0; y < 768; ++y)
        if (CountRow(fixture::Rgb565(0xFF0000), y) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    EXPECT_GE(top, 100 + 15 + 100 + 4 - 6 * h);
    EXPECT_LT(bottom, 100 + 15 + 100 + 4);
    EXPECT_GT(bottom - top, 4 * h);
}

TEST_F(SystemMessageBox, EmptyLinesDrawOnlyTheBackgroundAndTheHiddenFlagKeepsTheLinesAway) {
    g_pControlMouseOver = m_toggle;
    Frame();
    EXPECT_EQ(RedRows(), 0);
    EXPECT_NE(At(150, 200), kWhite565);
    g_SystemMsg.AddMsg(u"WWW", 255, 0, 0, 100000);
    g_bSystemMsgHidden = 1;
    Frame();
    EXPECT_EQ(RedRows(), 0);
}

TEST_F(SystemMessageBox, TheToggleHidesTheAreaOnTheNextFrameAndStaysWhite) {
    g_SystemMsg.AddMsg(u"WWW", 255, 0, 0, 100000);
    Frame();
    ASSERT_GT(RedRows(), 0);
    // The right press asks; the toggle's next drawing takes the request.
    EXPECT_FALSE(m_toggle->HandleMouse(516, 0, 0, 0, 0));
    ASSERT_EQ(g_bSystemMsgToggle, 1);
    Frame();
    EXPECT_EQ(g_bSystemMsgToggle, 0) << "the request is taken";
    EXPECT_FALSE(m_area->GetVisible());
    Frame();
    EXPECT_EQ(RedRows(), 0);
    // The toggle is drawn white over the white screen while the area is hidden; to see it the
    // screen is cleared black.
    Draw(*m_toggle);
    EXPECT_EQ(At(102 + 1, 100 + 1), kWhite565);
    m_area->SetVisible(true);
    Draw(*m_toggle);
    EXPECT_NE(At(102 + 1, 100 + 1), kWhite565) << "invisible while the box is not lit";
}

TEST_F(SystemMessageBox, PairNamesAlternateWhiteAndRed) {
    m_dialog.RemoveAllControls();
    const char16_t* names[8] = {u"AA", u"BB", u"CC", u"DD", u"EE", u"FF", u"GG", u"HH"};
    for (int k = 0; k < 8; ++k) std::char_traits<char16_t>::copy(g_PairNames[k], names[k], 3);
    struct Case {
        int id;
        uint32_t rgb;
    } const cases[] = {{19020, 0xFFFFFF}, {19021, 0xFF0000}, {19026, 0xFFFFFF}, {19027, 0xFF0000},
                       {19022, 0xFFFFFF}, {19025, 0xFF0000}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 20, 20);
        s->SetSize(100, 15);
        Draw(*s);
        EXPECT_GT(Count(fixture::Rgb565(c.rgb)).inside, 0) << c.id;
        const uint32_t other = c.rgb == 0xFFFFFF ? 0xFF0000 : 0xFFFFFF;
        EXPECT_EQ(Count(fixture::Rgb565(other)).inside, 0) << c.id;
    }
    // Empty names draw nothing visible.
    for (auto& n : g_PairNames) n[0] = 0;
    CGUIStatic* s = Add(19024, 20, 60);
    s->SetSize(100, 15);
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
}

}  // namespace
