// The interaction window's mode rules on the window's own slots and statics: which items each
// mode places, the prices and states the exchange windows leave, the refusals and fee lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/CatalystRecords.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PetRecords.h"
#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseState.h"

namespace {

// Copies v over the record's raw bytes, so the type given in the call fixes the width:
// SetAt<int16_t>(r, 36, 50) writes bytes 36 and 37. memcpy needs neither an aligned offset nor a
// named field. The offset is not checked; offset + sizeof v must stay inside _ITEM_INFO.
template <class T>
void SetAt(_ITEM_INFO& r, size_t offset, T v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
}

// Gives the tests one window with six slots and three statics, and a known start for the globals
// the mode rules read. A test opens a mode, puts items into the pages, calls ItemUseByWindowMode
// and then reads slots, statics and message lines.
class ItemUseModes : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        // Comes after the reset, so that the reset cannot undo it.
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        ResetItemUseState();
        g_HeldItem.Reset();
        g_PendingUseItem.Reset();
        m_window = MakeDialog(800000, 300, 100, 400, 200);
        m_window->SetVisible(true);
        // The slots 800001 to 800006 are 34 wide at a step of 40, so they do not overlap. They
        // start at -1, -1, -1, the value Empty() returns, so any placement shows up in Of().
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(m_window->AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
            S(800001 + i)->SetSlot(-1, -1, -1);
        }
        for (int id : {800009, 800010, 800013}) ASSERT_TRUE(m_window->AddStatic(id, 10, 60, nullptr, 0, true));
        RegisterWindowModes(false);
    }
    void TearDown() override {
        // The mode list, the held item and the pet rows are globals that outlive the test, so they
        // are emptied here and the next SetUp registers its modes into an empty list.
        g_WindowModeList.clear();
        ResetItemUseState();
        g_HeldItem.Reset();
        g_PendingUseItem.Reset();
        fixture::ResetMyInfoState();
        fixture::UnloadItemData();
        fixture::LoadPetRows({});
        GuiHarness::TearDown();
    }
    // Opens the mode with this number and closes the others in the same pass, so a test can switch
    // modes by calling it again. A number that no entry carries closes them all.
    static void Open(int mode) {
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // Page 0 is the worn equipment; page n from 1 up is m_aInven[n - 1], so Put(4, 7, id) fills
    // m_aInven[3][7]. The record is cleared first, which means values written with SetAt must
    // follow Put and are lost at the next Put on that cell. The returned reference lets a call be
    // wrapped in SetAt.
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    CGUISlot* S(int id) const { return m_window->GetSlot(id); }
    // The slot's (id, page, index).
    std::tuple<int, int, int> Of(int id) const {
        const CGUISlot* s = S(id);
        return {s->m_nShownId, s->m_nSourcePage, s->m_nSourceIndex};
    }
    static std::tuple<int, int, int> Empty() { return {-1, -1, -1}; }
    // Counts the rows whose first character is not zero, so a message with an empty text would not
    // be counted.
    static int Lines() {
        int n = 0;
        for (const auto& t : g_SystemMsg.m_aszText) n += t[0] != 0;
        return n;
    }
    // The newest message stands in the last row, kLines - 1. Comparing its text with the numbered
    // text of the id shows which message was chosen, whatever its wording in the game.
    static void ExpectLast(int text, int r, int g, int b, int life) {
        const int last = CSystemMsg::kLines - 1;
        EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[last]), fixture::NumberedText(text));
        EXPECT_EQ(g_SystemMsg.m_anRed[last], r);
        EXPECT_EQ(g_SystemMsg.m_anGreen[last], g);
        EXPECT_EQ(g_SystemMsg.m_anBlue[last], b);
        EXPECT_EQ(g_SystemMsg.m_anLife[last], life);
    }
    std::u16string StaticText(int id) const { return m_window->GetStatic(id)->GetText(); }

    // A member, so the texts are in place before SetUp runs and stay until after TearDown.
    fixture::ScopedTextTables m_texts{[] {
        auto t = fixture::NumberedTexts({1042005, 1140379, 1140380, 1113022, 1081016, 1113017, 1074449, 1074450, 1140094,
                                         1140093, 1074145, 1146267, 1010019, 1080133, 1113009});
        // This text has a real placeholder, so the formatted fee can be read back from the static.
        t.push_back({1071009, "fee %s"});
        return t;
    }(),
                                      {}};
    CGUIDialog* m_window = nullptr;
};

