// The personal shop and the cash shop's messages end to end through the loopback field server:
// the shop's set-up, opening (request 209 on a refusal), close, sale report with its money
// text and a visited shop's rows; the cash shop's results with their notice places, the
// balance request 587 and the gift whisper.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "core/AccountGrade.h"
#include "features/CashShop.h"
#include "RequestsSeen.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_SHOPNPC.h"
#include "protocol/ConsignmentShopMessages.h"
#include "protocol/PersonalShopMessages.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/QuickSlotEntry.h"

namespace {

using chatfix::Body;
using chatfix::Bytes;
using chatfix::kMe;

// Server id given to the second player. It has to differ from kMe, since many tests check that a
// message naming this id leaves the local player's own shop alone.
constexpr int kOwner = 21;


// Shared ground for the three suites below: a hand-made local player, three bare dialogs
// registered with the GUI manager, and shop globals put back to known values before and after each
// test.
class ShopFixture : public chatfix::ChatPartyTest {
protected:
    // The table pairs message ids with short texts, so a test recognises which notice a handler
    // picked by comparing the text it shows. Formats such as "Sold %s x %d" are filled in by the
    // code under test.
    ShopFixture()
        : ChatPartyTest({{1040054, "No shop here"},
                         {1040034, "The shop closed"},
                         {1130042, "Close the other window"},
                         {1130071, "Bought"},
                         {1130087, "Limit reached"},
                         {1130075, "Not enough cash"},
                         {1010171, "Purchase failed"},
                         {1016081, "Done"},
                         {1016080, "Not done"},
                         {110021, "Nothing"},
                         {1022057, "Confirmed"},
                         {1022056, "Not confirmed"},
                         {1042036, "Too far"},
                         {1010140, "The stall did not open"},
                         {1040031, "Shop closed: 0"},
                         {1040020, "Shop closed: sold out"},
                         {1040001, "Sold %s x %d"},
                         {1130081, "Handed in"},
                         {1130077, "Cannot be handed in"},
                         {1130080, "Not found"},
                         {1130079, "Not handed in"}}) {}
    // The base set-up runs first, then the globals are reset and the local player is hooked into
    // both g_pMyPlayer and g_MyStage. The dialogs start hidden, so a later visible window proves
    // that a message opened it.
    void SetUp() override {
        ChatPartyTest::SetUp();
        ResetShopState();
        me.m_bActive = true;
        me.m_nServerId = kMe;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        ASSERT_TRUE(shop.AddIMEEditBox(15007, u"", 22, 140, 26, 42, 188, 14, true));
        inventory.m_width = 216;
        for (CGUIDialog* d : {&shop, &inventory, &other}) {
            d->SetVisible(false);
            g_GUIManager.m_Dialogs.Add(d);
        }
    }
    // The GUI manager and the two player pointers refer to members of this fixture. They are
    // detached here, before those members are destroyed, and the base class is torn down last, in
    // the reverse order of SetUp.
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetShopState();
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        ChatPartyTest::TearDown();
    }
    // Touches globals only, not the dialogs or the players. The visited shop test also calls it
    // between its cases and therefore has to hide the window and drop its controls separately.
    static void ResetShopState() {
        g_MyStage.m_KeyGame.nShopState = 0;
        g_MyStage.m_KeyGame.nShopValue = 0;
        g_MyStage.m_bCashShopOpen = 0;
        // -1 stands for no owner and no selection; a closed visit must bring the viewed owner back
        // to this value.
        g_nPShopViewedOwner = g_nPShopAskedOwner = g_nPShopSelected = -1;
        g_nTheme = 3, g_nStage = 1;
        g_MyInfoState.ClearShopItems();
        g_MyInfoState.ClearShopSourceCells();
        g_nOwnShopState = g_nOwnShopStage = 0;
        g_nConsignmentWindowFlag = g_nOwnShopWindowFlag = 0;
        g_i64OwnShopEarnings = 0;
        g_nAccountGrade = 0;
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    // Finds a shop list by control id: 15003 holds the rows of the own shop, 15004 those of a
    // visited one. The result is null as long as no message has built that list.
    CGUIListBoxPShop* List(int id) { return static_cast<CGUIListBoxPShop*>(shop.GetControl(id, GUI_CONTROL_LISTBOX_PSHOP)); }
    // Counts the requests the server side already holds. Tests take this number before sending and
    // then expect exactly one more, so an earlier request with the same id cannot satisfy the
    // check.
    size_t ReceivedNow(uint16_t id) const { return seen::Count(peer, id); }

public:
    jObject_MyPlayer me;
    // Apart from the edit box added in SetUp, these windows start without controls; the lists,
    // buttons and texts the tests look up are created by the message handling.
    CGUIDialog shop{15000}, inventory{11000}, other{27000};
};

class PersonalShopMessages : public ShopFixture {};

TEST_F(PersonalShopMessages, ASetUpBuildsTheOwnShopWithItsRows) {
    // Offsets count from the start of the message, including a 12-byte header, while Body takes
    // the size after it: Body(4) holds one 32-bit value at byte 12. That value is the row count
    // here, and zero rows must not open the window.
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 0)));
    EXPECT_FALSE(shop.IsVisible());
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 6)));
    EXPECT_TRUE(shop.IsVisible());
    ASSERT_NE(List(15003), nullptr);
    EXPECT_EQ(List(15003)->GetSize(), 6);
    EXPECT_EQ(List(15003)->m_x, 21);
    EXPECT_EQ(List(15003)->m_nMargin, 16);
    // Both buttons exist after the set-up but stay hidden; 15002 appears once message 208 confirms
    // the opening.
    for (int id : {15001, 15002}) {
        ASSERT_NE(shop.FindControl(id), nullptr) << id;
        EXPECT_FALSE(shop.FindControl(id)->m_bVisible) << id;
    }
    ASSERT_NE(shop.GetStatic(15009), nullptr);
    EXPECT_EQ(std::u16string(shop.GetStatic(15009)->GetText()), u"0");
    EXPECT_EQ(inventory.m_x, 100);
    // The shop state moves from 0 to 1 with the set-up, to 2 when 208 opens the shop, and back to
    // 0 when the opening is refused with -2.
    EXPECT_EQ(g_MyStage.m_KeyGame.nShopState, 1);
    // A shop already open only gets an empty line.
    g_MyStage.m_KeyGame.nShopState = 2;
    // The window is hidden by hand so that a second set-up, if it were carried out, would show
    // itself by making the window visible again.
    shop.SetVisible(false);
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 6)));
    EXPECT_FALSE(shop.IsVisible());
}

