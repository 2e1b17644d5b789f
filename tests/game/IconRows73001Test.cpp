// The special-attendance icons of the event window, checked in the back buffer: seven to a row,
// four rows, the entry number counting on across the rows.
#include <gtest/gtest.h>

#include <vector>

#include "game/IconRows73001.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "support/GuiHarness.h"

namespace {

constexpr uint32_t kIcon = 0xFF2020;
constexpr int kX0 = 20, kY0 = 100;

// Sets up what DrawIconRows73001 looks for: dialog 73001, its page 73903 made visible, and a
// sprite that is one 6 x 6 block of a single colour. A test sets the entry count, calls Draw and
// reads the icons back from the pixels.
class IconRows73001 : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        window = MakeDialog(73001, kX0, kY0, 40, 40);
        ASSERT_TRUE(window->AddStatic(73903, 0, 0, nullptr, 0, true, &page));
        page->SetVisible(true);
        g_pIconRows73001Sprite = Sprite({{6, 6, kIcon}});
    }
    void TearDown() override {
        g_pIconRows73001Sprite = nullptr;
        g_nIconRows73001Count = 0;
        GuiHarness::TearDown();
    }
    // One frame: the window, then its icon rows.
    void Draw() {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        DrawIconRows73001();
        m_device->EndScene();
    }
    // Both corners must be coloured and the pixels left of and above the first must not, so an
    // icon shifted by one pixel fails.
    bool IconAt(int x, int y) const {
        return Px(x, y) == fixture::Rgb565(kIcon) && Px(x + 5, y + 5) == fixture::Rgb565(kIcon) &&
               Px(x - 1, y) != fixture::Rgb565(kIcon) && Px(x, y - 1) != fixture::Rgb565(kIcon);
    }
    // Counts over the whole screen at 36 pixels an icon, so a stray, cut off or overlapping icon
    // changes the sum.
    int CountIconPixels() const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += Px(x, y) == fixture::Rgb565(kIcon);
        return n;
    }

    CGUIDialog* window = nullptr;
    CGUIStatic* page = nullptr;
};

// The entry number does not restart with a row, so each row's offset takes the earlier columns
// back: entry 7 is at 97 x 7 - 490 = 189, entry 14 at 188 and entry 21 at 187, each row one pixel
// further left.
TEST_F(IconRows73001, EachEntryDrawsFrameZeroAtItsRowPlace) {
    struct Place {
        int entry, x, y;  // x = x0 + 97 n + row offset, y = y0 + row height
    };
    const Place places[] = {
        {0, kX0 + 190, kY0 + 110},          {6, kX0 + 97 * 6 + 190, kY0 + 110},
        {7, kX0 + 97 * 7 - 490, kY0 + 205}, {13, kX0 + 97 * 13 - 490, kY0 + 205},
        {14, kX0 + 97 * 14 - 1170, kY0 + 303}, {20, kX0 + 97 * 20 - 1170, kY0 + 303},
        {21, kX0 + 97 * 21 - 1850, kY0 + 400}, {27, kX0 + 97 * 27 - 1850, kY0 + 400},
    };
    g_nIconRows73001Count = 28;
    Draw();
    for (const Place& p : places) EXPECT_TRUE(IconAt(p.x, p.y)) << "entry " << p.entry;
    EXPECT_EQ(CountIconPixels(), 28 * 36);
}

TEST_F(IconRows73001, OnlyTheCountedEntriesAreDrawn) {
    // Chosen around the row ends: none, one, a full row, one past it, and the first entry of the
    // fourth row.
    const int counts[] = {0, 1, 7, 8, 22};
    for (int count : counts) {
        g_nIconRows73001Count = count;
        Draw();
        EXPECT_EQ(CountIconPixels(), count * 36) << count;
    }
    g_nIconRows73001Count = 8;
    Draw();
    EXPECT_TRUE(IconAt(kX0 + 97 * 7 - 490, kY0 + 205));
    EXPECT_FALSE(IconAt(kX0 + 97 * 8 - 490, kY0 + 205));
}

TEST_F(IconRows73001, NothingIsDrawnWhileThePageIsHiddenOrTheWindowMissing) {
    g_nIconRows73001Count = 5;
    page->SetVisible(false);
    Draw();
    EXPECT_EQ(CountIconPixels(), 0);

    page->SetVisible(true);
    // Changing the id hides the window from the lookup without destroying it. Drawing again after
    // the id is restored shows that nothing else held the icons back.
    window->m_nID = 73002;
    Draw();
    EXPECT_EQ(CountIconPixels(), 0);
    window->m_nID = 73001;
    Draw();
    EXPECT_EQ(CountIconPixels(), 5 * 36);
}

}  // namespace