// The message lines are not cleared between the three modes, so the single count after the loop
// covers them all.
TEST_F(ItemUseModes, NoOpenModeAndTheModesWithoutARuleChangeNothing) {
    Put(4, 3, 8980105, 20);
    for (int mode : {0, 500016, 500061}) {
        Open(mode);
        g_HeldItem.Set(8980105, 4, 3);
        ItemUseByWindowMode(8980105, 3, 4);
        EXPECT_EQ(Of(800001), Empty()) << mode;
        EXPECT_EQ(g_HeldItem.nItemID, 8980105) << mode;
    }
    EXPECT_EQ(Lines(), 0);
}

// One use of an item: the mode, the item's place, the stack, the running total and the level go
// in; the state, the amount, the placement and the notice are what must come out.
struct ExchangeCase {
    const char* name;
    int mode;
    int32_t id;
    int page;
    int stack, total, level;
    int state, amount;
    bool placed;
    int notice;  // 0: none
};

// No message, table or file gives the exchange rates: every stack is taken at a price of 0,
// and the server prices the exchange itself.
TEST_F(ItemUseModes, TheExchangeWindowsPriceTheChosenStack) {
    // Mode 500002 caps a stack of 250 at 100. Mode 500069 counts towards 500: with a total of 480
    // a stack of 50 gives 500 - 480 = 20. At exactly 500 the state is 1 with a notice, while at
    // 501 it is 0 and nothing is said.
    const ExchangeCase cases[] = {
        {"stack capped at 100", 500002, 8810012, 3, 250, 0, 1, 2, 100, true, 0},
        {"a single item: no rate sets a minimum", 500002, 8810012, 3, 1, 0, 1, 2, 1, true, 0},
        {"another item", 500002, 8810013, 3, 50, 0, 1, 3, 0, false, 0},
        {"limited by the total", 500069, 8970013, 4, 50, 480, 1, 2, 20, true, 0},
        {"the limit reached", 500069, 8970013, 4, 50, 500, 1, 1, 0, false, 1140379},
        {"past the limit", 500069, 8970013, 4, 50, 501, 1, 0, 0, false, 0},
        {"a few for 500069", 500069, 8970013, 4, 5, 0, 1, 2, 5, true, 0},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetItemUseState();
        g_SystemMsg = CSystemMsg();
        // The slot starts filled with a dummy, so an Empty() result proves that the refused use
        // cleared it and did not just leave it alone.
        S(800001)->SetSlot(1, 1, 1);
        g_nExchangeTotal = c.total;
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        Put(c.page, 5, c.id, static_cast<int16_t>(c.stack));
        Open(c.mode);
        ItemUseByWindowMode(c.id, 5, c.page);
        EXPECT_EQ(g_nExchangeState, c.state);
        EXPECT_EQ(g_nExchangeAmount, c.amount);
        EXPECT_EQ(g_nExchangeCost, 0);
        EXPECT_EQ(Of(800001), c.placed ? std::make_tuple(int(c.id), c.page, 5) : Empty());
        if (c.notice) ExpectLast(c.notice, 255, 255, 255, 1000);
        else EXPECT_EQ(Lines(), 0);
    }
}

// The slot holds the same item from cell 1 and the use offers cell 5, so the index tells whether
// the slot was touched. While busy it stays at 1.
TEST_F(ItemUseModes, TheExchangeWindowsIgnoreItemsWhileBusyAndAtTheTopLevel) {
    Put(4, 5, 8970013, 50);
    Open(500069);
    S(800001)->SetSlot(8970013, 4, 1);
    g_nExchangeState = 2;
    g_bExchangeBusy = 1;
    ItemUseByWindowMode(8970013, 5, 4);
    EXPECT_EQ(Of(800001), std::make_tuple(8970013, 4, 1));
    g_bExchangeBusy = 0;
    // With the busy flag gone, level 194 empties the slot; the state of 2 set above must survive
    // that.
    g_MyInfoState.m_byLevel = 194;
    ItemUseByWindowMode(8970013, 5, 4);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(g_nExchangeState, 2) << "the level rule leaves the state values";
}

