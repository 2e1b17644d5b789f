// The personal shop's list: placing a picked item on a row in both modes, the permit and
// extension rules, the refusals with their sound, the row chosen without a pick, and drawing.
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "support/MyInfoStateReset.h"
#include "support/GameListFixture.h"
#include "support/ItemTraitRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridState.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "gui/ControlState.h"
#include "ui/GuiEventWindows.h"

namespace {

// Fixture for the personal shop's list. A test puts an item on the mouse with Pick, presses a row,
// and then looks at the price dialog, the held item, the last system line and the sounds. The shop
// window's m_nUserValue tells the list which of its two modes it is in.
class PShopTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        // The picked items, tradable records of the item data.
        fixture::LoadItemTraits({{.id = 8100001}, {.id = 8100007}, {.id = 8843805}, {.id = 8950201}, {.id = 8950232},
                                 {.id = 8996001}});
        m_shop = MakeDialog(kPShopWindow, 100, 100, 300, 400);
        m_shop->SetVisible(true);
        ASSERT_TRUE(m_shop->AddListBoxPShop(15003, 10, 10, 170, 40, 8, true, &m_list));
        m_list->m_nBorder = 1;
        m_list->m_nSBWidth = 16;
        m_list->UpdateRects();
        m_price = MakeDialog(kPShopPriceDialog, 500, 100, 200, 100);
        // The price dialog starts hidden, so that its visibility shows whether a press on a row
        // was accepted.
        m_price->SetVisible(false);
        ASSERT_TRUE(m_price->AddIMEEditBox(15105, u"", 4, 32, 10, 10, 80, 20, true, &m_count));
        ASSERT_TRUE(m_price->AddIMEEditBox(15106, u"", 10, 80, 10, 40, 80, 20, true, &m_priceBox));
        // A leftover text, so that a test can tell a price box that was emptied from one that was
        // never touched.
        m_priceBox->SetText(u"old");
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        fixture::ClearItemData();
        g_mapItemIcon.clear();
        GuiHarness::TearDown();
    }
    // Fills the list with n empty rows and switches the window to the matching mode. A mode 1 row
    // is an empty shop record; a mode 0 row has page and slot -1, no price and no count.
    void Rows(int n, bool mode1) {
        m_shop->m_nUserValue = mode1 ? 1 : 0;
        for (int i = 0; i < n; ++i) {
            if (mode1) m_list->InsertShopItem(i, PShopItemInfo{});
            else m_list->AddItem(-1, -1, 0, 0, 0, nullptr);
        }
    }
    // An item of page 2, slot 3 on the mouse.
    void Pick(int32_t id, int count = 4) {
        // Held page 2 is index 1 here. The record is cleared first, because lock, expiry date and
        // trade state from an earlier case would otherwise decide the next one.
        g_MyInfoState.m_aInven[1][3] = {};
        g_MyInfoState.m_aInven[1][3].nItemID = id;
        g_MyInfoState.m_aInven[1][3].sCount = static_cast<int16_t>(count);
        g_HeldItem.nItemID = id;
        g_HeldItem.nPage = 2;
        g_HeldItem.nSlot = 3;
    }
    // Presses the icon square of a visible row.
    void PressRow(int row) {
        // Rows from 7 on are scrolled into view first: row 13 asks for position 13 - 6 = 7.
        m_list->m_ScrollBar.SetTrackPos(row < 7 ? 0 : row - 6);
        // The position is read back and not assumed, so the press point stays right if the scroll
        // bar limits it. Row 13 at position 7 would be pressed 1 + 6 * 40 + 5 = 246 pixels below
        // the top.
        const int first = m_list->m_ScrollBar.GetTrackPos();
        Press(m_list->m_rcText.left + 5, m_list->m_rcText.top + 1 + (row - first) * 40 + 5);
        Release(m_list->m_rcText.left + 5, m_list->m_rcText.top + 1 + (row - first) * 40 + 5);
    }
    std::u16string CountText() const {
        char16_t t[32] = {};
        m_count->GetText(t, 32);
        return t;
    }
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1040022, 1074205, 1074315, 1075008}), {}};
    fixture::ListSounds m_sounds;
    CGUIDialog* m_shop = nullptr;
    CGUIDialog* m_price = nullptr;
    CGUIListBoxPShop* m_list = nullptr;
    CGUIIMEEditBox* m_count = nullptr;
    CGUIIMEEditBox* m_priceBox = nullptr;
};

