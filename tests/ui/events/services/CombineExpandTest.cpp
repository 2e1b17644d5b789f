// The combination and inventory expansion dialogs by real clicks: the combination's refusals,
// its question without an additive and its start, and the expansion offers paid in money or in
// items with their confirmation and request 1850 at the loopback field server.
#include "ServiceSession.h"

#include "features/CashShop.h"
#include "features/CashShopRecords.h"
#include "gui/CGUIRadioButton.h"
#include "ui/CGUIListBoxSCol.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"
#include "ui/handlers/auction/ItemUpgrade.h"

namespace {

using fixture::Bytes;

// The expected message texts come from m_texts and the tab chosen in SetUp, so changing either one
// changes what nearly every expansion check compares against.
class CombineExpand : public fixture::ServiceSession {
protected:
    // m_texts is built with the fixture object, before SetUp runs, so its load can be asserted
    // here. A fatal failure at this point keeps the test body from running against missing
    // strings.
    void SetUp() override {
        ServiceSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        // The tab chosen here is the one the expansion tests name: it yields "the third tab" in
        // the questions and the tab byte 2 in request 1850.
        SelectTab(11003);
    }
    static void SelectTab(int radioId) {
        if (CGUIRadioButton* r = g_Dialog11000.GetRadioButton(radioId)) r->SetCheckedInternal(true, true, false);
    }
    // Offer k's radio chosen by a click (none: every radio clear).
    void ChooseOffer(int k) {
        // Clears all thirteen offers, 75023 to 75035, so a choice from an earlier case cannot
        // survive. A negative k stops after this and leaves nothing chosen.
        for (int id = 75023; id <= 75035; ++id) g_Dialog75021.GetRadioButton(id)->SetCheckedInternal(false, false, false);
        if (k < 0) return;
        CGUIRadioButton* r = g_Dialog75021.GetRadioButton(75023 + k);
        // The offer is picked by a real click, so other dialogs are hidden and the rectangles
        // refreshed first; otherwise the click could land elsewhere.
        for (CGUIDialog* d : {&g_Dialog70200, &g_Dialog71687, &g_Dialog800000}) d->SetVisible(false);
        g_Dialog75021.SetVisible(true);
        g_Dialog75021.UpdateRects();
        ClickOn(r);
        // A fatal assertion in a helper leaves only the helper: the calling test goes on, already
        // marked as failed.
        ASSERT_TRUE(r->GetChecked());
    }