// Two stacks of 6 make 12, which is enough although neither stack would do alone. The slot takes
// the stack that was used, cell 7, and the held item is let go.
TEST_F(ItemUseModes, CountedModesCountThePage4StockWhereverTheItemLies) {
    Open(500035);
    Put(4, 0, 8980105, 6);
    Put(4, 7, 8980105, 6);
    g_HeldItem.Set(8980105, 4, 7);
    ItemUseByWindowMode(8980105, 7, 4);
    EXPECT_EQ(Of(800001), std::make_tuple(8980105, 4, 7));
    EXPECT_EQ(g_HeldItem.nItemID, -1);

    S(800001)->SetSlot(-1, -1, -1);
    // Id 0 takes the first stack away. The 9 left in cell 7 are too few, so the need lies above 9
    // and at most at 12.
    Put(4, 0, 0);
    Put(4, 7, 8980105, 9);
    ItemUseByWindowMode(8980105, 7, 4);
    EXPECT_EQ(Of(800001), Empty());
    ExpectLast(1042005, 250, 50, 50, 1000);
}

// The same pet is used twice. The second use must move it and empty the first slot, so that one
// pet never fills both places.
TEST_F(ItemUseModes, ThePetPartnerWindowMovesAChosenPartnerToTheOtherSlot) {
    Open(500044);
    Put(5, 4, 9211005);
    // The value for cell 4 sits at index 4 * 3 = 12. With 10 there the pet is accepted; the 0
    // written further down brings the box.
    g_MyInfoState.m_anPageValue[4 * 3] = 10;
    ItemUseByWindowMode(9211005, 4, 5);
    EXPECT_EQ(Of(800001), std::make_tuple(9211005, 5, 4));
    ItemUseByWindowMode(9211005, 4, 5);
    EXPECT_EQ(Of(800002), std::make_tuple(9211005, 5, 4));
    EXPECT_EQ(Of(800001), Empty());
    // A pet without time left is refused with a box.
    g_MyInfoState.m_anPageValue[4 * 3] = 0;
    ItemUseByWindowMode(9211005, 4, 5);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
}

