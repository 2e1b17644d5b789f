// The multi-column list box: the item-pair list and the typed lists, sorting, the shortcut
// test, the auction pages, the calendar, the store names and prices, and the store dialogue.
#include <cstring>
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "support/MyInfoStateReset.h"
#include "support/GameListFixture.h"
#include "support/ItemTraitRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "net/CFieldServer.h"
#include "protocol/FieldStates.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "gui/ControlState.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// Fixture for the multi-column list. It builds the real dialogs and controls, drives the list
// through its own methods and HandleMouse, and reads the outcome from global records such as
// g_PendingPurchase, g_HeldItem and g_FieldServer.m_Sent. Those globals outlive a test, so SetUp
// and TearDown both put them back.
class MColTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        g_HeldItem.Reset();
        g_bShopView = false;
        ResetNpcStoreState();
        // The buy-back flow uses this flag as its memory between two double clicks. Left true by
        // an earlier test, it would make the first double click count as the confirmation.
        g_bStoreBuyConfirmed = false;
        // The items of the store rows, tradable records of the item data.
        fixture::LoadItemTraits({{.id = 7410001}, {.id = 7410003}, {.id = 7410005}, {.id = 7410006}, {.id = 7830031},
                                 {.id = 8100001}, {.id = 8100002}, {.id = 8800001}, {.id = 8800002}, {.id = 8800003},
                                 {.id = 8800005}, {.id = 8800006}});
        g_FieldServer.m_Sent.clear();
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_HeldItem.Reset();
        g_bShopView = false;
        ResetNpcStoreState();
        g_bStoreBuyConfirmed = false;
        fixture::ClearItemData();
        g_FieldServer.m_Sent.clear();
        // The icon map and the sprite record hold plain pointers that the drawing tests set. They
        // are emptied before the harness goes down, so that no later test draws through them.
        g_mapItemIcon.clear();
        g_GameListSprites = {};
        g_nCheckedDays = 0;
        GuiHarness::TearDown();
    }
    // A list as the dialog builder makes it: SB width 16, border 1, margin 8, inset 2, widened.
    CGUIListBoxMCol* List(CGUIDialog* d, int id, int x, int y, int col, int h, int rows, int margin = 8,
                          int inset = 2) {
        // The check is EXPECT_TRUE because googletest allows the ASSERT macros only in functions
        // returning void, and this one returns the list.
        CGUIListBoxMCol* l = nullptr;
        EXPECT_TRUE(d->AddListBoxMCol(id, x, y, col, h, rows, &l));
        l->m_nSBWidth = 16;
        l->m_nBorder = 1;
        l->m_nMargin = margin;
        l->m_cRowInset = static_cast<int8_t>(inset);
        // The scroll bar's 16 pixels are added to the width the dialog gave the list. UpdateRects
        // comes last so that m_rcText, from which the tests compute their press points, follows
        // the border, margin and size set above.
        l->SetSize(l->m_width + 16, l->m_height);
        l->UpdateRects();
        return l;
    }
    // Makes a visible store window with its list. The dialog id picks the list id: 27006, used by
    // the buy-back test, gets list 27008, and other dialogs get 27004.
    CGUIListBoxMCol* Store(int dialogId = 27000, int npc = 4210001) {
        CGUIDialog* d = MakeDialog(dialogId, 100, 50, 360, 400);
        d->SetVisible(true);
        CGUIButton* b = nullptr;
        EXPECT_TRUE(d->AddButton(27001, 300, 0, nullptr, 0, true, &b));
        // The NPC's id reaches the purchase through this button's kept value; the double-click
        // test finds the same 4210001 in g_PendingPurchase.nNpcId.
        b->m_nKeptValue = npc;
        return List(d, dialogId == 27006 ? 27008 : 27004, 4, 91, 152, 42, 7);
    }
    // Builds the quantity dialog that a stackable purchase opens. It starts hidden, so m_bVisible
    // afterwards tells whether the purchase asked for a count. A test that expects the dialog
    // calls this before its first BuyAt.
    void QuantityBox() {
        CGUIDialog* d = MakeDialog(33000, 500, 300, 200, 100);
        d->SetVisible(false);
        ASSERT_TRUE(d->AddStatic(33001, 10, 10, nullptr, 0, true, &m_qText));
        ASSERT_TRUE(d->AddIMEEditBox(33002, u"", 10, 80, 10, 30, 80, 20, true, &m_qEdit));
        ASSERT_TRUE(d->AddButton(33003, 10, 60, nullptr, 0, true, &m_qButton));
        m_qDialog = d;
    }
    std::u16string QuantityText() const {
        char16_t t[32] = {};
        m_qEdit->GetText(t, 32);
        return t;
    }
    // The press then double click on the left or right icon of a row.
    void BuyAt(CGUIListBoxMCol* l, int row, int half, int clickHalf) {
        // The point lies 5 pixels inside the icon square of the row. With border 1 and item height
        // 42, row 1 is pressed at 1 + 42 + 5 = 48 pixels below the top of the text area; the right
        // half adds one column width to x.
        const int x = l->m_rcText.left + 5, y = l->m_rcText.top + l->m_nBorder + row * l->m_nItemHeight + 5;
        // 0x0201 is the left button press and 0x0203 the double click. The two take separate
        // halves so that a test can press one icon and double click the other, which shows which
        // of them decides the purchase.
        l->HandleMouse(0x0201, x + half * l->m_nColWidth, y, 0, 0);
        l->HandleMouse(0x0203, x + clickHalf * l->m_nColWidth, y, 0, 0);
    }
    // The text tables are replaced for the lifetime of the fixture object, which googletest
    // creates anew for each test. Expected messages are compared with NumberedText of the same id,
    // not with real wording.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1046028, 1071016, 1110005, 1110006, 1074308, 1074315,
                                                              1074239, 1130002, 60000000, 110020}),
                                      {}};
    CGUIDialog* m_qDialog = nullptr;
    CGUIStatic* m_qText = nullptr;
    CGUIIMEEditBox* m_qEdit = nullptr;
    CGUIButton* m_qButton = nullptr;
};