TEST_F(PersonalShopMessages, TheOwnStallIsOpenForTheInventoryUntilTheWindowShowsAConsignmentShop) {
    EXPECT_FALSE(IsOwnStallOpen());
    // The flag is raised beforehand to prove that a set-up clears it; otherwise the window would
    // still count as a consignment shop and not as a stall.
    g_nConsignmentWindowFlag = 1;
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 6)));
    EXPECT_EQ(g_nConsignmentWindowFlag, 0);
    EXPECT_TRUE(IsOwnStallOpen());
    g_MyInfoState.m_bLoaded = true;
    // A source cell is matched on both numbers: (3, 5) is found, while (3, 6) with the same first
    // number is not.
    g_MyInfoState.AddShopSourceCell(3, 5);
    EXPECT_TRUE(g_MyInfoState.IsShopSourceCell(3, 5));
    EXPECT_FALSE(g_MyInfoState.IsShopSourceCell(3, 6));
    // The window rebuilt for the own consignment shop is no stall.
    ASSERT_TRUE(Send(426, Body(8).Put<int16_t>(12, 1).Put<int16_t>(14, 0).Put<int32_t>(16, kMe)));
    EXPECT_FALSE(IsOwnStallOpen());
    // ResetShopState clears the source cells but not m_bLoaded, so the test restores that flag
    // itself to keep it from reaching later tests.
    g_MyInfoState.ClearShopSourceCells();
    g_MyInfoState.m_bLoaded = false;
}

