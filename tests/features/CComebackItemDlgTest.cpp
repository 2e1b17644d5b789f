// The comeback window's progress bar: its length by steps and where its end marker and the bar
// land in the back buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/CComebackItemDlg.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/TblWriter.h"
#include "media/device/jD3DDevice.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Covers the bar in three stages: the length as a function of the step count alone, the dialog's
// state after a reset, and the pixels that drawing leaves behind. The drawing test goes through a
// fixture that puts two solid frames into a global sprite slot. Its expected positions are
// computed from BarLength, so they mean something only as long as the length table holds.
TEST(ComebackItemDlg, TheBarGrowsByItsStepsUpToThirty) {
    // Growth is uneven, so the table samples each stretch: 79 for the first step, 8 from step 7 to
    // 8, then 5 from 15 to 16. Negative steps give 0 and steps past 30 stay at 548.
    struct Case {
        int steps, length;
    } const cases[] = {{-3, 0}, {0, 0},    {1, 79},   {2, 158},  {3, 236},  {4, 275},  {5, 313},  {6, 354},
                       {7, 392}, {8, 400},  {15, 470}, {16, 475}, {17, 480}, {20, 496}, {25, 522}, {29, 542},
                       {30, 548}, {31, 548}, {1000, 548}};
    for (const Case& c : cases) EXPECT_EQ(CComebackItemDlg::BarLength(c.steps), c.length) << c.steps;
}

TEST(ComebackItemDlg, ResetStartsOverWithTheFirstFlagSet) {
    CComebackItemDlg d;
    d.m_nStep = 9;
    d.m_nValue1 = d.m_nValue2 = 4;
    d.SetFlag2(1);
    std::vector<fixture::TblColumn> cols = {{5, "nID"}, {3, "sEvent"}, {3, "sDay"}, {5, "nItem"}, {1, "byCount"}};
    for (int i = 0; i < 11; ++i) cols.push_back({1, "pad" + std::to_string(i)});
    fixture::TblWriter w(cols);
    w.Row({int64_t{1}, int64_t{2}, int64_t{3}, int64_t{1100002}, int64_t{1}});
    fixture::FixtureDir dir("comeback");
    dir.Write("zKorea/Chart/tb_ComeBackItem.tbl", w.Bytes());
    // Reset runs inside the callback because the table it has to read exists only in the fixture's
    // folder.
    fixture::LoadFromFixtureFolder(dir.Path(), [&] { d.Reset(); });
    EXPECT_NE(d.m_ComebackItemTbl.Find(1), nullptr) << "the table is read";
    EXPECT_EQ(d.m_nStep, 0);
    EXPECT_EQ(d.m_nValue1 + d.m_nValue2, 0);
    EXPECT_EQ(d.m_bFlag1, 1);
    EXPECT_EQ(d.GetFlag2(), 0);
}

class ComebackBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        // Frame 0 is the green bar piece, 4 by 6; frame 1 is the red marker, 8 by 8.
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[CComebackItemDlg::kBarSprite],
                                             {{4, 6, 0x00FF00}, {8, 8, 0xFF0000}}));
    }
    void TearDown() override { g_GUISprites[CComebackItemDlg::kBarSprite].Clear(); }
    bool Is(int x, int y, uint32_t rgb) {
        uint16_t p = 0;
        return display.Pixel(x, y, &p) && p == fixture::Rgb565(rgb);
    }
    fixture::TestDisplay display{800, 200};
};

TEST_F(ComebackBar, TheMarkerSitsAtTheBarsEndAndTheBarStretches) {
    CComebackItemDlg d;
    const int x = 10, y = 20;
    for (int steps : {0, 16}) {
        SCOPED_TRACE(steps);
        d.m_nStep = steps;
        display.Device().Clear(0xFF000000u, 1.0f);
        d.DrawProgress(x, y);
        const int w = CComebackItemDlg::BarLength(steps);
        EXPECT_TRUE(Is(x + w + 69, y + 11, 0xFF0000)) << "the marker is centred on the end";
        // The marker reaches about 4 pixels to either side of its centre, so 6 to the right is
        // already past it.
        EXPECT_FALSE(Is(x + w + 69 + 6, y + 11, 0xFF0000));
        if (w == 0) {
            EXPECT_FALSE(Is(x + 99, y + 41, 0x00FF00)) << "no bar at all";
        } else {
            EXPECT_TRUE(Is(x + 99, y + 41, 0x00FF00));
            // The frame has 6 rows from y + 41, so y + 47 is a seventh row, lit only when the
            // height is stretched too.
            EXPECT_TRUE(Is(x + 99 + w - 1, y + 47, 0x00FF00)) << "frame height + 2";
            EXPECT_FALSE(Is(x + 99 + w + 1, y + 41, 0x00FF00));
        }
    }
}

}  // namespace