// An accepted press does not place the item yet. It opens the price dialog, copies the stack's
// count of 7 into the count box, gives that box the focus and empties the price box.
TEST_F(PShopTest, AnEligibleItemOnAnEmptyRowOpensThePriceEntryWithItsQuantity) {
    Rows(3, false);
    Pick(8100001, 7);
    PressRow(1);
    EXPECT_EQ(m_list->m_nSelected, 1);
    EXPECT_TRUE(m_price->m_bVisible);
    EXPECT_TRUE(m_price->m_bFocus);
    EXPECT_EQ(CountText(), u"7");
    EXPECT_EQ(g_pControlFocus, m_count);
    char16_t t[8] = {};
    m_priceBox->GetText(t, 8);
    EXPECT_EQ(std::u16string(t), u"") << "the price box is emptied";
    EXPECT_EQ(g_HeldItem.nItemID, 8100001) << "the pick waits for the price";
}

TEST_F(PShopTest, AnOccupiedRowOnlySelectsAndThePickStays) {
    m_list->AddItem(1, 5, 100, 0, 2, nullptr);
    m_list->AddItem(-1, -1, 0, 0, 0, nullptr);
    Pick(8100001);
    PressRow(0);
    EXPECT_EQ(m_list->m_nSelected, 0);
    EXPECT_FALSE(m_price->m_bVisible);
    EXPECT_EQ(g_HeldItem.nItemID, 8100001);
    // A row with only a price is occupied too; a negative high word is not a price.
    m_list->GetItem(1)->nPrice = 1;
    PressRow(1);
    EXPECT_FALSE(m_price->m_bVisible);
    // As a signed number this is -4294967291, yet its low half is 5. A test of the low half alone
    // would take the row for occupied; the row counts as empty and the price entry opens.
    m_list->GetItem(1)->nPrice = static_cast<int64_t>(0xFFFFFFFF00000005ull);
    PressRow(1);
    EXPECT_TRUE(m_price->m_bVisible);
}

// Each case changes one property of an otherwise acceptable item. A text of 0 means that the item
// is accepted; a locked item has its own text, 1075008, while the other refusals share 1074315.
// Ids 8843802 and 8843904 are refused even as tradable items, but 8843805 passes.
TEST_F(PShopTest, RefusedItemsShowTheirTextWithTheErrorSoundAndDropThePick) {
    struct Case {
        int32_t id;
        int lock;
        int16_t state;
        bool tradable, trade, blockedA, blockedB;
        int text;
        int32_t expiry = 0;
    } cases[] = {
        {8843802, 0, 0, true, false, false, false, 1074315},
        {8843904, 0, 0, true, false, false, false, 1074315},
        {8100001, 0, 1, true, false, false, false, 1074315},
        {8100001, 0, 0, false, false, false, false, 1074315},
        {8100001, 0, 0, true, false, true, false, 1074315},
        {8100001, 0, 0, true, false, false, true, 1074315},
        {8100001, 1, 0, true, false, false, false, 1075008},
        {8100001, 0, 0, true, false, false, false, 0, 1700000000},  // an expiry date is no lock
        {8100001, 0, 0, false, true, false, false, 0},  // the trade byte lets it in
        {8843805, 0, 0, true, false, false, false, 0},
    };
    Rows(1, false);
    for (const Case& c : cases) {
        // Blocked A: a restriction code of no transfer (3); B: not storable (7).
        const uint16_t restriction = c.blockedA ? 3 : c.blockedB ? 7 : 0;
        // Tradability and restriction come from the item data and not from the inventory record,
        // so the data is loaded again for every case, before the press.
        fixture::LoadItemTraits({{.id = c.id, .tradable = c.tradable, .restriction = restriction}});
        Pick(c.id);
        g_MyInfoState.m_aInven[1][3].SetLockCount(c.lock);
        g_MyInfoState.m_aInven[1][3].nDate = c.expiry;
        g_MyInfoState.m_aInven[1][3].SetTradeState(static_cast<int16_t>(c.state));
        // This byte of the single record outweighs the item data: a record with the byte set is
        // accepted although its item is not tradable.
        g_MyInfoState.m_aInven[1][3].TradeFlag() = c.trade ? 1 : 0;
        m_price->SetVisible(false);
        m_sounds.Forget();
        // Puts an empty line at the end of the system messages, so that LastSystemLine cannot
        // return the refusal of the case before.
        g_SystemMsg.AddMsg(u"", 0, 0, 0, 1600);
        PressRow(0);
        if (c.text) {
            EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(c.text)) << c.id;
            // The mask drops the alpha byte and compares just the red, green and blue parts.
            EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFF, 0xFF3232u) << c.id;
            EXPECT_TRUE(m_sounds.Played(400)) << c.id;
            EXPECT_EQ(g_HeldItem.nItemID, -1) << c.id;
            EXPECT_FALSE(m_price->m_bVisible) << c.id;
        } else {
            EXPECT_TRUE(m_price->m_bVisible) << c.id;
            EXPECT_FALSE(m_sounds.Played(400)) << c.id;
        }
    }
}