// The value at byte 16 of message 208 decides the outcome: 2 opens the shop with that stall style,
// -3 shows a notice and leaves the window up, and -2 closes the shop and sends request 209.
TEST_F(PersonalShopMessages, OpeningTheOwnShopSetsTheSignAndARefusalClosesIt) {
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 6)));
    ASSERT_TRUE(Send(208, Body(48).Put<int32_t>(12, kMe).Put<int32_t>(16, 2).Text(20, "Cheap goods")));
    EXPECT_EQ(g_MyStage.m_KeyGame.nShopState, 2);
    EXPECT_EQ(std::u16string(me.m_szShopSign), u"Cheap goods");
    EXPECT_EQ(me.m_nShopKind, MyStage::GetStallStyle(2));
    EXPECT_TRUE(shop.FindControl(15002)->m_bVisible);

    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(208, Body(48).Put<int32_t>(12, kMe).Put<int32_t>(16, -3)));
    EXPECT_EQ(fixture::MessageBoxText(), u"No shop here");
    EXPECT_TRUE(shop.IsVisible());

    // Counted just before the -2 refusal, so the request found afterwards belongs to that refusal
    // and not to the steps above.
    const size_t before = ReceivedNow(209);
    ASSERT_TRUE(Send(208, Body(48).Put<int32_t>(12, kMe).Put<int32_t>(16, -2)));
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_EQ(g_MyStage.m_KeyGame.nShopState, 0);
    const auto sent = Received(209, before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    // Sixteen bytes are the 12-byte header and one 32-bit value, which is -1 when the client
    // closes its shop after a refusal.
    ASSERT_EQ(sent.back().size(), 16u);
    EXPECT_EQ(seen::At<int32_t>(sent.back(), 12), -1);
}

TEST_F(PersonalShopMessages, AnotherPlayersShopTakesTheSignAndItsCloseShutsOurVisit) {
    // The handlers look players up by server id, so the slot needs both the active flag and the id
    // before a message can reach it.
    jObject_Player* p = project->GetPlayer(2);
    p->m_bActive = true;
    p->m_nServerId = kOwner;
    // A title fills its whole field: it ends there.
    ASSERT_TRUE(Send(208, Body(48).Put<int32_t>(12, kOwner).Put<int32_t>(16, 5).Text(20, std::string(40, 'T'))));
    EXPECT_EQ(p->m_byShopSign, MyStage::GetStallStyle(5));
    // The forty letters run from byte 20 to byte 60, the very end of the message, without a
    // terminating zero. Reading has to stop at the field's width or it would run past the buffer.
    EXPECT_EQ(std::u16string(p->m_szShopTitle.c_str()), std::u16string(40, u'T'));

    shop.SetVisible(true);
    // Set by hand as if the visit had already begun. The close message must match this owner to
    // hide the window, reset the id to -1 and show the notice.
    g_nPShopViewedOwner = kOwner;
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(209, Body(4).Put<int32_t>(12, kOwner)));
    EXPECT_EQ(p->m_byShopSign, 0);
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_EQ(g_nPShopViewedOwner, -1);
    EXPECT_EQ(fixture::MessageBoxText(), u"The shop closed");
}

// Builds a visited shop's message: owner at 12, title at 16, then rows of 120 bytes from 56.
// Fifteen rows fill it exactly, 56 + 15 * 120 = 1856, so rows must not exceed 15. Row i carries
// item id 5000 + i, which lets a test tell the rows apart.
Body Visited(int32_t owner, const std::string& title, int rows) {
    Body b(1856 - 12);
    b.Put<int32_t>(12, owner).Text(16, title);
    for (int i = 0; i < rows; ++i) b.Put<int32_t>(56 + 120 * static_cast<size_t>(i), 5000 + i);
    return b;
}

