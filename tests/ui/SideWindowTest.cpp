// The side item windows: the combination window by right click and by a click on its slots,
// the similar-item list, the refining window and the growth window, on the windows' own slots.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/ItemServiceTables.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/SideWindow.h"
#include "ui/SideWindowItems.h"
#include "ui/WindowModeItems.h"

namespace {

using Ref = std::tuple<int, int, int>;
// The tests build a side window with the real slot ids, put items into the player's pages and then
// act by right click, by a drop on a slot or by an availability query. Results are read as triples
// of item id, source page and source index, both for a slot and for the hand, and notices are read
// from the last system message line. SetUp loads a small item file whose records carry the modes,
// elements, levels and groups that the rules compare. A right click and a drop follow different
// rules in places, so many tests run both.
const Ref kEmpty{-1, -1, -1};

// The mode is stored in classCode and the element in sexLimit; the combination rules compare these
// two fields. All three families are built through this one template.
template <class R>
R Family(int32_t id, int mode, int element) {
    R r = fixture::MakeItem<R>(id);
    r.classCode = static_cast<uint16_t>(mode);
    r.sexLimit = static_cast<uint8_t>(element);
    return r;
}

// The group goes into baseValue, which the similar-item list searches by, and the level is what
// refining compares. A classFlag of 0 keeps an item from leaving the inventory.
ItemRec8010000 Armour(int32_t id, int level, int32_t group) {
    ItemRec8010000 r = fixture::MakeItem<ItemRec8010000>(id);
    r.level = static_cast<uint8_t>(level);
    r.baseValue = group;
    r.classFlag = id == 8020041 ? 0 : 1;  // 8020041 may not leave the inventory
    return r;
}

class SideWindows : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        // The hand, the similar list and the refine flags are globals that a right click changes,
        // so each test has to begin with them cleared.
        g_HeldItem.Reset();
        g_SimilarItemList.Clear();
        g_bRefineClassA = g_bRefineClassB = 0;
        g_WindowModeList.clear();
        fixture::ItemFileWriter w;
        // F1: mode 1 element 3, mode 2 element 3, mode 0, mode 1 element 4.
        for (auto r : {Family<ItemRec9510000>(9510011, 1, 3), Family<ItemRec9510000>(9510021, 2, 3),
                       Family<ItemRec9510000>(9510031, 0, 3), Family<ItemRec9510000>(9510041, 1, 4)})
            w.items.cat4.Append(r);
        // F2: mode 1 element 2, mode 2, mode 1 element 5.
        for (auto r : {Family<ItemRec8610000>(8610011, 1, 2), Family<ItemRec8610000>(8610021, 2, 2),
                       Family<ItemRec8610000>(8610031, 1, 5)})
            w.items.cat8.Append(r);
        // F3: mode 1 with elements 3, 0 and 4.
        for (auto r : {Family<ItemRec8410000>(8410011, 1, 3), Family<ItemRec8410000>(8410021, 1, 0),
                       Family<ItemRec8410000>(8410031, 1, 4)})
            w.items.cat7.Append(r);
        // One group of armour: its third record is of level 190, and the clicked item comes last.
        for (auto r : {Armour(8010011, 40, 700), Armour(8010021, 50, 700), Armour(8010031, 190, 700),
                       Armour(8010041, 60, 700), Armour(8010051, 40, 700), Armour(8020011, 40, 9),
                       Armour(8020021, 41, 9), Armour(8020031, 40, 9), Armour(8020041, 40, 9),
                       Armour(8030011, 40, 0)})
            w.items.cat1.Append(r);
        // The refining material of the table, which may leave the inventory.
        auto material = fixture::MakeItem<ItemRec8800000>(8800501);
        // Without this flag the material would be greyed by the inventory check before the
        // refining rule is asked.
        material.classFlag = 1;
        w.items.cat11.Append(material);
        // The file is turned into bytes only after all records are appended; the manager then
        // reads it through its normal loading path.
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        // Loading a file without records takes this test's items out of the global manager again.
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_HeldItem.Reset();
        g_SimilarItemList.Clear();
        g_bRefineClassA = g_bRefineClassB = 0;
        fixture::ResetMessageBox();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // Slots stand 40 apart and start empty, so a filled slot later in the test can only come from
    // the action tested or from an explicit SetSlot. The checks are EXPECT and not ASSERT because
    // the function returns a value.
    CGUIDialog* Window(int id, std::initializer_list<int> slots, std::initializer_list<int> statics = {}) {
        CGUIDialog* d = MakeDialog(id, 100, 100, 300, 200);
        int x = 0;
        for (int s : slots) {
            EXPECT_TRUE(d->AddSlot(s, x, 10, 0, 34, 34, true));
            d->GetSlot(s)->SetSlot(-1, -1, -1);
            x += 40;
        }
        for (int s : statics) EXPECT_TRUE(d->AddStatic(s, 0, 60, nullptr, 0, true));
        d->SetVisible(true);
        return d;
    }
    // One combination window per test, its slots emptied at each call.
    CGUIDialog* Combination() {
        // The dialog is built once and reused. Loops hide it at the end of a case, so each call
        // empties the four slots and shows it again.
        if (!m_combination) m_combination = Window(70385, {70393, 70394, 70395, 70396});
        for (int id = 70393; id <= 70396; ++id) m_combination->GetSlot(id)->SetSlot(-1, -1, -1);
        m_combination->SetVisible(true);
        return m_combination;
    }
    CGUIDialog* m_combination = nullptr;
    // Page 0 is the worn equipment and pages from 1 on are the inventory, so page 2, slot 1 lands
    // in m_aInven[1][1]. The cell is cleared first, and the reference lets a caller set further
    // fields.
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    // An inventory right click as the grid makes it: the cell held, the rule, the hand emptied.
    static void RightClick(int32_t id, int page, int slot) {
        // The rule takes the slot before the page, while Put and the hand take the page first;
        // mixing them up compiles without complaint.
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        ItemUseByWindowMode(id, slot, page);
    }
    // A click on a window's slot with the cell held.
    static void Drop(CGUIDialog* d, int slotId, int32_t id, int page, int slot) {
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        d->GetSlot(slotId)->HandleMouse(513, 5, 5, 0, 0);
    }
    // The triple lets one comparison cover both the item and the cell it came from; an empty slot
    // equals kEmpty.
    static Ref Of(CGUIDialog* d, int id) {
        const CGUISlot* s = d->GetSlot(id);
        return {s->m_nShownId, s->m_nSourcePage, s->m_nSourceIndex};
    }
    // The page and slot of the hand are bytes, so their empty value 0xFF is turned into -1 to make
    // an emptied hand equal kEmpty. A hand zeroed by a placement reads 0, 0, 0 instead, and the
    // tests keep the two apart.
    static Ref Hand() { return {g_HeldItem.nItemID, g_HeldItem.nPage == 0xFF ? -1 : g_HeldItem.nPage, g_HeldItem.nSlot == 0xFF ? -1 : g_HeldItem.nSlot}; }
    // Gives the id of the newest line, 0 when that line is empty and -1 for a text not in kTexts.
    // A new notice must be added to that list before a test can expect it.
    static int LastText() {
        const int last = CSystemMsg::kLines - 1;
        const std::u16string t = g_SystemMsg.m_aszText[last];
        for (int id : kTexts)
            if (t == fixture::NumberedText(id)) return id;
        return t.empty() ? 0 : -1;
    }
    // The refusal notices are judged by colour 255, 50, 50 and a life of 1600, all on the newest
    // line.
    static bool LastIsRed() {
        const int last = CSystemMsg::kLines - 1;
        return g_SystemMsg.m_anRed[last] == 255 && g_SystemMsg.m_anGreen[last] == 50 && g_SystemMsg.m_anBlue[last] == 50 &&
               g_SystemMsg.m_anLife[last] == 1600;
    }
    // Empties the message lines, so that a notice from an earlier step cannot pass for the result
    // of the next one.
    static void Silence() { g_SystemMsg = CSystemMsg(); }
    // What the availability trial must leave: no notice, no box, the hand as it was.
    static void ExpectNothingShown(const Ref& hand) {
        EXPECT_EQ(LastText(), 0);
        EXPECT_FALSE(fixture::MessageBoxShown());
        EXPECT_EQ(Hand(), hand);
    }

