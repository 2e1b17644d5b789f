// The interaction window's slots by window mode and the feature windows' item slots, read back
// from the device's back buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "media/misc/CSystemMsg.h"
#include "support/GuiHarness.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "core/MousePosition.h"
#include "ui/CWindowMode.h"
#include "ui/SlotRenderWindowModes.h"
#include "ui/events/items/ItemProcess.h"

namespace {

// The sprites are given in 24-bit colour but the back buffer is read as 16-bit 565, so each colour
// exists in both forms. Red keeps its top five bits: 31 shifted left by 11 is 0xF800.
constexpr uint32_t kIconRgb = 0xFFFFFF, kSelectRgb = 0xFF0000;
constexpr uint16_t kBlack = 0, kWhite565 = 0xFFFF, kRed565 = 0xF800;

// Icons are white, the highlight is red and the window is black, so a single pixel read after
// RenderFrame tells what was drawn there last.
class WindowModeSlotsDraw : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        g_HeldItem.Reset();
        g_ProductSelection = {};
        // The warning remembers which placing was already reported, so it is cleared here and in
        // TearDown to keep one test from silencing the next.
        ResetWindowModeSlotWarning();
        g_mapItemIcon.clear();
        for (int32_t id : {8800101, 8980105, 8980107, 8980108, 8010011, 8510011, 8800601})
            g_mapItemIcon[id].pSprite = Sprite({{20, 20, kIconRgb}});
        // Green, so that the white count printed for this item cannot be mistaken for its icon.
        g_mapItemIcon[8800102].pSprite = Sprite({{20, 20, 0x00FF00}});
        // The highlight is as large as a slot and the icon smaller, which leaves a red border
        // visible around the icon.
        FillGUISprite(279, {{34, 34, kSelectRgb}});
        RegisterWindowModes(false);
    }
    void TearDown() override {
        g_WindowModeList.clear();
        g_mapItemIcon.clear();
        g_HeldItem.Reset();
        g_ProductSelection = {};
        g_nMouseX = g_nMouseY = 0;
        g_nRefinementWindowState = 0;
        ResetWindowModeSlotWarning();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    static void Open(int mode) {
        // Opens the one mode asked for and closes the others. Open(0) serves the tests as "no
        // mode".
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // A window at (200, 100) with slots of 34 x 34 at x = 40 i, y = 0.
    CGUIDialog* Window(int id, int first, int count) {
        CGUIDialog* d = MakeDialog(id, 200, 100, 400, 100, 0x000000);
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(d->AddSlot(first + i, 40 * i, 0, 0, 34, 34, false));
            // Slots start out empty, so a test sees nothing but what it placed itself or what the
            // window draws on its own.
            d->GetSlot(first + i)->SetSlot(-1, -1, -1);
        }
        d->SetVisible(true);
        return d;
    }
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][slot];
        // The whole record is cleared first, so no count or percentage survives from an item put
        // in the same cell earlier.
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    // The slot i's centre and whether its icon is lit there.
    int Cx(int i) const { return 200 + 40 * i + 17; }
    // A 34-pixel slot has its centre 17 pixels in, at row 100 + 17. Slot 1, for example, is read
    // at (257, 117).
    bool IconAt(int i) const { return Px(Cx(i), 117) == kWhite565; }
    int Lit(int x0, int y0, int x1, int y1, uint16_t colour) const {
        int n = 0;
        // The right and bottom bounds are exclusive, so x from 200 to 212 covers 12 columns.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Px(x, y) == colour;
        return n;
    }
    // The leftmost pixel of the colour in a band of rows, -1 for none.
    int LeftOf(int y0, int y1, uint16_t colour) const {
        // Goes column by column, so the first hit is already the leftmost one.
        for (int x = 0; x < kW; ++x)
            for (int y = y0; y < y1; ++y)
                if (Px(x, y) == colour) return x;
        return -1;
    }
    // The number printed at the slot's corner (1, 1), above the icon's top edge.
    fixture::ScopedTextTables m_texts{{{1074402, "Last option"}, {1074094, "Takes what is left."}, {1073101, "Worn out"}}, {}};
    // Looks at rows 100 to 106. The 20-pixel icon is centred on row 117 and starts at row 107, so
    // white above it belongs to the number.
    bool NumberAt(int i) const { return Lit(200 + 40 * i, 100, 200 + 40 * i + 12, 107, kWhite565) > 0; }
};