TEST_F(PersonalShopMessages, AVisitedShopShowsOnlyOnMarketStagesForTheOwnerAskedFor) {
    // Stages 50 and 60 sit just outside the market range and 55 inside it, so a shifted bound
    // shows up. In the last case the stage is right but owner 30 was asked for while 21 answers.
    struct Case {
        const char* what;
        int theme, stage;
        int32_t asked;
        bool shown;
    } const cases[] = {{"market stage", 3, 55, kOwner, true}, {"stage 50", 3, 50, kOwner, false},
                       {"stage 60", 3, 60, kOwner, false},    {"theme 99 stage 2", 99, 2, kOwner, true},
                       {"another owner", 3, 55, 30, false}};
    jObject_Player* p = project->GetPlayer(2);
    p->m_bActive = true;
    p->m_nServerId = kOwner;
    // The owner's booth kind sets how many rows are shown: the message carries 15, yet kind 1
    // gives a list of six, ending with item 5005.
    p->m_byBoothKind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetShopState();
        shop.SetVisible(false);
        // Controls built for an earlier case would otherwise remain in the dialog, and the list
        // checks could pass on stale rows.
        shop.RemoveTempControls();
        g_nTheme = c.theme, g_nStage = c.stage;
        g_nPShopAskedOwner = c.asked;
        ASSERT_TRUE(Send(212, Visited(kOwner, "Stall", 15)));
        EXPECT_EQ(shop.IsVisible(), c.shown);
        if (!c.shown) continue;
        ASSERT_NE(List(15004), nullptr);
        EXPECT_EQ(List(15004)->GetSize(), 6);  // slot kind 1: six rows
        EXPECT_EQ(List(15004)->GetItem(5)->Item.nItemID, 5005);
        EXPECT_EQ(std::u16string(shop.GetStatic(15008)->GetText()), u"Stall");
        EXPECT_EQ(g_nPShopViewedOwner, kOwner);
    }
}

TEST_F(PersonalShopMessages, ASaleReportCountsRowsClearsQuickSlotsAndShowsTheMoney) {
    // The set-up has to come first, because it creates both the list 15003 and the money text
    // 15009 that the sale report updates.
    ASSERT_TRUE(Send(206, Body(4).Put<int32_t>(12, 3)));
    g_MyInfoState.AddShopSourceCell(2, 4);
    // The quick slot names cell 2, 4, the same cell just registered as a source of the shop. The
    // sale must empty it, leaving its id at -1.
    g_QuickSlots[0][1] = QuickSlotEntry{1100003, 2, 4};
    Body sale(324 - 12);
    // The amount is larger than a 32-bit integer can hold, so cutting the money down to 32 bits
    // anywhere on the way would change the text.
    sale.Put<int32_t>(12, kMe).Put<int64_t>(16, int64_t{12345678901});
    // Rows are 20 bytes long from byte 24 with the count 4 bytes in: row 0 has it at 28 and row 1
    // at 48. Fifteen such rows end at 24 + 15 * 20 = 324, the full message size.
    sale.Put<int32_t>(24 + 4, 7).Put<int32_t>(44 + 4, 3);
    ASSERT_TRUE(Send(210, sale));
    EXPECT_EQ(List(15003)->GetItem(0)->nCount, 7);
    EXPECT_EQ(List(15003)->GetItem(1)->nCount, 3);
    EXPECT_EQ(std::u16string(shop.GetStatic(15009)->GetText()), u"12345678901");
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1);
    // Another seller's report changes nothing.
    sale.Put<int32_t>(12, kOwner).Put<int64_t>(16, int64_t{5});
    ASSERT_TRUE(Send(210, sale));
    EXPECT_EQ(std::u16string(shop.GetStatic(15009)->GetText()), u"12345678901");
}

class CashShopMessages : public ShopFixture {};

