// The input box's other purposes: the trade's item and money offers, storage in and out, the
// sale, the use of a counted item, the fixed-count request, the chat room's password and the
// auction's sell slot, each with its refusal.
#include "ItemButtonsFixture.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "support/ItemTraitRecords.h"
#include "support/ScopedGameDialog.h"
#include "support/MessengerPeer.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/items/InputBoxAnswers.h"

namespace {

class InputBoxPurposes : public fixture::ItemButtons {
protected:
    void SetUp() override {
        ItemButtons::SetUp();
        BuildMessengerDialogs();
        BuildAuctionDialogs();
        Reset();
        // The held item of the item data, which may be traded.
        fixture::LoadItemTraits({{.id = 8810001}});
        Hold(3, 2, 8810001, 10);
    }
    void TearDown() override {
        Reset();
        fixture::ClearItemData();
        fixture::MessengerRecords().clear();
        ItemButtons::TearDown();
    }
    static void Reset() {
        g_InputBoxState = {};
        g_SellCandidate.Reset();
        g_ChosenItem.Reset();
        g_nCountTarget = -1;
        g_MyInfoState.m_nDropTab = g_MyInfoState.m_nDropSlot = 0;
    }
    static void Hold(int page, int slot, int32_t item, int16_t count) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    static int TradeLines() {
        auto* list = static_cast<CGUIListBox*>(FindGameDialog(25000)->GetControl(25010, GUI_CONTROL_LISTBOX));
        return list ? list->GetSize() : -1;
    }
    // A window to the top of the manager's list, as a click or the box's opening brings it.
    static void Raise(CGUIDialog* d) {
        auto& list = g_GUIManager.m_Dialogs;
        for (int i = list.GetSize() - 1; i >= 0; --i)
            if (list[i] == d) list.Remove(i);
        list.Add(d);
    }
    static std::vector<int> Shorts(const Bytes& b, size_t from, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(Short(b, from + 2 * i));
        return out;
    }

    fixture::ScopedTextTables texts{{{1074231, "Not that many."},
                                     {1071016, "Not enough money."},
                                     {1016013, "Choose a storage tab."},
                                     {1042044, "Too few to sell."},
                                     {1110015, "Wait for the trade."},
                                     {1110003, "At least one."},
                                     {1073058, "Bound."}},
                                    {}};
};

TEST_F(InputBoxPurposes, TheTradeTakesACountOfThePickedItemOrTheCarriedMoney) {
    g_HeldItem.Set(8810001, 3, 2);
    Answer(3, u"11");
    EXPECT_EQ(TradeLines(), 1) << "more than held: a red line in the trade's list";
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    g_HeldItem.Set(8810001, 3, 2);
    Answer(3, u"4");
    auto offer = Of(153);
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0].size(), 20u);
    EXPECT_EQ(Shorts(offer[0], 12, 2), (std::vector<int>{3, 2}));
    EXPECT_EQ(Int(offer[0], 16), 4);
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[0].sPage, 3);
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[0].sSlot, 2);
    EXPECT_EQ(g_MyInfoState.m_byField152, 0);

    g_MyInfoState.m_i64Money = 50;
    Answer(4, u"60");
    EXPECT_EQ(TradeLines(), 2);
    g_MyInfoState.m_i64Money = 90000000000LL;
    Answer(4, u"3000000000");
    EXPECT_EQ(TradeLines(), 3) << "past the offer's 32-bit field";
    EXPECT_TRUE(Of(153).empty());
    g_MyInfoState.m_i64Money = 50;
    Answer(4, u"50");
    auto money = Of(153);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(Shorts(money[0], 12, 2), (std::vector<int>{100, 100}));
    EXPECT_EQ(Int(money[0], 16), 50);
}

TEST_F(InputBoxPurposes, StorageTakesTheCountIntoItsCheckedTabAndGivesItBack) {
    g_HeldItem.Set(8810001, 3, 2);
    g_nCountTarget = 7;
    UncheckAll(24000, 24001, 1);
    Answer(6, u"3");
    EXPECT_EQ(NewestLine(), u"Choose a storage tab.");
    CheckRadio(24000, 24001);
    Answer(6, u"3");
    auto in = Of(172);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].size(), 24u);
    EXPECT_EQ(Shorts(in[0], 12, 4), (std::vector<int>{3, 2, 0, 7}));
    EXPECT_EQ(Int(in[0], 20), 3);
    EXPECT_EQ(g_nCountTarget, -1);

    // A chosen item goes to the tab's first empty slot.
    g_MyInfoState.m_aStorage[0][0].nItemID = 8810005;
    g_ChosenItem.Set(8810001, 3, 2);
    g_nCountTarget = 7;
    Answer(6, u"1");
    auto chosen = Of(172);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(Short(chosen[0], 18), 1);

    g_MyInfoState.m_aStorage[0][4].nItemID = 8810001;
    g_MyInfoState.m_aStorage[0][4].sCount = 5;
    g_ChosenItem.Set(8810001, 6, 4);
    g_nCountTarget = 9;
    FindGameDialog(11000)->SetVisible(true);
    CheckRadio(11000, 11003);
    // Dropped onto the bag: the bag is the window under the box.
    Raise(FindGameDialog(11000));
    Raise(&g_InputBoxDialog2);
    Answer(7, u"6");
    EXPECT_EQ(NewestLine(), u"Not that many.");
    g_ChosenItem.Set(8810001, 6, 4);
    g_nCountTarget = 9;
    Answer(7, u"2");
    auto out = Of(173);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Shorts(out[0], 12, 4), (std::vector<int>{0, 4, 9, 3}));
    EXPECT_EQ(Int(out[0], 20), 2);
}

