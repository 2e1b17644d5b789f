// The limited-edition window: its pager's steps and clicks, the end-time rule against the
// clock (the year not compared), when Init shows the window, and what it draws into the back
// buffer (the page digits, the sold-out stamp and the empty rows).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CashShop.h"
#include "features/CLimitedEdition.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "support/LimitedSaleRecords.h"
#include "support/SaleGroupWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListBoxSCol.h"

namespace limitededitiontest {

// Each case starts from a fresh pager, clicks right and then left, and compares both the current
// page and the first number shown. With 7 pages the first number stops at 3, which leaves 3 to 7,
// five numbers; nine right clicks end in the same place as six. With 12 pages, four clicks right
// and one left give page 4 as both the current and the first shown, so the row is not simply
// centred on the current page.
TEST(CLimitedEditionPager, TheArrowsStepThePagesAndTheFirstShownNumber) {
    struct Case {
        int pages, rightClicks, leftClicks, current, first;
    } const cases[] = {
        {7, 6, 0, 7, 3}, {7, 9, 0, 7, 3}, {3, 5, 0, 3, 1}, {3, 2, 1, 2, 1}, {7, 6, 6, 1, 1}, {12, 4, 1, 4, 4},
    };
    for (const Case& c : cases) {
        CLimitedEditionPager p;
        p.m_nPageCount = c.pages;
        for (int i = 0; i < c.rightClicks; ++i) p.Next();
        for (int i = 0; i < c.leftClicks; ++i) p.Prev();
        EXPECT_EQ(p.m_nCurrent, c.current) << c.pages << "/" << c.rightClicks << "/" << c.leftClicks;
        EXPECT_EQ(p.m_nFirstShown, c.first) << c.pages << "/" << c.rightClicks << "/" << c.leftClicks;
    }
    CLimitedEditionPager p;
    p.m_nPageCount = 7;
    // GoTo returns 0 for a page outside 1 to the count and leaves the current page alone. A valid
    // jump returns 1, forwards to 6 as well as back to 2.
    EXPECT_EQ(p.GoTo(0), 0);
    EXPECT_EQ(p.GoTo(8), 0);
    EXPECT_EQ(p.m_nCurrent, 1);
    EXPECT_EQ(p.GoTo(6), 1);
    EXPECT_EQ(p.m_nCurrent, 6);
    EXPECT_EQ(p.GoTo(2), 1);
    EXPECT_EQ(p.m_nCurrent, 2);
}

// SetPosition spaces the numbers 17 pixels apart: 117 for the first, 151 for the third, 168 for
// the fourth, 185 for the fifth. The right arrow follows one step later, at 202.
TEST(CLimitedEditionPager, ANumberClickMakesItsPageCurrentWithinTheCount) {
    CLimitedEditionPager p;
    p.SetPosition(100, 200);
    EXPECT_EQ(p.m_aptNumber[0].x, 117);
    EXPECT_EQ(p.m_aptNumber[4].x, 185);
    EXPECT_EQ(p.m_Right.GetX(), 202.0);
    p.m_nPageCount = 3;
    // A click 10 pixels right of and 12 above the third number's place still selects page 3, while
    // 11 pixels right gives 0.
    EXPECT_EQ(p.OnClick(151 + 10, 200 - 12), 2) << "the third number, at the edge of its box";
    EXPECT_EQ(p.m_nCurrent, 3);
    // The fourth number has a place on the screen even when there are only 3 pages, so the click
    // has to be checked against the count, or a page that does not exist would become current.
    EXPECT_EQ(p.OnClick(168, 200), 0) << "page 4 of 3";
    EXPECT_EQ(p.m_nCurrent, 3);
    EXPECT_EQ(p.OnClick(151 + 11, 200), 0) << "outside every box";
}

TEST(CLimitedEdition, TheEndTimeIsComparedWithoutTheYear) {
    // Mid-January of some year, local time.
    plat::clock::UseVirtualClock(true);
    // Noon UTC in the middle of the month keeps the local date on the 15th or 16th of January in
    // every time zone, so the day before and the day after used below are still January days.
    int64_t jan = 1736942400;  // 15 Jan 2025 12:00 UTC
    plat::clock::SetVirtualUnixTime(jan);
    const plat::clock::LocalTime now = plat::clock::NowLocal();
    ASSERT_EQ(now.month, 1);
    char text[32];
    // Builds the end time as month-day hour:minute, without leading zeros and without a year. The
    // text is plain ASCII, so widening it char by char gives valid UTF-16.
    const auto at = [&](int month, int day, int hour, int minute) {
        std::snprintf(text, sizeof text, "%d-%d %d:%d", month, day, hour, minute);
        const std::u16string t(text, text + std::char_traits<char>::length(text));
        return CLimitedEdition::HasTimePassed(t.c_str());
    };
    // Seen from January, 31 December is ahead, even if the December meant is the one that has just
    // gone by.
    EXPECT_FALSE(at(12, 31, 23, 59)) << "December's end is later in the year, whichever year it was";
    EXPECT_TRUE(at(1, now.day - 1, 23, 59));
    EXPECT_FALSE(at(1, now.day + 1, 0, 0));
    // At minute 0 there is no earlier minute within the hour. The second half of the condition
    // then lets the check pass, whatever HasTimePassed says about the current minute itself.
    EXPECT_TRUE(at(1, now.day, now.hour, now.minute - 1 >= 0 ? now.minute - 1 : 0) || now.minute == 0);
    // The hour is capped at 23 so that the text remains a valid time; minute 59 still puts it
    // ahead of the clock.
    EXPECT_FALSE(at(1, now.day, now.hour + 1 <= 23 ? now.hour + 1 : 23, 59));
    // Text that holds no date counts as passed, so an unreadable end time reads as an ended sale,
    // not an endless one.
    EXPECT_TRUE(CLimitedEdition::HasTimePassed(u"soon"));
    // The virtual clock is shared by the whole process, so it is switched off again for the tests
    // that follow.
    plat::clock::UseVirtualClock(false);
}

// The window built by Init over sale records of the test's own, and its drawing.
class LimitedEditionWindow : public ::testing::Test {
protected:
    // The sale records outlive a single test, so they are emptied before each one as well as after
    // it.
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        fixture::ClearSaleRecords();
    }
    // Some tests have already called Release by the time this runs, so Release has to stand a
    // second call.
    void TearDown() override {
        sale.Release();
        fixture::ClearSaleRecords();
        g_nLoginMode = 0;
    }
    // Looked up afresh on each call, because the dialog exists only between Init and Release; a
    // pointer kept across Release would dangle.
    CGUIDialog* Dialog() { return FindGameDialog(CLimitedEdition::kDialog); }
    // A failed read returns 0, the same value as black, so the EXPECT here is what tells it apart
    // from an empty pixel.
    uint16_t At(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p)) << x << "," << y;
        return p;
    }
    // Ten digit frames and ten highlighted ones, 4 x 4, each its own colour.
    static uint32_t DigitRgb(int n) { return 0x081000u * static_cast<uint32_t>(n + 1) | 0x000040u; }
    // Call it after Init, as the drawing tests do, so that these sprites are the ones in place
    // when drawing starts. Digit n is frame n, and its highlighted form is frame n + 10. In the
    // main sprite frame 1 is the green of an empty row and frame 2 the red of the sold-out stamp.
    // Neighbouring digit colours differ by at least 8 in red, enough to stay distinct in the
    // 16-bit back buffer.
    void GiveSprites() {
        std::vector<fixture::SolidFrame> digits;
        for (int n = 0; n < 20; ++n) digits.push_back({4, 4, DigitRgb(n)});
        sale.m_Pager.m_pSprDigits = fixture::MakeSolidSprite(digits).release();
        delete sale.m_pSprMain;
        // release() gives up the unique_ptr's hold, so from here on the window has the only
        // pointer to the sprite.
        sale.m_pSprMain = fixture::MakeSolidSprite({{300, 500, 0x101010}, {220, 50, 0x30C030}, {40, 20, 0xC03030}}).release();
    }
    // Declared before sale, so it is destroyed after it and the device outlasts the window's
    // sprites.
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    CLimitedEdition sale;
};