// The first slot depends on the third mode's level and the second slot on the second mode's, so
// each row can switch one slot off without the other.
TEST_F(ItemUseModes, APetPartnersOnlyInTheModesItsRecordLevelsEnable) {
    // The record's least levels of its second and third mode let it be the second and the first
    // partner; 0 means the pet has no such mode.
    struct Case {
        const char* what;
        int32_t secondMode, thirdMode;
        bool first, second;
    } const cases[] = {
        {"both modes", 5, 7, true, true},
        {"no third mode: never the first partner", 5, 0, false, true},
        {"no second mode: never the second partner", 0, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::PetRow row;
        row.id = 9210031;
        // Fields f and g of the row hold the least levels of the second and the third mode.
        row.f = c.secondMode, row.g = c.thirdMode;
        ASSERT_TRUE(fixture::LoadPetRows({row}));
        for (int s = 800001; s <= 800003; ++s) S(s)->SetSlot(-1, -1, -1);
        fixture::ResetMessageBox();
        Open(500044);
        Put(5, 4, 9210031);
        ItemUseByWindowMode(9210031, 4, 5);
        EXPECT_EQ(Of(800001), c.first ? std::make_tuple(9210031, 5, 4) : Empty());
        EXPECT_EQ(fixture::MessageBoxShows(31102), !c.first);
        // A dummy in the first slot makes the next use aim at the second one, whether or not the
        // first pet was accepted.
        S(800001)->SetSlot(1, 1, 1);
        // Another cell than the first pet's, so a match on index 5 can only come from this use.
        Put(5, 5, 9210031);
        fixture::ResetMessageBox();
        ItemUseByWindowMode(9210031, 5, 5);
        EXPECT_EQ(Of(800002), c.second ? std::make_tuple(9210031, 5, 5) : Empty());
        EXPECT_EQ(fixture::MessageBoxShows(31102), !c.second);
    }
    // Without a record the pet is not taken, and no box is shown.
    ASSERT_TRUE(fixture::LoadPetRows({}));
    for (int s = 800001; s <= 800003; ++s) S(s)->SetSlot(-1, -1, -1);
    fixture::ResetMessageBox();
    ItemUseByWindowMode(9210031, 4, 5);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_FALSE(fixture::MessageBoxShows(31102));
}

// Both pets get the same value at offset 44 and differ in field d of their records, 2 against 1,
// so the refusal can be put down to that field.
TEST_F(ItemUseModes, APetWhoseRecordStateIsTwoIsRefusedByThePairWindow) {
    fixture::PetRow row;
    row.id = 9210041;
    row.d = 2;
    fixture::PetRow other = row;
    other.id = 9210051;
    other.d = 1;
    ASSERT_TRUE(fixture::LoadPetRows({row, other}));
    Open(500005);
    SetAt<int32_t>(Put(5, 3, 9210041), 44, 1);
    ItemUseByWindowMode(9210041, 3, 5);
    EXPECT_EQ(Of(800001), Empty());
    ExpectLast(1113009, 255, 50, 50, 1600);
    // Cleared so that the line count at the end speaks for the second pet alone.
    g_SystemMsg = CSystemMsg();
    SetAt<int32_t>(Put(5, 4, 9210051), 44, 1);
    ItemUseByWindowMode(9210051, 4, 5);
    EXPECT_EQ(Of(800001), std::make_tuple(9210051, 5, 4));
    EXPECT_EQ(Lines(), 0);
}

// The same pet is refused in two ways: mode 500033 writes a message line and drops the held item,
// while mode 500025 shows a box and keeps it.
TEST_F(ItemUseModes, PetWindowsRefuseSpentAndEquipmentPets) {
    Open(500033);
    Put(5, 2, 9231011);
    g_HeldItem.Set(9231011, 5, 2);
    ItemUseByWindowMode(9231011, 2, 5);
    EXPECT_EQ(Of(800001), Empty());
    ExpectLast(1113022, 255, 50, 50, 1600);
    EXPECT_EQ(g_HeldItem.nItemID, -1);

    Open(500025);
    // Set again because the refusal in the first mode has reset it.
    g_HeldItem.Set(9231011, 5, 2);
    ItemUseByWindowMode(9231011, 2, 5);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113017));
    EXPECT_EQ(g_HeldItem.nItemID, 9231011) << "the held item is left for the caller";
}

TEST_F(ItemUseModes, CatalystsShowTheirFeeOrArePlacedWithoutOne) {
    Open(500009);
    Put(2, 3, 8510071);
    // Page 2, cell 3, the record Put has just filled. Its value at offset 36 equals the 50 in the
    // catalyst record loaded next.
    SetAt<int16_t>(g_MyInfoState.m_aInven[1][3], 36, 50);
    ASSERT_TRUE(fixture::LoadCatalystRecords({{8510071, 50}, {8510072, 0}}));
    ItemUseByWindowMode(8510071, 3, 2);
    EXPECT_EQ(Of(800001), std::make_tuple(8510071, 2, 3));
    // The fee is written with a thousands separator and put into the text "fee %s".
    EXPECT_EQ(StaticText(800013), u"fee 13,000");

    // A catalyst outside the fee table places nothing.
    S(800001)->SetSlot(-1, -1, -1);
    Put(2, 4, 8510072);
    ItemUseByWindowMode(8510072, 4, 2);
    EXPECT_EQ(Of(800001), Empty());

    // With an item waiting for its second choice the catalyst goes in without a fee.
    m_window->GetStatic(800013)->SetText(u"");
    // The pending item changes the rule: 8510072, refused just above, is now placed. The static
    // was emptied first, so the empty text shows that no fee was written.
    g_PendingUseItem.Set(8844011, 3, 0);
    Put(2, 5, 8510072);
    ItemUseByWindowMode(8510072, 5, 2);
    EXPECT_EQ(Of(800001), std::make_tuple(8510072, 2, 5));
    EXPECT_EQ(StaticText(800013), u"");
}