    // One list serves both sides: the text tables are filled from it, and LastText searches it to
    // turn a text back into its id.
    static constexpr int kTexts[] = {1074398, 1074399, 1080127, 1080130, 1131016, 1130034, 1074097, 11080101, 1073060,
                                     1074400, 1074608, 1083042, 1083045, 1060086, 1060087};
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts(std::vector<int32_t>(std::begin(kTexts), std::end(kTexts))), {}};
};

TEST_F(SideWindows, TheModeTestComesBeforeTheComparisonByClickAndByDrop) {
    // An F2 first item of mode 1, then an F2 of mode 2: refused and the hand dropped.
    CGUIDialog* d = Combination();
    // Both items have element 2 and differ only in mode, 1 against 2. The answer is still the
    // general refusal 1080130 and no comparison notice, so the mode is judged first.
    Put(2, 0, 8610011), Put(2, 1, 8610021);
    RightClick(8610011, 2, 0);
    // The second click only means something once the first slot is filled; otherwise the item
    // would be tried as the first one.
    ASSERT_EQ(Of(d, 70393), Ref(8610011, 2, 0));
    RightClick(8610021, 2, 1);
    EXPECT_EQ(LastText(), 1080130);
    EXPECT_TRUE(LastIsRed());
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(Of(d, 70395), kEmpty);

    Silence();
    Drop(d, 70395, 8610021, 2, 1);
    EXPECT_EQ(LastText(), 1080130);
    EXPECT_EQ(Hand(), kEmpty) << "the drop empties the hand too";
    EXPECT_EQ(Of(d, 70395), kEmpty);
}

