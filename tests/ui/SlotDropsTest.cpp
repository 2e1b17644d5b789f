// The equipment and feature windows' slots taking the held item by a left click: which items
// each slot shows, the refusals with their boxes and notices, and what the hand holds after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStage.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/ItemServiceTables.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/SideWindowItems.h"
#include "ui/SlotMouseFeatureDrops.h"

namespace {

using Ref = std::tuple<int, int, int>;
// The common empty value for both sides of a drop: Of() returns it for a cleared slot and Hand()
// for an empty hand, so one comparison checks id, page and index together.
const Ref kEmpty{-1, -1, -1};

// Writes a field of the item record by its byte offset. The type T decides how many bytes change,
// so callers name it explicitly, and offset plus sizeof T must stay inside the record. The memcpy
// avoids an unaligned or wrongly typed store.
template <class T>
void SetAt(_ITEM_INFO& r, size_t offset, T v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
}

// The level and the group value are what the refining, parcel and look tests depend on; a group of
// 0 means the piece belongs to no group.
ItemRec8010000 Armour(int32_t id, int level, int32_t group) {
    ItemRec8010000 r = fixture::MakeItem<ItemRec8010000>(id);
    r.level = static_cast<uint8_t>(level);
    r.baseValue = group;
    r.classFlag = 1;  // tradable
    return r;
}

// Each test builds windows with Window(), fills inventory cells with Put(), clicks with Drop(),
// and then compares the slot, the hand and the message box through Of(), Hand() and Boxed().
class SlotDrops : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // The player state, message box, notices, hand, refine flags and similar-item list are
        // globals, so they are reset before the item table is loaded and any window is made.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        g_HeldItem.Reset();
        g_bRefineClassA = g_bRefineClassB = 0;
        g_SimilarItemList.Clear();
        fixture::ItemFileWriter w;
        // The pieces differ in one respect each from 8020011 (level 40, group 9): 8020021 is one
        // level higher, 8020031 is level 29, and 8020041 has no group. A change to these numbers
        // shifts the refining and look tests together.
        for (auto r : {Armour(8020011, 40, 9), Armour(8020021, 41, 9), Armour(8020031, 29, 9), Armour(8020041, 40, 0),
                       Armour(8030011, 40, 0), Armour(8010011, 40, 0)})
            w.items.cat1.Append(r);
        ItemRec8510000 charge = fixture::MakeItem<ItemRec8510000>(8510011);
        // The first d1 value is the maximum charge, 100 here; the second charge item below is left
        // without one.
        charge.d1[0] = 100;
        w.items.cat15.Append(charge);
        ItemRec8510000 empty = fixture::MakeItem<ItemRec8510000>(8510021);
        w.items.cat15.Append(empty);
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        CGUIDialog* box = MakeDialog(33000, 300, 300, 200, 100);
        // The box starts hidden because the parcel slot takes nothing while it is visible.
        box->SetVisible(false);
        ASSERT_TRUE(box->AddStatic(33001, 10, 10, nullptr, 0, true, &m_countText));
        ASSERT_TRUE(box->AddIMEEditBox(33002, u"", 10, 80, 10, 30, 80, 20, true, &m_countEdit));
        ASSERT_TRUE(box->AddButton(33003, 10, 60, nullptr, 0, true, &m_countOk));
        m_countBox = box;
    }
    void TearDown() override {
        // Loading a file with no items empties the global item table, so later tests do not see
        // these records.
        const std::vector<uint8_t> none = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(none.data(), none.size());
        g_HeldItem.Reset();
        g_bRefineClassA = g_bRefineClassB = 0;
        fixture::ResetMessageBox();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // A window with its slots (the first given 10 pixels in, the others 40 apart).
    CGUIDialog* Window(int id, std::initializer_list<int> slots, std::initializer_list<int> statics = {}) {
        CGUIDialog* d = MakeDialog(id, 100, 100, 300, 200);
        int x = 10;
        for (int s : slots) {
            EXPECT_TRUE(d->AddSlot(s, x, 10, 0, 34, 34, true));
            // Slots start out cleared, so a refusal can be checked as kEmpty.
            d->GetSlot(s)->SetSlot(-1, -1, -1);
            x += 40;
        }
        for (int s : statics) EXPECT_TRUE(d->AddStatic(s, 0, 60, nullptr, 0, true));
        d->SetVisible(true);
        return d;
    }
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        // Page 0 is the worn equipment; the others are counted from 1, so Put(3, 2, ...) fills
        // m_aInven[2][2]. The cell is reset first, which drops flags and SetAt values left by an
        // earlier step, and the reference returned lets the caller add its own.
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    static void Drop(CGUIDialog* d, int slotId, int32_t id, int page, int slot) {
        // The hand is filled directly, without a pick-up click, so the named cell need not hold
        // the item. Tests that depend on the item's record call Put() first. Message 513 is the
        // left click.
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        d->GetSlot(slotId)->HandleMouse(513, 5, 5, 0, 0);
    }
    static Ref Of(CGUIDialog* d, int id) {
        const CGUISlot* s = d->GetSlot(id);
        return {s->m_nShownId, s->m_nSourcePage, s->m_nSourceIndex};
    }
    static Ref Hand() {
        // The hand keeps page and slot as bytes, where -1 is stored as 0xFF; mapping them back
        // makes an empty hand equal to kEmpty.
        return {g_HeldItem.nItemID, g_HeldItem.nPage == 0xFF ? -1 : g_HeldItem.nPage,
                g_HeldItem.nSlot == 0xFF ? -1 : g_HeldItem.nSlot};
    }
    // The text is read only while the box is shown, so a hidden box cannot satisfy a check for a
    // message.
    static std::u16string Boxed() { return fixture::MessageBoxShown() ? fixture::MessageBoxText() : u""; }
    static std::u16string Text(int id) { return fixture::NumberedText(id); }
    std::u16string EditText() const {
        char16_t t[32] = {};
        m_countEdit->GetText(t);
        return t;
    }

    // Each listed id gets a text of its own, so comparing texts shows which message was chosen.
    // The ids the tests compare against are all in this list. As a member it is in place before
    // SetUp and lasts until after TearDown.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1083042, 1083045, 1060086, 1060087, 1075006, 1130095,
                                                              1045018, 1074331, 1074608, 1074308, 1073012, 1074251}),
                                      {}};
    CGUIDialog* m_countBox = nullptr;
    CGUIStatic* m_countText = nullptr;
    CGUIIMEEditBox* m_countEdit = nullptr;
    CGUIButton* m_countOk = nullptr;
};