TEST_F(CashShopMessages, ResultsShowTheirNoticeOverTheOpenShopOrAtTheDefaultPlace) {
    // An x and y of -1 mean that the box should stand at its own default place. With the cash shop
    // open most notices go to 565, 120, but result 12 of message 232 keeps the default place even
    // then.
    struct Case {
        uint16_t id;
        int32_t result;
        bool shopOpen;
        int kind;
        std::u16string text;
        int x, y;
    } const cases[] = {
        {232, 12, true, 31102, u"Limit reached", -1, -1},  {232, 0, true, 31102, u"Not enough cash", 565, 120},
        {232, 0, false, 31102, u"Not enough cash", -1, -1}, {232, 77, true, 31115, u"Purchase failed", 565, 120},
        {240, 1, true, 31102, u"Done", 565, 120},          {240, 0, true, 31102, u"Nothing", 565, 120},
        {240, 9, true, 31102, u"Not done", 565, 120},      {253, -2, true, 31102, u"Too far", 565, 120},
        // The answer to an item handed in from the menu bar's shop button, shown at the box's own
        // place when the shop is closed.
        {245, 1, false, 31102, u"Handed in", -1, -1},      {245, 0, false, 31102, u"Cannot be handed in", -1, -1},
        {245, -1, true, 31102, u"Not found", 565, 120},    {245, 3, false, 31102, u"Not handed in", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " result " << c.result);
        // Set again for each case, since the same message and result can land in different places:
        // 232 with result 0 stands at 565, 120 over the open shop and at the default place without
        // it.
        g_MyStage.m_bCashShopOpen = c.shopOpen ? 1 : 0;
        fixture::ResetMessageBox();
        ASSERT_TRUE(Send(c.id, Body(4).Put<int32_t>(12, c.result)));
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
        if (c.x >= 0) {
            EXPECT_EQ(g_MessageBoxDialog.m_x, c.x);
            EXPECT_EQ(g_MessageBoxDialog.m_y, c.y);
        } else {
            // Placement (0, 0): the box's own default place.
            EXPECT_NE(g_MessageBoxDialog.m_x, 565);
            EXPECT_NE(g_MessageBoxDialog.m_y, 120);
        }
    }
    // Result 2 of message 240 is silent. The box left by the last case is cleared first, or it
    // would be taken for a new one.
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(240, Body(4).Put<int32_t>(12, 2)));
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(CashShopMessages, APurchaseAsksForTheBalanceAndTheGiftsReceiverCheckFollows253) {
    const size_t before = ReceivedNow(587);
    ASSERT_TRUE(Send(232, Body(4).Put<int32_t>(12, 1)));
    EXPECT_EQ(fixture::MessageBoxText(), u"Bought");
    const auto sent = Received(587, before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    // The balance request has no payload, so its size is that of the header alone.
    ASSERT_EQ(sent.back().size(), 12u);
    EXPECT_EQ(seen::At<int32_t>(sent.back(), 8), 0);  // sequence word 0

    // Result 1 marks the gift's receiver as checked, -3 leaves the mark as it was, and 8 clears
    // it. The order matters: -3 is sent while the mark is set, so that keeping it can be seen.
    ASSERT_TRUE(Send(253, Body(4).Put<int32_t>(12, 1)));
    EXPECT_EQ(GetCashShop()->m_bGiftTargetChecked, 1);
    ASSERT_TRUE(Send(253, Body(4).Put<int32_t>(12, -3)));
    EXPECT_EQ(GetCashShop()->m_bGiftTargetChecked, 1);
    ASSERT_TRUE(Send(253, Body(4).Put<int32_t>(12, 8)));
    EXPECT_EQ(GetCashShop()->m_bGiftTargetChecked, 0);

    // A confirmed 255 hands its value to the shop; a refused one keeps the last.
    ASSERT_TRUE(Send(255, Body(8).Put<int32_t>(12, 1).Put<int32_t>(16, 4321)));
    EXPECT_EQ(GetCashShop()->m_nPendingValue, 4321);
    ASSERT_TRUE(Send(255, Body(8).Put<int32_t>(12, 0).Put<int32_t>(16, 99)));
    EXPECT_EQ(GetCashShop()->m_nPendingValue, 4321);
    // ResetShopState does not cover this field of the shared cash shop object, so the test returns
    // it to zero itself.
    GetCashShop()->m_nPendingValue = 0;
}

// The gift dialog has no controls in this fixture. The handler must cope with that: a successful
// gift still sends the balance request, and no message box appears.
TEST_F(CashShopMessages, AGiftWithoutTheDialogsControlsOnlyAsksForTheBalance) {
    const size_t before = ReceivedNow(587);
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(234, Body(4).Put<int32_t>(12, 1)));
    EXPECT_EQ(Received(587, before + 1).size(), before + 1);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

class ConsignmentShopMessages : public ShopFixture {
protected:
    // Readies player slot 2 as the other owner. Call it before sending a message that should
    // change this player, because the handler finds the player by id.
    jObject_Player* Owner() {
        jObject_Player* p = project->GetPlayer(2);
        p->m_bActive = true;
        p->m_nServerId = kOwner;
        return p;
    }
    // Builds the 92-byte message that places a consignment shop. The title has the 40 bytes from
    // 32 to 72 and the owner's name the last 20; the position is two 16-bit values at 28 and 30.
    static Body Placed(int32_t owner, int32_t kind, int32_t placement, int16_t x = 400, int16_t y = 300) {
        return Body(92 - 12)
            .Put<int32_t>(12, owner)
            .Put<int32_t>(16, 77)
            .Put<int32_t>(20, kind)
            .Put<int32_t>(24, placement)
            .Put<int16_t>(28, x)
            .Put<int16_t>(30, y)
            .Text(32, "Fine wares")
            .Text(72, "Owner");
    }
    // Inactive slots are skipped, so a shop whose active flag was cleared counts as gone. The
    // result is null when the owner has no standing shop.
    jObject_SHOPNPC* ShopOf(int32_t owner) {
        for (int i = 0; i < jProject::kShopNPCs; ++i)
            if (jObject_SHOPNPC* s = project->m_ShopNPCs.Get(i); s->m_bActive && s->m_nServerId == owner) return s;
        return nullptr;
    }
};

// Codes 110 and 111 show a board in mode 1 or 2, and 112 sets mode 1 without showing it. All three
// stop the player by setting the maximum speed to zero. Code 113 leaves the board cleared, with
// 255 in both bytes, and the speed untouched.
TEST_F(ConsignmentShopMessages, TheStallModeCodesSitThePlayerDownAndOthersClearTheStall) {
    jObject_Player* p = Owner();
    struct Case {
        int32_t code;
        uint8_t kind, mode, shown;
    } const cases[] = {{110, 1, 1, 1}, {111, 1, 2, 1}, {112, 1, 1, 0}, {113, 255, 255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The stall and the speed are set anew for each case; without this the zero speed from
        // code 112 would still be there when 113 is expected to leave 5.0.
        p->ClearStall();
        p->SetSpeed(5.0f);
        ASSERT_TRUE(Send(394, Body(8).Put<int32_t>(12, kOwner).Put<int32_t>(16, c.code)));
        EXPECT_EQ(p->m_abBoardSign[0], c.kind);
        EXPECT_EQ(p->m_abBoardSign[1], c.mode);
        EXPECT_EQ(p->m_byBoardFlag, c.shown);
        EXPECT_EQ(p->m_fMaxSpeed, c.code == 113 ? 5.0f : 0.0f);
    }
    // For the local player the same code writes to separate fields: 111 gives mode 2 in
    // m_cBoardGameB and opens the sign.
    ASSERT_TRUE(Send(394, Body(8).Put<int32_t>(12, kMe).Put<int32_t>(16, 111)));
    EXPECT_EQ(me.m_cBoardGameB, 2);
    EXPECT_EQ(me.m_bSignOpen, 1);
}

TEST_F(ConsignmentShopMessages, AnOpenedStallTakesItsSignWithinItsFieldAndARefusalSaysSo) {
    jObject_Player* p = Owner();
    // Starts from an empty message log, so the one line counted below comes from this refusal.
    g_SystemMsg = CSystemMsg();
    // A zero at byte 12 is the refusal. Owner and sign text are filled in all the same, to show
    // that they are not applied: the board byte stays at 255.
    ASSERT_TRUE(Send(395, Body(72).Put<int32_t>(12, 0).Put<int32_t>(20, kOwner).Text(32, "Ignored")));
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"The stall did not open", 255, 0, 0, 1600), 1);
    EXPECT_EQ(p->m_abBoardSign[0], 255);

    // A sign that fills its 52 bytes ends there.
    ASSERT_TRUE(Send(395, Body(72).Put<int32_t>(12, 1).Put<uint8_t>(16, 4).Put<int32_t>(20, kOwner).Text(32, std::string(52, 'S'))));
    EXPECT_EQ(p->m_abBoardSign[0], 4);
    EXPECT_EQ(p->m_abBoardSign[1], 1);
    EXPECT_EQ(p->m_byBoardFlag, 1);
    EXPECT_EQ(std::u16string(p->m_szBoardTitle.c_str()), std::u16string(52, u'S'));
    // The local player's sign keeps what its own field holds.
    ASSERT_TRUE(Send(395, Body(72).Put<int32_t>(12, 1).Put<uint8_t>(16, 2).Put<int32_t>(20, kMe).Text(32, std::string(52, 'M'))));
    // The 52 letters are cut to the local field, where one of the kTitleUnits is kept for the
    // terminating zero.
    EXPECT_EQ(std::u16string(me.m_szSignText), std::u16string(jObject_MyPlayer::kTitleUnits - 1, u'M'));
    EXPECT_EQ(me.m_cBoardGameA, 2);
}