// Items fill the list two to a row: 101 and 102 share row 0, and 103 opens row 1. An id of 0 marks
// an empty half, and a negative price is stored as given.
TEST_F(MColTest, PairsFillLeftThenRightThenANewRowAndClearingBothHalvesRemovesTheRow) {
    CGUIListBoxMCol* l = Store();
    ASSERT_EQ(l->AddItemPair(101, 5), 0);
    ASSERT_EQ(l->m_Items.GetSize(), 1);
    EXPECT_EQ(l->GetItem(0)->nItemID[1], 0);
    l->AddItemPair(102, -7);
    EXPECT_EQ(l->GetItem(0)->nItemID[1], 102);
    EXPECT_EQ(l->GetItem(0)->nPrice[1], -7);
    l->AddItemPair(103, 9);
    ASSERT_EQ(l->m_Items.GetSize(), 2);
    EXPECT_EQ(l->GetItem(1)->nItemID[0], 103);
    // The scroll range counts rows, not items: three items make an end of 2.
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 2);

    l->m_nSelected = 1;
    l->ClearItemHalf(1, 0);
    EXPECT_EQ(l->m_Items.GetSize(), 1) << "both halves of row 1 empty: the row goes";
    EXPECT_EQ(l->m_nSelected, 0) << "the selection is pulled back";
    l->ClearItemHalf(0, 1);
    EXPECT_EQ(l->m_Items.GetSize(), 1) << "the left half still holds an item";
    // Row 5 does not exist, and the call has to pass without effect. After RemoveAllItems the
    // scroll range is 0..1, not 0..0, and both parts of the selection are -1.
    l->ClearItemHalf(5, 0);
    l->RemoveAllItems();
    EXPECT_EQ(l->m_ScrollBar.m_nStart, 0);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
    EXPECT_EQ(l->m_nSelected, -1);
    EXPECT_EQ(l->m_cSelHalf, -1);
}