TEST_F(WindowModeSlotsDraw, TheMainSlotDrawsByTheModeAndTheRecordInItsPlace) {
    CGUIDialog* d = Window(800000, 800001, 1);
    Put(3, 0, 8800101, 7);
    d->GetSlot(800001)->SetSlot(8800101, 3, 0);
    Open(0);
    RenderFrame();
    EXPECT_FALSE(IconAt(0)) << "nothing without a window mode";
    Open(500026);
    RenderFrame();
    EXPECT_TRUE(IconAt(0));
    EXPECT_TRUE(NumberAt(0)) << "a tab-3 item with the number 1";
    // Kept as the measure of one printed digit for the comparisons below.
    const int one = Lit(200, 100, 212, 107, kWhite565);
    // The item left its place: the slot still refers to it but draws nothing.
    g_MyInfoState.m_aInven[2][0] = _ITEM_INFO{};
    // The window slot was not touched; the drawing has to look up the bag record again in each
    // frame.
    RenderFrame();
    EXPECT_FALSE(IconAt(0));
    EXPECT_FALSE(NumberAt(0));
    // Mode 500035: one digit (3) for 8980107, two (10) for 8980105, none for another item.
    Put(4, 1, 8980107, 3);
    d->GetSlot(800001)->SetSlot(8980107, 4, 1);
    Open(500035);
    RenderFrame();
    EXPECT_TRUE(IconAt(0));
    const int three = LeftOf(100, 107, kWhite565) >= 0 ? Lit(200, 100, 230, 107, kWhite565) : 0;
    // Pixel counts are compared, not shapes: a 3 is expected to light as many pixels as the 1 did,
    // so more of them means more digits.
    EXPECT_EQ(three, one) << "one digit, as the 1 was";
    Put(4, 1, 8980105, 10);
    d->GetSlot(800001)->SetSlot(8980105, 4, 1);
    RenderFrame();
    // The band is 30 pixels wide instead of 12 to take in the second digit.
    EXPECT_GT(Lit(200, 100, 230, 107, kWhite565), one) << "two digits for 10";
    Put(4, 1, 8980108, 3);
    d->GetSlot(800001)->SetSlot(8980108, 4, 1);
    RenderFrame();
    EXPECT_TRUE(IconAt(0));
    EXPECT_FALSE(NumberAt(0));
}

TEST_F(WindowModeSlotsDraw, TheChosenOptionHighlightsOnlyItsSlot) {
    CGUIDialog* d = Window(800000, 800001, 7);
    // Options have no place in the bag, yet they have to be drawn, unlike the main slot, which
    // stays blank without its record.
    for (int i = 1; i <= 5; ++i) d->GetSlot(800001 + i)->SetSlot(8800101, -1, -1);
    Open(500040);
    g_ProductSelection.nOptionNumber = 5;
    RenderFrame();
    for (int i = 1; i <= 6; ++i) {
        // The point (2, 2) of a slot lies outside the centred icon but inside the highlight.
        // Option number i belongs to slot 800001 + i, so 5 lights 800006.
        const bool highlighted = Px(200 + 40 * i + 2, 102) == kRed565;
        EXPECT_EQ(highlighted, i == 5) << 800001 + i;
    }
    EXPECT_TRUE(IconAt(5)) << "the option's own item over the highlight";
    // The last option's box shows only while the mouse is on its slot, 30 pixels lower.
    auto boxBelow = [&](int mx, int my) { return Lit(mx, my + 30, mx + 60, my + 60, kBlack) < 60 * 30; };
    g_ProductSelection.nOptionNumber = 6;
    // Far below the window, so no slot is under the mouse.
    g_nMouseX = 600, g_nMouseY = 400;
    RenderFrame();
    EXPECT_FALSE(boxBelow(600, 400));
    EXPECT_TRUE(Px(200 + 40 * 6 + 2, 102) == kRed565) << "option 6 highlights 800007";
    // This is (450, 110), inside slot 800007. The area searched for the box starts at row 140,
    // below the slot's end at row 134, so the red highlight is not counted as the box.
    g_nMouseX = 200 + 40 * 6 + 10, g_nMouseY = 110;
    RenderFrame();
    EXPECT_TRUE(boxBelow(200 + 40 * 6 + 10, 110));
}

TEST_F(WindowModeSlotsDraw, AWornOutItemIsToldOncePerPlacingAndDrawingChangesNothing) {
    CGUIDialog* d = Window(800000, 800001, 1);
    _ITEM_INFO& worn = Put(1, 2, 8010011);
    // 100 still counts as worn out; the mended item further down has 101, the first value that is
    // drawn.
    worn.sPercent = 100;
    d->GetSlot(800001)->SetSlot(8010011, 1, 2);
    Open(500051);
    // An unrelated item in the hand, to show that drawing does not drop it.
    g_HeldItem.Set(8800101, 3, 4);
    auto lines = [] {
        int n = 0;
        for (const auto& t : g_SystemMsg.m_aszText) n += t[0] != 0;
        return n;
    };
    RenderFrame();
    // The second frame is the point of the test: the state is unchanged, so no further message may
    // appear.
    RenderFrame();
    EXPECT_FALSE(IconAt(0));
    EXPECT_EQ(lines(), 1) << "one message for the placing, not one per frame";
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 2000);
    EXPECT_EQ(g_HeldItem.nItemID, 8800101) << "the hand is left alone";
    // Placed again elsewhere: told again. Mended: shown in full.
    Put(1, 3, 8010011).sPercent = 100;
    // The item id is the same as before and only the place differs, so the place must be part of
    // what the warning remembers.
    d->GetSlot(800001)->SetSlot(8010011, 1, 3);
    RenderFrame();
    EXPECT_EQ(lines(), 2);
    Put(1, 3, 8010011).sPercent = 101;
    RenderFrame();
    EXPECT_TRUE(IconAt(0));
    EXPECT_EQ(lines(), 2);
}