// Where a count taken out of the storage goes depends on the window the box came from: a drop
// onto the bag names its cell on the bag's shown tab; a right click on the storage names only
// the storage's cell, so the item goes to the first empty cell of its own page, and the bag
// shows that page.
TEST_F(InputBoxPurposes, AStorageCountGoesWhereTheWindowUnderTheBoxSays) {
    CGUIDialog* bag = FindGameDialog(11000);
    CGUIDialog* storage = FindGameDialog(24000);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(storage, nullptr);
    struct Case {
        const char* name;
        CGUIDialog* worked;
        std::vector<int> request;  // storage tab, storage cell, bag cell, bag page
        int shownTab;              // the bag's checked tab afterwards (1-5)
    };
    // Potions (8810001) belong to page 3, whose cells 0-2 hold items; the bag shows page 1.
    const Case cases[] = {
        {"dropped onto the bag's cell 9", bag, {0, 4, 9, 1}, 1},
        {"a right click on the storage's cell 4", storage, {0, 4, 3, 3}, 3},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 3; ++s) Hold(3, s, 8810001 + s, 1);
        g_MyInfoState.m_aStorage[0][4].nItemID = 8810001;
        g_MyInfoState.m_aStorage[0][4].sCount = 5;
        bag->SetVisible(true);
        storage->SetVisible(true);
        CheckRadio(24000, 24001);
        CheckRadio(11000, 11001);
        Raise(c.worked == bag ? storage : bag);
        Raise(c.worked);
        Raise(&g_InputBoxDialog2);
        g_HeldItem.Set(8810001, 6, 4);
        g_nCountTarget = c.worked == bag ? 9 : 4;
        Answer(7, u"2");
        auto out = Of(173);
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_EQ(Shorts(out[0], 12, 4), c.request) << c.name;
        EXPECT_EQ(Int(out[0], 20), 2) << c.name;
        for (int t = 1; t <= 5; ++t) {
            CGUIRadioButton* r = bag->GetRadioButton(11000 + t);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->GetChecked(), t == c.shownTab) << c.name << ": tab " << t;
        }
    }
}

// A count taken out of the storage onto a cell of the bag goes there only while that cell is
// still as the drop found it: empty, or the item's own stack. Else nothing is sent, the picked
// items are forgotten and the money entry loses its purpose and its text.
TEST_F(InputBoxPurposes, AStorageCountDroppedOnTheBagNeedsItsCellStillFreeOrTheSameItem) {
    CGUIDialog* bag = FindGameDialog(11000);
    CGUIDialog* storage = FindGameDialog(24000);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(storage, nullptr);
    fixture::ScopedGameDialog amount(24010, 0, 0);
    amount->AddIMEEditBox(24011, nullptr, 10, 100, 0, 0, 80, 16, true);
    amount->AddButton(24013, 0, 20, nullptr, 0, true);
    amount->AddButton(24014, 0, 40, nullptr, 0, true);
    struct Case {
        const char* name;
        int32_t there;  // the item in the bag's cell 9 of page 3 when OK is clicked, 0 none
        int cell;       // the bag's cell the drop named
        bool sent;
    };
    const Case cases[] = {
        {"an empty cell", 0, 9, true},
        {"the item's own stack", 8810001, 9, true},
        {"another item came there", 8820001, 9, false},
        {"a cell past the page's open ones", 0, 24, false},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_aInven[2][9] = {};
        if (c.there) Hold(3, 9, c.there, 1);
        g_MyInfoState.m_aStorage[0][4].nItemID = 8810001;
        g_MyInfoState.m_aStorage[0][4].sCount = 5;
        bag->SetVisible(true);
        storage->SetVisible(true);
        CheckRadio(24000, 24001);
        CheckRadio(11000, 11003);
        Raise(storage);
        Raise(bag);
        Raise(&g_InputBoxDialog2);
        for (int id : {24013, 24014}) amount->GetButton(id)->m_nKeptValue = 9;
        amount->GetIMEEditBox(24011)->m_Buffer.SetText(u"40", 2);
        g_HeldItem.Set(8810001, 6, 4);
        g_nCountTarget = c.cell;
        Flush();
        Answer(7, u"2");
        auto out = Of(173);
        EXPECT_EQ(g_HeldItem.nItemID, -1) << c.name;
        EXPECT_EQ(g_nCountTarget, -1) << c.name;
        if (c.sent) {
            ASSERT_EQ(out.size(), 1u) << c.name;
            EXPECT_EQ(Shorts(out[0], 12, 4), (std::vector<int>{0, 4, c.cell, 3})) << c.name;
            EXPECT_EQ(amount->GetButton(24014)->m_nKeptValue, 9) << c.name << ": the entry is not touched";
            continue;
        }
        EXPECT_TRUE(out.empty()) << c.name;
        EXPECT_EQ(NewestLine(), u"Not that many.") << c.name;
        for (int id : {24013, 24014}) EXPECT_EQ(amount->GetButton(id)->m_nKeptValue, 0) << c.name << " " << id;
        EXPECT_EQ(amount->GetIMEEditBox(24011)->m_Buffer.GetLength(), 0) << c.name;
    }
    g_MyInfoState.m_aInven[2][9] = {};
}