// Walks through the source's conditions in turn: a record value of 0 is refused with one notice,
// an item with no points with another, and 10 points under a record of 40 are taken. The second
// slot is then tried at its limit.
TEST_F(ItemUseModes, PointsMoveOnlyBetweenCatalystsThatHaveRoom) {
    Open(500007);
    Put(2, 1, 8510031);
    ASSERT_TRUE(fixture::LoadCatalystRecords({{8510031, 0}}));
    ItemUseByWindowMode(8510031, 1, 2);
    ExpectLast(1081016, 255, 50, 50, 1600);
    EXPECT_EQ(Of(800001), Empty());

    ASSERT_TRUE(fixture::LoadCatalystRecords({{8510031, 40}}));
    ItemUseByWindowMode(8510031, 1, 2);
    ExpectLast(1010019, 255, 255, 50, 1600);
    SetAt<int16_t>(g_MyInfoState.m_aInven[1][1], 36, 10);
    ItemUseByWindowMode(8510031, 1, 2);
    EXPECT_EQ(Of(800001), std::make_tuple(8510031, 2, 1));
    // The target must have room below its maximum.
    Put(2, 2, 8510031);
    // 40 of 40 leaves no room and is refused; 39 of 40 leaves room for one point and is taken.
    SetAt<int16_t>(g_MyInfoState.m_aInven[1][2], 36, 40);
    ItemUseByWindowMode(8510031, 2, 2);
    EXPECT_EQ(Of(800002), Empty());
    SetAt<int16_t>(g_MyInfoState.m_aInven[1][2], 36, 39);
    ItemUseByWindowMode(8510031, 2, 2);
    EXPECT_EQ(Of(800002), std::make_tuple(8510031, 2, 2));
}

// The byte at offset 23 is 2. Mode 500052 refuses that item and mode 500053 takes it, storing page
// 1 and cell 6 in the two source globals.
TEST_F(ItemUseModes, TierWindowsTakeOnlyTheirTierAndRememberTheSource) {
    Put(1, 6, 8010011);
    SetAt<uint8_t>(g_MyInfoState.m_aInven[0][6], 23, 2);
    Open(500052);
    ItemUseByWindowMode(8010011, 6, 1);
    EXPECT_EQ(Of(800001), Empty());
    ExpectLast(1074449, 250, 50, 50, 1000);
    Open(500053);
    ItemUseByWindowMode(8010011, 6, 1);
    EXPECT_EQ(Of(800001), std::make_tuple(8010011, 1, 6));
    EXPECT_EQ(g_nTierSourcePage, 1);
    EXPECT_EQ(g_nTierSourceSlot, 6);
}

TEST_F(ItemUseModes, SingleItemWindowsPlaceTheirItemOrSayWhy) {
    struct Case {
        int mode;
        int32_t id;
        int page;
        bool placed;
        int notice;
    };
    // Item 9232111 used from page 0 is passed over without a word, but from page 5 it is refused
    // with a notice. Modes 500059 and 500079 each get one item they take and one they turn down.
    const Case cases[] = {
        {500038, 9232111, 0, false, 0},       {500038, 9232112, 5, false, 1140093},
        {500038, 9232111, 5, false, 1140094}, {500059, 7991011, 1, true, 0},
        {500059, 7000001, 1, false, 1074145}, {500079, 7519007, 2, true, 0},
        {500079, 7519013, 2, false, 1146267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        S(800001)->SetSlot(-1, -1, -1);
        g_SystemMsg = CSystemMsg();
        // Page 0 would make Put write into the worn equipment, so that case is called without a
        // record.
        if (c.page > 0) Put(c.page, 2, c.id);
        Open(c.mode);
        ItemUseByWindowMode(c.id, 2, c.page);
        EXPECT_EQ(Of(800001), c.placed ? std::make_tuple(int(c.id), c.page, 2) : Empty());
        if (c.notice) ExpectLast(c.notice, 250, 50, 50, 1000);
        else EXPECT_EQ(Lines(), 0);
    }
}

}  // namespace