TEST_F(SideWindows, AnotherFamilyIsRefusedWithItsNoticeAndNothingMoves) {
    struct Case {
        int32_t first;
        int firstPage;
        int32_t clicked;
        int page;
        int notice;
    };
    // All six ordered pairs of two different families. The notice depends on the first item:
    // 1074398 when it is F1, 1074399 when it is F2 or F3.
    const Case cases[] = {
        {8410011, 2, 9510011, 1, 1074399}, {8410011, 2, 8610011, 2, 1074399}, {8610011, 2, 9510011, 1, 1074399},
        {8610011, 2, 8410011, 2, 1074399}, {9510011, 1, 8610011, 2, 1074398}, {9510011, 1, 8410011, 2, 1074398},
    };
    for (const Case& c : cases) {
        // The trace number needs 64 bits, since 8410011 times 100000 does not fit in 32.
        SCOPED_TRACE(c.first * 100000LL + c.clicked);
        for (bool byDrop : {false, true}) {
            CGUIDialog* d = Combination();
            // The first item is set directly, with source index 5, so it cannot be mistaken for
            // the clicked cell, which has index 0.
            d->GetSlot(70393)->SetSlot(c.first, c.firstPage, 5);
            Put(c.page, 0, c.clicked);
            Silence();
            if (byDrop) Drop(d, 70395, c.clicked, c.page, 0);
            else RightClick(c.clicked, c.page, 0);
            EXPECT_EQ(LastText(), c.notice) << byDrop;
            EXPECT_EQ(Of(d, 70395), kEmpty) << byDrop;
            if (byDrop) EXPECT_EQ(Hand(), Ref(c.clicked, c.page, 0)) << "a drop's family notice keeps the hand";
            d->SetVisible(false);
        }
    }
}