// Prices from 2100000000 up are divided by the count: 2100000000 / 3 = 700000000 with bDivided
// set, while 2099999999 with the same count stays whole. Slot 2 has item id 0 and is skipped
// without an error, so slots 0, 1 and 3 make two rows.
TEST_F(MColTest, AStoreRecordPriceOfTwoPointOneBillionIsDividedByTheCount) {
    CGUIListBoxMCol* l = Store();
    StoreItemsRecord r;
    r.anItemID[0] = 8800001, r.asCount[0] = 3, r.anPrice[0] = 2100000000;
    r.anItemID[1] = 8800002, r.asCount[1] = 3, r.anPrice[1] = 2099999999;
    r.anItemID[2] = 0;
    // This price does not fit in 32 bits, so it also proves that the row keeps 64. It is above the
    // limit with a count of 0, the case where a division must not be tried.
    r.anItemID[3] = 8800003, r.asCount[3] = 0, r.anPrice[3] = 3000000000LL;
    // The name fills its 20 characters without an end mark; the copy in the row keeps 19 and ends
    // itself.
    std::memset(r.aszName[1], 'q', 20);  // no terminator
    for (int i = 0; i < 4; ++i) ASSERT_EQ(l->AddItemFromRecord(i, r), 0);
    ASSERT_EQ(l->m_Items.GetSize(), 2);
    EXPECT_EQ(l->GetItem(0)->nPrice[0], 700000000);
    EXPECT_EQ(l->GetItem(0)->bDivided[0], 1);
    EXPECT_EQ(l->GetItem(0)->nPrice[1], 2099999999);
    EXPECT_EQ(l->GetItem(0)->bDivided[1], 0);
    EXPECT_EQ(std::string(l->GetItem(0)->szName[1]), std::string(19, 'q'));
    EXPECT_EQ(l->GetItem(1)->nPrice[0], 3000000000LL) << "a count of 0 divides nothing";
    // Index 12 is refused with E_INVALIDARG (0x80070057). The cast is needed because the constant
    // is unsigned and the method returns a signed value.
    EXPECT_EQ(l->AddItemFromRecord(12, r), static_cast<int32_t>(0x80070057u));
}

// The first sort by a column is ascending and the next one by the same column descending, so 300,
// 100, 200 becomes 100, 200, 300 and then 300, 200, 100. Columns 5 and 0 leave the order alone.
TEST_F(MColTest, SortsAlternateByColumnAndOtherColumnsDoNothing) {
    CGUIListBoxMCol* l = Store();
    const int64_t prices[] = {300, 100, 200};
    for (int64_t p : prices) {
        AuctionSaleEntry e;
        // Price() of a sale entry reads its value from this element, which is why the order below
        // can be told from the prices alone.
        e.an10[5] = static_cast<int32_t>(p);
        ASSERT_EQ(l->AddList2Item(0, e), 0);
    }
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 10) << "the auction lists keep range 0..10";
    auto order = [&] {
        std::string s;
        for (int i = 0; i < l->m_List2.GetSize(); ++i) s += std::to_string(l->GetList2Item(i)->Price()) + " ";
        return s;
    };
    l->SortList2(3);
    EXPECT_EQ(order(), "100 200 300 ");
    l->SortList2(3);
    EXPECT_EQ(order(), "300 200 100 ");
    l->SortList2(5);
    l->SortList2(0);
    EXPECT_EQ(order(), "300 200 100 ");
    l->ClearList2();
    // Clearing leaves this sort flag at 0 and takes the scroll range from the fixed 0..10 back to
    // 0..1.
    EXPECT_EQ(l->m_abSortAscNext[2], 0);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);

    AuctionSearchEntry a, b;
    std::strcpy(a.szSeller, "zed");
    std::strcpy(b.szSeller, "amy");
    l->AddList3Item(0, a);
    l->AddList3Item(0, b);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 10);
    // Column 4 of the search list sorts by the seller's name, so amy moves ahead of zed, who was
    // added first.
    l->SortList3(4);
    EXPECT_EQ(std::string(l->GetList3Item(0)->szSeller), "amy");
}

// IsNameFree answers 0 when a stored shortcut equals the text without regard to case. Smile is a
// name and not a shortcut, h is just the start of one, and the empty text counts as free although
// Wave was stored with an empty shortcut.
TEST_F(MColTest, IsNameFreeComparesShortcutsOnlyIgnoringCase) {
    CGUIListBoxMCol* l = Store();
    l->AddName(1, u"Smile", u"hi");
    l->AddName(2, u"Wave", u"");
    l->AddName(3, u"Bow", u"Yo");
    EXPECT_EQ(l->m_NameList.GetSize(), 2);
    const struct {
        const char16_t* text;
        int free;
    } cases[] = {{u"HI", 0}, {u"hi", 0}, {u"yO", 0}, {u"Smile", 1}, {u"", 1}, {u"h", 1}};
    for (const auto& c : cases) EXPECT_EQ(l->IsNameFree(c.text), c.free);
}