    // Formats are filled in by the code under test: 110011 with 110902 and a price of 1500000
    // gives "Expand the third tab for 1,500,000?", digit grouping included.
    fixture::ScopedTextTables m_texts{{{1140272, "Choose an offer."},
                                       {1016101, "Not enough money."},
                                       {1074241, "Not enough items."},
                                       {110011, "Expand %s for %s?"},
                                       {110013, "Expand %s with %s x%d?"},
                                       {110902, "the third tab"},
                                       {1083026, "No base item."},
                                       {1083043, "No material."},
                                       {1083044, "Without an additive?"},
                                       {1083041, "Refining"}},
                                      {}};
};

TEST_F(CombineExpand, AnOfferNeedsItsMoneyOrItsItemsBeforeTheConfirmation) {
    struct Case {
        const char* name;
        int offer;
        // 0x100000000 is 4,294,967,296, whose low 32 bits are all zero. A balance cut to 32 bits
        // would read as 0 and be refused, so that case passes only with a 64-bit comparison.
        int64_t money;
        int items;  // of 8990114 in page 4, in two stacks (the sample has no item names)
        const char16_t* text;
        // 31102 is the plain notice used for refusals, 75038 the question that waits for an
        // answer.
        int kind;
    } cases[] = {
        {"no offer", -1, 100000000, 0, u"Choose an offer.", 31102},
        {"offer 0 at its price", 0, 1500000, 0, u"Expand the third tab for 1,500,000?", 75038},
        {"offer 0 one short", 0, 1499999, 0, u"Not enough money.", 31102},
        {"offer 4 past 32 bits", 4, 0x100000000LL, 0, u"Expand the third tab for 100,000,000?", 75038},
        {"offer 12 with three", 12, 0, 3, u"Not enough items.", 31102},
        {"offer 12 with four", 12, 0, 4, u"Expand the third tab with  x4?", 75038},
        {"offer 6 with one", 6, 0, 1, u"Expand the third tab with  x1?", 75038},
    };
    for (const Case& c : cases) {
        // Both resets come before the case's own money and items, so neither a stack nor a message
        // box left by the previous case can satisfy this one.
        ResetServices();
        fixture::ResetMessageBox();
        g_MyInfoState.m_i64Money = c.money;
        // The items are split over slots 3 and 9: four become 1 + 3 and three become 1 + 2. Offer
        // 12 needs four, which no single stack holds, so it is accepted only if the stacks are
        // added up.
        if (c.items > 0) Item(4, 3, 8990114, 1);
        if (c.items > 1) Item(4, 9, 8990114, static_cast<int16_t>(c.items - 1));
        ChooseOffer(c.offer);
        Press(g_Dialog75021, 75036);
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << c.name;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
        // The offer is remembered only while its question is open; a refusal must leave -1.
        EXPECT_EQ(g_nInvenExpandOffer, c.kind == 75038 ? c.offer : -1) << c.name;
    }
}

TEST_F(CombineExpand, TheConfirmationSendsTheTabAndTheOfferAndHidesTheDialog) {
    g_MyInfoState.m_i64Money = 6000000;
    ChooseOffer(1);
    Press(g_Dialog75021, 75036);
    ASSERT_TRUE(fixture::MessageBoxShows(75038));
    ClickOn(BoxButton(75039));
    const auto sent = SentOf(1850, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The whole message is compared. Byte 12 carries the tab, counted from zero (third tab, 2),
    // and byte 13 the offer.
    Bytes b = Request(1850, 16);
    b[12] = 2, b[13] = 1;
    EXPECT_EQ(sent[0], b);
    EXPECT_FALSE(g_Dialog75021.IsVisible());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    Press(g_Dialog75021, 75037);
    EXPECT_FALSE(g_Dialog75021.IsVisible());
}

// The slots are filled one at a time, so each press gets exactly one check further: base item,
// then material, then the question about the additive.
TEST_F(CombineExpand, ACombinationWithoutAnAdditiveAsksFirstAndStartsOnTheAnswer) {
    Press(g_Dialog71687, 71694);
    EXPECT_EQ(fixture::MessageBoxText(), u"No base item.");
    fixture::ResetMessageBox();
    Put(g_Dialog71687, 71689, 1, 0, 8110001);
    Press(g_Dialog71687, 71694);
    EXPECT_EQ(fixture::MessageBoxText(), u"No material.");
    fixture::ResetMessageBox();
    Put(g_Dialog71687, 71691, 3, 0, 8890001);
    Press(g_Dialog71687, 71694);
    ASSERT_TRUE(fixture::MessageBoxShows(71697));
    EXPECT_EQ(fixture::MessageBoxText(), u"Without an additive?");
    // Asking is not starting: nothing may run until the question is answered.
    EXPECT_EQ(g_CombineState.nRunning, 0);

    // The answer starts the run without an additive, which shows as effect 2; the run with one has
    // effect 1.
    ClickOn(BoxButton(71698));
    EXPECT_TRUE(g_CombineState.bBusy);
    EXPECT_FALSE(g_CombineState.bBusyWithAdditive);
    EXPECT_EQ(g_CombineState.nEffect, 2);
    EXPECT_EQ(g_CombineState.nRunning, 1);
    for (int id : {71694, 71695, 71696}) EXPECT_FALSE(g_Dialog71687.GetButton(id)->GetVisible()) << id;
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // While busy a start does nothing; the dialog's cancel empties it and frees it.
    fixture::ResetMessageBox();
    StartCombine(false);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // The start hid these buttons, so they are shown again before the cancel can be pressed.
    for (int id : {71694, 71695, 71696}) g_Dialog71687.GetButton(id)->SetVisible(true);
    Press(g_Dialog71687, 71695);
    EXPECT_FALSE(g_CombineState.bBusy);
    // All five slots are checked, including 71690 and 71693, which this test never fills.
    for (int id = 71689; id <= 71693; ++id) EXPECT_TRUE(SlotEmpty(g_Dialog71687, id)) << id;
}

// Slot 71692 holds the additive. With it filled there is nothing to ask, so the same button that
// raised the question above starts the run directly.
TEST_F(CombineExpand, ACombinationWithItsAdditiveStartsAtOnce) {
    Put(g_Dialog71687, 71689, 1, 0, 8110001);
    Put(g_Dialog71687, 71691, 3, 0, 8890001);
    Put(g_Dialog71687, 71692, 3, 1, 8890002);
    Press(g_Dialog71687, 71694);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_CombineState.bBusyWithAdditive);
    EXPECT_EQ(g_CombineState.nEffect, 1);
    EXPECT_EQ(g_CombineState.nRunning, 1);
}

TEST_F(CombineExpand, TheSideListEntryOpensTheCombinationDialogWithItsCaption) {
    g_Dialog71687.SetVisible(false);
    CGUIControl* entry = g_Dialog11000.FindControl(11062);
    ASSERT_NE(entry, nullptr);
    // The event number 71733 differs from the control's own id 11062, so both are passed
    // explicitly.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71733, entry);
    EXPECT_TRUE(g_Dialog71687.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog71687.GetStatic(71688)->GetText()), u"Refining");
}