TEST_F(SideWindows, ACatalystOfAnotherFamilyKeepsTheFamilyItemOut) {
    CGUIDialog* d = Combination();
    // This catalyst does not belong to F1. With it in place both ways of adding the F1 item fail
    // without a notice, and the drop leaves the hand full.
    d->GetSlot(70394)->SetSlot(8844110, 3, 0);
    Put(1, 0, 9510011);
    RightClick(9510011, 1, 0);
    EXPECT_EQ(Of(d, 70393), kEmpty);
    Drop(d, 70393, 9510011, 1, 0);
    EXPECT_EQ(Of(d, 70393), kEmpty);
    EXPECT_EQ(Hand(), Ref(9510011, 1, 0));
    EXPECT_EQ(LastText(), 0);
    // Its own catalyst lets it in.
    d->GetSlot(70394)->SetSlot(8844016, 3, 0);
    Drop(d, 70393, 9510011, 1, 0);
    EXPECT_EQ(Of(d, 70393), Ref(9510011, 1, 0));
    // A placement leaves 0 in all three fields, unlike the refusals, which leave the hand at -1.
    EXPECT_EQ(Hand(), Ref(0, 0, 0)) << "placing zeroes the hand";
}

TEST_F(SideWindows, TheSecondItemIsComparedByModeAndElement) {
    struct Case {
        const char* name;
        int32_t first;
        int32_t second;
        int notice;        // 0: placed
        bool clickEmpties;  // the right click's refusal empties 70395
    };
    // The elements decide most cases: 8610031 has 5 against 2 and is refused, while 8410021 has 0
    // and goes with the 3 of 8410011. For F1 the mode is compared too, so 9510021 with mode 2
    // against mode 1 gets its own notice, 1131016, although both have element 3.
    const Case cases[] = {
        {"F2 element mismatch", 8610011, 8610031, 1074097, false},
        {"F3 element mismatch", 8410011, 8410031, 1074097, true},
        {"F3 element 0 matches any", 8410011, 8410021, 0, false},
        {"F1 mode 2 against mode 1", 9510011, 9510021, 1131016, true},
        {"F1 element mismatch", 9510011, 9510041, 1074097, false},
        {"F1 equal", 9510011, 9510011, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // F1 items lie on page 1, the other two families on page 2.
        const int page = sidewin::FamilyOf(c.first) == sidewin::kF1 ? 1 : 2;
        CGUIDialog* d = Combination();
        d->GetSlot(70393)->SetSlot(c.first, page, 0);
        // The result slot is filled beforehand, so that a placement can be seen to empty it.
        d->GetSlot(70396)->SetSlot(8800001, 3, 9);
        // The second slot shows something until a refusal that empties it.
        d->GetSlot(70395)->SetSlot(8800002, -1, -1);
        // Slot 4 keeps the second item apart from the first one's cell 0. This matters for the
        // equal pair, where both have the same id and the cell alone tells them apart.
        Put(page, 4, c.second);
        Silence();
        RightClick(c.second, page, 4);
        if (c.notice == 0) {
            EXPECT_EQ(Of(d, 70395), Ref(c.second, page, 4));
            EXPECT_EQ(Of(d, 70396), kEmpty) << "the result is emptied";
        } else {
            EXPECT_EQ(LastText(), c.notice);
            // Some refusals clear the second slot and some leave it, so the marker 8800002 must
            // either be gone or still be there with its -1 source.
            EXPECT_EQ(Of(d, 70395), c.clickEmpties ? kEmpty : Ref(8800002, -1, -1));
        }
        d->SetVisible(false);
    }
}

TEST_F(SideWindows, TheDropComparesWithTheFirstItemAndEmptiesTheClickedSlot) {
    // F1 first of mode 2, a dropped F1 of mode 1: 1130034 and 70395 emptied, the hand kept.
    CGUIDialog* d = Combination();
    d->GetSlot(70393)->SetSlot(9510021, 1, 0);
    // The slot is filled first to show that the refused drop clears it, even though the dropped
    // item never goes in.
    d->GetSlot(70395)->SetSlot(9510041, 1, 7);
    Drop(d, 70395, 9510011, 1, 3);
    // The same mode mismatch that gives 1131016 on a right click gives 1130034 here, with the
    // first item of mode 2 and the dropped one of mode 1.
    EXPECT_EQ(LastText(), 1130034);
    EXPECT_EQ(Of(d, 70395), kEmpty);
    EXPECT_EQ(Hand(), Ref(9510011, 1, 3));
    // The very cell of the first item does nothing.
    Silence();
    // Id, page and index all match what the first slot shows, so this is the same item and not a
    // second copy.
    Drop(d, 70395, 9510021, 1, 0);
    EXPECT_EQ(LastText(), 0);
    EXPECT_EQ(Of(d, 70395), kEmpty);
    // Mode 0: on the first slot a refusal that empties the hand, on the second nothing.
    d->GetSlot(70393)->SetSlot(-1, -1, -1);
    // The first slot is empty now, and the mode 0 item dropped on the second slot is ignored
    // silently with the hand kept. The same item on the first slot brings the notice and empties
    // the hand.
    Drop(d, 70395, 9510031, 1, 2);
    EXPECT_EQ(Hand(), Ref(9510031, 1, 2));
    EXPECT_EQ(LastText(), 0);
    Drop(d, 70393, 9510031, 1, 2);
    EXPECT_EQ(LastText(), 1080130);
    EXPECT_EQ(Hand(), kEmpty);
}

TEST_F(SideWindows, TheSecondOnlyItemAndTheBarredIds) {
    CGUIDialog* d = Combination();
    Put(3, 0, 8849013);
    RightClick(8849013, 3, 0);
    // This item can only be a second item, so as a first one it gets its own notice, 1080127, by
    // either way.
    EXPECT_EQ(LastText(), 1080127);
    Drop(d, 70393, 8849013, 3, 0);
    EXPECT_EQ(LastText(), 1080127);
    EXPECT_EQ(Of(d, 70393), kEmpty);
    // On the second slot it is placed whatever the other slots hold.
    d->GetSlot(70393)->SetSlot(8610011, 2, 0);
    d->GetSlot(70394)->SetSlot(8844110, 3, 1);
    Drop(d, 70395, 8849013, 3, 0);
    EXPECT_EQ(Of(d, 70395), Ref(8849013, 3, 0));
    // SetUp loads no records for these four ids; the refusal has to come even so, and it empties
    // the hand by right click and by drop.
    for (int32_t barred : {9511071, 9518500, 8650001, 8689002}) {
        const int page = sidewin::FamilyOf(barred) == sidewin::kF1 ? 1 : 2;
        CGUIDialog* w = Combination();
        Silence();
        Put(page, 1, barred);
        RightClick(barred, page, 1);
        EXPECT_EQ(LastText(), 1080130) << barred;
        EXPECT_EQ(Hand(), kEmpty) << barred;
        Drop(w, 70393, barred, page, 1);
        EXPECT_EQ(Hand(), kEmpty) << barred;
        EXPECT_EQ(Of(w, 70393), kEmpty) << barred;
        w->SetVisible(false);
    }
}

TEST_F(SideWindows, CatalystsFollowTheFamilyTheItemSlotsName) {
    struct Case {
        int32_t first;
        int32_t catalyst;
        int page;
        bool placed;
    };
    // A first id of 0 means the first slot stays empty, and then both catalysts tried go in.
    // Otherwise the family decides: F1 takes 8844016 but not 8844110, and 8844117 goes with F3 but
    // not with F2.
    const Case cases[] = {
        {9510011, 8844110, 3, false}, {9510011, 8844016, 3, true}, {0, 8844110, 3, true},
        {0, 8844117, 3, true},        {8410011, 8844117, 3, true}, {8610011, 8844117, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100000LL + c.catalyst);
        CGUIDialog* d = Combination();
        // Page 2 is given to the first item whatever its family, and 9510011 still lets its
        // catalyst in.
        if (c.first) d->GetSlot(70393)->SetSlot(c.first, 2, 0);
        Drop(d, 70394, c.catalyst, c.page, 6);
        EXPECT_EQ(Of(d, 70394), c.placed ? Ref(c.catalyst, c.page, 6) : kEmpty);
        d->SetVisible(false);
    }
    // By right click a first item alone keeps every catalyst out.
    CGUIDialog* d = Combination();
    d->GetSlot(70393)->SetSlot(9510011, 1, 0);
    Put(3, 6, 8844016);
    // The drop accepted this very pair of 9510011 and 8844016 above. The right click refuses it
    // and takes the catalyst only once the first slot is empty again.
    RightClick(8844016, 3, 6);
    EXPECT_EQ(Of(d, 70394), kEmpty);
    d->GetSlot(70393)->SetSlot(-1, -1, -1);
    RightClick(8844016, 3, 6);
    EXPECT_EQ(Of(d, 70394), Ref(8844016, 3, 6));
}

TEST_F(SideWindows, TheSimilarListStopsAtItsFirstTopLevelRecord) {
    CGUIDialog* d = Window(70928, {70933}, {70934});
    ASSERT_TRUE(d->AddInvenListBox(70931, 10, 50, 39, 39, 4, 4));
    Put(1, 2, 8010051);
    RightClick(8010051, 1, 2);
    EXPECT_EQ(Of(d, 70933), Ref(8010051, 1, 2));
    EXPECT_EQ(std::u16string(d->GetStatic(70934)->GetText()), fixture::NumberedText(1074608));
    // The group 700 is read in file order: 8010011 at level 40 and 8010021 at 50 are listed, then
    // 8010031 at 190 ends the search. So 8010041 is never reached, although its level is only 60.
    ASSERT_EQ(g_SimilarItemList.GetCount(), 2);
    EXPECT_EQ(g_SimilarItemList[0], 8010011);
    EXPECT_EQ(g_SimilarItemList[1], 8010021);
    // The record's base id is left out in place of the item's own.
    g_MyInfoState.m_aInven[0][2].LookID() = 8010011;
    RightClick(8010051, 1, 2);
    ASSERT_EQ(g_SimilarItemList.GetCount(), 1);
    EXPECT_EQ(g_SimilarItemList[0], 8010021);
    // An item of no group changes nothing.
    Put(1, 3, 8030011);
    // The record has group 0, which counts as no group, so the window keeps the item it already
    // shows.
    RightClick(8030011, 1, 3);
    EXPECT_EQ(Of(d, 70933), Ref(8010051, 1, 2));
}

TEST_F(SideWindows, RefiningTakesTwoEquipmentsOfOneLevelAndTheMaterials) {
    // Each row is a key followed by its two materials. The id 8800501 stands first in one row and
    // second in the other, which the material clicks below depend on.
    fixture::ScopedItemServiceTables tables({{1, 8800501, 8800502}, {2, 8800503, 8800501}}, {});
    ASSERT_TRUE(tables.Loaded());
    CGUIDialog* d = Window(71687, {71689, 71690, 71691, 71692});
    // The levels are 40, 41 and 40: the second item must fail against the first, and the third
    // must pass.
    Put(1, 0, 8020011), Put(1, 1, 8020021), Put(1, 2, 8020031);
    RightClick(8020011, 1, 0);
    EXPECT_EQ(Of(d, 71689), Ref(8020011, 1, 0));
    // Placing the first equipment also sets this global flag, which a mere availability query must
    // not do.
    EXPECT_EQ(g_bRefineClassA, 1);
    RightClick(8020011, 1, 0);
    EXPECT_EQ(Of(d, 71690), kEmpty) << "the first equipment's own cell changes nothing";
    EXPECT_FALSE(fixture::MessageBoxShown());
    // Level 41 against 40 is refused with a message box and not with a system line, and the second
    // slot stays empty.
    RightClick(8020021, 1, 1);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1083042));
    EXPECT_EQ(Of(d, 71690), kEmpty);
    fixture::ResetMessageBox();
    RightClick(8020031, 1, 2);
    EXPECT_EQ(Of(d, 71690), Ref(8020031, 1, 2));
    // Materials by the rows' first and second columns.
    Put(3, 0, 8800501), Put(3, 1, 8800503);
    // One click fills both material slots, because the id is found in the first column of one row
    // and in the second column of the other.
    RightClick(8800501, 3, 0);
    EXPECT_EQ(Of(d, 71691), Ref(8800501, 3, 0));
    EXPECT_EQ(Of(d, 71692), Ref(8800501, 3, 0)) << "the second row names it as its second material";
    // The id is a valid first material of the second row, but its slot is already taken and is not
    // overwritten.
    RightClick(8800503, 3, 1);
    EXPECT_EQ(Of(d, 71691), Ref(8800501, 3, 0)) << "a filled slot keeps its material";
}