TEST_F(ConsignmentShopMessages, APlacedShopStandsOnMarketStagesOnlyAndPlacementThreeWantsTheOwnStage) {
    g_nStage = 55;
    ASSERT_TRUE(Send(428, Placed(kOwner, 3, 1, 640, 320)));
    jObject_SHOPNPC* placed = ShopOf(kOwner);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetX(), 640.0);
    EXPECT_EQ(placed->m_nTitleMode, 2);
    EXPECT_EQ(placed->m_nStallKind, MyStage::GetStallStyle(3));
    EXPECT_EQ(std::u16string(placed->GetTitle()->c_str()), u"Fine wares");
    EXPECT_EQ(std::u16string(placed->m_szName.c_str()), u"Owner");
    // Taken down by hand, so that the next ShopOf can return null only if the message sent off the
    // market placed nothing.
    placed->m_bActive = false;

    // Off the market nothing stands; the local player's shop is still placed.
    g_nStage = 50;
    ASSERT_TRUE(Send(428, Placed(kOwner, 3, 1)));
    EXPECT_EQ(ShopOf(kOwner), nullptr);
    ASSERT_TRUE(Send(428, Placed(kMe, 3, 1)));
    // The own shop's state still becomes 2 off the market, although no object is created on the
    // stage.
    EXPECT_EQ(g_nOwnShopState, 2);
    EXPECT_EQ(ShopOf(kMe), nullptr);

    // Placement 3 for the local player on another stage than its shop's does nothing.
    g_nOwnShopState = 1;
    // The player is on stage 56 and the shop on 55, both numbers within the market range, so the
    // mismatch is what stops placement 3. State 1 set beforehand would turn to 2 if the message
    // were carried out.
    g_nStage = 56;
    g_nOwnShopStage = 55;
    ASSERT_TRUE(Send(428, Placed(kMe, 3, 3)));
    EXPECT_EQ(g_nOwnShopState, 1);
    EXPECT_EQ(ShopOf(kMe), nullptr);
    g_nOwnShopStage = 56;
    ASSERT_TRUE(Send(428, Placed(kMe, 3, 3)));
    EXPECT_EQ(g_nOwnShopState, 2);
    ASSERT_NE(ShopOf(kMe), nullptr);
    // Placement 3 gives title mode 3, whereas placement 1 above gave mode 2.
    EXPECT_EQ(ShopOf(kMe)->m_nTitleMode, 3);

    // A close takes the object away; the own close hides the window.
    shop.SetVisible(true);
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(429, Body(8).Put<int32_t>(12, kMe).Put<int32_t>(16, 0)));
    EXPECT_EQ(ShopOf(kMe), nullptr);
    EXPECT_EQ(g_nOwnShopState, 0);
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_EQ(fixture::MessageBoxText(), u"Shop closed: 0");
}