TEST_F(MColTest, TypedListsCopyTheirRecordsAndTerminateTheTexts) {
    CGUIListBoxMCol* l = Store();
    RaidRankEntry raid;
    // The whole array is filled, leaving no terminator. The stored record must therefore end the
    // text itself, which leaves 63 characters.
    std::memset(raid.szName, 'r', sizeof raid.szName);
    raid.nRank = 4;
    ASSERT_EQ(l->AddList10Item(7, raid), 0);
    EXPECT_EQ(std::string(l->GetList10Item(0)->szName), std::string(63, 'r'));
    EXPECT_EQ(l->GetList10Item(1), nullptr);
    RankRewardEntry reward;
    reward.nItemID = 0;
    // The count is signed and is printed that way. The check reads the last five characters of the
    // built text, so the item name in front of them does not matter.
    reward.cCount = -3;
    ASSERT_EQ(l->AddList4Item(0, reward), 0);
    EXPECT_EQ(std::u16string(l->GetList4Item(0)->pText).substr(std::u16string(l->GetList4Item(0)->pText).size() - 5),
              u" X -3");
    l->ClearList4();
    EXPECT_EQ(l->GetList4Item(0), nullptr);
    AuctionSaleEntry sale;
    // The caller's flag is not taken over: 7 goes in and the stored entry holds 0.
    sale.byFlag = 7;
    l->AddList2Item(0, sale);
    EXPECT_EQ(l->GetList2Item(0)->byFlag, 0);
}

// Adds one green icon, shared by two item ids, so that the drawing tests can find an item on the
// screen by its colour.
class MColDrawTest : public MColTest {
protected:
    void SetUp() override {
        MColTest::SetUp();
        m_icon = Sprite({{20, 20, 0x00FF00}});
        g_mapItemIcon[8100001].pSprite = m_icon;
        g_mapItemIcon[8100002].pSprite = m_icon;
    }
    jSprite* m_icon = nullptr;
};

// The drawing reads the page number from the text of control 70710 and starts at entry (page - 1)
// * 10, so page 3 starts at 20. Page 0 and an empty text give page 0 and draw no entries.
TEST_F(MColDrawTest, TheAuctionPageTextPicksTheEntriesAndTheSelectionMarksFirstPlusSelected) {
    CGUIDialog* d = MakeDialog(70692, 0, 0, 1000, 700, 0x000000);
    CGUIStatic* page = nullptr;
    ASSERT_TRUE(d->AddStatic(70710, 900, 0, nullptr, 0, true, &page));
    CGUIListBoxMCol* l = List(d, 70703, 287, 117, 482, 39, 10, 3, 10);
    for (int i = 0; i < 30; ++i) {
        AuctionSaleEntry e;
        e.nItemID = 8100001;
        l->AddList2Item(0, e);
    }
    g_GameListSprites.pAuctionSelectBox = Sprite({{4, 4, 0xFF00FF}});
    // The selection is relative to the page: 2 means entry 22 on page 3 and entry 2 on page 1. The
    // box is therefore expected in the third row on both.
    l->m_nSelected = 2;
    l->m_cSelHalf = 0;
    const int L = l->m_rcText.left, T = l->m_rcText.top, P = l->m_cRowInset;
    const struct {
        const char16_t* text;
        int page, first;
        bool drawn;
    } cases[] = {{u"3", 3, 20, true}, {u"0", 0, 0, false}, {u"", 0, 0, false}, {u"1", 1, 0, true}};
    for (const auto& c : cases) {
        page->SetText(c.text);
        RenderFrame();
        EXPECT_EQ(g_nAuctionPage, c.page);
        EXPECT_EQ(g_nAuctionFirst, c.first);
        // The selected entry is the third row (d = 2): the box at (L - 9, T + 2 * 39 + P + 2 - 25).
        const uint16_t box = Px(L - 9 + 1, T + 2 * 39 + P + 2 - 25 + 1);
        EXPECT_EQ(box, c.drawn ? fixture::Rgb565(0xFF00FF) : 0) << static_cast<int>(c.text[0]);
        // The first row's icon centre.
        EXPECT_EQ(Px(L + 17, T + P - 1), c.drawn ? fixture::Rgb565(0x00FF00) : 0);
    }
}

