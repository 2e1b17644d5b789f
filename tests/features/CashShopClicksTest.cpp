// The shop's left-button release: presses complete only from action 2, the page groups, the
// storage and buy-all questions, the end of a thumb drag, the limited-edition icon and leaving
// the shop, whose warp request the loopback field server receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "support/LimitedSaleRecords.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "platform/Crt.h"
#include "platform/OpenAddress.h"
#include "platform/WebHost.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/events/ReturnWarp.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "support/CashShopWindow.h"
#include "support/FieldSessionTest.h"
#include "support/ScopedGameDialog.h"
#include "ui/events/GuiEventRows.h"

namespace cashclickstest {

// Drives CashShop::OnLButtonUp by putting the shop's window objects, globals and selections into a
// known state, sending one release and reading back what changed. Button tests place an object in
// action 2 and expect its command to run and the object to return to action 0. The icon and leave
// fixtures add a loopback field server, so that requests sent by the shop can be counted and their
// bytes checked. Dialog visibility, message box kind, mouse position and the local player are
// process-wide globals, so the fixtures and tests put them back for whatever runs next.
constexpr uint32_t kUp = 514;

class CashShopClicks : public ::testing::Test {
protected:
    void SetUp() override {
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_nCashStorageTakeSlot = g_nCashGiftTakeSlot = -1;
        // The mouse is parked far from the buttons, which are placed at 0,0. Their commands still
        // run, so a release goes by the button's action and not by the mouse position. It also
        // keeps position-tested objects out of these tests.
        g_nMouseX = g_nMouseY = -1000;
    }
    void TearDown() override {
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_nMouseX = g_nMouseY = 0;
    }
    // Stands in for the button-down half of a click: the release handler looks for action 2, so
    // putting the object there directly is enough.
    jObject& Pressed(int kind) {
        jObject& b = window.Place(kind, 0, 0);
        b.ChangeAction(2);
        return b;
    }
    void Release() { shop.OnLButtonUp(0, kUp, 0, 0); }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
};

TEST_F(CashShopClicks, PageGroupsMoveByFivePages) {
    // Pages count from 0 and form groups of five. Button 1009 goes to the last page of the group
    // before: page 17 is in 15 to 19, so it lands on 14. Button 1010 goes to the first page of the
    // next group, 20, held to the last page: with 10 pages, 7 would lead to 10 and stops at 9.
    // From page 3 there is no earlier group, so the page stays.
    struct Case {
        int kind, pages, page, after;
    } const cases[] = {
        {1009, 23, 17, 14}, {1010, 23, 17, 20}, {1010, 10, 7, 9}, {1010, 25, 22, 24},
        {1009, 23, 10, 9},  {1010, 23, 20, 22}, {1009, 23, 3, 3},
    };
    for (const Case& c : cases) {
        shop.m_nPageCount = c.pages, shop.m_nPage = c.page;
        jObject& b = Pressed(c.kind);
        Release();
        EXPECT_EQ(shop.m_nPage, c.after) << c.kind << " " << c.pages << "/" << c.page;
        EXPECT_EQ(b.GetAction(), 0);
        // Hidden so that this case's button takes no part in the next release; a hidden button is
        // skipped even in action 2.
        b.m_bShow = false;
    }
}

TEST_F(CashShopClicks, OnlyAPressedButtonActsOnTheRelease) {
    shop.m_nPageCount = 23, shop.m_nPage = 17;
    jObject& b = window.Place(1010, 0, 0);
    // Action 1 is not a completed press: the page stays and the handler does not even reset the
    // action to 0.
    b.ChangeAction(1);
    Release();
    EXPECT_EQ(shop.m_nPage, 17);
    EXPECT_EQ(b.GetAction(), 1);
    b.m_bShow = false;
    b.ChangeAction(2);
    Release();
    EXPECT_EQ(shop.m_nPage, 17) << "a hidden button does nothing";
}

TEST_F(CashShopClicks, QuestionsOfTheStorageAndBuyAllButtons) {
    Pressed(1008);
    // -1 means that no storage slot is selected, so the release must leave both the box and the
    // remembered slot alone.
    shop.m_nStorageSel = -1;
    Release();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "nothing selected";
    EXPECT_EQ(g_nCashStorageTakeSlot, -1);
    Pressed(1008);
    shop.m_nStorageSel = 79;
    Release();
    // The slot is stored in a global along with the question, so that the slot asked about is
    // known once the box is answered.
    EXPECT_EQ(g_nCashStorageTakeSlot, 79);
    EXPECT_EQ(g_nMessageBoxKind, 37570);
    // The box has to be hidden again before the next release, because a visible message box
    // swallows it and the button would not be reached.
    g_MessageBoxDialog.SetVisible(false);
    Pressed(1008);
    // In mode 1 the same button 1008 reads m_nGiftSel instead of m_nStorageSel. Entries run from 0
    // to 9, so 10 is refused and 9 is the highest that asks.
    shop.m_nInvenMode = 1;
    shop.m_nGiftSel = 10;
    // Reset by hand so that the old 37570 cannot be mistaken for a question raised by this
    // release.
    g_nMessageBoxKind = -1;
    Release();
    EXPECT_EQ(g_nMessageBoxKind, -1) << "gift entry 10 is past the list";
    Pressed(1008);
    shop.m_nGiftSel = 9;
    Release();
    EXPECT_EQ(g_nCashGiftTakeSlot, 9);
    EXPECT_EQ(g_nMessageBoxKind, 37703);
    g_MessageBoxDialog.SetVisible(false);
    Pressed(1006);
    Release();
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
}

TEST_F(CashShopClicks, AnyReleaseEndsAThumbDragButAShopDialogTakesItFirst) {
    shop.m_bThumbDrag = 1;
    {
        // The dialog lives for this block. While it is shown the release stops there, before the
        // thumb drag is ended and before the buttons are looked at.
        fixture::ScopedGameDialog notice(37000, 0, 0);
        shop.m_nPageCount = 23, shop.m_nPage = 17;
        Pressed(1010);
        Release();
        EXPECT_EQ(shop.m_bThumbDrag, 1);
        EXPECT_EQ(shop.m_nPage, 17) << "the notice dialog took the release";
    }
    g_MessageBoxDialog.SetVisible(true);
    Release();
    EXPECT_EQ(shop.m_nPage, 17) << "the message box alone drops the release";
    g_MessageBoxDialog.SetVisible(false);
    // Button 1010 is still in action 2 from the block above, since neither blocked release reached
    // it. This one therefore ends the drag and also moves the page from 17 to 20.
    Release();
    EXPECT_EQ(shop.m_bThumbDrag, 0);
    EXPECT_EQ(shop.m_nPage, 20);
}

TEST_F(CashShopClicks, TheChargeButtonOpensNothingWhereTheHostCannot) {
    // The record list is shared by the process, so it is emptied first; otherwise an earlier entry
    // would fail the check.
    plat::dialog::ClearOpenUrlRecords();
    Pressed(1002);
    Release();
    EXPECT_TRUE(plat::dialog::OpenUrlRecords().empty()) << "no page is configured";
    EXPECT_EQ(window.Button(1002)->GetAction(), 0);
}

TEST_F(CashShopClicks, ThePreviewCommandsPutTheLookBackOnTheLocalPlayer) {
    // Makes the own look differ from the preview in one byte, so a copy made without a local
    // player would show up as a 5 there.
    shop.m_CharInfo[100] = 5;
    Pressed(1004);
    Release();
    EXPECT_NE(shop.m_PreviewCharInfo[100], 5) << "no local player: nothing";
    auto me = std::make_unique<jObject_MyPlayer>();
    me->m_nServerId = 4321;
    g_pMyPlayer = me.get();
    // Fills the record with 1 to 192, so no byte is zero. A field that was cleared can then be
    // told from one that was copied: byte 52 holds 53 here and must read 0 after the clear
    // command.
    for (int i = 0; i < 192; ++i) shop.m_CharInfo[i] = static_cast<uint8_t>(i + 1);
    std::fill(std::begin(shop.m_anSelected), std::end(shop.m_anSelected), 3);
    shop.m_nSavedDisplay = 9;
    // Undo: the own look again, the selections gone, the saved name plate back.
    Pressed(1004);
    Release();
    EXPECT_EQ(std::memcmp(shop.m_PreviewCharInfo, shop.m_CharInfo, 192), 0);
    EXPECT_EQ(me->m_nPlateDecoration, 9);
    for (int32_t v : shop.m_anSelected) EXPECT_EQ(v, -1);
    // Clear: the look without the field at 52, then a bare record with the player's id and the
    // three kept fields.
    Pressed(1005);
    Release();
    const uint8_t* bare = shop.m_PreviewCharInfo;
    int32_t id = 0;
    // The id at offset 12 comes from the player's m_nServerId, not from the shop's own record,
    // whose bytes there are 13 to 16.
    std::memcpy(&id, bare + 12, 4);
    EXPECT_EQ(id, 4321);
    for (int at : {16, 32, 68}) EXPECT_EQ(std::memcmp(bare + at, shop.m_CharInfo + at, 4), 0) << at;
    EXPECT_EQ(bare[52], 0);
    EXPECT_EQ(bare[100], 0) << "the rest at the record's defaults";
    // The player is destroyed when the test ends, so the global must not go on pointing at it.
    g_pMyPlayer = nullptr;
}

TEST_F(CashShopClicks, ThePaymentWindowAndTheDialogBoxModeAreSwitchedOff) {
    shop.m_nPayMode = 3;
    shop.ClosePayWindow();
    EXPECT_EQ(shop.m_nPayMode, 0);
    plat::web::SetDialogBoxMode(true);
    CashShop::EndDialogBoxMode();
    EXPECT_FALSE(plat::web::DialogBoxMode());
}

// The limited-edition window with three sale items, and the icon under the mouse.
class CashShopLimitedIcon : public fixture::FieldSessionTest {
protected:
    // The dialog takes a plain function as its callback, so the counters have to be static. SetUp
    // zeroes them for each test.
    static int s_nEvents, s_nControl;
    static void OnEvent(int event, int control, CGUIControl*) {
        if (event == 513) ++s_nEvents, s_nControl = control;
    }
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        s_nEvents = 0, s_nControl = 0;
        fixture::ClearSaleRecords();
        for (int i = 0; i < 3; ++i) fixture::SetSaleRecord(i, 5, 9650071 + i);
        // The scoped dialog starts out shown, and a shown sale window would take the release
        // before the icon could.
        sale->SetVisible(false);
        sale->SetCallback(OnEvent);
        sale->AddComboBox(70142, 0, 0, 100, 20, nullptr, 0, 0);
        for (char16_t n : {u'a', u'b', u'c'}) {
            const char16_t t[2] = {n, 0};
            sale->GetComboBox(70142)->AddItem(0, t);
        }
        s_nEvents = 0;  // filling the combo box selects too
        // Unlike the buttons, the icon is tested against the mouse position, so both are put at
        // 500,400.
        window.Place(1184, 500, 400);
        g_nMouseX = 500, g_nMouseY = 400;
        shop.m_LimitedEdition.m_bEnded = 0;
    }
    void TearDown() override {
        fixture::ClearSaleRecords();
        shop.m_LimitedEdition.m_bEnded = 0;
        g_nMouseX = g_nMouseY = 0;
        FieldSessionTest::TearDown();
    }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
    fixture::ScopedGameDialog sale{70138, 0, 0};
};
int CashShopLimitedIcon::s_nEvents = 0, CashShopLimitedIcon::s_nControl = 0;