// In mode 1 the permit 8996001 opens rows 0 to 5, an extension rows 6 to 11 and the second
// extension the rows from 12 on. Rows 5, 6, 11 and 12 are tried because they lie on the two
// boundaries.
TEST_F(PShopTest, ModeOneNeedsThePermitAndTheExtensionsForTheLaterRows) {
    Rows(14, true);
    struct Case {
        int row;
        bool permit, ext1, ext2;
        int text;  // 0: the price entry opens
    } cases[] = {
        {0, false, true, true, 1040022}, {5, true, false, false, 0},    {6, true, false, false, 1074205},
        {6, true, true, false, 0},       {11, true, true, false, 0},    {12, true, true, false, 1074205},
        {13, true, true, true, 0},
        // The second extension's ids lie inside the first's range: it serves both.
        {12, true, false, true, 0},
    };
    for (const Case& c : cases) {
        // All three items are looked for in this inventory page, so it is emptied before the case
        // puts in its own.
        for (auto& it : g_MyInfoState.m_aInven[3]) it = {};
        if (c.permit) g_MyInfoState.m_aInven[3][0].nItemID = 8996001;
        if (c.ext1) g_MyInfoState.m_aInven[3][1].nItemID = 8950201;
        if (c.ext2) g_MyInfoState.m_aInven[3][2].nItemID = 8950232;
        Pick(8100001);
        m_price->SetVisible(false);
        g_SystemMsg.AddMsg(u"", 0, 0, 0, 1600);
        PressRow(c.row);
        EXPECT_EQ(m_list->m_nSelected, c.row);
        EXPECT_EQ(m_price->m_bVisible, c.text == 0) << c.row << c.ext1 << c.ext2;
        if (c.text) {
            EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(c.text)) << c.row;
            EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFF, 0xC80000u) << c.row;
            // A missing permit or extension leaves the item on the mouse, unlike an item refused
            // for its own properties, which is dropped.
            EXPECT_EQ(g_HeldItem.nItemID, 8100001) << "the pick stays";
        }
    }
}

TEST_F(PShopTest, WithoutAPickModeOneChoosesTheRowAndModeZeroOnlySelects) {
    Rows(3, true);
    PShopItemInfo held;
    held.nItemID = 8100007;
    // The record goes in before the empty row 1, so the list now has four rows. Its slot is taken
    // from the row it lands on.
    m_list->InsertShopItem(1, held);
    m_sounds.Forget();
    PressRow(1);
    EXPECT_EQ(g_HeldSelection.nItemID, 8100007);
    EXPECT_EQ(g_HeldSelection.nSlot, 1);
    EXPECT_TRUE(m_sounds.Played(403));
    EXPECT_EQ(m_list->GetItem(1)->sSlot, 1) << "a shop row keeps its row number";

    g_HeldSelection.Reset();
    // Changing the window's value is enough to change the mode; the rows stay as they are. The
    // press now selects the row without filling g_HeldSelection or playing the sound.
    m_shop->m_nUserValue = 0;
    m_sounds.Forget();
    PressRow(2);
    EXPECT_EQ(m_list->m_nSelected, 2);
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    EXPECT_FALSE(m_sounds.Played(403));
}