TEST_F(MColDrawTest, TheCalendarPutsTheEighthDayAtTheStartOfTheSecondWeekARowLower) {
    CGUIDialog* d = MakeDialog(73001, 0, 0, 1000, 700, 0x000000);
    CGUIListBoxMCol* l = List(d, 71682, 161, 47, 482, 100, 5, 10, 5);
    for (int i = 0; i < 28; ++i) {
        CalendarDayEntry e;
        e.sDay = static_cast<int16_t>(i + 1);
        // Only index 7 has an item. With seven days to a week it falls in week 7 / 7 = 1, column 7
        // % 7 = 0, so its icon belongs one row height of 100 below the first week's.
        e.nItemA = i == 7 ? 8100002 : 0;
        e.nCountA = 2;
        l->AddList7Item(0, e);
    }
    RenderFrame();
    const int L = l->m_rcText.left, T = l->m_rcText.top;
    EXPECT_EQ(Px(L + 25, T + 100 + 120), fixture::Rgb565(0x00FF00)) << "week 1: (L + 25, T + h + 120)";
    EXPECT_EQ(Px(L + 25, T + 128), 0) << "not in the first week's row";
}

TEST_F(MColDrawTest, NamesWiderThanTheColumnAreCutWithDots) {
    // The test font: 6 pixels a character, 3 a space.
    const std::u16string fits = std::u16string(21, u'a') + u" ";  // 129 pixels
    // The limit lies between these two widths: 129 pixels still fit and 132 do not. The cut keeps
    // 20 letters, 120 pixels, and then appends the dots.
    EXPECT_EQ(FitItemName(fits), fits);
    const std::u16string wide(22, u'a');  // 132 pixels
    EXPECT_EQ(FitItemName(wide), std::u16string(20, u'a') + u"...");
}

// The tenth is the float 0.1f, slightly more than 0.1, and the product is taken in double. For 100
// the discount is about 10.00000015, which leaves 89.99999985 and is cut to 89. An exact tenth
// would give 90, so changing the constant to double changes the prices shown.
TEST_F(MColDrawTest, TheTerritoryDiscountTakesSinglePrecisionTenthInDouble) {
    const struct {
        int64_t price, shown;
    } cases[] = {{100, 89}, {1000, 899}, {0, 0}, {3000000000LL, 2699999995LL}};
    for (const auto& c : cases) EXPECT_EQ(ApplyTerritoryDiscount(c.price), c.shown) << c.price;
}

TEST_F(MColTest, APressSelectsAHalfAndTheDoubleClickBuysThatHalf) {
    QuantityBox();
    CGUIListBoxMCol* l = Store();
    g_bShopView = true;
    l->AddItemPairEx(7410001, 50, 0, -1);
    l->AddItemPairEx(8800006, 60, 0, -1);
    // A page-3 item of the item data stacks (to 100): its purchase asks for the count.
    fixture::LoadItemTraits({{.id = 7410001}, {.id = 8800006}});
    // The press lands on the right half and the double click on the left. The right item is
    // bought, so it is the selection made by the press that counts.
    BuyAt(l, 0, 1, 0);
    EXPECT_EQ(l->m_nSelected, 0);
    EXPECT_EQ(l->m_cSelHalf, 1);
    EXPECT_EQ(g_PendingPurchase.nItemId, 8800006) << "the right half is bought";
    EXPECT_EQ(g_PendingPurchase.nNpcId, 4210001);
    EXPECT_TRUE(m_qDialog->m_bVisible);
    EXPECT_EQ(QuantityText(), u"1");
    // QuantityBox builds this edit with 10 and 80, so finding 4 and 32 shows that the purchase
    // sets its own limits each time it opens the dialog.
    EXPECT_EQ(m_qEdit->m_nByteLimit, 4);
    EXPECT_EQ(m_qEdit->m_nWidthLimit, 32);
    EXPECT_EQ(m_qButton->m_nKeptValue, 1);
    EXPECT_EQ(std::u16string(m_qText->GetText()), fixture::NumberedText(1110005));
}