TEST_F(CashShopLimitedIcon, TheIconOpensTheWindowOnARandomItemAndAsksForTheLists) {
    // The generator is seeded, read once to learn the pick, then seeded alike again so that the
    // shop draws the same number. This holds as long as the shop's first draw after the seed is
    // the one that picks the item.
    plat::Srand(11);
    const int expected = plat::Rand() % 3;
    plat::Srand(11);
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_TRUE(sale->IsVisible());
    EXPECT_EQ(sale->GetComboBox(70142)->m_nSelected, expected);
    // The combo box reports its own selection; the shop sends the selection event as well.
    EXPECT_GE(s_nEvents, 1);
    EXPECT_EQ(s_nControl, 70142);
    const int events = s_nEvents;
    const auto lists = Received(587);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 12u);
    // Shown now: the next release goes to the window and nothing is picked again.
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_EQ(s_nEvents, events);
    EXPECT_EQ(Received(587).size(), 1u);
}

TEST_F(CashShopLimitedIcon, AnEndedSaleAndAnEmptySaleLeaveTheIconWithoutEffect) {
    // The sale box's answer finds the sale's end passed (an end it cannot read).
    std::memcpy(shop.m_LimitedEdition.m_szEndTime, u"soon", sizeof u"soon");
    // The answer handler finds the shop through the stage, so the test's shop is put there for the
    // call. The old pointer goes back before the ASSERT, which would otherwise leave the stage
    // with a shop that is about to be destroyed.
    CashShop* kept = g_MyStage.m_pCashShop;
    g_MyStage.m_pCashShop = &shop;
    CGUIControl* none = nullptr;
    OnLimitedSaleAnswer(EVENT_BUTTON_CLICKED, 37618, none);
    g_MyStage.m_pCashShop = kept;
    ASSERT_TRUE(shop.m_LimitedEdition.m_bEnded);
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_FALSE(sale->IsVisible());
    // With the ended flag off again, the missing sale records alone must keep the window shut.
    shop.m_LimitedEdition.m_bEnded = 0;
    fixture::ClearSaleRecords();
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_FALSE(sale->IsVisible());
    g_nMouseX = 520;  // outside the icon
    // The records are back and the sale has not ended, so the mouse position is the one remaining
    // reason for the window to stay closed.
    for (int i = 0; i < 3; ++i) fixture::SetSaleRecord(i, 5, 9650071 + i);
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_FALSE(sale->IsVisible());
    EXPECT_EQ(s_nEvents, 0);
}