TEST_F(ConsignmentShopMessages, TheOwnShopOpensOnItsStoredRowsWithTheButtonOfItsState) {
    // The stored rows are sent before any window exists. They are 128 bytes long from byte 12, and
    // fifteen of them fill the message: 12 + 15 * 128 = 1932.
    Body list(1932 - 12);
    for (int row = 0; row < 15; ++row) list.Put<int32_t>(12 + 128 * row, 7000 + row);
    ASSERT_TRUE(Send(421, list));
    // The sale message has the same 128-byte rows, but they start at byte 40 after the owner and
    // the money: 40 + 15 * 128 = 1960.
    Body sale(1960 - 12);
    sale.Put<int32_t>(12, kMe).Put<int64_t>(16, int64_t{1234});
    for (int row = 0; row < 15; ++row) sale.Put<int32_t>(40 + 128 * row, 7000 + row);
    ASSERT_TRUE(Send(430, sale));
    // State 1 must give button 15001 and state 3 button 15223, and the other one must be absent,
    // not merely hidden. The second case also shows that rebuilding the window removes the first
    // case's button.
    struct Case {
        int16_t state;
        int button, other;
    } const cases[] = {{1, 15001, 15223}, {3, 15223, 15001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        shop.SetVisible(false);
        ASSERT_TRUE(Send(426, Body(8).Put<int16_t>(12, c.state).Put<int16_t>(14, 0).Put<int32_t>(16, kMe)));
        EXPECT_TRUE(shop.IsVisible());
        ASSERT_NE(List(15003), nullptr);
        ASSERT_EQ(List(15003)->GetSize(), 15);
        for (int row = 0; row < 15; ++row) EXPECT_EQ(List(15003)->GetItem(row)->Item.nItemID, 7000 + row) << row;
        EXPECT_NE(shop.FindControl(c.button), nullptr);
        EXPECT_EQ(shop.FindControl(c.other), nullptr);
        ASSERT_NE(shop.GetStatic(15009), nullptr);
        // The earnings arrived with the sale message while the window was closed, so they must
        // have been kept until 426 built the text.
        EXPECT_EQ(std::u16string(shop.GetStatic(15009)->GetText()), u"1234");
    }
}

TEST_F(ConsignmentShopMessages, ASaleIsTheLocalPlayersOnlyAndKeepsTheEarnings) {
    g_SystemMsg = CSystemMsg();
    Body sale(1960 - 12);
    sale.Put<int32_t>(12, kOwner).Put<int64_t>(16, int64_t{900}).Put<int32_t>(24, 0).Put<int32_t>(28, 2);
    ASSERT_TRUE(Send(430, sale));
    EXPECT_EQ(g_i64OwnShopEarnings, 0);
    // Changes the owner alone; the same sale that was ignored for the other player must now count,
    // which ties the difference to the id.
    sale.Put<int32_t>(12, kMe);
    ASSERT_TRUE(Send(430, sale));
    EXPECT_EQ(g_i64OwnShopEarnings, 900);
    // The 2 from byte 28 fills the %d. The item's name is empty here, which leaves two blanks
    // between "Sold" and "x".
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"Sold  x 2", 0, 255, 0, 1600), 1);
}