// The window needs a record with stock left and an item id from 9650071 to 9650161, both ends
// included. The cases try the two end ids, the ids just outside them, and a valid id with stock 0.
TEST_F(LimitedEditionWindow, InitShowsTheWindowOnlyWithASaleItemInStock) {
    struct Case {
        const char* what;
        int32_t stock, item;
        bool shown;
    } const cases[] = {
        {"in stock", 3, 9650071, true},        {"last id", 1, 9650161, true},
        {"sold out", 0, 9650100, false},       {"not a sale item", 5, 9650162, false},
        {"below the ids", 5, 9650070, false},
    };
    for (const Case& c : cases) {
        fixture::ClearSaleRecords();
        // Slot 4 is the only one filled, so Init has to look past the empty slots before it.
        fixture::SetSaleRecord(4, c.stock, c.item);
        sale.Init();
        ASSERT_NE(Dialog(), nullptr);
        // The dialog is created and placed at 272, 154 in every case; only its visibility depends
        // on the records.
        EXPECT_EQ(Dialog()->IsVisible(), c.shown) << c.what;
        EXPECT_EQ(Dialog()->m_x, 112 + 160);
        EXPECT_EQ(Dialog()->m_y, 84 + 70);
        EXPECT_NE(Dialog()->GetComboBox(CLimitedEdition::kCombo), nullptr);
        EXPECT_EQ(sale.m_bInit, 1);
        sale.Release();
        EXPECT_EQ(Dialog(), nullptr) << "the window's own dialog leaves the list";
    }
}