TEST_F(SideWindows, GrowthMaterialsShowTheirShortage) {
    // The row holds the item, the price 1250, four materials and their needed counts 3, 3, 1 and
    // 0; the last pair is unused.
    fixture::ScopedItemServiceTables tables({}, {{1, 8030011, 1250, {8800601, 8800602, 8800603, 0}, {3, 3, 1, 0}}});
    ASSERT_TRUE(tables.Loaded());
    CGUIDialog* d = Window(75041, {75042, 75045, 75046, 75047, 75048}, {75044, 75049});
    // The player holds 2, 3 and 1 of the three materials, so only the first is short, by one.
    Put(3, 0, 8800601, 2), Put(3, 1, 8800602, 3), Put(3, 2, 8800603, 1);
    Put(1, 4, 8030011);
    RightClick(8030011, 1, 4);
    EXPECT_EQ(Of(d, 75042), Ref(8030011, 1, 4));
    EXPECT_EQ(std::u16string(d->GetStatic(75044)->GetText()), std::u16string(g_ItemManager.GetName(8030011)));
    EXPECT_EQ(std::u16string(d->GetStatic(75049)->GetText()), u"1250");
    // In these slots m_nSourcePage is no page: it reads 90 when too few are held and 255 when
    // there are enough.
    EXPECT_EQ(d->GetSlot(75045)->m_nSourcePage, 90) << "held 2 times of 3";
    EXPECT_EQ(d->GetSlot(75046)->m_nSourcePage, 255) << "held exactly 3 times";
    // The count shown is the number needed, not the 2 that the player holds.
    EXPECT_EQ(d->GetSlot(75045)->m_nCount, 3);
    EXPECT_EQ(d->GetSlot(75047)->m_nShownId, 8800603);
    // The hand ends at -1 here, not at the zeros that a drop into the combination window leaves.
    EXPECT_EQ(Hand(), kEmpty);
    // While the slot holds an item nothing changes.
    Put(1, 5, 8010011);
    RightClick(8010011, 1, 5);
    EXPECT_EQ(Of(d, 75042), Ref(8030011, 1, 4));
}