TEST_F(InputBoxPurposes, TheSaleTheUseAndTheFixedCountRequest) {
    Answer(2, u"3");
    EXPECT_TRUE(g_InputBoxDialog2.IsVisible()) << "no listed item: the box stays";
    g_SellCandidate.Set(8810001, 3, 2);
    g_InputBoxState.nTradeWait = 5;
    Answer(2, u"3");
    EXPECT_EQ(NewestLine(), u"Wait for the trade.");
    g_InputBoxState.nTradeWait = 0;
    Answer(2, u"11");
    EXPECT_EQ(fixture::MessageBoxText(), u"Too few to sell.");
    Answer(2, u"3");
    auto sale = Of(35);
    ASSERT_EQ(sale.size(), 1u);
    EXPECT_EQ(Int(sale[0], 12), 8810001);
    EXPECT_EQ(sale[0][16], 3);
    EXPECT_EQ(sale[0][17], 2);
    EXPECT_EQ(Short(sale[0], 18), 3);
    EXPECT_EQ(g_SellCandidate.nItemID, -1);

    g_MyInfoState.m_nDropTab = 3;
    g_MyInfoState.m_nDropSlot = 2;
    Answer(10, u"2");
    auto use = Of(572);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0][12], 3);
    EXPECT_EQ(use[0][13], 2);
    EXPECT_EQ(Int(use[0], 16), 2);
    EXPECT_EQ(g_MyInfoState.m_nDropTab, -1);

    Answer(16, u"0");
    EXPECT_EQ(fixture::MessageBoxText(), u"At least one.");
    EXPECT_EQ(g_InputBoxDialog2.GetButton(33003)->m_nKeptValue, 16) << "the answer ends early, its purpose kept";
    Answer(16, u"5");
    auto fixed = Of(972);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(Int(fixed[0], 12), 5);
}

TEST_F(InputBoxPurposes, TheRoomPasswordJoinsTheSelectedRoomAndIsCutToItsField) {
    g_nTheme = 1;
    auto* rooms = dynamic_cast<CGUIListControl*>(FindGameDialog(71300)->GetControl(71483, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(rooms, nullptr);
    fixture::MessengerRecords().clear();
    Answer(12, u"abcdef");
    EXPECT_TRUE(fixture::MessengerRecords().empty()) << "no room selected";
    rooms->AddItem(u"12", 0, 0, 0);
    rooms->GetItem(0)->vecText = {u"12", u"Tea room"};
    rooms->m_nSelected = 0;
    Answer(12, u"abcdef");
    g_nTheme = 0;
    ASSERT_EQ(fixture::MessengerRecords().size(), 1u);
    const auto& r = fixture::MessengerRecords()[0];
    ASSERT_EQ(r.size(), 80u);
    EXPECT_EQ(r[0] | r[1] << 8, 3204);
    EXPECT_EQ(Int(r, 4), 11);
    EXPECT_EQ(Int(r, 8), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 12)), "abc") << "three bytes and the terminator";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 16)), "Tea room");
}

TEST_F(InputBoxPurposes, TheAuctionSlotTakesTheCountOfAPickedItemThatMayBeSold) {
    CGUISlot* slot = FindGameDialog(70712)->GetSlot(70721);
    ASSERT_NE(slot, nullptr);
    g_MyInfoState.m_aInven[2][2].SetTradeState(2);
    g_HeldItem.Set(8810001, 3, 2);
    Answer(14, u"4");
    EXPECT_EQ(NewestLine(), u"Bound.");
    EXPECT_NE(slot->m_nShownId, 8810001);
    g_MyInfoState.m_aInven[2][2].SetTradeState(0);
    g_HeldItem.Set(8810001, 3, 2);
    Answer(14, u"4");
    EXPECT_EQ(slot->m_nShownId, 8810001);
    EXPECT_EQ(slot->m_nCount, 4);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

}  // namespace