// A press on an emoticon's picture in the emote list puts that emoticon on the cursor, whatever
// shortcuts the page holds; a press beside the pictures or past the last row carries nothing.
TEST_F(MColTest, APressOnAnEmoticonsPictureCarriesThatEmoticon) {
    CGUIDialog* d = MakeDialog(14500, 100, 50, 330, 384);
    CGUIListBoxMCol* l = List(d, 14701, 9, 48, 152, 42, 7);
    l->AddName(6110001, u"smile", u"");
    l->AddName(6110002, u"sob", u"");
    l->AddName(6110003, u"wink", u"hey");
    const int left = l->m_rcText.left, top = l->m_rcText.top + l->m_nBorder;
    const struct {
        const char* name;
        int x, y;
        int32_t carried;  // 0: nothing
    } cases[] = {
        {"the first picture", left + 5, top + 5, 6110001},
        {"the right picture of the first row", left + l->m_nColWidth + 20, top + 30, 6110002},
        {"the second row's left picture", left + 2, top + l->m_nItemHeight + 2, 6110003},
        {"the second row's empty right half", left + l->m_nColWidth + 5, top + l->m_nItemHeight + 5, 0},
        {"beside the picture, on the name", left + 60, top + 5, 0},
        {"a row past the last", left + 5, top + 2 * l->m_nItemHeight + 5, 0},
    };
    for (const auto& c : cases) {
        // Zeroed before each press, so that an expected 0 means this press carried nothing and not
        // that an older id was overlooked.
        g_nEmoticonOnCursor = 0;
        l->HandleMouse(0x0201, c.x, c.y, 0, 0);
        EXPECT_EQ(g_nEmoticonOnCursor, c.carried) << c.name;
    }
    // MColTest::TearDown does not touch this global, so the test clears it itself.
    g_nEmoticonOnCursor = 0;
}

// The item's group and whether it stacks decide the outcome: 7410003 brings up message box 72010,
// 8800005 opens the quantity dialog, and ids that belong to no group or no inventory tab end the
// flow without a word.
TEST_F(MColTest, TheStoreGroupsDecideTheQuantityBoxOrTheQuestion) {
    QuantityBox();
    CGUIListBoxMCol* l = Store();
    g_bShopView = true;
    l->AddItemPairEx(7410003, 50, 0, -1);   // group A, not stackable
    l->AddItemPairEx(8800005, 60, 0, -1);   // group C, stackable
    l->AddItemPairEx(17991500, 70, 0, -1);  // in no group
    fixture::LoadItemTraits({{.id = 7410003}, {.id = 8800005}});
    BuyAt(l, 0, 0, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(72010));
    EXPECT_FALSE(m_qDialog->m_bVisible);
    fixture::ResetMessageBox();
    BuyAt(l, 0, 1, 1);
    EXPECT_TRUE(m_qDialog->m_bVisible);
    EXPECT_EQ(m_qEdit->m_nByteLimit, 4);
    EXPECT_EQ(m_qEdit->m_nWidthLimit, 32);
    m_qDialog->SetVisible(false);
    // The previous purchase left its id here. Zeroing it lets the next check see that 17991500
    // never became a pending purchase.
    g_PendingPurchase.nItemId = 0;
    BuyAt(l, 1, 0, 0);
    EXPECT_EQ(g_PendingPurchase.nItemId, 0) << "17991500 ends the flow";
    EXPECT_FALSE(m_qDialog->m_bVisible);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // 7419999 is the store's group A but in no inventory tab: no slot is read, nothing is said.
    l->AddItemPairEx(7419999, 80, 0, -1);
    BuyAt(l, 1, 1, 1);
    EXPECT_EQ(g_PendingPurchase.nItemId, 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_FALSE(m_qDialog->m_bVisible);
    EXPECT_EQ(StoreGroupOf(8004999), 'A');
    EXPECT_EQ(StoreGroupOf(17991500), 0);
    // These two ids are neighbours on a group boundary: 8990111 is the last of its group and
    // 8990112 already belongs to the next.
    EXPECT_EQ(StoreGroupOf(8990111), 'D');
    EXPECT_EQ(StoreGroupOf(8990112), 'F');
}

// Buying back takes two double clicks. The first one sets g_bStoreBuyConfirmed and sends nothing;
// the second compares the money with the price. 499 of 500 sends nothing and keeps the flag, while
// exactly 500 sends one request and clears it.
TEST_F(MColTest, BuyBackConfirmsFirstThenSendsTheRequestWhenTheMoneySuffices) {
    CGUIListBoxMCol* l = Store(27006, 4210001);
    l->AddItemPairEx(7410001, 20, 0, 0);
    l->AddItemPairEx(7410005, 300, 0, 0);
    l->AddItemPairEx(7410006, 40, 0, 0);
    l->AddItemPairEx(8800004, 500, 0, 0);  // row 1, right half: a stackable page-3 item
    fixture::LoadItemTraits({{.id = 7410001}, {.id = 8800004}, {.id = 7410005}, {.id = 7410006}});
    g_MyInfoState.m_i64Money = 499;
    BuyAt(l, 1, 1, 1);
    EXPECT_TRUE(g_bStoreBuyConfirmed);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    BuyAt(l, 1, 1, 1);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << "499 of 500";
    EXPECT_TRUE(g_bStoreBuyConfirmed);
    g_MyInfoState.m_i64Money = 500;
    BuyAt(l, 1, 1, 1);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    // The request is 20 bytes long, which the 0x14 matches. The 3 is the place of the item, row 1
    // * 2 + right half 1, and the last four bytes are 8800004 (0x00864704), lowest byte first.
    const std::vector<uint8_t> want = {0x05, 0x01, 0xF3, 0x02, 0x14, 0x00, 0x0C, 0x04, 0, 0, 0, 0,
                                       3,    0,    0,    0,    0x04, 0x47, 0x86, 0x00};
    EXPECT_EQ(g_FieldServer.m_Sent[0], want);
    EXPECT_FALSE(g_bStoreBuyConfirmed);
}

TEST_F(MColTest, CollectorOffersAndTheRefusalOfExperienceBoxes) {
    EXPECT_EQ(CollectorOfferFor(4213007, 1100), 200);
    EXPECT_EQ(CollectorOfferFor(4214006, 1100), 199);

    QuantityBox();
    CGUIListBoxMCol* l = Store();
    g_bShopView = true;
    l->AddItemPair(7410001, 5);
    // Held pages count from 1 and m_aInven from 0, so page 5 is index 4. The slot number is used
    // unchanged.
    g_MyInfoState.m_aInven[4][2].nItemID = 7830031;
    g_HeldItem.nItemID = 7830031;
    g_HeldItem.nPage = 5;
    g_HeldItem.nSlot = 2;
    const int x = l->m_rcText.left + 5, y = l->m_rcText.top + 6;
    EXPECT_FALSE(l->HandleMouse(0x0201, x, y, 0, 0));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"경험치 상자는 판매할 수 없는 아이템 입니다.");
    // A refused sale empties the hand, with -1 meaning no item, but the id remains in
    // g_SellCandidate.
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_SellCandidate.nItemID, 7830031);
}