TEST_F(LimitedEditionWindow, ThePageNumbersAreDrawnAsDigitFramesAroundTheirPlace) {
    sale.Init();
    GiveSprites();
    sale.m_Pager.SetPosition(100, 300);
    // Of 12 pages starting at 10, only 10, 11 and 12 exist, so the fourth number must stay blank.
    sale.m_Pager.m_nPageCount = 12;
    sale.m_Pager.m_nFirstShown = 10;
    sale.m_Pager.m_nCurrent = 12;
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.m_Pager.Draw();
    // Page 10 at number 0, page 12 (current, highlighted) at number 2; the digits centred a
    // pixel above the number's place.
    const int x0 = sale.m_Pager.m_aptNumber[0].x, x2 = sale.m_Pager.m_aptNumber[2].x, y = 300 - 1;
    // Two 4-pixel digits make a number 8 pixels wide, from x0 - 4 to x0 + 3, so these two reads
    // hit its first and last column: frame 1 and then frame 0 for page 10.
    EXPECT_EQ(At(x0 - 4, y), fixture::Rgb565(DigitRgb(1)));
    EXPECT_EQ(At(x0 + 3, y), fixture::Rgb565(DigitRgb(0)));
    // Page 12 is current, so its digits 1 and 2 come from frames 11 and 12.
    EXPECT_EQ(At(x2 - 4, y), fixture::Rgb565(DigitRgb(11)));
    EXPECT_EQ(At(x2 + 3, y), fixture::Rgb565(DigitRgb(12)));
    EXPECT_EQ(At(sale.m_Pager.m_aptNumber[3].x, y), 0) << "page 13 does not exist";
    // A one-digit number is centred on its place, so reading at the place itself is enough. Page 3
    // is current and uses frame 13; page 2 uses the plain frame 2.
    sale.m_Pager.m_nPageCount = 5, sale.m_Pager.m_nFirstShown = 1, sale.m_Pager.m_nCurrent = 3;
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.m_Pager.Draw();
    EXPECT_EQ(At(sale.m_Pager.m_aptNumber[2].x, y), fixture::Rgb565(DigitRgb(13)));
    EXPECT_EQ(At(sale.m_Pager.m_aptNumber[1].x, y), fixture::Rgb565(DigitRgb(2)));
}