TEST_F(PShopTest, APickFromAPageOutsideTheStateIsReadAsAnEmptyRecord) {
    Rows(1, false);
    g_HeldItem.nItemID = 8100001;
    // No inventory page 12 exists in the state. The press must notice this before it reads a
    // record through the page and slot.
    g_HeldItem.nPage = 12;
    g_HeldItem.nSlot = 3;
    PressRow(0);
    // The record of page 12 cannot be read: the check goes on with id -1, which the item data
    // does not know as tradable, so the pick is refused.
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_FALSE(m_price->m_bVisible);
    EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(1074315));
}

// An insertion accepts an index up to the current size, so in the empty list row 0 works and row 1
// gives E_INVALIDARG. With one row present, index 2 is refused in the same way.
TEST_F(PShopTest, TheInsertionsCheckTheirRowAndAShopRecordNameIsTerminated) {
    PShopItemInfo rec;
    for (char& c : rec.szName) c = 'n';
    EXPECT_EQ(m_list->InsertShopItem(1, rec), static_cast<int32_t>(0x80070057u));
    EXPECT_EQ(m_list->InsertShopItem(0, rec), 0);
    EXPECT_EQ(std::string(m_list->GetItem(0)->Item.szName), std::string(19, 'n'));
    EXPECT_EQ(m_list->InsertItem(2, 1, 1, 0, 0, 1, nullptr), static_cast<int32_t>(0x80070057u));
    EXPECT_EQ(m_list->InsertItem(0, 1, 2, 0x5, 0x1, 3, nullptr), 0);
    // The price arrives as two 32-bit halves, low half first: 0x1 * 2^32 + 0x5 = 4294967301.
    // Without a record to copy, the values checked below are -1.
    EXPECT_EQ(m_list->GetItem(0)->nPrice, 0x100000005ll);
    EXPECT_EQ(int32_t{m_list->GetItem(0)->Item.anValue[0]}, -1);
    EXPECT_EQ(int{m_list->GetItem(0)->Item.sState}, -1);
    EXPECT_EQ(m_list->GetSelectedIndex(-2), -1);
}

// The two rows differ in slot and count, and the count of 0 is what brings the veil. The second
// row, 40 pixels lower, serves as the unveiled reference.
TEST_F(PShopTest, AnEmptyModeZeroRowIsVeiledAndAChosenRowIsDrawnAgain) {
    jSprite* icon = Sprite({{20, 20, 0x00FF00}});
    g_mapItemIcon[8100001].pSprite = icon;
    g_GameListSprites.pWhite = Sprite({{4, 4, 0xFFFFFF}});
    PShopItemInfo it;
    it.nItemID = 8100001;
    m_list->AddItem(2, 3, 100, 0, 0, &it);  // no count: veiled
    m_list->AddItem(2, 4, 100, 0, 2, &it);
    RenderFrame();
    const int x = m_list->m_rcText.left, y = m_list->m_rcText.top;
    // The veil (0x96323232) darkens the icon's green at (x + 20, y + 21) on the first row only.
    const uint16_t veiled = Px(x + 20, y + 21), plain = Px(x + 20, y + 40 + 21);
    EXPECT_EQ(plain, fixture::Rgb565(0x00FF00));
    EXPECT_NE(veiled, plain);
    // Screen pixels hold green in six bits above the five blue ones, so 63 is full green and
    // anything lower is darkened.
    EXPECT_LT((veiled >> 5) & 63, 63);
    // PShopTest::TearDown does not clear these sprites, so the test does it.
    g_GameListSprites = {};
}

}  // namespace