// Leaving the shop: the warp back at the loopback field server and the display mode restored.
class CashShopLeave : public fixture::FieldSessionTest {
protected:
    static int s_nApplied;
    static void Applied() { ++s_nApplied; }
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        s_nApplied = 0;
        m_pPreviousApply = g_pfnStageApplyResolution;
        // Swapping the hook for a counter shows how often the resolution would be applied without
        // touching the real display.
        g_pfnStageApplyResolution = Applied;
        m_nPreviousResolution = g_nResolution;
        m_previousReturn = g_ReturnPoint;
    }
    void TearDown() override {
        g_pfnStageApplyResolution = m_pPreviousApply;
        g_nResolution = m_nPreviousResolution;
        g_ReturnPoint = m_previousReturn;
        g_CashShopSavedDisplay = {};
        FieldSessionTest::TearDown();
    }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
    void (*m_pPreviousApply)() = nullptr;
    int m_nPreviousResolution = 0;
    ReturnPoint m_previousReturn;
};
int CashShopLeave::s_nApplied = 0;

// Copies the bytes out because a field in a packet need not be aligned. There is no bounds check:
// the caller must have verified the length first.
int16_t At16(const std::vector<uint8_t>& r, size_t at) {
    int16_t v = 0;
    std::memcpy(&v, r.data() + at, 2);
    return v;
}
int32_t At32(const std::vector<uint8_t>& r, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

TEST_F(CashShopLeave, TheExitWarpsBackToTheSavedPlaceAndPutsTheDisplayBack) {
    // The return point holds its coordinates as doubles, while the request carries them as 16-bit
    // integers at offsets 16 and 18.
    g_ReturnPoint.nTheme = 12, g_ReturnPoint.nStage = 3, g_ReturnPoint.x = 1234.0, g_ReturnPoint.y = 567.0;
    g_CashShopSavedDisplay.nResolution = 2;
    g_CashShopSavedDisplay.bFullScreen = 1;
    g_nResolution = 0;
    jObject& exit = window.Place(1001, 0, 0);
    exit.ChangeAction(2);
    shop.OnLButtonUp(0, kUp, 0, 0);
    const auto warps = Received(133);
    ASSERT_EQ(warps.size(), 1u);
    const std::vector<uint8_t>& w = warps[0];
    ASSERT_EQ(w.size(), 28u);
    EXPECT_EQ(At16(w, 12), 12);
    EXPECT_EQ(At16(w, 14), 3);
    EXPECT_EQ(At16(w, 16), 1234);
    EXPECT_EQ(At16(w, 18), 567);
    EXPECT_EQ(At32(w, 24), 1) << "the request's source";
    EXPECT_EQ(g_nResolution, 2);
    // A saved resolution of 0 means nothing is kept. Clearing it after use is what stops the
    // second exit below from applying the display again, though that exit still sends its warp.
    EXPECT_EQ(g_CashShopSavedDisplay.nResolution, 0);
    EXPECT_EQ(s_nApplied, 1);
    EXPECT_EQ(exit.GetAction(), 0);
    // Nothing kept: the display stays as it is.
    exit.ChangeAction(2);
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_EQ(Received(133, 2).size(), 2u);
    EXPECT_EQ(s_nApplied, 1);
}

}  // namespace cashclickstest