TEST_F(ConsignmentShopMessages, AVisitedShopOfAnotherOwnerIsIgnoredAndGameMastersSeeTheLines) {
    g_nStage = 52;
    // The viewed owner is set by hand. The first message names owner 30 and must leave the window
    // closed although the stage allows a visit.
    g_nPShopViewedOwner = kOwner;
    Body visit(1976 - 12);
    visit.Put<int32_t>(12, 30).Text(16, "Stall");
    ASSERT_TRUE(Send(432, visit));
    EXPECT_FALSE(shop.IsVisible());
    g_nAccountGrade = 2;
    g_SystemMsg = CSystemMsg();
    // Only the last row gets an item id: row 14 starts at 56 + 128 * 14 = 1848, and the message
    // ends at 1976. Finding 6014 there proves that the list takes all fifteen rows with the right
    // stride.
    visit.Put<int32_t>(12, kOwner).Put<int32_t>(56 + 128 * 14, 6014);
    ASSERT_TRUE(Send(432, visit));
    EXPECT_TRUE(shop.IsVisible());
    ASSERT_NE(List(15004), nullptr);
    EXPECT_EQ(List(15004)->GetSize(), 15);
    EXPECT_EQ(List(15004)->GetItem(14)->Item.nItemID, 6014);
    // The visit marks the window as a consignment shop, the same flag that a personal shop's
    // set-up clears.
    EXPECT_EQ(g_nConsignmentWindowFlag, 1);
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"COMMITSHOP INFO ACK \n", 0, 255, 0, 3000), 1);
    ASSERT_TRUE(Send(434, Body(4)));
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"COMMITSHOP BUY ACK \n", 0, 255, 0, 3000), 1);
}

}  // namespace
