// The hover hints of the shop's own dialog and of the charge band, drawn as boxes whose first
// line is in the hint's title colour, and the item tooltip's source for a hovered row or
// storage slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/LaunchArgs.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CashShop.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/HoverInfo.h"
#include "media/device/jD3DDevice.h"
#include "support/CashShopWindow.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace cashhintstest {

constexpr uint32_t kTitleRgb = 0xE77B32;

// First lines of different lengths, so that the box's title tells which text it shows.
std::vector<std::pair<int32_t, std::string>> Texts() {
    // The second lines are all a single "b". A box that took its title from one of those ids would
    // measure one character, which among the seven controls is right for 71808 alone.
    return {{170000, "A"},        {170002, "AA"},     {1130134, "AAA"},    {1130136, "AAAA"},  {1130102, "AAAAAA"},
            {1130015, "AAAAAAAA"}, {1130097, "AAAAAAAAAA"}, {1132103, "b"}, {170003, "b"}, {1130135, "b"},
            {1130137, "b"},       {1132108, "b"},     {940019, "b"},       {1132107, "b"}};
}

// Puts seven small controls on the shop's dialog and measures the hint box drawn for a mouse
// position. Tests move the mouse through TitleWidth and read back a width, from which TitleOf
// tells the text.
class CashShopHints : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        // An empty service code selects the ordinary hint texts; a code left by another test could
        // change what 71809 shows.
        g_szServiceCode[0] = 0;
        CGUIDialog& d = shop.m_Dialog;
        d.m_x = 100, d.m_y = 100;
        for (int i = 0; i < 7; ++i) {
            CGUIStatic* s = nullptr;
            // Controls are 40 pixels apart and 30 wide, which leaves gaps of 10, so a probe hits
            // one control at most. 71810, for example, covers x 180 to 210 on the screen.
            d.AddStatic(71808 + i, 40 * i, 0, nullptr, 0, true, &s);
            s->SetSize(30, 20);
            s->m_bVisible = true;
        }
        d.SetVisible(true);
        // The dialog's position and the control sizes were set by hand, so the rectangles are
        // brought up to date before the first probe.
        d.UpdateRects();
    }
    void TearDown() override {
        g_szServiceCode[0] = 0;
        g_nMouseX = g_nMouseY = 0;
        g_HoverInfo.Reset();
    }
    // The width of the title-coloured part of the frame's hint box, 0 for none.
    int TitleWidth(int mx, int my) {
        g_nMouseX = mx, g_nMouseY = my;
        // The clear removes the box of the previous call; without it an old title would be
        // measured again where no hint is drawn.
        display.Device().Clear(0xFF000000u, 1.0f);
        shop.ShowHoverHints();
        // The start values are an empty span: with no matching pixel right stays -1 and the result
        // is 0. Both ends are inclusive, so columns 50 to 60 give 11.
        int left = 1 << 30, right = -1;
        for (int y = 0; y < GetScreenHeight(); ++y)
            for (int x = 0; x < GetScreenWidth(); ++x) {
                uint16_t p = 0;
                if (display.Pixel(x, y, &p) && p == fixture::Rgb565(kTitleRgb)) left = std::min(left, x), right = std::max(right, x);
            }
        return right < 0 ? 0 : right - left + 1;
    }
    // A title of n characters of the test font (6 pixels each).
    static bool TitleOf(int width, int n) { return width > 6 * (n - 1) && width <= 6 * n; }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{Texts(), {}};
    fixture::CashShopWindow window;
    // The reference is bound while the fixture is built, so the window must stay declared above
    // it.
    CashShop& shop = window.Shop();
};

TEST_F(CashShopHints, EachDialogControlShowsItsTwoLines) {
    struct Case {
        int control, titleChars;
    } const cases[] = {{71808, 1}, {71809, 2}, {71810, 0}, {71811, 3}, {71812, 4}, {71813, 0}, {71814, 6}};
    for (const Case& c : cases) {
        // The probe lies 10 pixels inside the control: 71811 gives 100 + 120 + 10 = 230. TitleOf
        // allows for blank columns at the title's edges, so three characters pass at 13 to 18
        // pixels.
        const int w = TitleWidth(100 + 40 * (c.control - 71808) + 10, 110);
        if (c.titleChars == 0) EXPECT_EQ(w, 0) << c.control;
        else EXPECT_TRUE(TitleOf(w, c.titleChars)) << c.control << ": " << w;
    }
    // The partner edition's charge texts on 71809.
    std::strcpy(g_szServiceCode, "1009");
    // The same control that showed two characters now shows the eight of text 1130015.
    EXPECT_TRUE(TitleOf(TitleWidth(100 + 40 + 10, 110), 8));
}

TEST_F(CashShopHints, TheChargeBandShowsItsHintOnlyWhenSwitchedOn) {
    // With the dialog hidden its controls give no hints, so what is measured comes from the charge
    // band.
    shop.m_Dialog.SetVisible(false);
    const int x = shop.m_nX, y = shop.m_nY;
    EXPECT_EQ(TitleWidth(x + 400, y + 90), 0) << "switch off";
    for (uint8_t on : {1, 2}) {
        shop.m_byChargeHint = on;
        // Both corners belong to the band: x runs from 360 to 443 and y from 82 to 114, counted
        // from the panel. The checks below step one pixel past the right and bottom edges.
        EXPECT_TRUE(TitleOf(TitleWidth(x + 360, y + 82), 10)) << int(on);
        EXPECT_TRUE(TitleOf(TitleWidth(x + 443, y + 114), 10)) << int(on);
        EXPECT_EQ(TitleWidth(x + 444, y + 100), 0) << "the second band draws only what is queued";
        EXPECT_EQ(TitleWidth(x + 400, y + 115), 0);
    }
    // The switch is on for 1 and 2, not for any non-zero value.
    shop.m_byChargeHint = 3;
    EXPECT_EQ(TitleWidth(x + 400, y + 90), 0);
}

TEST_F(CashShopHints, NoHintsOverTheWaitingBoxOrTheLimitedEditionWindow) {
    for (int id : {70135, 70138}) {
        fixture::ScopedGameDialog over(id, 0, 0);
        EXPECT_EQ(TitleWidth(110, 110), 0) << id;
    }
    // The same point gives its hint once both dialogs are gone, which proves that the zeros above
    // came from the dialogs and not from a missed control.
    EXPECT_TRUE(TitleOf(TitleWidth(110, 110), 1));
}

TEST_F(CashShopHints, TheTooltipSourceIsTheHoveredRowOrElseTheStorageSlot) {
    shop.m_Hover.nStorageItemID = 8110005, shop.m_Hover.nStorageSlot = 3;
    shop.ShowHoverTooltip();
    EXPECT_EQ(g_HoverInfo.nKind, 23);
    EXPECT_EQ(g_HoverInfo.nIndex, 3);
    // The storage fields stay set on purpose, so both sources compete and the row's kind 24 and
    // position 27 must replace the slot's.
    shop.m_Hover.nItemID = 8110007, shop.m_Hover.nPosition = 27, shop.m_Hover.nPeriod = 3600;
    shop.ShowHoverTooltip();
    EXPECT_EQ(g_HoverInfo.nKind, 24) << "a hovered row wins";
    EXPECT_EQ(g_HoverInfo.nIndex, 27);
    // The reset takes away the 24 of the call before, so the -1 below shows that an empty hover
    // sets no source.
    g_HoverInfo.Reset();
    shop.m_Hover = {};
    shop.ShowHoverTooltip();
    EXPECT_EQ(g_HoverInfo.nKind, -1);
}

}  // namespace cashhintstest