TEST_F(SideWindows, OnlyTheFirstVisibleSideWindowTakesTheItem) {
    CGUIDialog* combine = Combination();
    CGUIDialog* refine = Window(71687, {71689, 71690, 71691, 71692});
    Put(1, 0, 8020011);
    // The refining window would accept this equipment, as the second click shows, but the visible
    // combination window comes first and keeps the click from it.
    RightClick(8020011, 1, 0);
    EXPECT_EQ(Of(refine, 71689), kEmpty);
    combine->SetVisible(false);
    RightClick(8020011, 1, 0);
    EXPECT_EQ(Of(refine, 71689), Ref(8020011, 1, 0));
}

TEST_F(SideWindows, CombinationAvailabilityAsksTheRuleWithoutChangingTheWindow) {
    CGUIDialog* d = Combination();
    Put(2, 0, 8610011), Put(2, 1, 8610021), Put(3, 0, 8844110), Put(1, 0, 8410011);
    // The hand is filled on purpose: a query that emptied or zeroed it, as the real action can,
    // would be caught by the check below.
    g_HeldItem.Set(8610011, 2, 0);
    // The arguments are id, slot and page in that order, so this asks about page 2, slot 0.
    EXPECT_TRUE(IsItemUsableInWindowMode(8610011, 0, 2)) << "a first item of mode 1";
    EXPECT_FALSE(IsItemUsableInWindowMode(8610021, 1, 2)) << "mode 2 is refused with a notice";
    EXPECT_TRUE(IsItemUsableInWindowMode(8844110, 0, 3)) << "a catalyst while both slots are empty";
    EXPECT_FALSE(IsItemUsableInWindowMode(8849013, 0, 3)) << "the second-only item first";
    ExpectNothingShown(Ref(8610011, 2, 0));
    for (int id = 70393; id <= 70396; ++id) EXPECT_EQ(Of(d, id), kEmpty) << id;
    // The item would be refused on its own page, yet page 7 lies outside what this window judges.
    EXPECT_FALSE(IsItemRefusedInWindowMode(8610021, 1, 7)) << "another page is never refused";

    // Against a first item: another family is refused, the same family's second item is taken.
    d->GetSlot(70393)->SetSlot(8610011, 2, 0);
    Put(2, 2, 8610031);
    EXPECT_FALSE(IsItemUsableInWindowMode(8410011, 0, 1));
    // Both are F2 of mode 1, but the elements are 5 and 2.
    EXPECT_FALSE(IsItemUsableInWindowMode(8610031, 2, 2)) << "another element";
    EXPECT_FALSE(IsItemUsableInWindowMode(8610011, 0, 2)) << "its own cell";
    // The same id was unusable while the first slot was empty; with a first item there it becomes
    // usable as the second.
    EXPECT_TRUE(IsItemUsableInWindowMode(8849013, 0, 3)) << "the second-only item second";
    ExpectNothingShown(Ref(8610011, 2, 0));
    EXPECT_EQ(Of(d, 70393), Ref(8610011, 2, 0));
    EXPECT_EQ(Of(d, 70395), kEmpty);
}