// Forty items make 20 rows, of which 7 are visible. Each move below the last visible row scrolls
// by one and selects the new bottom row: position 1 gives row 1 + 6 = 7, position 2 gives row 8.
TEST_F(MColTest, AMoveBelowTheLastVisibleRowScrollsOneRow) {
    CGUIListBoxMCol* l = Store();
    for (int i = 0; i < 40; ++i) l->AddItemPair(7410001, 1);
    ASSERT_EQ(l->m_ScrollBar.GetPageSize(), 7);
    const int x = l->m_rcText.left + 5, below = l->m_rcText.top + 7 * 42 + 2;
    l->HandleMouse(0x0200, x, below, 0, 0);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 1);
    EXPECT_EQ(l->m_nSelected, 7);
    l->HandleMouse(0x0200, x, below, 0, 0);
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 2);
    EXPECT_EQ(l->m_nSelected, 8);
    EXPECT_TRUE(l->HandleMouse(0x020A, x, l->m_rcText.top + 5, static_cast<uintptr_t>(120) << 16, 0));
    // One wheel notch of 120 scrolls up by the system's line count, and the position stops at 0.
    // With three lines, 2 - 3 is held at 0.
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 2 - plat::win::WheelScrollLines() < 0 ? 0 : 2 - plat::win::WheelScrollLines());
}

// An item counts as full when its maximum is above 0 and its durability has reached or passed it,
// so 50 of 50 and 11 of 10 are full. Id 8610000 is not, even at 10 of 10, while 8609999 just below
// it is.
TEST_F(MColTest, TheFullDurabilityTestNeedsAMaximum) {
    const struct {
        int32_t id;
        uint32_t max;
        int64_t durability;
        bool full;
    } cases[] = {{8510001, 0, 50, false}, {8510001, 50, 50, true},  {8510001, 100, 99, false},
                 {8510001, 100, 0, false}, {8610000, 10, 10, false}, {8609999, 10, 11, true}};
    for (const auto& c : cases) {
        fixture::LoadItemTraits({{.id = c.id, .maxDurability = c.max}});
        EXPECT_EQ(IsFullDurabilityItem(c.id, c.durability), c.full) << c.id << " " << c.max << " " << c.durability;
    }
}

}  // namespace