TEST_F(SlotDrops, TheSingleEquipmentSlotsTakeTheirClasses) {
    struct Case {
        int dialog, slot;
        int32_t id;
        int page;
        bool flag30;
        bool taken;
    };
    // The class alone does not decide: slot 70206 takes 8010001 but not 8010016, and 8110015 but
    // not 8110017. Slot 70440 refuses 8010001 without the flag and takes it with the flag, yet the
    // flag does not help 8000002 or 8000006.
    const Case cases[] = {
        {70200, 70206, 8090011, 1, false, false},  {70200, 70206, 8010016, 1, false, false},
        {70200, 70206, 8010018, 1, false, false},  {70200, 70206, 8010001, 1, false, true},
        {70200, 70206, 8000002, 1, false, true},   {70200, 70206, 8110017, 1, false, false},
        {70200, 70206, 8110015, 1, false, true},   {70200, 70206, 8211011, 2, false, true},
        {70200, 70206, 8211016, 2, false, false},  {70200, 70206, 7520000, 2, false, true},
        {70210, 70216, 8211011, 2, false, false},  {70210, 70216, 9510001, 1, false, true},
        {70409, 70412, 8610011, 2, false, true},   {70409, 70412, 8800001, 3, false, false},
        {70434, 70440, 8000002, 1, true, false},   {70434, 70440, 8010001, 1, false, false},
        {70434, 70440, 8010001, 1, true, true},    {70434, 70440, 8000006, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CGUIDialog* d = Window(c.dialog, {c.slot});
        _ITEM_INFO& r = Put(c.page, 3, c.id);
        // The flag is the byte at offset 30, written after Put() has reset the cell.
        SetAt<uint8_t>(r, 30, c.flag30 ? 1 : 0);
        Drop(d, c.slot, c.id, c.page, 3);
        EXPECT_EQ(Of(d, c.slot), c.taken ? Ref(c.id, c.page, 3) : kEmpty);
        EXPECT_EQ(Hand(), c.taken ? kEmpty : Ref(c.id, c.page, 3)) << "a refusal here is silent and keeps the hand";
        d->SetVisible(false);
    }
}

TEST_F(SlotDrops, TheRefiningSlotsCheckTheArmourAndCompareLevels) {
    // One material row: 8800502 stands in its second material column, which belongs to slot 71692
    // and not to 71691.
    fixture::ScopedItemServiceTables tables({{1, 8800501, 8800502}}, {});
    ASSERT_TRUE(tables.Loaded());
    CGUIDialog* d = Window(71687, {71689, 71690, 71691, 71692});
    // Level 29 and a group value of 0 are refused, the hand emptied all the same.
    for (int32_t refused : {8020031, 8020041}) {
        // 8020031 fails by its level, 8020041 by its group although its level is 40.
        Put(1, 0, refused);
        Drop(d, 71689, refused, 1, 0);
        EXPECT_EQ(Of(d, 71689), kEmpty) << refused;
        EXPECT_EQ(Hand(), kEmpty) << refused;
    }
    EXPECT_EQ(g_bRefineClassA, 0);
    // A bound or upgraded piece is refused too.
    _ITEM_INFO& graded = Put(1, 1, 8020011);
    // A 2 in the byte at offset 4 is the sole difference from the piece accepted below; the second
    // Put() removes it again.
    SetAt<uint8_t>(graded, 4, 2);
    Drop(d, 71689, 8020011, 1, 1);
    EXPECT_EQ(Of(d, 71689), kEmpty);
    Put(1, 1, 8020011);
    // The second slot is filled by hand so that the click on the first has something to empty.
    d->GetSlot(71690)->SetSlot(8020011, 1, 9);
    Drop(d, 71689, 8020011, 1, 1);
    EXPECT_EQ(Of(d, 71689), Ref(8020011, 1, 1));
    EXPECT_EQ(g_bRefineClassA, 1);
    EXPECT_EQ(Of(d, 71690), kEmpty) << "every click on the first slot empties the second";
    // Level 41 against the level 40 piece in the first slot brings up the box for unequal levels.
    Put(1, 2, 8020021);
    Drop(d, 71690, 8020021, 1, 2);
    EXPECT_EQ(Boxed(), Text(1083042));
    EXPECT_EQ(Hand(), kEmpty);
    fixture::ResetMessageBox();
    // No Put() backs this drop, and it gets a different box from the level mismatch.
    Drop(d, 71690, 8110011, 1, 4);
    EXPECT_EQ(Boxed(), Text(1083045));
    // The materials by their table columns.
    Drop(d, 71691, 8800502, 3, 0);
    EXPECT_EQ(Of(d, 71691), kEmpty);
    // A wrong material stays in the hand, unlike refused armour, which leaves the hand empty.
    EXPECT_EQ(Hand(), Ref(8800502, 3, 0));
    Drop(d, 71692, 8800502, 3, 0);
    EXPECT_EQ(Of(d, 71692), Ref(8800502, 3, 0));
    EXPECT_EQ(Hand(), kEmpty);
}

TEST_F(SlotDrops, AChargeItemGoesInOnlyFullyCharged) {
    struct Case {
        int32_t id;
        int16_t charge;
        int box;  // 0: taken
    };
    // The charge must equal the maximum exactly: 99 and 101 are both refused against 100. For
    // 8510021 the charge of 0 equals the maximum of 0 and is still refused. 8510099 is not in the
    // item table and gets the other box.
    const Case cases[] = {{8510011, 100, 0}, {8510011, 99, 1060087}, {8510011, 101, 1060087},
                          {8510021, 0, 1060087}, {8510099, 100, 1060086}};
    for (const Case& c : cases) {
        // Id and charge are joined into one number, 8510011099 for the second case; that is beyond
        // 32 bits, hence the LL.
        SCOPED_TRACE(c.id * 1000LL + c.charge);
        fixture::ResetMessageBox();
        CGUIDialog* d = Window(70000, {71992, 71997});
        _ITEM_INFO& r = Put(2, 5, c.id);
        // The current charge is the 16-bit value at offset 36.
        SetAt<int16_t>(r, 36, c.charge);
        Drop(d, 71997, c.id, 2, 5);
        EXPECT_EQ(Of(d, 71997), c.box ? kEmpty : Ref(c.id, 2, 5));
        EXPECT_EQ(Boxed(), c.box ? Text(c.box) : u"") << "a maximum of 0 counts as not full";
        EXPECT_EQ(Hand(), kEmpty);
        d->SetVisible(false);
    }
}

TEST_F(SlotDrops, TheGrowthSlotSkipsRowsWithoutAFirstCount) {
    // Both rows are for 8030011. The first, with 500, has a first count of 0 and is passed over;
    // the second, with 750 and counts 3 and 1, is the one whose amount the static shows.
    fixture::ScopedItemServiceTables tables(
        {}, {{1, 8030011, 500, {8800601, 0, 0, 0}, {0, 0, 0, 0}}, {2, 8030011, 750, {8800601, 8800602, 0, 0}, {3, 1, 0, 0}}});
    ASSERT_TRUE(tables.Loaded());
    CGUIDialog* d = Window(75041, {75042, 75045, 75046, 75047, 75048}, {75044, 75049});
    // Two of 8800601 are held where the row asks for three, and Put() adds no 8800602; both
    // material slots end up with source page 90.
    Put(3, 0, 8800601, 2);
    Put(1, 4, 8030011);
    Drop(d, 75042, 8030011, 1, 4);
    EXPECT_EQ(Of(d, 75042), Ref(8030011, 1, 4));
    EXPECT_EQ(std::u16string(d->GetStatic(75049)->GetText()), u"750");
    EXPECT_EQ(d->GetSlot(75045)->m_nSourcePage, 90);
    EXPECT_EQ(d->GetSlot(75046)->m_nSourcePage, 90);
    EXPECT_EQ(Hand(), kEmpty);
    // A filled slot takes nothing and keeps the hand.
    Drop(d, 75042, 8010011, 1, 5);
    EXPECT_EQ(Of(d, 75042), Ref(8030011, 1, 4));
    EXPECT_EQ(Hand(), Ref(8010011, 1, 5));
}

TEST_F(SlotDrops, TheParcelSlotRefusesLockedAndBusyItemsAndCountsStacks) {
    CGUIDialog* d = Window(15302, {15305}, {15308});
    _ITEM_INFO& locked = Put(3, 0, 8800101, 4);
    // The lock is the 32-bit value at offset 172. The byFlag set next matches the items accepted
    // further down, so the lock is what makes the difference.
    SetAt<int32_t>(locked, 172, 1);
    g_MyInfoState.m_aInven[2][0].byFlag = 1;
    Drop(d, 15305, 8800101, 3, 0);
    EXPECT_EQ(Boxed(), Text(1075006));
    EXPECT_EQ(Hand(), kEmpty);
    fixture::ResetMessageBox();
    _ITEM_INFO& busy = Put(3, 1, 8800101, 4);
    // The busy state is the 16-bit value at offset 52. This refusal keeps the item in the hand,
    // while the locked one empties it.
    SetAt<int16_t>(busy, 52, 1);
    Drop(d, 15305, 8800101, 3, 1);
    EXPECT_EQ(Boxed(), Text(1130095));
    EXPECT_EQ(Hand(), Ref(8800101, 3, 1));
    fixture::ResetMessageBox();
    // A stack on page 3 asks its count, prefilled; the hand stays until the box answers.
    _ITEM_INFO& stack = Put(3, 2, 8800101, 17);
    stack.byFlag = 1;
    Drop(d, 15305, 8800101, 3, 2);
    EXPECT_TRUE(m_countBox->IsVisible());
    // The OK button carries 11 when this slot opens the shared count box and 14 when the exchange
    // slot does.
    EXPECT_EQ(m_countOk->m_nKeptValue, 11);
    EXPECT_EQ(std::u16string(m_countText->GetText()), Text(1045018));
    EXPECT_EQ(EditText(), u"17");
    EXPECT_EQ(Hand(), Ref(8800101, 3, 2));
    EXPECT_EQ(Of(d, 15305), kEmpty);
    // While the count box is up the slot takes nothing; on page 1 the item goes in at once.
    Put(1, 0, 8010011).byFlag = 1;
    Drop(d, 15305, 8010011, 1, 0);
    EXPECT_EQ(Of(d, 15305), kEmpty);
    m_countBox->SetVisible(false);
    // Zeroed first, so the 1 checked below must come from this drop.
    g_nDialog15302Amount = 0;
    Drop(d, 15305, 8010011, 1, 0);
    EXPECT_EQ(Of(d, 15305), Ref(8010011, 1, 0));
    EXPECT_EQ(g_nDialog15302Amount, 1);
    EXPECT_EQ(Hand(), kEmpty);
    // The fee of a page-1 item is its level times 2,000, shown grouped.
    EXPECT_EQ(g_MyStage.m_nOperationFee, 80000);
    EXPECT_EQ(std::u16string(d->GetStatic(15308)->GetText()), u"80,000");
    // The fee is a global that TearDown does not reset.
    g_MyStage.m_nOperationFee = 0;
}

TEST_F(SlotDrops, TheExchangeSlotAsksTheCountOfAStackByItsPage) {
    CGUIDialog* d = Window(70712, {70721});
    for (int page : {3, 5}) {
        SCOPED_TRACE(page);
        // The box is still open from the round before and must be hidden for its visibility to
        // prove anything.
        m_countBox->SetVisible(false);
        const int32_t id = page == 3 ? 8800101 : 7810001;
        Put(page, 6, id, 5).byFlag = 1;
        Drop(d, 70721, id, page, 6);
        EXPECT_TRUE(m_countBox->IsVisible());
        EXPECT_EQ(m_countOk->m_nKeptValue, 14);
        // Both stacks hold 5, but the edit is prefilled with the whole stack on page 3 and with 1
        // on page 5.
        EXPECT_EQ(EditText(), page == 3 ? u"5" : u"1");
        EXPECT_EQ(m_countEdit->m_nByteLimit, 11);
        EXPECT_EQ(m_countEdit->m_nWidthLimit, 88);
        // The window stands at 100 and the slot 10 further in, so the box moves from its initial
        // 300 to 210.
        EXPECT_EQ(m_countBox->m_x, 100 + 10 + 100) << "100 pixels right of the slot";
        EXPECT_EQ(Hand(), Ref(id, page, 6));
    }
    Put(3, 7, 8800101, 1).byFlag = 1;
    // A single piece goes in without a question. The count box is still visible from the last
    // round, so unlike the parcel slot this one is not blocked by it.
    Drop(d, 70721, 8800101, 3, 7);
    EXPECT_EQ(Of(d, 70721), Ref(8800101, 3, 7));
    EXPECT_EQ(d->GetSlot(70721)->m_nCount, 1);
    EXPECT_EQ(Hand(), kEmpty);
}

TEST_F(SlotDrops, TheTicketAndLookSlots) {
    CGUIDialog* ticket = Window(70642, {70661});
    Drop(ticket, 70661, 8980117, 4, 2);
    EXPECT_EQ(Of(ticket, 70661), kEmpty);
    EXPECT_EQ(Hand(), kEmpty);
    // The newest notice is in the last line. This refusal uses a notice, not a box, and still
    // empties the hand.
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]), Text(1074251));
    Drop(ticket, 70661, 8980118, 4, 2);
    EXPECT_EQ(Of(ticket, 70661), Ref(8980118, 4, 2));

    CGUIDialog* look = Window(70928, {70933}, {70934});
    Put(1, 0, 8010011);
    Drop(look, 70933, 8010011, 1, 0);
    EXPECT_EQ(Boxed(), Text(1074331)) << "an item of no group";
    EXPECT_EQ(Hand(), kEmpty);
    Put(1, 1, 8020011);
    Drop(look, 70933, 8020011, 1, 1);
    EXPECT_EQ(Of(look, 70933), Ref(8020011, 1, 1));
    EXPECT_EQ(std::u16string(look->GetStatic(70934)->GetText()), Text(1074608));
    // Group 9 holds 8020021 (level 41), 8020031 (29); 8020011 itself differs from the base 0.
    ASSERT_EQ(g_SimilarItemList.GetCount(), 3);
    EXPECT_EQ(g_SimilarItemList[0], 8020011);
    EXPECT_EQ(g_SimilarItemList[1], 8020021);
    // The same item listed in the player's stall with a state above 0 is refused silently.
    _ITEM_INFO listed;
    listed.Clear();
    listed.nItemID = 8020021;
    // The same offset as the busy state in the parcel test, here on the stall's entry and not on
    // the inventory item.
    SetAt<int16_t>(listed, 52, 1);
    g_MyInfoState.AddShopItem(listed);
    // The slot still shows 8020011 from the accepted drop; it is cleared so that the check for
    // kEmpty proves the refusal.
    look->GetSlot(70933)->SetSlot(-1, -1, -1);
    fixture::ResetMessageBox();
    Put(1, 2, 8020021);
    Drop(look, 70933, 8020021, 1, 2);
    EXPECT_EQ(Of(look, 70933), kEmpty);
    EXPECT_EQ(Hand(), kEmpty);
    EXPECT_EQ(Boxed(), u"");
    // With the stall emptied the same drop succeeds, which shows that the listing alone caused the
    // refusal.
    g_MyInfoState.ClearShopItems();
    Drop(look, 70933, 8020021, 1, 2);
    EXPECT_EQ(Of(look, 70933), Ref(8020021, 1, 2));
}

}  // namespace