TEST_F(CombineExpand, ARecommendationOpensItsOwnPurchaseWindowOnTheModesItemWhoseOkBuysIt) {
    // The item's name in the item table, and the catalogue the field server sent selling 8844028
    // (two of them a row) while the shop has never been opened; the table, the price row and the
    // balance are put back afterwards.
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8844028, u"Ward"));
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    CashShop* shop = GetCashShop();
    ASSERT_NE(shop, nullptr);
    _CASHSHOP_ITEM* rows = g_CashShopIncoming.List(1111);
    ASSERT_NE(rows, nullptr);
    // The shop itself has no price for the item, so the 300 seen later can only come from the
    // incoming row written below.
    ASSERT_EQ(shop->GetPrice(8844028), 0);
    const _CASHSHOP_ITEM saved = rows[0];
    const CashShopBalance savedBalance = shop->m_Balance;
    rows[0].nItemID = 8844028;
    rows[0].nPrice = 300;
    rows[0].nCount = 2;
    const int32_t cash = 4321;
    // The cash balance is a 32-bit value at offset 12 of the raw balance bytes; the window later
    // shows it as "4321".
    std::memcpy(shop->m_Balance.abBytes + 12, &cash, sizeof cash);
    auto* list = dynamic_cast<CGUIListBoxSCol*>(g_Dialog70000c.GetControl(70001, GUI_CONTROL_LISTBOX_SCOL));
    ASSERT_NE(list, nullptr);

    struct Case {
        const char* name;
        int mode, button;
        bool opens;
    } cases[] = {
        {"800030 in mode 500012 has no item", 500012, 800030, false},
        {"another mode", 500013, 800028, false},
        {"an item the shop does not sell", 500009, 800029, false},
        {"800028 in mode 500009", 500009, 800028, true},
    };
    // The opening case comes last because the checks after the loop read the window it leaves
    // open. Hiding all three windows each round ties their visibility to the current press.
    for (const Case& c : cases) {
        for (CGUIDialog* d : {&g_Dialog70000, &g_Dialog70000b, &g_Dialog70000c}) d->SetVisible(false);
        OpenMode(c.mode);
        Press(g_Dialog800018, c.button);
        EXPECT_EQ(g_Dialog70000c.IsVisible(), c.opens) << c.name;
        EXPECT_FALSE(g_Dialog70000.IsVisible()) << c.name << ": the builder's window is another";
        EXPECT_EQ(g_Dialog800018.IsVisible(), !c.opens) << c.name;
    }
    // The row the window draws: the name, the price and the count of the shop's row.
    ASSERT_EQ(list->GetSize(), 1);
    const SColItem* row = list->GetItem(0);
    EXPECT_EQ(row->nID, 8844028);
    EXPECT_EQ(std::u16string(row->szText), u"Ward");
    EXPECT_EQ(row->nPrice, 300);
    EXPECT_EQ(row->nListPrice, 300) << "no sale mark";
    EXPECT_EQ(row->nCount, 2);
    EXPECT_EQ(std::u16string(g_Dialog70000c.GetStatic(70749)->GetText()), u"4321");

    // Its OK buys the row from the cash balance (231) as bought outside the shop (last byte 0).
    // (The test data has no picture for the button, so its event is sent as its click sends it.)
    Mark();
    CGUIControl* ok = g_Dialog70000c.FindControl(70010);
    ASSERT_NE(ok, nullptr);
    OnGUIEvent(EVENT_BUTTON_CLICKED, 70010, ok);
    const auto sent = SentOf(231, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes b = Request(231, 60);
    Put32(b, 12, 8844028);
    for (size_t at : {16, 18, 20}) Put16(b, at, -1);
    // This is 1 although the row's nCount is 2: one row is bought, whatever number of items it
    // holds.
    Put16(b, 22, 1);
    const char name[] = "Ward";
    // Copies four single-byte characters without the terminator, while the item table holds the
    // name in 16-bit characters.
    std::memcpy(b.data() + 24, name, sizeof name - 1);
    // Only the part from byte 12 on is compared here, leaving the first twelve bytes out.
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), Bytes(b.begin() + 12, b.end()));
    EXPECT_TRUE(SentOf(807).empty()) << "no list purchase";
    EXPECT_FALSE(g_Dialog70000c.IsVisible());
    rows[0] = saved;
    shop->m_Balance = savedBalance;
    // Loading a table written without any records replaces the one holding "Ward", as the item
    // manager is shared with other tests.
    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

// Both buttons clear the slots and the fee text, but 75051 leaves the dialog open and 75052 hides
// it. The slots are filled anew each round so both buttons have something to clear.
TEST_F(CombineExpand, TheSlotDialogsCancelAndCloseEmptyItAndCloseHidesIt) {
    for (int close : {75051, 75052}) {
        Put(g_Dialog75041, 75042, 1, 0, 8110001);
        Put(g_Dialog75041, 75046, 3, 1, 8890001);
        g_Dialog75041.GetStatic(75044)->SetText(u"fee");
        Press(g_Dialog75041, close);
        EXPECT_TRUE(SlotEmpty(g_Dialog75041, 75042)) << close;
        EXPECT_TRUE(SlotEmpty(g_Dialog75041, 75046)) << close;
        EXPECT_EQ(std::u16string(g_Dialog75041.GetStatic(75044)->GetText()), u"") << close;
        EXPECT_EQ(g_Dialog75041.IsVisible(), close == 75051) << close;
    }
    // The start with the slot emptied is refused and the upgrade does not run.
    g_bUpgradeRunning = 1;
    Press(g_Dialog75041, 75050);
    EXPECT_EQ(g_bUpgradeRunning, 0);
}

}  // namespace