TEST_F(SideWindows, RefiningAvailabilityAsksTheRuleWithoutChangingTheWindow) {
    fixture::ScopedItemServiceTables tables({{1, 8800501, 8800502}}, {});
    ASSERT_TRUE(tables.Loaded());
    CGUIDialog* d = Window(71687, {71689, 71690, 71691, 71692});
    Put(1, 0, 8020011), Put(1, 1, 8020021), Put(1, 2, 8020031), Put(3, 0, 8800501), Put(3, 1, 8800509);
    g_HeldItem.Set(8020011, 1, 0);
    EXPECT_TRUE(IsItemUsableInWindowMode(8020011, 0, 1)) << "a first equipment";
    EXPECT_EQ(g_bRefineClassA, 0) << "the trial leaves the class flag";
    EXPECT_TRUE(IsItemUsableInWindowMode(8800501, 0, 3)) << "a material of the table";
    EXPECT_FALSE(IsItemUsableInWindowMode(8800509, 1, 3)) << "an item the table does not name";
    // Unlike the combination window, refining also refuses on page 7.
    EXPECT_TRUE(IsItemRefusedInWindowMode(8800509, 1, 7)) << "every page is judged";
    // An item that may not leave the inventory is greyed before the rule asks.
    Put(1, 3, 8020041);
    // Its level of 40 would suit; only the classFlag of 0 keeps it out.
    EXPECT_FALSE(IsItemUsableInWindowMode(8020041, 3, 1));

    // A second equipment of another level is refused with a box: greyed, no box.
    d->GetSlot(71689)->SetSlot(8020011, 1, 0);
    // Slot and flag are set together by hand, as a real first placement would leave them, because
    // the queries above changed neither.
    g_bRefineClassA = 1;
    // Level 41 against the placed 40. The real click opens a box here, so the query has to give
    // the same answer without showing it.
    EXPECT_FALSE(IsItemUsableInWindowMode(8020021, 1, 1));
    EXPECT_TRUE(IsItemUsableInWindowMode(8020031, 2, 1)) << "one of the same level";
    ExpectNothingShown(Ref(8020011, 1, 0));
    EXPECT_EQ(Of(d, 71689), Ref(8020011, 1, 0));
    for (int id : {71690, 71691, 71692}) EXPECT_EQ(Of(d, id), kEmpty) << id;
}

}  // namespace