TEST_F(WindowModeSlotsDraw, TheRewardCountMovesLeftByItsDigits) {
    CGUIDialog* d = Window(71100, 71108, 1);
    struct Case {
        int count, shift;
    };
    int base = -1;
    // The text moves 12 pixels left for each digit after the first: 42 by 12, 250 by 24. 12000
    // starts where 5 does. The 5 has to come first, because it sets the base.
    for (const Case& c : {Case{5, 0}, Case{250, 24}, Case{12000, 0}, Case{42, 12}}) {
        d->GetSlot(71108)->SetSlotWithCount(8800102, 3, 0, c.count);
        RenderFrame();
        // The text sits below the icon, 14 rows under the centre.
        const int left = LeftOf(117 + 14, 117 + 30, kWhite565);
        // LeftOf gives -1 when nothing is printed, which would make the differences below
        // meaningless, so the test stops here.
        ASSERT_GE(left, 0) << c.count;
        if (base < 0) base = left;
        EXPECT_EQ(base - left, c.shift) << c.count;
    }
    EXPECT_GE(base - Cx(0), 11) << "x5 starts 11 pixels right of the centre";
    EXPECT_LE(base - Cx(0), 13);
}

TEST_F(WindowModeSlotsDraw, TheRefinementSlotsFollowTheWindowsState) {
    g_mapItemIcon[8890042].pSprite = Sprite({{20, 20, kIconRgb}});
    g_mapItemIcon[9504321].pSprite = Sprite({{20, 20, kSelectRgb}});
    // Two pictures of different colour, so the first slot's pixel tells which of them is drawn:
    // white in state 0, red in states 1 and 2.
    g_mapItemIcon[8010011].pSprite = Sprite({{20, 20, kIconRgb}, {20, 20, kSelectRgb}});
    CGUIDialog* d = Window(70300, 70305, 2);
    Put(1, 0, 8010011);
    d->GetSlot(70305)->SetSlot(8010011, 1, 0);
    struct Case {
        int state;
        uint16_t first, second;
    };
    // The second slot is never filled by the test. What appears there follows from the state
    // alone: nothing, then white, then red.
    for (const Case& c : {Case{0, kWhite565, kBlack}, Case{1, kRed565, kWhite565}, Case{2, kRed565, kRed565}}) {
        g_nRefinementWindowState = c.state;
        RenderFrame();
        EXPECT_EQ(Px(Cx(0), 117), c.first) << c.state;
        EXPECT_EQ(Px(Cx(1), 117), c.second) << c.state;
    }
    g_nRefinementWindowState = 0;
}

TEST_F(WindowModeSlotsDraw, DisabledAndShortItemsAreGrey) {
    CGUIDialog* d = Window(70760, 70762, 2);
    d->GetSlot(70762)->SetSlotEx(8800101, 3, 0, 1, false);
    d->GetSlot(70763)->SetSlotEx(8800101, 3, 1, 2, true);
    RenderFrame();
    // 0x64 is 100, which in 565 gives 12, 25 and 12 for red, green and blue, packed as 0x632C. In
    // the same way 0x80 becomes 0x8410 further down.
    EXPECT_EQ(Px(200 + 20, 118), 0x632C) << "0xff646464 on the white icon";
    EXPECT_FALSE(NumberAt(0)) << "a count of 1 is not printed";
    EXPECT_EQ(Px(240 + 20, 118), kWhite565);
    EXPECT_TRUE(NumberAt(1)) << "2 is printed";

    CGUIDialog* g = Window(75041, 75045, 2);
    CGUISlot* short_ = g->GetSlot(75046);
    // The fields are written directly, since the grey here depends on the source page being 128
    // and not on an enabled flag.
    short_->m_nShownId = 8800601;
    short_->m_nCount = 3;
    short_->m_nSourcePage = 128;
    // Both windows lie at (200, 100), so the first has to be hidden or its slots would be drawn in
    // the area read below.
    d->SetVisible(false);
    RenderFrame();
    EXPECT_EQ(Px(240 + 22, 119), 0x8410) << "page 128: 0xff808080";
    EXPECT_EQ(Px(200 + 22, 119), kBlack) << "an empty material slot draws nothing";
    EXPECT_GT(Lit(240 + 5, 100 + 2, 240 + 12, 100 + 10, 0x8410), 0) << "the count in the same grey";
}

}  // namespace