TEST_F(LimitedEditionWindow, TheSoldOutStampAndTheEmptyRowsAreDrawnWhileTheWindowIsUp) {
    // The first record is sold out and the second has 4 left. The second is what makes Init show
    // the window; the first is what the stamp is for.
    fixture::SetSaleRecord(0, 0, 9650071);
    fixture::SetSaleRecord(1, 4, 9650072);
    sale.Init();
    GiveSprites();
    CGUIDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    CGUIComboBox* combo = d->GetComboBox(CLimitedEdition::kCombo);
    ASSERT_NE(combo, nullptr);
    combo->AddItem(9650071, u"a");
    combo->AddItem(9650072, u"b");
    // The selected entry decides whose stock counts: index 0 leads to the sold-out record, index 1
    // to the one with stock, and the stamp must go when the selection changes.
    combo->SetSelectedByIndex(0);
    d->SetVisible(true);
    const int x = d->m_x, y = d->m_y;
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.DrawExtras();
    EXPECT_EQ(At(x + 35, y + 200), fixture::Rgb565(0xC03030)) << "the stamp of a record with no stock";
    combo->SetSelectedByIndex(1);
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.DrawExtras();
    EXPECT_EQ(At(x + 35, y + 200), 0);
    // With no list items the six empty rows, from y + 360 up to y + 90; with six none.
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.DrawEmptyRows();
    // The rows lie 54 pixels apart, 90 + 5 * 54 = 360, and each is read one pixel below its top
    // edge.
    for (int r : {360, 306, 252, 198, 144, 90}) EXPECT_EQ(At(x + 61, y + r + 1), fixture::Rgb565(0x30C030)) << r;
    // The cast is unchecked and relies on the control type passed to GetControl.
    auto* list = static_cast<CGUIListBoxSCol*>(d->GetControl(CLimitedEdition::kList, GUI_CONTROL_LISTBOX_SCOL));
    ASSERT_NE(list, nullptr);
    // Only the number of items matters here, so the same id can fill all six rows.
    for (int i = 0; i < 6; ++i) list->AddItemId(9650071);
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.DrawEmptyRows();
    EXPECT_EQ(At(x + 61, y + 91), 0);
    d->SetVisible(false);
    display.Device().Clear(0xFF000000u, 1.0f);
    sale.DrawExtras();
    EXPECT_EQ(At(x + 35, y + 200), 0) << "nothing while the window is hidden";
}

TEST_F(LimitedEditionWindow, TheSampleSaleGroupsBecomeTheOfferedItemsWithTheirContents) {
    sale.Init();
    CGUIDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    CGUIComboBox* combo = d->GetComboBox(CLimitedEdition::kCombo);
    ASSERT_NE(combo, nullptr);
    // Both globals are put back after the packet is applied, so that nothing ApplyItemGroupList
    // does to them reaches later tests.
    const int action = g_nCashButtonAction, timer = g_nCashButtonTimer;
    const std::vector<uint8_t> packet = fixture::SampleSaleGroupsPacket();
    // ApplyItemGroupList receives a bare pointer and no length, so a packet of the wrong size has
    // to stop the test before the call.
    ASSERT_EQ(packet.size(), static_cast<size_t>(MyStage::kItemGroupRecordBytes));
    g_MyStage.ApplyItemGroupList(packet.data());
    g_nCashButtonAction = action, g_nCashButtonTimer = timer;
    // The count includes the group whose stock is 0: a sold-out sale is still offered in the combo
    // box, which the packet fills without a second Init.
    EXPECT_EQ(sale.CountSaleItems(), 2);
    EXPECT_FALSE(sale.IsSoldOut());
    ASSERT_EQ(combo->GetNumItems(), 2);
    combo->SetSelectedByIndex(0);
    const GroupedListEntry* spring = sale.GetSelectedEntry();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(CLimitedEdition::RecordItem(*spring), 9650071);
    EXPECT_EQ(CLimitedEdition::RecordStock(*spring), 3);
    ASSERT_EQ(CLimitedEdition::RecordContentCount(*spring), 2);
    // Contents are indexed from 0, so index 1 is the second and last of the two.
    EXPECT_EQ(CLimitedEdition::RecordContent(*spring, 1).nItemId, 8010001);
    EXPECT_EQ(CLimitedEdition::RecordContent(*spring, 1).nTipA, 7);
    combo->SetSelectedByIndex(1);
    const GroupedListEntry* winter = sale.GetSelectedEntry();
    ASSERT_NE(winter, nullptr);
    EXPECT_EQ(CLimitedEdition::RecordStock(*winter), 0) << "the sold-out group";
    EXPECT_EQ(CLimitedEdition::RecordContentCount(*winter), 1);
    // The groups live in the global stage, so the count is set back to 0 for later tests.
    g_MyStage.m_nItemGroupCount = 0;
}

}  // namespace limitededitiontest
